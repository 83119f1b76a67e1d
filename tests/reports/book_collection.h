// A collection file for report runs: a header and books titled "Book 001" ... in a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "store/header_record.h"

namespace quillery::reports {

inline void makeBooks(const std::string& path, int count) {
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    ASSERT_EQ(f.create(), 0);
    ASSERT_EQ(f.open(), 0);
    store::makeHeaderRecord(rec);
    ASSERT_EQ(f.add(), 0);
    ASSERT_EQ(f.begin(), 0);  // one commit for all the books
    for (int i = 1; i <= count; ++i) {
        rec.clear();
        char title[16];
        std::snprintf(title, sizeof title, "Book %03d", i);
        rec.title = title;
        rec.author = "Austen";
        store::buildKeys(rec);
        ASSERT_EQ(f.add(), 0);
    }
    ASSERT_EQ(f.commit(), 0);
    ASSERT_EQ(f.close(), 0);
}

}  // namespace quillery::reports
