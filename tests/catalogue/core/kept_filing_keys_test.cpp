// The sort keys of library filing the collection keeps: read back at the next opening in the same
// order as keys made anew, never used once a writer has touched their book or under another
// stamp, kept through a rebuild, and never written into a file that was not listed in that order
// or that cannot be written now.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "catalogue/core/collection_query.h"
#include "catalogue_fixture.h"
#include "platform/filing/library_filing.h"
#include "store/filed_order.h"
#include "store/filing_keys.h"
#include "support/filing_titles.h"
#include "support/small_disk.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;
using quillery::testing::kFiledBooks;

namespace {

std::vector<Book> shelved() {
    std::vector<Book> books;
    for (size_t start = 0; start < 5; ++start)
        for (size_t i = start; i < kFiledBooks.size(); i += 5)
            books.push_back({kFiledBooks[i].title, kFiledBooks[i].author, "Novel"});
    return books;
}

std::vector<std::string> filedTitleKeys() {
    std::vector<std::string> keys;
    for (const auto& b : kFiledBooks) {
        store::BookRecord rec;
        rec.title = b.title;
        rec.author = b.author;
        store::buildKeys(rec);
        keys.push_back(rec.titleKey.str());
    }
    return keys;
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sqlite3 shell's part: SQL run on the file behind the program's back.
void sql(const std::string& path, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string answer(const std::string& path, const std::string& query) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

class KeptFilingKeysTest : public CatalogueTest {
  protected:
    // Opens the collection anew in a catalogue of its own, as the next start of the program does.
    std::vector<std::string> reopened(const filing::LibraryFiling* filing) {
        cat->closeCollection();
        cat.reset();
        view = RecordingView();
        cat = std::make_unique<Catalogue>(view, dialogs);
        EXPECT_TRUE(cat->switchFiling(filing));
        cat->setCollection(path);
        cat->reloadCollection();
        return listed();
    }
    std::string keptRows() { return answer(path, "SELECT count(*) FROM filing_keys"); }

    const filing::LibraryFiling root{"C"};
};

}  // namespace

TEST_F(KeptFilingKeysTest, TheNextOpeningReadsTheKeysBackInTheSameOrderThroughARebuild) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    const std::vector<std::string> expected = filedTitleKeys();
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(keptRows(), "60");
    EXPECT_EQ(answer(path, "SELECT stamp FROM filing_stamp"), store::keptStamp(root));
    // Written with nothing of ours: every index reads without a collation of the program's.
    EXPECT_EQ(answer(path, "SELECT count(*) FROM filing_keys ORDER BY \"TITLEKEY\""), "60");

    // Corrupted keys would show: the reopened list comes from the kept ones alone.
    EXPECT_EQ(reopened(&root), expected);
    std::vector<std::string> fromFile;
    ASSERT_TRUE(listCollection(path, false, fromFile, &root).ok());
    EXPECT_EQ(fromFile, expected);

    // The repair's rebuild of the keys and the copy written anew keep them as they are.
    cat->closeCollection();
    store::BookRecord buffer;
    records::KeyedFile file(store::bookFileDecl(), {buffer.image(), store::kRecordSize});
    file.setName(path);
    ASSERT_TRUE(file.buildKeys().ok());
    ASSERT_TRUE(file.rebuild().ok());
    EXPECT_EQ(keptRows(), "60");
    EXPECT_EQ(reopened(&root), expected);
    EXPECT_EQ(keptRows(), "60");
}

TEST_F(KeptFilingKeysTest, AWriterBehindTheProgramsBackLeavesNoKeyToBeTrusted) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    cat->closeCollection();
    // The sqlite3 shell retitles one book, adds one and deletes one: their kept keys go with it.
    sql(path,
        "UPDATE records SET \"TITLE\" = 'Aardvark', \"TITLEKEY\" = 'Aardvark (Herbert, Frank)', "
        "\"AUTHORKEY\" = 'Herbert, Frank (Aardvark)' WHERE \"TITLE\" = 'Dune';"
        "INSERT INTO records (\"TITLE\", \"AUTHOR\", \"TITLEKEY\", \"AUTHORKEY\") SELECT 'Zz Top', 'Gibbons, "
        "Billy', "
        "'Zz Top (Gibbons, Billy)', 'Gibbons, Billy (Zz Top)';"
        "DELETE FROM records WHERE \"TITLE\" = '1984';");
    EXPECT_EQ(keptRows(), "58");

