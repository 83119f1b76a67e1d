// The search of stored records against the rule it stands for: a book is found when the text
// occurs in its whole record image (every field at full width, blank-padded, numbers as stored),
// upper-cased when the case is ignored. And a pass that cannot read the whole file says so.
#include "catalogue/core/book_scan.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "catalogue/core/collection_query.h"
#include "catalogue_fixture.h"
#include "platform/records/error.h"
#include "platform/records/record_codec.h"
#include "platform/records/table_pages.h"
#include "platform/text/fixed_string.h"
#include "platform/text/upper_case.h"
#include "store/header_record.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

// The rule itself, over every record of the file read whole into the buffer.
class Reference {
  public:
    explicit Reference(const std::string& path) {
        RawFile raw(path);
        auto records = raw.all();
        for (size_t i = 1; i < records.size(); ++i) {  // the header record is never searched
            const auto& [pointer, book] = records[i];
            if (book.deleted != 0) continue;
            std::string image = records::declaredImage(store::bookFileDecl(), book.image());
            m_books.push_back({resultEntry(book, pointer), image, text::upperKeepingLength(image)});
        }
    }

    std::vector<ListEntry> matches(std::string_view text, bool ignoreCase) const {
        std::string needle(text::rtrim(text));
        if (ignoreCase) needle = text::upperKeepingLength(needle);
        std::vector<ListEntry> found;
        if (needle.empty()) return found;
        for (const Book& b : m_books) {
            const std::string& image = ignoreCase ? b.upperImage : b.image;
            if (memmem(image.data(), image.size(), needle.data(), needle.size())) found.push_back(b.entry);
        }
        return found;
    }

  private:
    struct Book {
        ListEntry entry;
        std::string image, upperImage;
    };
    std::vector<Book> m_books;
};

void expectSameEntries(const EntryBatch& actual, const std::vector<ListEntry>& expected,
                       const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual.at(i).pointer, expected[i].pointer) << what;
        EXPECT_EQ(actual.at(i).sortKey, expected[i].sortKey) << what;
        EXPECT_EQ(actual.at(i).keyType, expected[i].keyType) << what;
    }
}

// Texts made to meet at field boundaries: letters in both cases, blanks, accented letters of two
// and three bytes, letters whose upper case is longer or shorter (ı, ſ), letters with a combining
// accent, Greek sigmas, a letter whose capital has another first byte (ÿ), with `strayBytes` bytes
// that are no character, and fields filled to their last character, so that one field's end
// touches the next field's start with no padding between (and full notes spill over several pages
// of the file).
std::string trickyText(std::mt19937& rng, size_t width, bool strayBytes) {
    static const char* const pieces[] = {
        "a",   "A",  "b",   " ",       "  ",     "é", "É", "ß", "€", "x", "ab", "Ab",        " a",   "Émile",
        "émi", "le", "Zoë", " Brontë", "BRONTË", "ı", "ſ", "σ", "ς", "Σ", "aÿ", "e\xCC\x81", "\xA9", "\xC3"};
    const size_t kinds = std::size(pieces) - (strayBytes ? 0 : 2);  // the stray bytes come last
    const unsigned shape = rng() % 10;
    if (shape < 6) return {};
    const size_t length = shape < 9 ? 1 + rng() % 12 : width + 3;
    std::string s;
    while (s.size() < length) s += pieces[rng() % kinds];
    return std::string(text::firstChars(s, width));
}

// Makes the collection at `path` with its header record, then lets `addBooks` add to it through
// `file`, whose record buffer is `rec`, and closes it.
void writeCollection(const std::string& path,
                     const std::function<void(store::BookRecord* rec, records::KeyedFile& file)>& addBooks) {
    auto rec = std::make_unique<store::BookRecord>();
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
    file.setName(path);
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(records::kShareReadWrite), 0);
    store::makeHeaderRecord(*rec);
    ASSERT_EQ(file.add(), 0);
    addBooks(rec.get(), file);
    ASSERT_EQ(file.close(), 0);
}

