// The book the window shows: after every change of the list, the highlighted row, the fields and
// what Delete, Save and Undo act on are one and the same book, and the file says so.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <functional>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// The text of the highlighted row of the book list, "<none>" without one.
std::string highlighted(User& u) {
    auto* list = u.window().widget()->findChild<QAbstractItemView*>();
    if (!list) return "<no list>";
    QModelIndexList sel = list->selectionModel()->selectedIndexes();
    if (sel.isEmpty()) return "<none>";
    return sel.front().data().toString().toStdString();
}

// The title key of the book in the fields.
std::string shown(User& u) { return u.text(kFieldTitle) + " (" + u.text(kFieldAuthor) + ")"; }

const std::vector<CatalogueWindowTest::Book> kShelf = {
    {"Emma", "Austen", "Fiction"},
    {"Persuasion", "Austen", "Fiction"},
    {"Walden", "Thoreau", "Essay"},
};

}  // namespace

TEST_F(CatalogueWindowTest, SaveThatMovesTheBookOffItsTabShowsTheHighlightedBookAndDeleteHitsIt) {
    makeCollection("Example.qly", kShelf);
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) {
        ASSERT_EQ(u.window().text(49), "Fiction");
        u.pickTab(49);
    });
    script.on(title, [](User& u) { u.pick(kBookList, 1); });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Persuasion");
        u.type(kFieldCategory, "Fantasy");  // a new category, sorted in front of Fiction
    });
    script.on(title, [](User& u) { u.choose(kBookSave); });
    script.on(title, [this](User& u) {
        EXPECT_EQ(u.window().text(u.window().selectedTab(kSheet)), "Fiction");
        EXPECT_EQ(highlighted(u), "Emma (Austen)");
        EXPECT_EQ(shown(u), "Emma (Austen)");
        EXPECT_EQ(u.text(kTotalEntries), "3");
        EXPECT_EQ(liveBooks("Example.qly"),
                  (std::vector<std::string>{"Emma/Fiction", "Walden/Essay", "Persuasion/Fantasy"}));
        u.choose(kBookDelete);
    });
    script.on(title, [this](User& u) {
        // Emma was the tab's last book: the tab goes and the whole collection shows.
        EXPECT_EQ(liveBooks("Example.qly"), (std::vector<std::string>{"Walden/Essay", "Persuasion/Fantasy"}));
        EXPECT_EQ(u.text(kTotalEntries), "2");
        EXPECT_EQ(highlighted(u), shown(u));
        u.choose(kBookUndo);
    });
    script.on(title, [this](User& u) {
        EXPECT_EQ(liveBooks("Example.qly"),
                  (std::vector<std::string>{"Emma/Fiction", "Walden/Essay", "Persuasion/Fantasy"}));
        EXPECT_EQ(highlighted(u), "Emma (Austen)");
        EXPECT_EQ(shown(u), "Emma (Austen)");
        EXPECT_EQ(u.text(kTotalEntries), "3");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(CatalogueWindowTest, NewBookOnATabSavedWithANewCategoryIsCountedAndTheShownBookFollows) {
    makeCollection("Example.qly", kShelf);
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.pickTab(49); });
    script.on(title, [](User& u) { u.choose(kBookNew); });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldCategory), "Fiction");
        u.type(kFieldTitle, "Sanditon");
        u.type(kFieldAuthor, "Austen");
        u.type(kFieldCategory, "Unfinished");
    });
    script.on(title, [](User& u) { u.choose(kBookSave); });
    script.on(title, [this](User& u) {
        EXPECT_EQ(u.text(kTotalEntries), "4");
        EXPECT_EQ(highlighted(u), "Persuasion (Austen)");
        EXPECT_EQ(shown(u), "Persuasion (Austen)");
        EXPECT_EQ(liveBooks("Example.qly").size(), 4u);
        u.choose(kBookDelete);
    });
    script.on(title, [this](User& u) {
        EXPECT_EQ(liveBooks("Example.qly"),
                  (std::vector<std::string>{"Emma/Fiction", "Walden/Essay", "Sanditon/Unfinished"}));
        EXPECT_EQ(highlighted(u), "Emma (Austen)");
        EXPECT_EQ(shown(u), "Emma (Austen)");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(CatalogueWindowTest, DeletingTheOnlyBookLeavesNothingShownToDeleteAgain) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.choose(kBookDelete); });
    script.on(title, [this](User& u) {
        EXPECT_TRUE(liveBooks("Example.qly").empty());
        EXPECT_EQ(highlighted(u), "<none>");
        EXPECT_EQ(u.text(kFieldTitle), "");
        EXPECT_EQ(u.text(kTotalEntries), "0");
        u.choose(kBookDelete);  // nothing is shown: nothing happens
        u.choose(kBookUndo);    // the one deletion comes back
    });
    script.on(title, [this](User& u) {
        EXPECT_EQ(liveBooks("Example.qly"), (std::vector<std::string>{"Emma/"}));
        EXPECT_EQ(shown(u), "Emma (Austen)");
        EXPECT_FALSE(u.enabled(kBookUndo));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(CatalogueWindowTest, PickAfterNewDropsTheBlankAdditionWithoutAnErrorAndSavesATitledOne) {
    makeCollection("Example.qly", kShelf);
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.choose(kBookNew); });  // the focus goes into Title
    script.on(title, [](User& u) {
        EXPECT_EQ(u.focused(), kFieldTitle);
        EXPECT_EQ(u.text(kTotalEntries), "4");  // the pending line is counted while it is listed
        u.pick(kBookList, 2);
    });
    script.on(title, [this](User& u) {
        EXPECT_EQ(shown(u), "Walden (Thoreau)");
        EXPECT_EQ(highlighted(u), "Walden (Thoreau)");
        EXPECT_EQ(u.text(kTotalEntries), "3");
        EXPECT_EQ(liveBooks("Example.qly").size(), 3u);
        u.pick(kBookList, 0);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(shown(u), "Emma (Austen)");
        u.choose(kBookNew);
    });
    script.on(title, [](User& u) { u.type(kFieldTitle, "Sanditon"); });
    script.on(title, [](User& u) { u.pick(kBookList, 1); });  // a titled addition is saved
    script.on(title, [this](User& u) {
        EXPECT_EQ(shown(u), "Persuasion (Austen)");
        EXPECT_EQ(u.text(kTotalEntries), "4");
        EXPECT_EQ(liveBooks("Example.qly"), (std::vector<std::string>{"Emma/Fiction", "Persuasion/Fiction",
                                                                      "Walden/Essay", "Sanditon/"}));
        u.choose(kBookNew);
    });
    script.on(title, [](User& u) { u.press(kLetterA + 25); });  // Z: the blank addition goes first
    script.on(title, [this](User& u) {
        EXPECT_EQ(shown(u), "Walden (Thoreau)");
        EXPECT_EQ(highlighted(u), "Walden (Thoreau)");
        EXPECT_TRUE(u.enabled(kNewButton));
        u.choose(kBookDelete);  // the book shown, not the dropped addition
    });
    script.on(title, [this](User& u) {
        EXPECT_EQ(liveBooks("Example.qly"),
                  (std::vector<std::string>{"Emma/Fiction", "Persuasion/Fiction", "Sanditon/"}));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty()) << script.messages().front().caption;
}

TEST_F(CatalogueWindowTest, NotesOfAnEmptyCollectionCloseWithoutAnError) {
    makeCollection("Example.qly", {});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) { u.press(kCommentButton); });
    script.on("Quillery Notes Page", [](User& u) { u.press(3); });
    script.on(title, [](User& u) { u.press(kLibraryButton); });
    script.on("Quillery Librarian Page", [](User& u) { u.press(3); });
    script.on(title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty()) << script.messages().front().caption;
    EXPECT_TRUE(liveBooks("Example.qly").empty());
}

