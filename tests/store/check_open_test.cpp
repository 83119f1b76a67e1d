/*
 * Checks what checkOpen does with a collection file that is missing, already open, damaged in its
 * keys or not a collection at all. Each test prepares the file on disk, queues the user's answers
 * with answerMessage, calls checkOpen, and then looks at the file and the messages shown. The
 * answers have to be queued before the call. Where the program is to end, checkOpen throws Halted,
 * so the test can go on and read the messages.
 */
#include "store/check_open.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/records/error.h"
#include "store/book_record.h"
#include "store/header_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

using namespace quillery;
using dialogs::Halted;
using dialogs::ScriptedDialogs;

namespace {

class CheckOpenTest : public ::testing::Test {
  protected:
    // This only names the file. A test that does not call makeCollection or write the file itself
    // starts with none on disk.
    void SetUp() override { m_file.setName(m_folder.file("books.qly")); }
    void TearDown() override { (void)m_file.close(); }

    // A collection with its header record and one book.
    void makeCollection() {
        store::BookRecord emma;
        emma.title = "Emma";
        store::buildKeys(emma);
        // Only the name is passed on, so m_file itself is still closed afterwards.
        quillery::testing::writeCollection(m_file.name(), {&emma, 1});
    }

    // Each key is an SQLite index called key_ plus the key's name. Dropping it through a separate
    // connection leaves the records whole and damages the keys alone.
    void dropIndex(const char* name) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.name().c_str(), &db), SQLITE_OK);
        std::string sql = std::string("DROP INDEX \"") + name + "\"";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    quillery::testing::TempFolder m_folder{"check-open"};
    // Declared before m_file, which is given this record's image as its buffer: members are built
    // in this order and destroyed in reverse. Reading from m_file fills m_rec.
    store::BookRecord m_rec;
    records::KeyedFile m_file{store::bookFileDecl(), {m_rec.image(), store::kRecordSize}};
    ScriptedDialogs m_dialogs;
};

}  // namespace

TEST_F(CheckOpenTest, MissingFileIsCreatedEmptyAndLeftOpen) {
    store::checkOpen(m_dialogs, m_file, 1);
    EXPECT_TRUE(m_file.isOpen());
    // No records at all: checkOpen does not add the header record to a file it creates.
    EXPECT_EQ(m_file.records(), 0);
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(CheckOpenTest, MissingFileWithoutCreateFlagEndsWithDiskError) {
    m_dialogs.answerMessage(dialogs::kOk, "File Access Error");
    m_dialogs.answerMessage(dialogs::kOk, "Halt");
    EXPECT_THROW(store::checkOpen(m_dialogs, m_file), Halted);
    EXPECT_EQ(m_dialogs.messages()[0].text,
              "File (" + m_file.name() + ") could not be opened.  Error: File Not Found (2).");
    EXPECT_EQ(m_dialogs.messages()[1].text, "Disk Error");
}

TEST_F(CheckOpenTest, FileAlreadyOpenReturnsQuietly) {
    makeCollection();
    ASSERT_EQ(m_file.open(), 0);
    store::checkOpen(m_dialogs, m_file, 1);
    EXPECT_TRUE(m_file.isOpen());
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(CheckOpenTest, DamagedKeysAreRebuiltWhenTheUserSaysYes) {
    makeCollection();
    dropIndex("key_TITLEKEYKEY");
    m_dialogs.answerMessage(dialogs::kYes, "Invalid Key");
    store::checkOpen(m_dialogs, m_file, 1);
    ASSERT_TRUE(m_file.isOpen());
    EXPECT_EQ(m_dialogs.messages()[0].text,
              m_file.name() + " key file is invalid.  Do you want to rebuild the key?");
    // Walks the very key that was dropped. Its first entry is the book and not the header record.
    ASSERT_EQ(m_file.setKey(store::kTitleKeyKey), 0);
    ASSERT_EQ(m_file.next(), 0);
    EXPECT_EQ(m_rec.title.str(), "Emma");
    (void)m_file.close();
    EXPECT_EQ(m_file.open(), 0);  // sound from now on
}

TEST_F(CheckOpenTest, DamagedKeysEndTheProgramWhenTheUserSaysNo) {
    makeCollection();
    dropIndex("key_TITLEKEYKEY");
    m_dialogs.answerMessage(dialogs::kNo, "Invalid Key");
    m_dialogs.answerMessage(dialogs::kOk, "Halt");
    EXPECT_THROW(store::checkOpen(m_dialogs, m_file, 1), Halted);
    EXPECT_EQ(m_dialogs.messages().back().text, "Invalid Key!");
}

TEST_F(CheckOpenTest, ForeignFileShowsInvalidFileAndHalts) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // checkOpen runs. The file must exist here, since with the flag 1 a missing one would be
    // created.
    std::ofstream(m_file.name()) << "not a collection\n";
    m_dialogs.answerMessage(dialogs::kOk, "Invalid File");
    m_dialogs.answerMessage(dialogs::kOk, "Halt");
    EXPECT_THROW(store::checkOpen(m_dialogs, m_file, 1), Halted);
    EXPECT_EQ(m_dialogs.messages()[0].text, "Error: (Invalid Record Declaration (47)) accessing " +
                                                m_file.name() + ".  Press OK to end this application.");
    EXPECT_EQ(m_dialogs.messages()[1].text, "Invalid File!");
}