// A collection of `count` records after the header, most of them then deleted for good so that
// the pointers have wide gaps; some of those left are marked deleted, some lack a title, a key or
// an author. Numbers are chosen so that their stored bytes read as letters and blanks. Texts that
// are not UTF-8 (`strayBytes`) would not survive a copy into a file of another text encoding.
void addTrickyBooks(store::BookRecord* rec, records::KeyedFile& file, int count, bool strayBytes) {
    std::mt19937 rng(20261221);
    const records::FileDecl& decl = store::bookFileDecl();
    ASSERT_EQ(file.begin(1), 0);
    for (int n = 0; n < count; ++n) {
        rec->clear();
        for (const records::FieldDecl& f : decl.fields)
            if (f.type == records::FieldType::String)
                text::assignFixed(rec->image() + f.offset, size_t(f.declaredWidth()),
                                  trickyText(rng, size_t(f.declaredWidth()), strayBytes));
        static const int64_t cents[] = {0, 4142, 6162, 2020, 4120, 999999, -4142, 1};
        ASSERT_TRUE(rec->value.setCents(cents[rng() % std::size(cents)]));
        ASSERT_TRUE(rec->buyPrice.setCents(cents[rng() % std::size(cents)]));
        rec->created.date = int32_t(0x20416100 + rng() % 4);  // bytes 00..03 'a' 'A' ' '
        rec->changed.time = int32_t(rng());
        rec->deleted = uint8_t(rng() % 10 == 0 ? 1 + rng() % 2 : 0);
        if (rng() % 3 != 0) store::buildKeys(*rec);
        ASSERT_EQ(file.append(), 0);
    }
    ASSERT_EQ(file.commit(), 0);
    ASSERT_EQ(file.buildKeys(), 0);
    // Seven in eight go for good, in runs, leaving gaps in the pointers.
    ASSERT_EQ(file.begin(1), 0);
    for (int32_t p = 2; p <= count + 1; ++p) {
        if ((p / 16) % 8 == 7) continue;
        ASSERT_EQ(file.get(p), 0);
        ASSERT_EQ(file.remove(), 0);
    }
    ASSERT_EQ(file.commit(), 0);
}

void writeTrickyCollection(const std::string& path, int count, bool strayBytes = false) {
    writeCollection(path, [&](store::BookRecord* rec, records::KeyedFile& file) {
        addTrickyBooks(rec, file, count, strayBytes);
    });
}

// Texts to look for: fixed ones, and pieces cut from the images of the collection, many of them
// across a boundary between two fields (the last bytes of one, the first of the next).
std::vector<std::string> trickyNeedles(const std::string& path) {
    std::vector<std::string> needles = {"a", "A", "ab", "a b", " a", "  a", "é", "É", "éa", "ß", "€x", "AB",
                                        "ab  ", "a   b", "zzz", "\x01", "A\xE9", "Aa",
                                        // accented words; letters that fold to a letter of another
                                        // length, or from one (i, s, the sigmas); a combining accent
                                        // and the letter it follows; bytes that are no character
                                        "émile", "Zoë Brontë", "zoË", "I", "S", "\xC4\xB1", "\xC5\xBF",
                                        "\xCF\x83", "E\xCC\x81", "\xCC\x81", "\xA9", "\xC3", "\x89",
                                        // pieces of characters at either end of a word
                                        "\xA9mile", "a\xC5"};
    RawFile raw(path);
    auto records = raw.all();
    std::mt19937 rng(7);
    const records::FileDecl& decl = store::bookFileDecl();
    for (int n = 0; n < 12 && records.size() > 1; ++n) {
        const store::BookRecord& book = records[1 + rng() % (records.size() - 1)].second;
        const records::FieldDecl& f = decl.fields[1 + rng() % (decl.fields.size() - 1)];
        const size_t before = 1 + rng() % 4, after = 1 + rng() % 4;
        if (size_t(f.offset) < before) continue;
        std::string piece(book.image() + f.offset - before, before + after);
        if (!text::rtrim(piece).empty()) needles.push_back(piece);
    }
    return needles;
}

}  // namespace

