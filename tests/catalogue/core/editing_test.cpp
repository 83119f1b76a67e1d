// Saves as new versions, the undo history, Delete, and the categories and tabs that follow them.
#include <gtest/gtest.h>

#include <cerrno>

#include "catalogue_fixture.h"
#include "support/file_fault.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

const std::vector<Book> kShelf = {
    {"Emma", "Austen", "Novel"},
    {"Persuasion", "Austen", "Novel"},
    {"Walden", "Thoreau", "Essay"},
};

// Live (not deleted) titles in the file, in physical order after the header.
std::vector<std::string> liveTitles(const std::string& path) {
    RawFile raw(path);
    std::vector<std::string> out;
    auto all = raw.all();
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].second.deleted == 0) out.push_back(all[i].second.title.str());
    return out;
}

}  // namespace

TEST_F(CatalogueTest, TwoSavesAndTwoUndosBringBackTheFirstVersion) {
    open(kShelf);
    pick("Emma");
    const int32_t first = st().currentPointer;
    const store::Stamp created = st().book.created;
    retitle("Emma I");
    EXPECT_TRUE(view.on(Command::Undo));
    EXPECT_NE(st().currentPointer, first);  // a save never rewrites a book in place
    EXPECT_EQ(selectedKey(), "Emma I (Austen)");
    retitle("Emma II");
    EXPECT_EQ(st().book.created.date, created.date);  // the creation stamp travels with the book
    EXPECT_EQ(st().book.created.time, created.time);
    EXPECT_NE(st().book.changed.date, 0);
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"Emma II (Austen)", "Persuasion (Austen)", "Walden (Thoreau)"}));

    cat->undo();
    EXPECT_EQ(selectedKey(), "Emma I (Austen)");
    EXPECT_EQ(shownTitle(), "Emma I");
    cat->undo();
    EXPECT_EQ(selectedKey(), "Emma (Austen)");
    EXPECT_EQ(shownTitle(), "Emma");
    EXPECT_EQ(st().currentPointer, first);
    EXPECT_FALSE(view.on(Command::Undo));
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"Emma (Austen)", "Persuasion (Austen)", "Walden (Thoreau)"}));
    cat->closeCollection();
    EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Emma", "Persuasion", "Walden"}));
}

TEST_F(CatalogueTest, UndoingTheFirstSaveOfANewBookBringsBackItsPendingAddition) {
    open(kShelf);
    pick("Persuasion");
    cat->newBook();
    EXPECT_NE(st().pendingAdd, 0);
    EXPECT_EQ(st().book.deleted, 1);
    retitle("Sanditon");
    EXPECT_EQ(st().pendingAdd, 0);
    EXPECT_TRUE(view.on(Command::New));
    EXPECT_EQ(st().totalEntries, 4);

    cat->undo();  // the save: the untitled addition it superseded is listed again
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"", "Emma (Austen)", "Persuasion (Austen)", "Walden (Thoreau)"}));
    EXPECT_EQ(selectedKey(), "");
    EXPECT_TRUE(shownTitle().empty());
    cat->undo();  // the addition: only selects the book shown before it
    EXPECT_EQ(selectedKey(), "Persuasion (Austen)");
    EXPECT_FALSE(view.on(Command::Undo));

    cat->reloadCollection();  // the untitled book goes for good
    EXPECT_EQ(listed().size(), 3u);
}

TEST_F(CatalogueTest, SaveWithoutTitleDropsTheAdditionAndDuplicateCopiesTheScreen) {
    open(kShelf);
    pick("Walden");
    cat->newBook();
    cat->saveBook();  // no title: the pending addition is removed for good
    EXPECT_EQ(st().pendingAdd, 0);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(st().undoQueue.size(), 1u);  // the addition's entry stays

    pick("Emma");
    cat->enterField();
    st().book.title = "Emma (typed)";
    cat->duplicateBook();
    EXPECT_EQ(shownTitle(), "Emma (typed)");
    EXPECT_FALSE(view.on(Command::New));
    EXPECT_TRUE(view.on(Command::BookNew));
    retitle("Emma, second copy");
    cat->closeCollection();
    EXPECT_EQ(liveTitles(path),
              (std::vector<std::string>{"Emma", "Persuasion", "Walden", "Emma, second copy"}));
}

