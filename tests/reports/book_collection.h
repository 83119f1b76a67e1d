// A collection file for report runs: a header and books titled "Book 001" ... in a scratch folder.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "store/book_record.h"
#include "support/collection_writer.h"

namespace quillery::reports {

inline void makeBooks(const std::string& path, int count) {
    std::vector<store::BookRecord> books(size_t(std::max(count, 0)));
    for (int i = 1; i <= count; ++i) {
        store::BookRecord& rec = books[size_t(i - 1)];
        char title[16];
        std::snprintf(title, sizeof title, "Book %03d", i);
        rec.title = title;
        rec.author = "Austen";
        store::buildKeys(rec);
    }
    quillery::testing::writeCollection(path, books);
}

}  // namespace quillery::reports
