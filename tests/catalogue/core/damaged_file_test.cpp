// A collection with a damaged page: every pass over it says so in the program's words, and nothing
// of it is listed or found as if the part read were the whole.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalogue/core/catalogue_fixture.h"
#include "catalogue/core/collection_query.h"
#include "platform/records/error.h"
#include "store/damaged_collection.h"
#include "support/temp_folder.h"

namespace quillery::catalogue::testing {
namespace {

using quillery::testing::writeBooks;
using quillery::testing::writeDamagedCollection;
using quillery::testing::zeroLeafPage;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DamagedCollection : public CatalogueTest {
  protected:
    // The message the window showed about the damaged file.
    void expectToldUnread(const std::string& says) {
        ASSERT_FALSE(dialogs.messages().empty());
        const dialogs::MessageRequest& m = dialogs.messages().back();
        EXPECT_EQ(m.caption, "Can't Read Quillery");
        EXPECT_NE(m.text.find(path), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(says), std::string::npos) << m.text;
        EXPECT_NE(m.text.find("database disk image is malformed (11)"), std::string::npos) << m.text;
    }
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
        RawFile raw(path, records::kShareReadWrite);
        ASSERT_EQ(raw.file.get(3), 0);
        raw.rec->deleted = 1;
        ASSERT_EQ(raw.file.put(), 0);
    }
    zeroLeafPage(path);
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

    zeroLeafPage(path);
    dialogs.answerMessage(dialogs::kOk, "Can't Read Quillery");
    cat->find("Notes on book", false);
    expectToldUnread("could not be searched whole");
    EXPECT_EQ(st().pendingFind, 0) << "no results tab for part of the collection";

    dialogs.answerMessage(dialogs::kOk, "Can't Read Quillery");
    cat->switchSortOrder(true);
    expectToldUnread("could not be read whole");
    expectNothingListed();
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

TEST(CollectionQuery, ADamagedPageFailsTheListAndTheSearch) {
    const ::quillery::testing::TempFolder folder{"query-damaged"};
    const std::string path = folder.file("damaged.qly");
    writeDamagedCollection(path);
    std::vector<std::string> keys;
    const records::Status listed = listCollection(path, false, keys);
    EXPECT_EQ(listed, records::kFileSystemError);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(listed.message(), "database disk image is malformed");
    const records::Status found = findInCollection(path, "Book", false, keys);
    EXPECT_EQ(found, records::kFileSystemError);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(found.fileCode(), "11");
}

}  // namespace
}  // namespace quillery::catalogue::testing