    std::vector<std::string> expected = filedTitleKeys();
    std::erase(expected, "1984 (Orwell, George)");
    std::erase(expected, "Dune (Herbert, Frank)");
    expected.insert(expected.begin() + 2, "Aardvark (Herbert, Frank)");
    expected.push_back("Zz Top (Gibbons, Billy)");
    EXPECT_EQ(reopened(&root), expected);
    EXPECT_EQ(keptRows(), "60");

    // A writer that drops a trigger first can change a book without its key going: then no kept
    // key is trusted, and every one is made and written anew.
    cat->closeCollection();
    sql(path,
        "DROP TRIGGER filing_keys_changed;"
        "UPDATE records SET \"TITLE\" = 'Zebra', \"TITLEKEY\" = 'Zebra (Herbert, Frank)' WHERE \"TITLE\" = "
        "'Aardvark'");
    std::erase(expected, "Aardvark (Herbert, Frank)");
    expected.insert(expected.end() - 2, "Zebra (Herbert, Frank)");
    std::vector<std::string> fromFile;
    ASSERT_TRUE(listCollection(path, false, fromFile, &root).ok());
    EXPECT_EQ(fromFile, expected);
    EXPECT_EQ(reopened(&root), expected);
    EXPECT_NE(answer(path, "SELECT sql FROM sqlite_schema WHERE name = 'filing_keys_changed'"), "");
}

TEST_F(KeptFilingKeysTest, KeysOfAnotherStampAreMadeAnew) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    cat->closeCollection();
    // Keys that would all file the same, under the stamp of another collator.
    sql(path,
        "UPDATE filing_keys SET \"TITLEKEY\" = x'00', \"AUTHORKEY\" = x'00'; UPDATE filing_stamp SET stamp = "
        "'library filing 1; collator root 1.0'");
    EXPECT_EQ(reopened(&root), filedTitleKeys());
    EXPECT_EQ(answer(path, "SELECT stamp FROM filing_stamp"), store::keptStamp(root));
    EXPECT_EQ(answer(path, "SELECT count(*) FROM filing_keys WHERE \"TITLEKEY\" = x'00'"), "0");

    // Another locale is another stamp too.
    const filing::LibraryFiling german("de_DE.UTF-8");
    EXPECT_NE(store::keptStamp(german), store::keptStamp(root));
}