// What is typed into the shown book is saved before the window shows another list or ends, as a
// pick of another book saves it: whether the user changes tab (with the text still in the field,
// as a click on a tab leaves it), switches the order, chooses Exit or clicks the close box.
TEST_F(CatalogueWindowTest, TypedEditsAreSavedBeforeATabChangeAnOrderSwitchOrTheEnd) {
    const std::string title = titleFor("Example.qly");
    auto locations = [] {
        return liveBooks("Example.qly", [](const store::BookRecord& rec) {
            return rec.title.str() + "@" + rec.location.str();
        });
    };
    struct Case {
        const char* name;
        std::function<void(User&)> leave;
        bool ends;  // the window has closed afterwards
    };
    const Case cases[] = {
        {"tab", [](User& u) { u.pickTab(49); }, false},
        {"order", [](User& u) { u.press(kSortByAuthor); }, false},
        {"exit", [](User& u) { u.choose(kFileExit); }, true},
        {"close box", [](User& u) { u.close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCollection("Example.qly", kShelf);
        m_state = state::ProgramState();
        std::filesystem::remove(m_options.settingsFile);
        Script script;
        script.on(title, [](User& u) {
            u.enter(kFieldLocation);  // typed, and the field not left
            QTest::keyClicks(QApplication::focusWidget(), "Attic");
        });
        script.on(title, c.leave);
        if (!c.ends) {
            script.on(title, [&](User& u) {
                EXPECT_EQ(locations(), (std::vector<std::string>{"Persuasion@", "Walden@", "Emma@Attic"}));
                u.choose(kFileExit);
            });
        }
        run(script);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(locations(), (std::vector<std::string>{"Persuasion@", "Walden@", "Emma@Attic"}));
    }
}
