// A collection of a few hundred books with one leaf page of its records table zeroed, as a disk
// fault leaves it: the header record and the books before the page read, then a read fails. Built
// by page arithmetic over SQLite's file format, so it needs nothing beyond the library.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "store/book_record.h"
#include "support/collection_writer.h"

namespace quillery::testing {

// Pointers of the records lost with the zeroed page: first..last, both included.
struct LostRecords {
    int64_t first = 0;
    int64_t last = 0;
};

// Writes a collection at `path`: its header record, then `books` books "Book 0001" ... by
// "Author 0001" ..., in five categories ("Novels", "Poetry", ...), each with a line of notes.
inline void writeBooks(const std::string& path, int books) {
    static const char* const kCategories[] = {"Novels", "Poetry", "History", "Travel", "Science"};
    std::vector<store::BookRecord> recs(size_t(std::max(books, 0)));
    for (int i = 1; i <= books; ++i) {
        store::BookRecord& rec = recs[size_t(i - 1)];
        char number[16];
        std::snprintf(number, sizeof number, "%04d", i);
        rec.title = std::string("Book ") + number;
        rec.author = std::string("Author ") + number;
        rec.category = kCategories[i % 5];
        rec.contents = std::string("Notes on book ") + number + " of the shelf by the window.";
        rec.titleKey = rec.title.str() + " (" + rec.author.str() + ")";
        rec.authorKey = rec.author.str() + " (" + rec.title.str() + ")";
    }
    writeCollection(path, recs);
}

namespace detail {

inline uint32_t be(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

inline int64_t varint(const unsigned char* p) {
    int64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        v = v << 7 | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) return v;
    }
    return v << 8 | p[8];
}

}  // namespace detail

// Zeroes one leaf page of the b-tree `name` (the records table, or a key's index such as
// "key_ISBNKEY") of the collection at `path`, and moves the file's change counter on, so that a
// connection holding the file open forgets what it has cached. Works while the file is open. For
// the table the page lies about a third of the way into the pointers, away from the first, middle
// and last records that an opening samples; for an index it is its first leaf. Returns the pointers
// lost with a page of the table (nothing for an index).
inline LostRecords zeroLeafPage(const std::string& path, const std::string& name = "records") {
    LostRecords lost;
    int64_t root = 0;
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) root = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    EXPECT_GT(root, 1) << name;
    const bool table = name == "records";
    const int fd = ::open(path.c_str(), O_RDWR);
    EXPECT_GE(fd, 0);
    unsigned char header[100];
    EXPECT_EQ(::pread(fd, header, sizeof header, 0), ssize_t(sizeof header));
    uint32_t pageSize = detail::be(header + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    std::vector<unsigned char> page(pageSize);
    EXPECT_EQ(::pread(fd, page.data(), pageSize, off_t(root - 1) * pageSize), ssize_t(pageSize));
    // An interior page: each cell names a child, and in a table the largest pointer in it.
    EXPECT_EQ(page[0], table ? 0x05 : 0x02) << name << " needs more than one page";
    const uint32_t cells = detail::be(page.data() + 3, 2);
    const uint32_t pick = table ? cells / 3 : 0;
    EXPECT_GE(cells, table ? 4u : 1u) << "too few books for a page away from the samples";
    auto cell = [&](uint32_t i) { return page.data() + detail::be(page.data() + 12 + 2 * i, 2); };
    const uint32_t child = detail::be(cell(pick), 4);
    if (table) {
        lost.first = detail::varint(cell(pick - 1) + 4) + 1;
        lost.last = detail::varint(cell(pick) + 4);
    }
    std::vector<unsigned char> leaf(pageSize);
    EXPECT_EQ(::pread(fd, leaf.data(), pageSize, off_t(child - 1) * pageSize), ssize_t(pageSize));
    EXPECT_EQ(leaf[0], table ? 0x0d : 0x0a) << "page " << child << " is not a leaf of " << name;
    std::vector<unsigned char> zeros(pageSize, 0);
    EXPECT_EQ(::pwrite(fd, zeros.data(), pageSize, off_t(child - 1) * pageSize), ssize_t(pageSize));
    const uint32_t counter = detail::be(header + 24, 4) + 1;
    const unsigned char bumped[4] = {uint8_t(counter >> 24), uint8_t(counter >> 16), uint8_t(counter >> 8),
                                     uint8_t(counter)};
    EXPECT_EQ(::pwrite(fd, bumped, 4, 24), 4);
    ::close(fd);
    return lost;
}

// Overwrites the one page of the collection's small description table (its layout marks) at `path`
// with `fill` bytes; the records are untouched.
inline void damageDescriptionPage(const std::string& path, unsigned char fill = 0) {
    int64_t root = 0;
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'meta'", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) root = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    ASSERT_GT(root, 1);
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    unsigned char header[100];
    EXPECT_EQ(::pread(fd, header, sizeof header, 0), ssize_t(sizeof header));
    const uint32_t pageSize = detail::be(header + 16, 2) == 1 ? 65536 : detail::be(header + 16, 2);
    const std::vector<unsigned char> page(pageSize, fill);
    EXPECT_EQ(::pwrite(fd, page.data(), pageSize, off_t(root - 1) * pageSize), ssize_t(pageSize));
    ::close(fd);
}

// A collection of `books` books (header record first) with one zeroed leaf page of records.
inline LostRecords writeDamagedCollection(const std::string& path, int books = 300) {
    writeBooks(path, books);
    return zeroLeafPage(path);
}

}  // namespace quillery::testing
