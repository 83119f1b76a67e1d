// Find: the results tab, its order and caption, case, superseded versions, and its removal.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

const std::vector<Book> kShelf = {
    {"Persuasion", "Austen", "Novel", 0, "Anne, not emma, is the heroine"},
    {"Emma", "Jane Austen", "Novel"},
    {"Walden", "Thoreau", "Essay"},
};

}  // namespace

TEST_F(CatalogueTest, FindEmmaWithAndWithoutCase) {
    open(kShelf);
    cat->find("emma", false);  // only the notes of Persuasion hold it in small letters
    EXPECT_EQ(st().pendingFind, kResultsTab);
    EXPECT_EQ(view.tabs.at(kResultsTab), "Has \"emma\"");
    EXPECT_EQ(view.selectedTab, kResultsTab);
    EXPECT_EQ(view.list, &st().tabQueue);
    EXPECT_EQ(listed(), std::vector<std::string>{"Persuasion (Austen)"});
    EXPECT_TRUE(view.highlights.empty());  // a match in the notes has no field to highlight

    cat->find("emma  ", true);  // the same tab, new caption as typed, matches by title key
    EXPECT_EQ(view.tabs.at(kResultsTab), "Has \"emma\"");
    EXPECT_EQ(st().findString, "EMMA  ");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Emma (Jane Austen)", "Persuasion (Austen)"}));
    EXPECT_EQ(st().tabQueue.at(0).keyType, 1);
    EXPECT_TRUE(view.highlights.empty());  // the title is not highlighted
    EXPECT_FALSE(view.on(Command::Save));
    EXPECT_FALSE(view.on(Command::Undo));
    cat->enterField();
    EXPECT_FALSE(view.on(Command::Save));
    EXPECT_FALSE(st().recordChanged);

    view.highlights.clear();
    cat->find("austen", true);
    using H = RecordingView::Highlight;
    EXPECT_EQ(view.highlights, (std::vector<H>{{kFieldAuthor, 5, 6}}));  // "Jane Austen", shown first

    // Leaving the tab removes it; Undo comes back when there is a history.
    cat->tabChanged(kFirstCategoryTab);
    EXPECT_EQ(st().pendingFind, 0);
    EXPECT_FALSE(view.tabs.count(kResultsTab));
    EXPECT_EQ(st().currentText, "Essay");
    EXPECT_EQ(listed(), std::vector<std::string>{"Walden (Thoreau)"});
}

TEST_F(CatalogueTest, SupersededVersionsAreNeverFound) {
    open(kShelf);
    pick("Walden");
    retitle("Walden; or, Life in the Woods");
    pick("Walden");
    retitle("Walden (second edition)");
    cat->find("Walden", false);
    EXPECT_EQ(listed(), std::vector<std::string>{"Walden (second edition) (Thoreau)"});
    dialogs.answerMessage(dialogs::kOk, "Find Matching Book Entries");
    cat->find("Woods", false);
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_F(CatalogueTest, SecondSearchFindingNothingRemovesTheResultsTab) {
    open(kShelf);
    pick("Walden");
    cat->enterField();
    st().book.title = "typed but not saved";
    dialogs.answerMessage(dialogs::kOk, "Find Matching Book Entries");
    cat->find("nowhere", false);
    EXPECT_EQ(dialogs.messages().back().text, "No Matching Books Were Found");
    EXPECT_EQ(shownTitle(), "typed but not saved");  // the search left the fields alone
    EXPECT_EQ(view.list, &st().allQueue);

    cat->find("Austen", false);
    ASSERT_TRUE(view.tabs.count(kResultsTab));
    dialogs.answerMessage(dialogs::kOk, "Find Matching Book Entries");
    cat->find("nowhere", false);
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_FALSE(view.tabs.count(kResultsTab));
    EXPECT_EQ(st().pendingFind, 0);
    EXPECT_EQ(view.selectedTab, kAllTab);
    EXPECT_EQ(st().currentText, "ALL");
    EXPECT_EQ(view.list, &st().allQueue);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Essay", "Novel"}));
}

TEST_F(CatalogueTest, ResultsTabStaysApartFromCategories) {
    open(kShelf);
    cat->find("Austen", false);
    // New on the results tab does not take the caption for a category.
    cat->newBook();
    EXPECT_TRUE(st().book.category.blank());
    cat->deleteBook();  // drops the addition
    EXPECT_EQ(listed().size(), 2u);

    // A save made from the results tab (as the notes window does) with a new category: the
    // category gets a tab of its own and the results tab keeps its place and caption.
    pick("Emma");
    st().book.category = "Classics";
    ASSERT_TRUE(cat->saveRecord());
    EXPECT_EQ(view.strip(),
              (std::vector<std::string>{"ALL", "Classics", "Essay", "Novel", "Has \"Austen\""}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Emma (Jane Austen)", "Persuasion (Austen)"}));

    // Deleting every match returns to the whole collection; no category loses its tab.
    pick("Emma");
    cat->deleteBook();
    cat->deleteBook();
    EXPECT_FALSE(view.tabs.count(kResultsTab));
    EXPECT_EQ(view.selectedTab, kAllTab);
    EXPECT_EQ(listed(), std::vector<std::string>{"Walden (Thoreau)"});
    EXPECT_EQ(view.strip(), (std::vector<std::string>{"ALL", "Classics", "Essay", "Novel"}));

    // Opening again removes a results tab too.
    cat->find("Walden", false);
    cat->reloadCollection();
    EXPECT_FALSE(view.tabs.count(kResultsTab));
    EXPECT_EQ(st().pendingFind, 0);
}

// The search runs over the record as its fields lie end to end, each padded to its width in
// characters: a category of 80 letters is followed at once by the author, whatever the letters'
// bytes.
TEST_F(CatalogueTest, FindSeesFieldsEndToEndAtTheirWidthInCharacters) {
    std::string full, oneShort;
    for (int i = 0; i < 79; ++i) full += "\xd0\x96";
    oneShort = full;
    full += "\xd1\x8f";
    open({{"Full", "Austen", full}, {"One short", "Austen", oneShort}});
    cat->find(
        "\xd1\x8f"
        "Austen",
        false);
    EXPECT_EQ(listed(), std::vector<std::string>{"Full (Austen)"});
    cat->find("\xd0\x96 Austen", false);
    EXPECT_EQ(listed(), std::vector<std::string>{"One short (Austen)"});
}