// Values another program may have stored in place of the store's own: a real and a text in
// number columns, a blob in a text column. SQLite converts them when they are read.
void storeForeignValues(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE records SET \"VALUE\" = 4142.5 WHERE pointer = 119;"
                           "UPDATE records SET \"CREATEDDATE\" = 'Aa' WHERE pointer = 6000;"
                           "UPDATE records SET \"TITLE\" = X'41E9' WHERE pointer = 6001;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

TEST_F(CatalogueTest, SearchOfStoredRecordsFindsWhatTheRecordImageFinds) {
    writeTrickyCollection(path, 12000, true);
    storeForeignValues(path);
    const std::vector<std::string> needles = trickyNeedles(path);
    const Reference reference(path);
    RawFile file(path);
    int found = 0;
    for (const std::string& needle : needles) {
        for (bool ignoreCase : {false, true}) {
            const std::string what = "\"" + needle + "\"" + (ignoreCase ? " ignoring case" : "");
            const std::vector<ListEntry> expected = reference.matches(needle, ignoreCase);
            found += int(expected.size());
            const TextSearch search(needle, ignoreCase);
            EntryBatch matches;
            ASSERT_EQ(scanMatches(file.file, search, matches), 0) << what;
            expectSameEntries(matches, expected, what);
            // Inside a transaction the pass is one part on the file's own connection.
            ASSERT_EQ(file.file.begin(1), 0);
            ASSERT_EQ(scanMatches(file.file, search, matches), 0) << what;
            ASSERT_EQ(file.file.commit(), 0);
            expectSameEntries(matches, expected, what + " in a transaction");

            EntryList sorted;
            sorted.assign(std::vector<ListEntry>(expected), KeyField::Sort);
            std::vector<std::string> keys;
            ASSERT_EQ(findInCollection(path, needle, ignoreCase, keys), 0);
            EXPECT_EQ(keys, keysOf(sorted)) << what;
        }
    }
    EXPECT_GT(found, 500);  // the cases do find books, across fields too

    // The pass of the lists reads the same books as whole records would give; so does the
    // window's opening, which purges the others.
    std::vector<std::string> titleKeys;
    {
        std::vector<ListEntry> listed;
        auto records = file.all();
        for (size_t i = 1; i < records.size(); ++i)
            if (isListedBook(records[i].second))
                listed.push_back(bookEntry(records[i].second, records[i].first));
        for (bool byAuthor : {false, true}) {
            EntryList expected;
            expected.assign(std::vector<ListEntry>(listed), byAuthor ? KeyField::Author : KeyField::Title);
            std::vector<std::string> keys;
            ASSERT_EQ(listCollection(path, byAuthor, keys), 0);
            EXPECT_EQ(keys, keysOf(expected));
            if (!byAuthor) titleKeys = keys;
        }
    }

    // The window's Find lists the same books by the same keys, after its opening has purged the
    // deleted ones (the rule is applied to the file as the opening left it).
    cat->setCollection(path);
    cat->reloadCollection();
    EXPECT_EQ(keysOf(st().allQueue), titleKeys);
    const Reference purged(path);
    for (const std::string& needle : {std::string("a b"), needles.back(), std::string("zzz")}) {
        const std::vector<ListEntry> expected = purged.matches(needle, true);
        EntryList sorted;
        sorted.assign(std::vector<ListEntry>(expected), KeyField::Sort);
        if (expected.empty()) dialogs.answerMessage(dialogs::kOk, "Find Matching Book Entries");
        cat->find(needle, true);
        if (expected.empty()) {
            EXPECT_EQ(st().pendingFind, 0) << needle;
            continue;
        }
        ASSERT_EQ(st().tabQueue.size(), sorted.size()) << needle;
        for (int i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(st().tabQueue.at(i).pointer, sorted.at(i).pointer);
            EXPECT_EQ(st().tabQueue.at(i).sortKey, sorted.at(i).sortKey);
        }
    }
}

// A text is first looked for in the record as stored, where the texts lie side by side without
// their padding and numbers are stored otherwise than in the image: occurrences that reach across
// a text's last blanks into the next text, or into a number's bytes, are found all the same.
TEST_F(CatalogueTest, SearchFindsTextsThatReachOutOfAFieldAsStored) {
    writeCollection(path, [](store::BookRecord* rec, records::KeyedFile& file) {
        rec->clear();
        rec->title = std::string(98, 't') + "Q";  // one blank of padding before the buying date
        rec->buyDate = "Rdate";
        rec->created.date = int32_t(0x5A595857);  // "WXYZ" in the image, the other way round as stored
        ASSERT_EQ(file.add(), 0);
    });
    const Reference reference(path);
    RawFile file(path);
    // Found in the image, or only side by side as stored ("QR").
    const std::pair<const char*, size_t> cases[] = {{"Q R", 1},  {"tQ Rd", 1}, {"XY", 1},
                                                    {"WXYZ", 1}, {"Q  R", 0},  {"QR", 0}};
    for (const auto& [needle, found] : cases) {
        const std::vector<ListEntry> expected = reference.matches(needle, false);
        EXPECT_EQ(expected.size(), found) << needle;
        EntryBatch matches;
        ASSERT_EQ(scanMatches(file.file, TextSearch(needle, false), matches), 0) << needle;
        expectSameEntries(matches, expected, needle);
    }
}

// A page of records is passed over when it holds none of the rarest letter of the text (in any
// case): none of its records may be one that holds the text only in its numbers, beyond the page
// (spilling onto overflow pages) or in its page's last bytes.
TEST_F(CatalogueTest, PagesWithoutTheRarestLetterArePassedOverAndNoMatchIsLost) {
    writeCollection(path, [](store::BookRecord* rec, records::KeyedFile& file) {
        // Two books to a page, the first of each page in its last bytes (cells fill a page from
        // its end), and its last field last in the record.
        const std::string filler = [] {
            std::string s;
            while (s.size() < 1700) s += "lorem ipsum dolor sit ";
            return s;
        }();
        for (int n = 1; n <= 600; ++n) {
            rec->clear();
            rec->title = "book " + std::to_string(n);
            rec->author = "author " + std::to_string(n % 7);
            std::string cast = filler;
            if (n % 50 == 0 || n % 50 == 1) cast += "waltz";  // at a record's end, some at a page's end
            if (n % 97 == 0) {  // spilling onto overflow pages, the match on the last of them
                rec->contents = std::string(4990, 'm');
                cast = std::string(7995, 'n') + "Waltz";
            }
            if (n % 31 == 0) rec->location = "lazy river";  // the rare letter, not the text
            // Packed decimal digits that read "AB" in the image, stored as the number 4142.
            ASSERT_TRUE(rec->value.setCents(n % 45 == 0 ? 4142 : 0));
            rec->cast = cast;
            store::buildKeys(*rec);
            ASSERT_EQ(file.add(), 0);
        }
    });
    // A text where a number belongs, read by SQLite as the number 90: "Z" in the image only, in
    // a book near the end (the reading leaves the rest of its part to SQLite from there).
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE records SET \"CHANGEDDATE\" = '90x' WHERE pointer = 600", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const Reference reference(path);
    RawFile file(path);
    struct Case {
        const char* text;
        bool ignoreCase;
        bool passesOver;  // pages are passed over
    };
    const Case cases[] = {{"waltz", false, true},    {"Waltz", false, true},  {"WALTZ", true, true},
                          {"AB", false, true},       {"lazy r", false, true}, {"ab", true, false},
                          {"lorem i", false, false}, {"Z", false, true}};
    for (const Case& c : cases) {
        const std::string what = std::string(c.text) + (c.ignoreCase ? " ignoring case" : "");
        const std::vector<ListEntry> expected = reference.matches(c.text, c.ignoreCase);
        EXPECT_FALSE(expected.empty()) << what;
        const int64_t before = records::TablePages::rowsPassedOver();
        EntryBatch matches;
        ASSERT_EQ(scanMatches(file.file, TextSearch(c.text, c.ignoreCase), matches), 0) << what;
        expectSameEntries(matches, expected, what);
        EXPECT_EQ(records::TablePages::rowsPassedOver() > before, c.passesOver) << what;
    }
}

TEST_F(CatalogueTest, PassesOverADamagedFileReportTheFailureNotAShortResult) {
    writeTrickyCollection(path, 12000);
    // A leaf page of the records table, halfway through.
    int64_t page = 0, pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT pageno, pgsize FROM dbstat WHERE name = 'records' AND "
                                     "pagetype = 'leaf' ORDER BY path",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        std::vector<std::pair<int64_t, int64_t>> leaves;
        while (sqlite3_step(st) == SQLITE_ROW)
            leaves.emplace_back(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1));
        sqlite3_finalize(st);
        sqlite3_close(db);
        ASSERT_GT(leaves.size(), 4u);
        std::tie(page, pageSize) = leaves[leaves.size() / 2];
    }
    const std::string intact = dir + "/intact.qly";
    ASSERT_TRUE(std::filesystem::copy_file(path, intact));
    // The page overwritten whole, or only its cells (its header and the places of its cells kept):
    // searched for a text every page holds, and for one no page holds, whose pages are passed over
    // unless they are not as they should be.
    for (const size_t from : {size_t(0), size_t(pageSize) / 2}) {
        std::filesystem::copy_file(intact, path, std::filesystem::copy_options::overwrite_existing);
        {
            FILE* f = std::fopen(path.c_str(), "r+b");
            ASSERT_NE(f, nullptr);
            const std::string garbage(size_t(pageSize) - from, '\xEE');
            ASSERT_EQ(std::fseek(f, long((page - 1) * pageSize + int64_t(from)), SEEK_SET), 0);
            ASSERT_EQ(std::fwrite(garbage.data(), 1, garbage.size(), f), garbage.size());
            std::fclose(f);
        }
        for (const char* needle : {"a", "zzz"}) {
            const std::string what = std::string(needle) + " from byte " + std::to_string(from);
            std::vector<std::string> keys = {"left over"};
            EXPECT_EQ(findInCollection(path, needle, false, keys), records::kFileSystemError) << what;
            EXPECT_TRUE(keys.empty()) << what;

            RawFile file(path);
            EntryBatch matches;
            EXPECT_EQ(scanMatches(file.file, TextSearch(needle, true), matches), records::kFileSystemError)
                << what;
            EXPECT_TRUE(matches.empty()) << what;
        }
        std::vector<std::string> keys = {"left over"};
        EXPECT_NE(listCollection(path, false, keys), 0);
        EXPECT_TRUE(keys.empty());
    }
}

