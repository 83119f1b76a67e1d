// The list box over a caller's list (never a copy), combo boxes, and tabs made at run time.
#include <gtest/gtest.h>

#include <QListView>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "platform/ui/script.h"
#include "platform/ui/window.h"
#include "test_app.h"

using namespace quillery::ui;

namespace {

// Builds a Window from a table of declared controls and checks what it reports and which events it
// hands back for lists, combo boxes and tabs. The tests own the row vectors and the window reads
// them through callbacks, so after a vector changes, rowsInserted, rowsRemoved or listReset has to
// tell the window. The user's part is a Script handler registered under the window's title. A loop
// over accept() then takes events until the wanted one comes.
enum : int { kSheet = 46, kAll = 47, kList = 593, kTitle = 600, kCategory = 601, kOnAllOnly = 602 };

// The list hangs on the sheet, but the "all" text hangs on the ALL tab. The tab test relies on
// this difference: the list stays visible under another tab, the text does not.
constexpr std::array kControls{
    ControlDecl{.number = kSheet, .kind = Kind::Sheet, .at = {3, 3, 200, 150}},
    ControlDecl{.number = kAll, .kind = Kind::Tab, .parent = kSheet, .text = "ALL"},
    ControlDecl{.number = kOnAllOnly, .kind = Kind::Text, .parent = kAll, .at = {9, 140}, .text = "all"},
    ControlDecl{.number = kList, .kind = Kind::List, .parent = kSheet, .at = {9, 21, 185, 100}},
    ControlDecl{.number = kTitle, .kind = Kind::Entry, .at = {210, 20, 80, 12}, .picture = "s100"},
    ControlDecl{.number = kCategory, .kind = Kind::Combo, .at = {210, 40, 80, 12}, .picture = "s80"},
};
constexpr WindowDecl kDecl{.title = "Browser", .flags = kMainWindow, .controls = kControls};

struct Entry {
    std::string key;
    int pointer;
};

}  // namespace

class ListTest : public ::testing::Test {
  protected:
    // Qt needs the application object before any widget is made, so this has to run before a test
    // builds its Window.
    void SetUp() override { testApp(); }
};

