// What the import tests of other catalogues' files share: a fixture's path, a book's fields read
// back by our field names, and the import run into a folder of the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/collection_support.h"
#include "exchange/migrate/book_fields.h"
#include "exchange/migrate/migration.h"
#include "platform/text/date_text.h"
#include "platform/text/day_time.h"
#include "platform/text/decimal.h"

namespace quillery::testing {

inline std::string fixture(const std::string& name) {
    return std::string(QUILLERY_TEST_DATA) + "/migrate/" + name;
}

// A field of `book` as text: the trimmed text, or the amount with two decimals.
inline std::string fieldText(const store::BookRecord& book, migrate::BookField f) {
    const migrate::BookFieldInfo& info = migrate::bookField(f);
    const char* at = book.image() + info.offset;
    if (info.width == 0) {
        text::PackedDecimal packed;
        std::memcpy(&packed, at, sizeof packed);
        return text::Decimal::fromPacked(packed).toString();
    }
    return std::string(text::rtrim(std::string_view(at, info.width)));
}

// The stored text of a date field holding year-month-day.
inline std::string storedDay(int year, int month, int day) {
    return text::dateFieldText(*text::dayNumber(year, month, day));
}

struct Imported {
    migrate::Account dryAccount;
    migrate::Account account;
    std::vector<store::BookRecord> records;  // header record first
    RecordingUi ui;
};

// Opens `name` as format `from`, runs the dry run, checks it wrote nothing, then imports into
// `target`.
inline void importFixture(const std::string& name, const std::string& from, const std::string& target,
                          migrate::Migration& migration, Imported& out) {
    ASSERT_EQ(migration.open(fixture(name), from), "");
    out.dryAccount = migration.dryRun(target).account();
    ASSERT_FALSE(std::filesystem::exists(target)) << "a dry run writes nothing";
    ASSERT_FALSE(std::filesystem::exists(migrate::pictureFolder(target)));
    migrate::BookBuilder builder = migration.builder(target);
    const exchange::ConversionResult r = migrate::importMigration(migration, target, builder, out.ui);
    ASSERT_EQ(r.outcome, exchange::ConversionResult::Outcome::Done)
        << ::testing::PrintToString(out.ui.messages);
    out.account = builder.account();
    out.records = readCollection(target);
}

}  // namespace quillery::testing
