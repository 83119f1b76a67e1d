/*
 * Drives the catalogue window through New, Open and Save As and through starts from a settings
 * file, then checks both what the window shows and what is left on disk. Each test queues its
 * answers and steps in a Script, run() plays them, and script.done() confirms that none was left
 * over. Steps are keyed by window title, so a step under another collection's title also checks
 * that the window has moved to that collection. liveTitles() reads the files back through the
 * record layer, independently of the window.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/profile/profile.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// Titles of the live books of a collection, in physical order.
std::vector<std::string> liveTitles(const std::string& path) {
    // The buffer that next() fills: the file works on this record's image, so it is declared first
    // and outlives the file.
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    std::vector<std::string> out;
    // A file that does not open gives an empty list, just as a collection without live books does.
    if (f.open(records::kReadOnly | records::kDenyNone) != 0) return out;
    (void)f.set();
    bool header = true;
    while (f.next() == 0) {
        // The first record in physical order is the collection's header, not a book, so it is
        // passed over whatever it holds.
        if (!header && rec.deleted == 0 && !rec.title.blank()) out.push_back(rec.title.str());
        header = false;
    }
    return out;
}

}  // namespace

TEST_F(CatalogueWindowTest, CancelledFileDialogsChangeNothing) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}, {"Dune", "Herbert", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.answerFile(std::nullopt, "Create a New Quillery File");
    script.answerFile(std::nullopt, "Open a Different Quillery File");
    script.answerFile(std::nullopt, "Save Quillery File As ...");
    // Rows follow title order (Dune, Emma), so row 1 is Emma although she was written first. A
    // relisted window would start on row 0, so a cancelled command that loaded anything would
    // show.
    script.on(title, [](User& u) { u.pick(kBookList, 1); });
    script.on(title, [](User& u) {
        u.choose(kFileNew);
        u.choose(kFileOpen);
        u.choose(kFileSaveAs);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.window().selectedRow(kBookList), 1);
        EXPECT_EQ(u.window().text(kFieldTitle), "Emma");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    const auto& shown = script.fileDialogs();
    // Stops the test on a wrong count, because the next lines index the list, in the order the
    // commands were chosen.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].filter, "Quillery|*.QLY|ALL|*.*");
    EXPECT_EQ(shown[1].filter, "Quillery|*.qly|ALL|*.*");
    EXPECT_EQ(liveTitles("Example.qly"), (std::vector<std::string>{"Emma", "Dune"}));
}

TEST_F(CatalogueWindowTest, SaveAsMakesLaterEditsGoToTheCopyOnly) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string copy = (m_dir / "copy.qly").string();
    Script script;
    script.answerFile(copy, "Save Quillery File As ...");
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileSaveAs); });
    // The title now has to name the copy; had Save As only written a second file, this step would
    // not be reached.
    script.on(titleFor(copy), [](User& u) { u.choose(kBookNew); });
    script.on(titleFor(copy), [](User& u) {
        u.type(kFieldTitle, "Walden");
        u.choose(kBookSave);
    });
    script.on(titleFor(copy), [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(liveTitles(copy), (std::vector<std::string>{"Emma", "Walden"}));
    EXPECT_EQ(liveTitles("Example.qly"), (std::vector<std::string>{"Emma"}));
    // The settings follow the copy too, so the next start opens it.
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "CurrentFile", "CinelogFile"), copy);
}

TEST_F(CatalogueWindowTest, ALongPathIsOpenedAgainWholeAtTheNextStart) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    // A folder name of 150 characters: a path cut short on its way into or out of the settings
    // would not give the title the second run waits for.
    const std::filesystem::path folder = m_dir / std::string(150, 'd');
    std::filesystem::create_directories(folder);
    const std::string copy = (folder / "copy.qly").string();
    Script script;
    script.answerFile(copy, "Save Quillery File As ...");
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileSaveAs); });
    script.on(titleFor(copy), [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    Script again;
    again.on(titleFor(copy), [](User& u) {
        EXPECT_EQ(u.window().text(kFieldTitle), "Emma");
        u.choose(kFileExit);
    });
    // A fresh program state stands for a new start, leaving the settings file to supply the path.
    m_state = state::ProgramState();
    run(again);
    EXPECT_TRUE(again.done());
}

TEST_F(CatalogueWindowTest, NewOnAnExistingCollectionReplacesItByAnEmptyOne) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string other = (m_dir / "other.qly").string();
    makeCollection(other, {{"Dune", "Herbert", "SF"}});
    Script script;
    script.answerFile(other, "Open a Different Quillery File");
    script.answerFile(other, "Create a New Quillery File");
    script.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileOpen); });
    // This step and the next share a title, since New reuses the open file's name; only their
    // order tells before from after.
    script.on(titleFor(other), [](User& u) {
        EXPECT_EQ(u.window().text(kFieldTitle), "Dune");
        EXPECT_EQ(u.window().tabs(kSheet), (std::vector<int>{kAllTab, 48}));
        u.choose(kFileNew);
    });
    script.on(titleFor(other), [](User& u) {
        EXPECT_EQ(u.window().text(kTotalEntries), "0");
        // The tab that came with Dune is gone along with the book.
        EXPECT_EQ(u.window().tabs(kSheet), (std::vector<int>{kAllTab}));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(liveTitles(other).empty());
    EXPECT_EQ(liveTitles("Example.qly"), (std::vector<std::string>{"Emma"}));
}

TEST_F(CatalogueWindowTest, ACollectionThatCannotBeOpenedIsReportedNotShownAsEmpty) {
    std::ofstream("notes.qly") << "not a collection\n";
    struct Case {
        std::string file;
        std::string says;
    };
    const Case cases[] = {
        {"notes.qly", "Invalid Record Declaration (47)"},
        {"gone.qly", "File Not Found (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Opening the stream truncates the file, so each round starts with this one entry, written
        // out before run() reads it.
        std::ofstream(m_options.settingsFile) << "[CurrentFile]\nCinelogFile=" << c.file << "\n";
        Script script;
        script.answerMessage(dialogs::kOk, "Can't Open Quillery");
        // The window still opens under the failed file's name, with no entries.
        script.on(titleFor(c.file), [](User& u) {
            EXPECT_EQ(u.window().text(kTotalEntries), "0");
            u.choose(kFileExit);
        });
        m_state = state::ProgramState();
        run(script);
        EXPECT_TRUE(script.done());
        // Exactly one message, checked before it is indexed; a failure here ends the whole test,
        // not just this round.
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].text.find(c.says), std::string::npos) << script.messages()[0].text;
    }
    EXPECT_FALSE(std::filesystem::exists("gone.qly"));  // nothing is created in its place
}

TEST_F(CatalogueWindowTest, DamagedKeysAreRebuiltWhenTheUserAgrees) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    {
        // Drops one key index behind the program's back, leaving the records whole, and closes the
        // database before the window opens it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("Example.qly", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP INDEX \"key_TITLEKEYKEY\"", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    std::ofstream(m_options.settingsFile) << "[CurrentFile]\nCinelogFile=Example.qly\n";
    Script script;
    // Yes agrees to the rebuild; Emma showing in the next step proves the records can be listed
    // again.
    script.answerMessage(dialogs::kYes, "Invalid Key");
    script.on(titleFor("Example.qly"), [](User& u) {
        EXPECT_EQ(u.window().text(kFieldTitle), "Emma");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages()[0].text, "Example.qly key file is invalid.  Do you want to rebuild the key?");
}