TEST_F(ListTest, HundredThousandRowsSelectAndScrollWithoutCopying) {
    std::vector<Entry> all;
    all.reserve(100'000);
    for (int i = 0; i < 100'000; ++i) all.push_back({"Title " + std::to_string(i), i});
    int reads = 0;
    Window w(kDecl);
    // The first callback gives the row count, the second one row's text. Both capture by
    // reference, so the vector and the counter are declared before the window and outlive it.
    w.setListSource(kList, {[&] { return static_cast<int>(all.size()); },
                            [&](int row) {
                                ++reads;
                                return all[static_cast<size_t>(row)].key;
                            }});
    w.open();
    w.selectRow(kList, 99'999);
    QApplication::processEvents();
    EXPECT_EQ(w.selectedRow(kList), 99'999);
    // Only the rows on screen are read, not the whole list.
    EXPECT_LT(reads, 5'000);
    auto* shown = w.widget()->findChild<QListView*>();
    ASSERT_NE(shown, nullptr);
    // visualRect is in viewport coordinates, so a row scrolled out of sight falls outside the
    // viewport's rectangle and the two do not intersect.
    EXPECT_TRUE(shown->viewport()->rect().intersects(shown->visualRect(shown->model()->index(99'999, 0))));
    // Refilled and picked again at once: still the right row, scrolled into view.
    w.listReset(kList);
    w.selectRow(kList, 50'000);
    QApplication::processEvents();
    EXPECT_EQ(w.selectedRow(kList), 50'000);
    EXPECT_TRUE(shown->viewport()->rect().intersects(shown->visualRect(shown->model()->index(50'000, 0))));

    // The caller's list changes first, then the window is told.
    all.insert(all.begin(), {"A first", -1});
    // The arguments are the first row and the number of rows: one new row at 0 turns 100,000 into
    // 100,001.
    w.rowsInserted(kList, 0, 1);
    auto* view = w.widget()->findChild<QListView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 100'001);
    EXPECT_EQ(view->model()->index(0, 0).data().toString().toStdString(), "A first");
    // This drops "A first" and "Title 0" to "Title 8", ten rows in all, which leaves 100,001 - 10
    // = 99,991.
    all.erase(all.begin(), all.begin() + 10);
    w.rowsRemoved(kList, 0, 10);
    EXPECT_EQ(view->model()->rowCount(), 99'991);
    all.clear();
    w.listReset(kList);
    EXPECT_EQ(view->model()->rowCount(), 0);
    // With no rows left there is no selection, which is reported as -1.
    EXPECT_EQ(w.selectedRow(kList), -1);
}

TEST_F(ListTest, PickingARowIsANewSelectionButSelectingInCodeIsNot) {
    std::vector<Entry> all{{"Emma (Austen)", 2}, {"Persuasion (Austen)", 3}, {"Ulysses (Joyce)", 4}};
    Script script;
    script.on("Browser", [](User& u) { u.pick(kList, 2); });
    Window w(kDecl);
    w.setListSource(kList, ListSource::over(all, [](const Entry& e) { return e.key; }));
    w.open();
    // Row 1 is selected in code and the script picks row 2, so the row found after the loop tells
    // which of the two raised the event.
    w.selectRow(kList, 1);
    std::optional<Event> e;
    // An empty result also ends the loop, so the check after it has to come before the event is
    // read.
    do e = w.accept();
    while (e && e->type != Event::NewSelection);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->control, kList);
    EXPECT_EQ(w.selectedRow(kList), 2);
    // The rows are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(User(w).pick(kList, 3), ScriptError);
}

TEST_F(ListTest, RealKeyInListIsAnAlertKeyOnlyWhenAlerted) {
    std::vector<Entry> all{{"a", 1}, {"b", 2}};
    Script script;
    Window w(kDecl);
    w.setListSource(kList, ListSource::over(all, [](const Entry& e) { return e.key; }));
    // Registers Delete for this one list; the event expected below names both the list and the
    // key.
    w.alert(kKeyDelete, kList);
    w.open();
    auto* view = w.widget()->findChild<QListView*>();
    w.widget()->activateWindow();
    w.focus(kList);
    // Lets the pending activation and focus changes arrive before the key is sent.
    QApplication::processEvents();
    QTest::keyClick(view, Qt::Key_Delete);
    std::optional<Event> e;
    do e = w.accept();
    while (e && e->type != Event::AlertKey);
    EXPECT_EQ(e, (Event{Event::AlertKey, kList, kKeyDelete}));
}

TEST_F(ListTest, TabsCreatedAndDestroyedAtRunTime) {
    Script script;
    script.on("Browser", [](User& u) {
        // The handler runs inside accept(), after the code below has selected tab 49, so the ALL
        // tab's own text is hidden at this point.
        EXPECT_FALSE(u.visible(kOnAllOnly));  // on the ALL tab, which is not showing
        u.pickTab(kAll);
    });
    Window w(kDecl);
    w.createTab(kSheet, 48, "Fiction");
    w.createTab(kSheet, 49, "Poetry");
    // Tabs made at run time come after the declared one, in the order they were created.
    EXPECT_EQ(w.tabs(kSheet), (std::vector<int>{kAll, 48, 49}));
    EXPECT_EQ(w.text(49), "Poetry");
    w.selectTab(49);
    EXPECT_EQ(w.selectedTab(kSheet), 49);
    EXPECT_TRUE(w.isVisible(kList));  // on the sheet itself: shown under every tab
    w.open();
    std::optional<Event> e;
    do e = w.accept();
    while (e && e->type != Event::NewSelection);
    // The event names the sheet, not the tab picked; the tab itself is asked for with selectedTab.
    EXPECT_EQ(e->control, kSheet);
    EXPECT_EQ(w.selectedTab(kSheet), kAll);
    EXPECT_TRUE(w.isVisible(kOnAllOnly));
    w.destroy(48);
    EXPECT_EQ(w.tabs(kSheet), (std::vector<int>{kAll, 49}));
    EXPECT_FALSE(w.exists(48));
    w.setText(49, "Verse");
    EXPECT_EQ(w.text(49), "Verse");
    // Dropping the selected tab (a results tab going away) moves the strip without an event.
    w.selectTab(49);
    w.destroy(49);
    EXPECT_EQ(w.selectedTab(kSheet), kAll);
    // The handler has already run, so accept() is expected to end in a ScriptError. Had destroying
    // tab 49 queued a NewSelection, the loop would meet it first and fail.
    EXPECT_THROW(
        {
            while (auto ev = w.accept()) ASSERT_NE(ev->type, Event::NewSelection);
        },
        ScriptError);
}

TEST_F(ListTest, ComboChoosesFromItsListIntoTheVariable) {
    std::vector<std::string> categories{"Fiction", "Poetry"};
    std::string category;
    Script script;
    script.on("Browser", [](User& u) { u.pick(kCategory, 1); });
    Window w(kDecl);
    w.setListSource(kCategory, ListSource::over(categories, [](const std::string& s) { return s; }));
    w.bind(kCategory, bind(category));
    w.open();
    std::optional<Event> e;
    // An Accepted event from another control does not end the loop; only the combo box's own shows
    // that the variable has been filled.
    do e = w.accept();
    while (e && !(e->type == Event::Accepted && e->control == kCategory));
    EXPECT_EQ(category, "Poetry");
    EXPECT_EQ(w.text(kCategory), "Poetry");
}

TEST_F(ListTest, ReadOnlyComboIsADropListOfItsEntries) {
    constexpr static std::array kDrop{
        ControlDecl{.number = 1, .kind = Kind::Combo, .at = {5, 5, 80, 12}, .flags = kReadOnly},
    };
    constexpr static WindowDecl kDropDecl{.title = "Sort Field", .controls = kDrop};
    std::vector<std::string> fields{"Title", "Author", "Location"};
    // The variable's value before opening is what the combo box shows first, as the handler
    // checks.
    std::string key = "Author";
    Script script;
    script.on("Sort Field", [](User& u) {
        EXPECT_EQ(u.text(1), "Author");
        EXPECT_THROW(u.type(1, "Shelf"), ScriptError);  // nothing can be typed into a drop list
        u.pick(1, 2);
    });
    Window w(kDropDecl);
    w.setListSource(1, ListSource::over(fields, [](const std::string& s) { return s; }));
    w.bind(1, bind(key));
    w.open();
    std::optional<Event> e;
    do e = w.accept();
    while (e && e->type != Event::Accepted);
    EXPECT_EQ(key, "Location");
    // The new first entry moves "Location" from row 2 to row 3. The selection has to follow the
    // text, not the old row number.
    fields.insert(fields.begin(), "Category");
    w.listReset(1);
    EXPECT_EQ(w.text(1), "Location");  // still the chosen entry, now one row further down
    EXPECT_EQ(w.selectedRow(1), 3);
    w.selectText(1, 0, 2);  // no text to select: nothing happens
}
