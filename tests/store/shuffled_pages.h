// Collections damaged the way SQLite itself reads on without an error: leaf pages of the records
// table swapped with each other or copied over one another, or a page of the table overwritten with
// random bytes. With each file comes what a plain scan through SQLite reads of it, which every pass of
// the program must either match book for book or refuse.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "store/damaged_collection.h"

namespace quillery::testing {

enum class PageDamage { Swapped, Copied, RandomBytes };

// What SQLite's plain scan of the records table (in the tree's order, no pointers looked up) reads:
// each record's pointer, title key, whether it is listed and whether its notes hold "Notes on book";
// `whole` is false when the scan failed.
struct PlainScan {
    struct Row {
        int64_t pointer = 0;
        std::string titleKey;
        bool listed = false;
        bool noted = false;
    };
    std::vector<Row> rows;
    bool whole = false;

    // True when no pointer was met twice.
    bool distinct() const {
        std::set<int64_t> seen;
        for (const Row& r : rows)
            if (!seen.insert(r.pointer).second) return false;
        return true;
    }
};

inline PlainScan plainScan(const std::string& path) {
    PlainScan scan;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT pointer, TITLEKEY, DELETED = 0 AND TITLE <> '', "
                               "DELETED = 0 AND instr(CONTENTS, 'Notes on book') > 0 FROM records",
                               -1, &s, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                const unsigned char* key = sqlite3_column_text(s, 1);
                scan.rows.push_back(
                    {sqlite3_column_int64(s, 0),
                     key ? std::string(reinterpret_cast<const char*>(key), size_t(sqlite3_column_bytes(s, 1)))
                         : std::string(),
                     sqlite3_column_int(s, 2) != 0, sqlite3_column_int(s, 3) != 0});
            }
            scan.whole = rc == SQLITE_DONE;
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return scan;
}

namespace detail {

struct FilePages {
    int fd = -1;
    uint32_t size = 0;

    explicit FilePages(const std::string& path) : fd(::open(path.c_str(), O_RDWR)) {
        unsigned char header[100];
        EXPECT_EQ(::pread(fd, header, sizeof header, 0), ssize_t(sizeof header));
        size = be(header + 16, 2) == 1 ? 65536 : be(header + 16, 2);
    }
    ~FilePages() {
        // The change counter moves on, as after any write, so that no connection trusts its cache.
        unsigned char counter[4];
        if (::pread(fd, counter, 4, 24) == 4) {
            const uint32_t c = be(counter, 4) + 1;
            const unsigned char bumped[4] = {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
            EXPECT_EQ(::pwrite(fd, bumped, 4, 24), 4);
        }
        ::close(fd);
    }
    std::vector<unsigned char> read(uint32_t number) const {
        std::vector<unsigned char> page(size);
        EXPECT_EQ(::pread(fd, page.data(), size, off_t(number - 1) * size), ssize_t(size));
        return page;
    }
    void write(uint32_t number, const std::vector<unsigned char>& page) const {
        EXPECT_EQ(::pwrite(fd, page.data(), size, off_t(number - 1) * size), ssize_t(size));
    }
    // The pages of the table tree at `root`, interior ones in `interior`, leaves in tree order.
    void walk(uint32_t number, std::vector<uint32_t>& leaves, std::vector<uint32_t>& interior) const {
        const std::vector<unsigned char> page = read(number);
        if (page[0] != 0x05) {
            leaves.push_back(number);
            return;
        }
        interior.push_back(number);
        const uint32_t cells = be(page.data() + 3, 2);
        for (uint32_t i = 0; i < cells; ++i)
            walk(be(page.data() + be(page.data() + 12 + 2 * i, 2), 4), leaves, interior);
        walk(be(page.data() + 8, 4), leaves, interior);
    }
};

inline uint32_t recordsRoot(const std::string& path) {
    sqlite3* db = nullptr;
    uint32_t root = 0;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'records'", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) root = uint32_t(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return root;
}

}  // namespace detail

// Damages the collection at `path` (closed) as `kind` says, the pages picked by `rng`: two leaves
// swapped, one leaf copied over another, or random bytes over a part of a leaf or interior page.
inline void damagePages(const std::string& path, PageDamage kind, std::mt19937& rng) {
    const uint32_t root = detail::recordsRoot(path);
    ASSERT_GT(root, 1u);
    const detail::FilePages file(path);
    std::vector<uint32_t> leaves, interior;
    file.walk(root, leaves, interior);
    ASSERT_GE(leaves.size(), 3u) << "too few books for pages to swap";
    auto pick = [&](const std::vector<uint32_t>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    const uint32_t a = pick(leaves);
    uint32_t b = pick(leaves);
    while (b == a) b = pick(leaves);
    switch (kind) {
        case PageDamage::Swapped: {
            const std::vector<unsigned char> pa = file.read(a), pb = file.read(b);
            file.write(a, pb);
            file.write(b, pa);
            break;
        }
        case PageDamage::Copied:
            file.write(b, file.read(a));
            break;
        case PageDamage::RandomBytes: {
            const uint32_t target = interior.empty() || rng() % 2 ? a : pick(interior);
            std::vector<unsigned char> page = file.read(target);
            const size_t at = std::uniform_int_distribution<size_t>(0, page.size() - 1)(rng);
            const size_t length = std::min<size_t>(page.size() - at, 1 + rng() % 64);
            for (size_t i = 0; i < length; ++i) page[at + i] = uint8_t(rng());
            file.write(target, page);
            break;
        }
    }
}

}  // namespace quillery::testing