TEST_F(CatalogueTest, DeleteWithTheLastEntrySelectedAndItsUndo) {
    open(kShelf);
    pick("Walden");
    cat->enterField();
    st().book.author = "H. D. Thoreau";  // typed, not saved: the deletion keeps it
    cat->deleteBook();
    EXPECT_EQ(selectedKey(), "Persuasion (Austen)");
    EXPECT_EQ(view.selectedRow, 1);
    EXPECT_EQ(shownTitle(), "Persuasion");
    EXPECT_EQ(st().totalEntries, 2);
    EXPECT_EQ(view.focused, kBookList);

    cat->undo();
    EXPECT_EQ(listed().back(), "Walden (Thoreau)");  // the keys are those of the listed version
    EXPECT_EQ(selectedKey(), "Walden (Thoreau)");
    EXPECT_EQ(st().book.author.str(), "H. D. Thoreau");
}

TEST_F(CatalogueTest, NewCategorySortingFirstShiftsTheTabsAndTheSelectionFollows) {
    open({{"Emma", "Austen", "Novel"},
          {"Walden", "Thoreau", "Essay"},
          {"Ode", "Keats", "Poetry"},
          {"Odes", "Horace", "Poetry"}});
    ASSERT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Essay", "Novel", "Poetry"}));
    cat->tabChanged(kFirstCategoryTab + 2);
    pick("Odes");
    cat->enterField();
    st().book.category = "Anthology";
    cat->saveBook();
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Anthology", "Essay", "Novel", "Poetry"}));
    EXPECT_EQ(st().currentTab, kFirstCategoryTab + 3);
    EXPECT_EQ(view.selectedTab, kFirstCategoryTab + 3);
    EXPECT_EQ(st().currentText, "Poetry");
    EXPECT_EQ(listed(), std::vector<std::string>{"Ode (Keats)"});

    // Undo brings Odes back to Poetry; the selection stays with its category.
    cat->undo();
    EXPECT_EQ(view.selectedTab, kFirstCategoryTab + 3);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Ode (Keats)", "Odes (Horace)"}));
    EXPECT_EQ(selectedKey(), "Odes (Horace)");
}

TEST_F(CatalogueTest, DeletingTheLastBookOfACategoryRemovesItsTab) {
    open({{"Emma", "Austen", "Novel"}, {"Walden", "Thoreau", "Essay"}, {"Ode", "Keats", "Poetry"}});
    cat->tabChanged(kFirstCategoryTab);  // Essay, the first of three
    cat->deleteBook();
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Novel", "Poetry"}));
    EXPECT_EQ(st().currentTab, kAllTab);
    EXPECT_EQ(view.selectedTab, kAllTab);
    EXPECT_EQ(view.list, &st().allQueue);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Emma (Austen)", "Ode (Keats)"}));
    EXPECT_EQ(shownTitle(), "Emma");

    // A save that moves a category's last book elsewhere leaves the tab until it is shown.
    pick("Ode");
    cat->enterField();
    st().book.category = "Novel";
    cat->saveBook();
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Novel", "Poetry"}));
    cat->tabChanged(kFirstCategoryTab + 1);
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Novel"}));
    EXPECT_EQ(st().currentTab, kAllTab);
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(CatalogueTest, FailedSaveRollsBackAndKeepsTheEdits) {
    open(kShelf);
    pick("Emma");
    {
        RefusedAdditions full(path);
        dialogs.answerMessage(dialogs::kOk, "Can't Add Saved Record");
        retitle("Emma edited");
        EXPECT_TRUE(dialogs.scriptDone());
        EXPECT_EQ(shownTitle(), "Emma edited");  // still on screen, to save again
        EXPECT_EQ(listed(),
                  (std::vector<std::string>{"Emma (Austen)", "Persuasion (Austen)", "Walden (Thoreau)"}));
        EXPECT_TRUE(st().undoQueue.empty());
    }
    EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Emma", "Persuasion", "Walden"}));

    cat->saveBook();
    EXPECT_EQ(selectedKey(), "Emma edited (Austen)");
    cat->closeCollection();
    EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Persuasion", "Walden", "Emma edited"}));
}

// A save whose write or sync fails, as on a full disk or a failing device, says so in the window's
// words; the file keeps the old book, and the edit stays on screen to be saved again.
TEST_F(CatalogueTest, SaveOnAFailingDiskKeepsTheOldBookAndTheEdits) {
    using ::quillery::files::Fault;
    struct Case {
        ::quillery::testing::FileFaultCase fault;
        std::string says;
    };
    const Case cases[] = {{{Fault::Write, 1, ENOSPC}, "          database or disk is full (13)"},
                          {{Fault::Sync, 1, EIO}, "          disk I/O error (1034)"}};
    for (const auto& [c, says] : cases) {
        SCOPED_TRACE(describe(c));
        path = dir + "/" + std::to_string(int(c.what)) + ".qly";
        ::quillery::testing::FileFault counting(Fault::Write, 0, 0);  // the collection opens through the seam
        open(kShelf);
        pick("Emma");
        dialogs.answerMessage(dialogs::kOk, "Can't Add Saved Record");
        {
            ::quillery::testing::FileFault failing(c);
            retitle("Emma edited");
            EXPECT_TRUE(failing.happened());
        }
        EXPECT_TRUE(dialogs.scriptDone());
        ASSERT_FALSE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.messages().back().text, says);
        EXPECT_EQ(shownTitle(), "Emma edited");
        EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Emma", "Persuasion", "Walden"}));
        cat->saveBook();
        EXPECT_EQ(selectedKey(), "Emma edited (Austen)");
        cat->closeCollection();
        EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Persuasion", "Walden", "Emma edited"}));
    }
}

