// Small collections on disk for the report tests: books made field by field, and the text of a
// report's PDF.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/text/date_text.h"
#include "platform/text/decimal.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

namespace quillery::reports {

struct Book {
    std::string title{}, author{}, category{}, location{}, printDate{}, edition{}, isbn{}, custom1{},
        custom2{};
    int64_t valueCents = 0, buyCents = 0;
    std::string givenTo{}, dateGiven{}, lentTo{}, dateLent{}, notes{};
    bool deleted = false;
    std::string length{};
};

inline store::BookRecord recordOf(const Book& b) {
    store::BookRecord r;
    r.title = b.title;
    r.author = b.author;
    r.category = b.category;
    r.location = b.location;
    r.printDate = b.printDate;
    r.edition = b.edition;
    r.isbn = b.isbn;
    r.custom1 = b.custom1;
    r.custom2 = b.custom2;
    (void)r.value.setCents(b.valueCents);
    (void)r.buyPrice.setCents(b.buyCents);
    r.givenTo = b.givenTo;
    r.dateGiven = b.dateGiven;
    r.lentTo = b.lentTo;
    r.dateLent = b.dateLent;
    r.contents = b.notes;
    r.length = b.length;
    r.deleted = b.deleted ? 1 : 0;
    store::buildKeys(r);
    return r;
}

// A collection as the catalogue makes it: the header record, then the books.
inline void writeShelf(const std::string& path, const std::vector<Book>& books) {
    std::vector<store::BookRecord> records;
    records.reserve(books.size());
    for (const Book& b : books) records.push_back(recordOf(b));
    quillery::testing::writeCollection(path, records);
}

// The stored text of a date (day, month, year).
inline std::string dateText(int year, int month, int day) {
    const std::string typed = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
    return text::dateFieldText(text::parseDayD1(typed, year).value());
}

}  // namespace quillery::reports
