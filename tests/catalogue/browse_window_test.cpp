#include <gtest/gtest.h>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

TEST_F(CatalogueWindowTest, TabsLettersAndTheSortSwitchAsAUserMeetsThem) {
    makeCollection("Example.qly", {{"emma", "Austen", "Novel"},
                                   {"Middlemarch", "Eliot", "Novel"},
                                   {"Dune", "", "SF"},
                                   {"Zen", "Pirsig", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) {
        // Title order is byte order: capitals before small letters.
        EXPECT_EQ(u.text(kFieldTitle), "Dune");
        u.pickTab(48);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.window().text(48), "Novel");
        EXPECT_EQ(u.text(kFieldTitle), "Middlemarch");
        EXPECT_EQ(u.text(kTotalEntries), "4");
        u.pickTab(kAllTab);
    });
    script.on(title, [](User& u) { u.press(kLetterA + 25); });  // Z: past every key but Zen and emma
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Zen");
        u.press(kLetterA + 24);  // Y: the first key at or after Y is Zen
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Zen");
        u.press(kSortByAuthor);
    });
    script.on(title, [](User& u) {
        // Author order: the book without an author first.
        EXPECT_EQ(u.text(kFieldTitle), "Dune");
        EXPECT_EQ(u.selectedRow(kBookList), 0);
        u.pick(kBookList, 1);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "emma");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}