// Whatever purges records or changes the collection leaves no undo entry behind that could
// rewrite a record it was not made for.
TEST_F(CatalogueTest, UndoNeverRewritesARecordAfterAPurgeOrAnotherCollection) {
    const std::string other = dir + "/other.qly";
    writeCollection(other, {{"Other 1"}, {"Other 2"}, {"Other 3"}, {"Other 4"}, {"Other 5"}, {"Other 6"}});
    struct Step {
        const char* name;
        std::function<void()> purge;
        std::string file;
    };
    const std::vector<Step> steps = {
        {"reopen", [&] { cat->reloadCollection(); }, path},
        {"sort switch", [&] { cat->switchSortOrder(true); }, path},
        {"other collection", [&] { cat->openCollection(other); }, other},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        open(kShelf);
        pick("Emma");
        retitle("Emma 2");  // names the superseded and new versions
        pick("Walden");
        cat->deleteBook();  // names Walden
        cat->newBook();     // names the addition
        step.purge();
        EXPECT_FALSE(view.on(Command::Undo));
        cat->closeCollection();
        auto before = RawFile(step.file).all();
        cat->reloadCollection();
        for (int i = 0; i < 4; ++i) cat->undo();
        cat->closeCollection();
        auto after = RawFile(step.file).all();
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(0, std::memcmp(before[i].second.image(), after[i].second.image(), store::kRecordSize));
    }
}

TEST_F(CatalogueTest, ChoosingAPictureSavesTheBookAtOnce) {
    open(kShelf);
    pick("Walden");
    dialogs.answerFile(std::nullopt, "Pick a Graphic File");
    cat->chooseGraphic();
    dialogs.answerFile("/" + std::string(120, 'p') + ".gif", "Pick a Graphic File");
    dialogs.answerMessage(dialogs::kOk, "Pick a Graphic File");
    cat->chooseGraphic();
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_TRUE(st().undoQueue.empty());
    EXPECT_TRUE(st().book.graphicFile.blank());
    dialogs.answerFile(dir + "/walden.gif", "Pick a Graphic File");
    view.naturalPicture = {200, 90};
    cat->chooseGraphic();
    EXPECT_EQ(st().undoQueue.size(), 1u);
    EXPECT_EQ(view.picture, dir + "/walden.gif");
    EXPECT_EQ(st().iWidth, 80);  // the box is capped at 80 by 100
    EXPECT_EQ(st().iHeight, 90);
    cat->closeCollection();
    std::vector<std::string> pictures;
    for (auto& [p, r] : RawFile(path).all())
        if (r.deleted == 0 && !r.graphicFile.blank()) pictures.push_back(r.graphicFile.str());
    EXPECT_EQ(pictures, std::vector<std::string>{dir + "/walden.gif"});
}