TEST_F(CatalogueTest, ATreeWhosePagesPointBackIsReportedNotFollowedForEver) {
    writeTrickyCollection(path, 12000);
    int64_t root = 0, pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                               "WHERE name = 'records'",
                               -1, &st, nullptr),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        root = sqlite3_column_int64(st, 0);
        pageSize = sqlite3_column_int64(st, 1);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // Every child of the table's root page made the root itself.
    FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> page(static_cast<size_t>(pageSize));
    ASSERT_EQ(std::fseek(f, long((root - 1) * pageSize), SEEK_SET), 0);
    ASSERT_EQ(std::fread(page.data(), 1, page.size(), f), page.size());
    ASSERT_EQ(page[0], 0x05) << "the root is an interior page";
    auto putRoot = [&](size_t at) {
        for (int i = 0; i < 4; ++i) page[at + size_t(i)] = static_cast<unsigned char>(root >> (24 - 8 * i));
    };
    const size_t cells = size_t(page[3]) << 8 | page[4];
    for (size_t i = 0; i < cells; ++i) putRoot(size_t(page[12 + 2 * i]) << 8 | page[13 + 2 * i]);
    putRoot(8);
    ASSERT_EQ(std::fseek(f, long((root - 1) * pageSize), SEEK_SET), 0);
    ASSERT_EQ(std::fwrite(page.data(), 1, page.size(), f), page.size());
    std::fclose(f);

    std::vector<std::string> keys;
    EXPECT_NE(findInCollection(path, "a", false, keys), 0);
    EXPECT_TRUE(keys.empty());
    EXPECT_NE(listCollection(path, false, keys), 0);
}

