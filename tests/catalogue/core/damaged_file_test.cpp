// A collection with a damaged page: every pass over it says so in the program's words, and nothing
// of it is listed or found as if the part read were the whole.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "catalogue/core/catalogue_fixture.h"
#include "catalogue/core/collection_query.h"
#include "platform/records/error.h"
#include "store/damaged_collection.h"
#include "store/shuffled_pages.h"
#include "support/temp_folder.h"

namespace quillery::catalogue::testing {
namespace {

using quillery::testing::writeBooks;
using quillery::testing::writeDamagedCollection;
using quillery::testing::zeroLeafPage;

// Reads the file byte for byte; binary mode keeps the stream from translating anything, so two
// results can be compared for an exact match. A file that cannot be opened gives an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tests queue the answer to the expected message first, then act, then call these helpers,
// which look at the last message shown and at the state left behind.
class DamagedCollection : public CatalogueTest {
  protected:
    // The message the window showed about the damaged file.
    void expectToldUnread(const std::string& says) {
        // A failed ASSERT leaves only this helper, before back() is called on an empty list; the
        // calling test goes on.
        ASSERT_FALSE(dialogs.messages().empty());
        const dialogs::MessageRequest& m = dialogs.messages().back();
        EXPECT_EQ(m.caption, "Can't Read Quillery");
        EXPECT_NE(m.text.find(path), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(says), std::string::npos) << m.text;
        // 11 is SQLite's result code for a corrupt database, shown after its own text for that
        // code.
        EXPECT_NE(m.text.find("database disk image is malformed (11)"), std::string::npos) << m.text;
    }
    // A failed pass must leave no trace of a list: no entries, a zero total, no category tabs
    // beside ALL, and the file closed.
    void expectNothingListed() {
        EXPECT_EQ(st().allQueue.size(), 0);
        EXPECT_EQ(st().totalEntries, 0);
        EXPECT_EQ(view.strip(), std::vector<std::string>{"ALL"});
        EXPECT_FALSE(cat->file().isOpen()) << "no edit may go into a file that cannot be read";
    }
};

TEST_F(DamagedCollection, OpeningSaysSoListsNothingAndChangesNothing) {
    writeBooks(path, 300);
    // A deleted book ahead of the damage, which a completed opening would purge.
    {
        // The mark is written while the pages are still sound, and the block's end destroys the
        // RawFile before the damage is done. Pointer 1 is the header and 2 the first book, so 3 is
        // the second book.
        RawFile raw(path, records::kShareReadWrite);
        ASSERT_EQ(raw.file.get(3), 0);
        raw.rec->deleted = 1;
        ASSERT_EQ(raw.file.put(), 0);
    }
    zeroLeafPage(path);
    // Taken after both the deletion mark and the damage, so that any difference found later comes
    // from the opening itself.
    const std::string before = bytesOf(path);
    dialogs.answerMessage(dialogs::kOk, "Can't Read Quillery");
    cat->setCollection(path);
    cat->reloadCollection();
    expectToldUnread("could not be read whole");
    expectNothingListed();
    EXPECT_EQ(bytesOf(path), before);
}

TEST_F(DamagedCollection, SortSwitchAndFindOverAFileDamagedWhileOpen) {
    writeBooks(path, 300);
    cat->setCollection(path);
    cat->reloadCollection();
    ASSERT_EQ(st().allQueue.size(), 300);

    // The list in memory still holds all 300 books here; only a new pass over the file can meet
    // the damage.
    zeroLeafPage(path);
    dialogs.answerMessage(dialogs::kOk, "Can't Read Quillery");
    cat->find("Notes on book", false);
    expectToldUnread("could not be searched whole");
    EXPECT_EQ(st().pendingFind, 0) << "no results tab for part of the collection";

    dialogs.answerMessage(dialogs::kOk, "Can't Read Quillery");
    cat->switchSortOrder(true);
    expectToldUnread("could not be read whole");
    expectNothingListed();
    // Both queued answers were used: the search and the sort switch each showed their message.
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_F(DamagedCollection, ABookOnTheDamagedPageIsNotShownAndTheStoresReasonIs) {
    writeBooks(path, 300);
    cat->setCollection(path);
    cat->reloadCollection();
    const quillery::testing::LostRecords lost = zeroLeafPage(path);
    // Books are listed in title order, "Book 0001" (pointer 2) first.
    const int row = int(lost.first) - 2;
    ASSERT_EQ(st().allQueue.at(row).pointer, lost.first);
    dialogs.answerMessage(dialogs::kOk, "Can't Select Quillery");
    view.selectedRow = row;
    cat->pickEntry(row);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "          database disk image is malformed (11)");
    EXPECT_TRUE(st().book.title.blank()) << "nothing of another record passes for the book";
}

TEST_F(DamagedCollection, ADamagedDescriptionIsNamedNotTakenForAForeignFile) {
    writeBooks(path, 300);
    quillery::testing::damageDescriptionPage(path, 0xA5);
    dialogs.answerMessage(dialogs::kOk, "Can't Open Quillery");
    cat->setCollection(path);
    cat->reloadCollection();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The 301 records are the 300 books written above and the header.
    EXPECT_NE(dialogs.messages()[0].text.find(
                  "could not be opened: the collection's description is damaged; its 301 records are intact"),
              std::string::npos)
        << dialogs.messages()[0].text;
    expectNothingListed();
}

// Leaf pages swapped or copied over others, which SQLite reads on without an error: the opening
// lists every book of the file once, as SQLite's plain scan reads them, or says the collection could
// not be read whole; never a part of the books, nor one twice.
TEST_F(DamagedCollection, ShuffledPagesAreListedWholeOrNotAtAll) {
    const std::string sound = dir + "/sound.qly";
    // Enough books for the opening's pass to be split over threads.
    writeBooks(sound, 9000);
    for (int trial = 0; trial < 9; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // The seed depends on the trial number alone (3 for trial 0, 104732 for trial 1), so a
        // failing trial can be repeated with the same damage.
        std::mt19937 rng(uint32_t(trial) * 104729u + 3u);
        std::filesystem::copy_file(sound, path, std::filesystem::copy_options::overwrite_existing);
        // The remainder runs through 0, 1 and 2, so nine trials give each kind of damage three
        // times, each time from another seed.
        quillery::testing::damagePages(path, quillery::testing::PageDamage(trial % 3), rng);
        // Scanned after the damage, since the expected list is what SQLite reads from the file as
        // it now stands, not what was written to it.
        const quillery::testing::PlainScan scan = quillery::testing::plainScan(path);
        std::vector<int32_t> want;
        for (const auto& row : scan.rows)
            if (row.listed && row.pointer != 1) want.push_back(int32_t(row.pointer));
        std::sort(want.begin(), want.end());

        // Each trial gets its own dialogs and Catalogue, so a message from an earlier trial cannot
        // pass for this one's. The answer may stay unused, as not every trial has to end in a
        // message.
        dialogs::ScriptedDialogs told;
        told.answerMessage(dialogs::kOk, "Can't Read Quillery");
        Catalogue window(view, told, [](const std::string&) {});
        window.setCollection(path);
        window.reloadCollection();
        // Refusing the file is a valid outcome whatever the scan found, provided that nothing is
        // listed; there is then no list to compare.
        if (!told.messages().empty()) {
            EXPECT_NE(told.messages().back().text.find("could not be read whole"), std::string::npos);
            EXPECT_EQ(window.state().allQueue.size(), 0);
            continue;
        }
        ASSERT_TRUE(scan.whole && scan.distinct()) << "listed a file SQLite reads short or doubled";
        std::vector<int32_t> got;
        const EntryList& all = window.state().allQueue;
        for (int i = 0; i < all.size(); ++i) got.push_back(all.at(i).pointer);
        // The window lists by title, so both sides are put in pointer order first. Equal sorted
        // vectors rule out a missing book as well as one listed twice.
        std::sort(got.begin(), got.end());
        EXPECT_TRUE(got == want) << got.size() << " books listed of " << want.size();
    }
}

TEST(CollectionQuery, ADamagedPageFailsTheListAndTheSearch) {
    const ::quillery::testing::TempFolder folder{"query-damaged"};
    const std::string path = folder.file("damaged.qly");
    writeDamagedCollection(path);
    std::vector<std::string> keys;
    const records::Status listed = listCollection(path, false, keys);
    EXPECT_EQ(listed, records::kFileSystemError);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(listed.message(), "database disk image is malformed");
    // The search makes its own pass over the file, so it has to report the damage independently of
    // the list above.
    const records::Status found = findInCollection(path, "Book", false, keys);
    EXPECT_EQ(found, records::kFileSystemError);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(found.fileCode(), "11");
}

}  // namespace
}  // namespace quillery::catalogue::testing