TEST_F(CatalogueTest, PictureDialogOffersEveryPictureFirstInTheCollectionsFolder) {
    open(kShelf);
    pick("Walden");
    dialogs.answerFile(std::nullopt, "Pick a Graphic File");
    cat->chooseGraphic();
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const dialogs::FileRequest& r = dialogs.fileDialogs().front();
    EXPECT_EQ(r.folder, dir);
    const std::string all = r.filter.substr(0, r.filter.find('|', r.filter.find('|') + 1));
    EXPECT_TRUE(all.starts_with("All pictures|")) << r.filter;
    for (const char* kind : {"*.GIF", "*.JPG", "*.JPEG", "*.PNG", "*.BMP", "*.ICO", "*.PCX", "*.WMF"})
        EXPECT_NE(all.find(kind), std::string::npos) << kind;
    // The kinds one by one follow, as they always were.
    EXPECT_TRUE(r.filter.ends_with(
        "|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows Metafile|*.WMF|Icon|*.ICO|ALL|*.*"));
}

TEST_F(CatalogueTest, SavesInARowWithoutRedisplayUndoToTheRightVersion) {
    open(kShelf);
    pick("Emma");
    st().book.contents = "first notes";  // the notes window, then the library window, each saves
    ASSERT_TRUE(cat->saveRecord());
    st().book.lentTo = "Harriet";
    ASSERT_TRUE(cat->saveRecord());
    cat->undo();
    EXPECT_EQ(st().book.contents.str(), "first notes");
    EXPECT_TRUE(st().book.lentTo.blank());
    cat->undo();
    EXPECT_TRUE(st().book.contents.blank());
    cat->closeCollection();
    RawFile raw(path);
    int live = 0;
    for (auto& [p, r] : raw.all()) {
        if (r.deleted != 0 || r.title.blank()) continue;
        ++live;
        if (r.title.str() == "Emma") {
            EXPECT_TRUE(r.contents.blank());
        }
    }
    EXPECT_EQ(live, 3);
}

// An undo of a save changes both versions' marks together: whichever write or sync of it fails,
// the failure is said and the file keeps the saved version live, or the undo is whole. Never is
// the book live in neither version (nor in both).
TEST_F(CatalogueTest, UndoOfASaveOnAFailingDiskIsWholeOrNothing) {
    using ::quillery::files::Fault;
    int writes = 0, syncs = 0;
    for (int pass = 0;; ++pass) {
        const bool counting = pass == 0;
        const Fault what = pass <= writes ? Fault::Write : Fault::Sync;
        const int nth = what == Fault::Write ? pass : pass - writes;
        if (!counting && what == Fault::Sync && nth > syncs) break;
        SCOPED_TRACE(counting ? std::string("counting") : ::quillery::testing::describe({what, nth, EIO}));
        path = dir + "/undo" + std::to_string(pass) + ".qly";
        ::quillery::testing::FileFault seam(Fault::Write, 0, 0);  // the collection opens through the seam
        open(kShelf);
        pick("Emma");
        retitle("Emma edited");
        bool failed = false;
        {
            ::quillery::testing::FileFault fault(counting ? Fault::Write : what, counting ? 0 : nth, EIO);
            if (!counting) dialogs.answerMessage(dialogs::kOk);
            cat->undo();
            if (counting) {
                writes = ::quillery::files::writesSeen();
                syncs = ::quillery::files::syncsSeen();
            }
            failed = fault.happened();
        }
        if (failed) {
            EXPECT_TRUE(dialogs.scriptDone());  // said
            EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Persuasion", "Walden", "Emma edited"}));
            EXPECT_EQ(st().undoQueue.size(), 1u);  // to be tried again
            EXPECT_EQ(listed(), (std::vector<std::string>{"Emma edited (Austen)", "Persuasion (Austen)",
                                                          "Walden (Thoreau)"}));
            cat->undo();
        }
        EXPECT_EQ(liveTitles(path), (std::vector<std::string>{"Emma", "Persuasion", "Walden"}));
        EXPECT_EQ(selectedKey(), "Emma (Austen)");
        cat->closeCollection();
        if (counting) {
            ASSERT_GT(writes, 0);
        }
        if (::testing::Test::HasFailure()) break;
    }
}