namespace {

// The copy of the collection at `from` written as a new file at `to`: `shape` runs on the new,
// empty file first (its page size, text encoding, reserved bytes, vacuum mode), then every table,
// row and index is copied over value by value, and `after` runs last.
void copyInShape(const std::string& from, const std::string& to, const std::function<void(sqlite3*)>& shape,
                 const std::string& after) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    ASSERT_EQ(sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(to.c_str(), &dst), SQLITE_OK);
    if (shape) shape(dst);
    auto exec = [&](const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(dst, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(dst);
    };
    exec("BEGIN");
    // The tables first, SQLite's own (the sequence of pointers) after the store's.
    sqlite3_stmt* objects = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(src,
                                 "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL "
                                 "ORDER BY type <> 'table', name LIKE 'sqlite!_%' ESCAPE '!'",
                                 -1, &objects, nullptr),
              SQLITE_OK);
    std::vector<std::string> indexes;
    while (sqlite3_step(objects) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(objects, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(objects, 1));
        const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(objects, 2));
        if (type != "table") {
            indexes.push_back(sql);
            continue;
        }
        if (name.rfind("sqlite_", 0) == 0)
            exec("DELETE FROM \"" + name + "\"");
        else
            exec(sql);
        sqlite3_stmt* rows = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(src, ("SELECT * FROM \"" + name + "\"").c_str(), -1, &rows, nullptr),
                  SQLITE_OK);
        const int columns = sqlite3_column_count(rows);
        std::string insert = "INSERT INTO \"" + name + "\" VALUES (?";
        for (int i = 1; i < columns; ++i) insert += ", ?";
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(dst, (insert + ")").c_str(), -1, &put, nullptr), SQLITE_OK);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) sqlite3_bind_value(put, i + 1, sqlite3_column_value(rows, i));
            ASSERT_EQ(sqlite3_step(put), SQLITE_DONE) << sqlite3_errmsg(dst);
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(objects);
    for (const std::string& sql : indexes) exec(sql);
    exec("COMMIT");
    if (!after.empty()) exec(after);
    sqlite3_close(dst);
    sqlite3_close(src);
}

