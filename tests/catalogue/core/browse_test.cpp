// Opening a collection, the orders of the lists, the letter bar, category tabs and the sort switch.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

const std::vector<Book> kShelf = {
    {"emma", "Austen", "Novel"},
    {"Zen", "", "Essay"},
    {"Beloved", "Morrison", "Novel"},
    {"Old version", "Austen", "Novel", 1},  // superseded or deleted: purged at opening
    {"", "Nobody", "Novel"},                // without a title: purged too
    {"1984", "Orwell", "Novel"},
    {"Walden", "", "Essay"},
};

}  // namespace

TEST_F(CatalogueTest, OpeningPurgesAndListsTitlesInByteOrder) {
    open(kShelf);
    // Capitals before small letters and digits before both, exactly in byte order.
    EXPECT_EQ(listed(), (std::vector<std::string>{"1984 (Orwell)", "Beloved (Morrison)", "Walden ()",
                                                  "Zen ()", "emma (Austen)"}));
    EXPECT_EQ(st().totalEntries, 5);
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Essay", "Novel"}));
    EXPECT_EQ(st().authorQueue.size(), 3);
    EXPECT_EQ(view.title, std::string(kTitleString) + " (" + path + ")");
    EXPECT_EQ(remembered, std::vector<std::string>{path});
    EXPECT_EQ(cat->selectedRow(), 0);
    EXPECT_EQ(shownTitle(), "1984");
    EXPECT_TRUE(view.on(Command::New));
    EXPECT_FALSE(view.on(Command::Save));
    EXPECT_FALSE(view.on(Command::Undo));
    EXPECT_EQ(view.picture, "noimage.gif");

    cat->closeCollection();
    RawFile raw(path);
    auto records = raw.all();
    ASSERT_EQ(records.size(), 6u);  // the header and the five books
    EXPECT_TRUE(records[0].second.title.blank());
    for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i].second.deleted, 0);
}

TEST_F(CatalogueTest, EmptyCollectionShowsNothingAndAsksForAdd) {
    open({});
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(st().totalEntries, 0);
    EXPECT_EQ(view.strip(), std::vector<std::string>{"ALL"});
    cat->enterField();
    EXPECT_EQ(view.pressAdd, 1);
    EXPECT_FALSE(st().recordChanged);
}

TEST_F(CatalogueTest, AuthorOrderPutsBlankAuthorsFirstAndTheSwitchPurges) {
    open(kShelf);
    pick("Beloved");
    retitle("Beloved, a novel");  // leaves a superseded version in the file
    cat->switchSortOrder(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"", "", "Austen (emma)", "Morrison (Beloved, a novel)",
                                                  "Orwell (1984)"}));
    EXPECT_EQ(shownTitle(), "Zen");        // blank author keys, then pointer order
    EXPECT_FALSE(view.on(Command::Undo));  // the switch purged what the history named
    EXPECT_TRUE(st().undoQueue.empty());
    cat->closeCollection();
    RawFile raw(path);
    EXPECT_EQ(raw.all().size(), 6u);

    cat->reloadCollection();
    EXPECT_FALSE(st().sortByAuthor);  // every opening lists by title again
    EXPECT_EQ(listed().front(), "1984 (Orwell)");
}

// The switch lists what the file holds, also when another writer changed it behind the lists' back.
TEST_F(CatalogueTest, TheSwitchListsABookWrittenBesideTheCatalogue) {
    open(kShelf);
    {
        RawFile other(path, records::kShareReadWrite);
        other.rec->clear();
        other.rec->title = "Walden";
        other.rec->author = "Thoreau";
        store::buildKeys(*other.rec);
        ASSERT_EQ(other.file.add(), 0);
    }
    cat->switchSortOrder(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"", "", "Austen (emma)", "Morrison (Beloved)",
                                                  "Orwell (1984)", "Thoreau (Walden)"}));
    cat->switchSortOrder(false);
    EXPECT_EQ(listed(), (std::vector<std::string>{"1984 (Orwell)", "Beloved (Morrison)", "Walden ()",
                                                  "Walden (Thoreau)", "Zen ()", "emma (Austen)"}));
}

TEST_F(CatalogueTest, LetterBarJumpsToTheFirstKeyAtOrAfterTheLetter) {
    open(kShelf);
    const std::pair<int, const char*> cases[] = {
        {1, "Beloved (Morrison)"},  // A: nothing starts with A, B is the next
        {2, "Beloved (Morrison)"},
        {5, "Walden ()"},  // E: the first key from E on in list order, not the first E
        {23, "Walden ()"},
        {26, "Zen ()"},
    };
    for (const auto& [letter, key] : cases) {
        cat->jumpToLetter(letter);
        EXPECT_EQ(selectedKey(), key) << letter;
        EXPECT_EQ(view.selectedRow, cat->selectedRow());
    }
    // Past the last key the last entry is taken.
    cat->tabChanged(kFirstCategoryTab + 1);  // Novel: 1984, Beloved, emma
    cat->jumpToLetter(26);
    EXPECT_EQ(selectedKey(), "emma (Austen)");
    EXPECT_EQ(st().letter, 5);  // the shown entry's letter lights its button
}

