// The three file commands: new, open and save as, with their dialogs and caption checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/core/collection_query.h"
#include "catalogue/core/collection_setting.h"
#include "catalogue_fixture.h"
#include "state/settings.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

TEST_F(CatalogueTest, CancelledDialogsChangeNothing) {
    open({{"Emma", "Austen"}, {"Walden", "Thoreau"}});
    pick("Walden");
    // The answers are laid out before the commands run, and each names the caption it belongs to.
    // An empty answer stands for a cancelled dialog.
    dialogs.answerFile(std::nullopt, "Create a New Quillery File");
    dialogs.answerFile(std::nullopt, "Open a Different Quillery File");
    dialogs.answerFile(std::nullopt, "Save Quillery File As ...");
    cat->fileNew();
    cat->fileOpen();
    cat->fileSaveAs();
    EXPECT_TRUE(dialogs.scriptDone());
    // The pattern is in capitals for New and in small letters for Open, and both spellings are
    // pinned.
    EXPECT_EQ(dialogs.fileDialogs()[0].filter, "Quillery|*.QLY|ALL|*.*");
    EXPECT_EQ(dialogs.fileDialogs()[1].filter, "Quillery|*.qly|ALL|*.*");
    EXPECT_EQ(selectedKey(), "Walden (Thoreau)");
    EXPECT_EQ(st().collectionPath, path);
    // The one entry comes from the opening at the top; a cancelled command must not add another.
    EXPECT_EQ(remembered.size(), 1u);
}

TEST_F(CatalogueTest, SaveAsMovesLaterEditsToTheCopyOnly) {
    open({{"Emma", "Austen"}, {"Walden", "Thoreau"}});
    const std::string copy = dir + "/copy.qly";
    dialogs.answerFile(copy, "Save Quillery File As ...");
    cat->fileSaveAs();
    EXPECT_EQ(st().collectionPath, copy);
    EXPECT_EQ(view.title, std::string(kTitleString) + " (" + copy + ")");
    EXPECT_EQ(remembered.back(), copy);
    // The edit comes after the switch to the copy, so only the copy may show it.
    pick("Walden");
    retitle("Walden II");
    cat->closeCollection();
    std::vector<std::string> keys;
    // Both files are read back from their paths, not from the catalogue's own lists, which know
    // only the current collection.
    ASSERT_EQ(listCollection(path, false, keys), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"Emma (Austen)", "Walden (Thoreau)"}));
    ASSERT_EQ(listCollection(copy, false, keys), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"Emma (Austen)", "Walden II (Thoreau)"}));

    // A copy that cannot be made leaves the current collection current.
    cat->reloadCollection();
    dialogs.answerMessage(dialogs::kOk, "Can't Copy Quillery");
    // The target folder does not exist, so the copy fails. The path must still name the first
    // copy, and its two books must still be listed.
    cat->saveCollectionAs(dir + "/no/such/dir/x.qly");
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_EQ(st().collectionPath, copy);
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(CatalogueTest, NewOnAnExistingCollectionReplacesItAndOpenSwitches) {
    open({{"Emma", "Austen"}});
    const std::string other = dir + "/other.qly";
    writeCollection(other, {{"Walden", "Thoreau"}});
    dialogs.answerFile(other, "Open a Different Quillery File");
    cat->fileOpen();
    EXPECT_EQ(listed(), std::vector<std::string>{"Walden (Thoreau)"});

    // The chosen path is that of the first collection, which still holds "Emma" while the other
    // one is open. The empty list below shows that its contents were replaced and not opened.
    dialogs.answerFile(path, "Create a New Quillery File");
    cat->fileNew();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(st().collectionPath, path);
    EXPECT_TRUE(view.on(Command::New));
    cat->closeCollection();
    auto records = RawFile(path).all();
    ASSERT_EQ(records.size(), 1u);  // only the header, stamped
    EXPECT_GT(records[0].second.created.date, 4);
    // A new header carries the same time as created and as changed.
    EXPECT_EQ(records[0].second.changed.time, records[0].second.created.time);

    // A file that cannot be made is reported under each caption, and the lists stay empty.
    dialogs.answerMessage(dialogs::kOk, "Can't Create File");
    dialogs.answerMessage(dialogs::kOk, "Can't Open New File");
    dialogs.answerMessage(dialogs::kOk, "Can't Add First Record");
    // This single call uses up all three answers. The script counts as done only when each message
    // has been shown.
    cat->newCollection(dir + "/no/such/dir/x.qly");
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_TRUE(listed().empty());
}

TEST_F(CatalogueTest, ASettingsFileThatCannotBeWrittenIsReportedOnce) {
    // The configuration folder is a file.
    writeCollection(dir + "/quillery", {});
    // This path runs through the plain file made above, so no settings file can be created there.
    const std::string settings = dir + "/quillery/quillery.ini";
    state::ProgramState program;
    RecordingView otherView;
    // A second catalogue with its own view is used here, because its callback for remembering a
    // path writes to the settings file. It shares the dialogs with the fixture, so its messages
    // are recorded there.
    Catalogue withSettings(otherView, dialogs, rememberInSettings(program, settings, dialogs));
    writeCollection(path, {{"Emma", "Austen"}});
    dialogs.answerMessage(dialogs::kOk, "Can't Write Settings");
    withSettings.setCollection(path);
    withSettings.reloadCollection();
    withSettings.saveCollectionAs(dir + "/copy.qly");
    // The reload and the save under a new name both open a collection, yet only one message may
    // appear.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].text.find(dir + "/quillery"), std::string::npos)
        << dialogs.messages()[0].text;
    // The path in memory follows the copy even though writing it failed, and the book is listed.
    EXPECT_EQ(program.collectionPath.str(), dir + "/copy.qly") << "the opening goes on";
    EXPECT_EQ(withSettings.state().allQueue.size(), 1);
}

TEST_F(CatalogueTest, EveryOpeningNamesTheCollectionInTheSettingsFile) {
    const std::string settings = dir + "/quillery.ini";
    state::ProgramState program;
    RecordingView otherView;
    Catalogue withSettings(otherView, dialogs, rememberInSettings(program, settings, dialogs));
    writeCollection(path, {{"Emma", "Austen"}});
    withSettings.setCollection(path);
    withSettings.reloadCollection();
    const std::string copy = dir + "/copy.qly";
    withSettings.saveCollectionAs(copy);
    EXPECT_EQ(program.collectionPath.str(), copy);
    state::ProgramState read;
    // The path is read into a fresh state, so the value compared can only have come from the file
    // and not from memory.
    state::readCollectionPath(read, settings);
    EXPECT_EQ(read.collectionPath.str(), copy);
}