// The first 100 bytes of a file: the header of a SQLite file.
std::array<unsigned char, 100> fileHeader(const std::string& path) {
    std::array<unsigned char, 100> h{};
    FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return h;
    EXPECT_EQ(std::fread(h.data(), 1, h.size(), f), h.size());
    std::fclose(f);
    return h;
}
uint32_t headerNumber(const std::array<unsigned char, 100>& h, size_t at, size_t bytes) {
    uint32_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = v << 8 | h[at + i];
    return v;
}

// What Find and the lists give for a collection: the keys of every search of `needles` (with and
// without case) and of both lists.
std::vector<std::vector<std::string>> findAndListOutput(const std::string& path,
                                                        const std::vector<std::string>& needles) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& needle : needles) {
        for (bool ignoreCase : {false, true}) {
            out.emplace_back();
            EXPECT_EQ(findInCollection(path, needle, ignoreCase, out.back()), 0) << needle;
        }
    }
    for (bool byAuthor : {false, true}) {
        out.emplace_back();
        EXPECT_EQ(listCollection(path, byAuthor, out.back()), 0);
    }
    return out;
}

}  // namespace

// The passes read the table's pages themselves only where the file is as that reading expects;
// any other file goes through SQLite, whole or from the first record it cannot decode, and every
// pass gives the same books whichever way it read them.
TEST_F(CatalogueTest, EveryShapeOfFileGivesTheSameFindAndListsWhicheverReadingServesIt) {
    writeTrickyCollection(path, 12000);
    std::vector<std::string> needles = trickyNeedles(path);
    needles.resize(8);  // a few of the fixed ones: the shapes' faults show in any pass
    // Two books searched that get a value of another type in a number column below: a value that
    // is not 0 and a changing date that is 0, each looked for with the bytes around it.
    const records::FileDecl& decl = store::bookFileDecl();
    const records::FieldDecl& value = decl.fields[size_t(decl.fieldIndex("VALUE"))];
    const records::FieldDecl& changed = decl.fields[size_t(decl.fieldIndex("CHANGEDDATE"))];
    int32_t valued = 0, unchanged = 0;
    int64_t rows = 0;  // the records after the header
    {
        RawFile file(path);
        const auto records = file.all();
        rows = int64_t(records.size()) - 1;
        auto number = [](const store::BookRecord& b, const records::FieldDecl& f) {
            int32_t n = 0;
            std::memcpy(&n, b.image() + f.offset, sizeof n);
            return n;
        };
        for (size_t i = 1; i < records.size(); ++i) {
            const auto& [pointer, book] = records[i];
            if (book.deleted != 0) continue;
            if (!valued && number(book, value) != 0) {
                valued = pointer;
                needles.emplace_back(book.image() + value.offset - 2, 8);
            }
            if (number(book, changed) == 0 && i > records.size() / 2 && !unchanged) {
                unchanged = pointer;
                needles.emplace_back(book.image() + changed.offset - 2, 8);
            }
        }
    }
    ASSERT_GT(rows, 1000);
    ASSERT_NE(valued, 0);
    ASSERT_NE(unchanged, 0);
    const int64_t passes = int64_t(needles.size()) * 2 + 2;
    int64_t before = records::TablePages::rowsRead();
    const auto expected = findAndListOutput(path, needles);
    ASSERT_EQ(records::TablePages::rowsRead() - before, passes * rows)
        << "the plain file is read from its pages";

    enum class Reading { Pages, Sqlite, Both };
    struct Shape {
        const char* name;
        std::function<void(sqlite3*)> shape;
        std::string after;
        size_t at, bytes;  // the header field that shows the shape ...
        uint32_t value;    // ... and its value
        Reading reading;
    };
    auto pragma = [](const char* sql) {
        return [sql](sqlite3* db) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK); };
    };
    const Shape shapes[] = {
        {"pages of 512 bytes", pragma("PRAGMA page_size = 512"), "", 16, 2, 512, Reading::Pages},
        {"pages of 65536 bytes", pragma("PRAGMA page_size = 65536"), "", 16, 2, 1, Reading::Pages},
        {"reserved bytes",
         [](sqlite3* db) {
             int reserve = 12;
             ASSERT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve), SQLITE_OK);
         },
         "", 20, 1, 12, Reading::Pages},
        {"auto-vacuum", pragma("PRAGMA auto_vacuum = FULL"), "", 52, 4, 0, Reading::Pages},
        {"UTF-16", pragma("PRAGMA encoding = 'UTF-16le'"), "", 56, 4, 2, Reading::Sqlite},
        {"write-ahead log", nullptr, "PRAGMA journal_mode = WAL", 18, 1, 2, Reading::Sqlite},
        // A real and a text where numbers belong, each read by SQLite as the number it stood for.
        {"a real in a number column", nullptr,
         "UPDATE records SET \"VALUE\" = \"VALUE\" + (CASE WHEN \"VALUE\" < 0 THEN -0.25 ELSE 0.25 END) "
         "WHERE pointer = " +
             std::to_string(valued),
         0, 0, 0, Reading::Both},
        {"a text in a number column", nullptr,
         "UPDATE records SET \"CHANGEDDATE\" = 'none' WHERE pointer = " + std::to_string(unchanged), 0, 0, 0,
         Reading::Both},
    };
    for (const Shape& s : shapes) {
        const std::string copy = dir + "/" + s.name + ".qly";
        copyInShape(path, copy, s.shape, s.after);
        const auto header = fileHeader(copy);
        if (s.at == 52) {  // the last root page of auto-vacuum: any but 0
            EXPECT_NE(headerNumber(header, s.at, s.bytes), 0u) << s.name;
        } else if (s.at != 0) {
            EXPECT_EQ(headerNumber(header, s.at, s.bytes), s.value) << s.name;
        }
        before = records::TablePages::rowsRead();
        EXPECT_EQ(findAndListOutput(copy, needles), expected) << s.name;
        const int64_t fromPages = records::TablePages::rowsRead() - before;
        switch (s.reading) {
            case Reading::Pages:
                EXPECT_EQ(fromPages, passes * rows) << s.name;
                break;
            case Reading::Sqlite:
                EXPECT_EQ(fromPages, 0) << s.name;
                break;
            case Reading::Both:
                EXPECT_GT(fromPages, 0) << s.name;
                EXPECT_LT(fromPages, passes * rows) << s.name;
                break;
        }
    }
}