TEST_F(KeptFilingKeysTest, AFileNotListedInLibraryFilingOrThatCannotBeWrittenIsLeftAsItWas) {
    open(shelved());
    cat->closeCollection();
    const std::string before = bytesOf(path);
    cat->setCollection(path);
    cat->reloadCollection();
    cat->closeCollection();
    EXPECT_EQ(bytesOf(path), before);
    std::vector<std::string> fromFile;
    ASSERT_TRUE(listCollection(path, false, fromFile, &root).ok());
    EXPECT_EQ(fromFile, filedTitleKeys());
    EXPECT_EQ(bytesOf(path), before);

    // Another process in the middle of a reading: the keys cannot be committed now, and the list
    // is in library order all the same.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM records", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(reopened(&root), filedTitleKeys());
    cat->closeCollection();
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST_F(KeptFilingKeysTest, AChangeOfATitlesLanguageRefilesItsBook) {
    const filing::LibraryFiling& byCustom1 = filing::LibraryFiling::ofEnvironment("CUSTOM1");
    std::vector<store::BookRecord> recs(3);
    const char* titles[] = {"Paris", "Le Petit Prince", "Lord of the Flies"};
    for (size_t i = 0; i < recs.size(); ++i) {
        recs[i].title = titles[i];
        recs[i].author = "Someone";
        store::buildKeys(recs[i]);
    }
    recs[1].custom1 = "French";
    ::quillery::testing::writeCollection(path, recs);
    ASSERT_TRUE(cat->switchFiling(&byCustom1));
    cat->setCollection(path);
    cat->reloadCollection();
    const std::vector<std::string> french = {"Lord of the Flies (Someone)", "Paris (Someone)",
                                             "Le Petit Prince (Someone)"};
    EXPECT_EQ(listed(), french);
    EXPECT_EQ(reopened(&byCustom1), french);

    // The language is no kept field, but the keys are made from it: its change takes them away.
    cat->closeCollection();
    sql(path, "UPDATE records SET \"CUSTOM1\" = '' WHERE \"TITLE\" = 'Le Petit Prince'");
    EXPECT_EQ(reopened(&byCustom1),
              (std::vector<std::string>{"Le Petit Prince (Someone)", "Lord of the Flies (Someone)",
                                        "Paris (Someone)"}));
}

TEST_F(KeptFilingKeysTest, AReportAndItsRangeFileByTheKeptKeysAndNeverByAStaleOne) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    cat->closeCollection();
    sql(path, "UPDATE records SET \"TITLE\" = 'Aardvark' WHERE \"TITLE\" = 'Dune'");
    std::vector<std::string> expected;
    for (const auto& b : kFiledBooks) expected.push_back(b.title);
    std::erase(expected, "Dune");
    expected.insert(expected.begin() + 3, "Aardvark");

    store::BookRecord buffer;
    records::KeyedFile file(store::bookFileDecl(), {buffer.image(), store::kRecordSize});
    file.setName(path);
    ASSERT_TRUE(file.open().ok());
    auto titlesIn = [&](const std::optional<store::FiledRange>& range) {
        std::vector<int32_t> pointers;
        EXPECT_TRUE(
            store::filedOrder(file, store::bookFileDecl().keyIndex("TITLEKEYKEY"), root, range, pointers)
                .ok());
        std::vector<std::string> titles;
        for (int32_t p : pointers) {
            EXPECT_TRUE(file.get(p).ok());
            titles.push_back(buffer.title.str());
        }
        return titles;
    };
    EXPECT_EQ(titlesIn(std::nullopt), expected);
    const std::vector<std::string> mToP = {
        "Madame Bovary",   "Max Havelaar",     "Mémoires d'Hadrien", "Moby-Dick",       "Nada",
        "Ñandú",           "O Alquimista",     "Œuvres complètes",   "Of Mice and Men", "Oliver Twist",
        "Ørsted's Legacy", "Pippi Långstrump", "Pride and Prejudice"};
    EXPECT_EQ(titlesIn(store::FiledRange{"m", "p"}), mToP);
    (void)file.close();
}

TEST_F(KeptFilingKeysTest, AFullDiskKeepsNoKeyAndLosesNothing) {
    // Five hundred books, whose keys take more room than is left on the disk the file lies on.
    std::vector<Book> books;
    for (int i = 0; i < 500; ++i)
        books.push_back({"Volume " + std::to_string(i), "Someone, Anyone", "Novel"});
    writeCollection(path, books);
    const std::string before = bytesOf(path);
    const quillery::testing::SmallDisk disk(dir + "/full", int(before.size() / 1024) + 12);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
    const std::string small = disk.folder() + "/books.qly";
    std::filesystem::copy_file(path, small);
    path = small;

    const std::vector<std::string> listed = reopened(&root);
    ASSERT_EQ(listed.size(), 500u);
    EXPECT_EQ(listed[2], "Volume 2 (Someone, Anyone)");
    EXPECT_EQ(listed[10], "Volume 10 (Someone, Anyone)");
    cat->closeCollection();
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}