TEST_F(CatalogueTest, CategoryTabListsItsBooksAndNewOnItTakesTheCategory) {
    open(kShelf);
    cat->tabChanged(kFirstCategoryTab);  // Essay
    EXPECT_EQ(st().currentText, "Essay");
    EXPECT_EQ(view.list, &st().tabQueue);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Walden ()", "Zen ()"}));
    EXPECT_EQ(shownTitle(), "Walden");

    cat->newBook();
    EXPECT_EQ(st().book.category.str(), "Essay");
    EXPECT_EQ(view.focused, kFieldTitle);
    EXPECT_FALSE(view.on(Command::New));
    EXPECT_EQ(listed().back(), "");  // the new book's empty line, selected
    EXPECT_EQ(cat->selectedRow(), 2);
    retitle("Civil Disobedience");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Civil Disobedience ()", "Walden ()", "Zen ()"}));
    EXPECT_EQ(selectedKey(), "Civil Disobedience ()");

    cat->tabChanged(kAllTab);
    EXPECT_EQ(view.list, &st().allQueue);
    EXPECT_EQ(st().allQueue.size(), 6);
    cat->newBook();
    EXPECT_TRUE(st().book.category.blank());
}

TEST_F(CatalogueTest, PickingAnotherEntrySavesTheEditsFirst) {
    open(kShelf);
    pick("Zen");
    cat->enterField();
    st().book.title = "Aaa Zen";  // the save moves it to the top of the list
    pick("emma");
    EXPECT_EQ(shownTitle(), "emma");
    EXPECT_EQ(selectedKey(), "emma (Austen)");
    EXPECT_EQ(listed().front(), "1984 (Orwell)");
    EXPECT_EQ(listed()[1], "Aaa Zen ()");
}

// Whatever shows another list or book, or another collection, keeps the edits of the shown book
// as a pick does: saved first. A blank addition is dropped; a save the store refuses stops the
// command, and the edits stay on screen.
TEST_F(CatalogueTest, CommandsThatLeaveTheBookSaveItsEditsFirst) {
    struct Case {
        const char* name;
        std::function<void(Catalogue&)> leave;
    };
    const Case cases[] = {
        {"tab", [](Catalogue& c) { c.tabChanged(kFirstCategoryTab); }},
        {"sort", [](Catalogue& c) { c.switchSortOrder(true); }},
        {"new", [](Catalogue& c) { c.newBook(); }},
        {"find", [](Catalogue& c) { c.find("Walden", false); }},
        {"open", [](Catalogue& c) { c.fileOpen(); }},  // even when its dialog is cancelled
    };
    auto locationOfEmma = [this] {
        RawFile raw(path);
        std::string where = "<none>";
        for (const auto& [pointer, rec] : raw.all())
            if (rec.deleted == 0 && rec.title.str() == "emma") where = rec.location.str();
        return where;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path = dir + "/" + c.name + ".qly";
        open(kShelf);
        pick("emma");
        cat->enterField();
        st().book.location = "Attic";
        if (c.name == std::string("open")) dialogs.answerFile(std::nullopt);
        c.leave(*cat);
        EXPECT_EQ(locationOfEmma(), "Attic");
        EXPECT_TRUE(dialogs.scriptDone());
        cat->closeCollection();
    }

    path = dir + "/moved.qly";
    open(kShelf);
    // A save that makes a category sorting first moves the captions: the tab chosen is still the
    // one chosen ("Essay"), wherever it now is.
    pick("emma");
    cat->enterField();
    st().book.category = "Art";
    cat->tabChanged(kFirstCategoryTab);
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Art", "Essay", "Novel"}));
    EXPECT_EQ(st().currentText, "Essay");
    EXPECT_EQ(view.selectedTab, kFirstCategoryTab + 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Walden ()", "Zen ()"}));

    // A new book left without a title is dropped.
    cat->tabChanged(kAllTab);
    cat->newBook();
    cat->enterField();
    cat->tabChanged(kFirstCategoryTab);
    EXPECT_EQ(st().pendingAdd, 0);
    cat->tabChanged(kAllTab);
    EXPECT_EQ(listed().size(), 5u);

    // The store refuses the save: the tab and the order stay, the edits stay on screen.
    RefusedAdditions full(path);
    pick("Zen");
    cat->enterField();
    st().book.location = "Cellar";
    dialogs.answerMessage(dialogs::kOk, "Can't Add Saved Record");
    dialogs.answerMessage(dialogs::kOk, "Can't Add Saved Record");
    cat->tabChanged(kFirstCategoryTab);
    cat->switchSortOrder(true);
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_EQ(st().currentTab, kAllTab);
    EXPECT_EQ(view.selectedTab, kAllTab);
    EXPECT_FALSE(st().sortByAuthor);
    EXPECT_EQ(shownTitle(), "Zen");
    EXPECT_EQ(st().book.location.str(), "Cellar");
    cat->closeCollection();
}
