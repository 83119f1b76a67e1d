// Texts set at run time into tabs, menus and buttons are shown as they are: a category "Rock & Roll"
// keeps its "&" on its tab instead of turning the next letter into a shortcut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <array>

#include "platform/ui/window.h"
#include "test_app.h"

using namespace quillery::ui;

namespace {

enum : int { kMenu = 1, kItem = 2, kSheet = 46, kAll = 47, kCategory = 48, kButton = 600, kCheck = 601 };

constexpr std::array kControls{
    ControlDecl{.number = kMenu, .kind = Kind::Menu, .text = "&Print"},
    ControlDecl{.number = kItem, .kind = Kind::MenuItem, .parent = kMenu, .text = "Print &Title List"},
    ControlDecl{.number = kSheet, .kind = Kind::Sheet, .at = {3, 3, 200, 100}},
    ControlDecl{.number = kAll, .kind = Kind::Tab, .parent = kSheet, .text = "ALL"},
    ControlDecl{.number = kButton, .kind = Kind::Button, .at = {3, 110, 60, 14}, .text = "&OK"},
    ControlDecl{.number = kCheck, .kind = Kind::Check, .at = {70, 110, 60, 14}, .text = "Sort by &Author:"},
};
constexpr WindowDecl kDecl{.title = "Literal", .flags = kMainWindow, .controls = kControls};

}  // namespace

TEST(LiteralText, RunTimeTextsKeepTheirAmpersandOnTabsMenusAndButtons) {
    testApp();
    Window w(kDecl);
    w.open();
    auto* tabs = w.widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Declared texts keep their shortcut marks.
    EXPECT_EQ(w.text(kButton), "&OK");
    EXPECT_EQ(w.text(kItem), "Print &Title List");

    w.createTab(kSheet, kCategory, "Rock & Roll");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Rock && Roll");
    EXPECT_EQ(w.text(kCategory), "Rock & Roll");
    w.setText(kCategory, "Salt & Pepper && More");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Salt && Pepper &&&& More");
    EXPECT_EQ(w.text(kCategory), "Salt & Pepper && More");

    struct Case {
        int control;
        const char* text;
    };
    for (const Case& c : {Case{kItem, "Print Sorted by R&D - Short Report"}, Case{kMenu, "P&L"},
                          Case{kButton, "Fish & Chips"}, Case{kCheck, "Sort by A&B:"}}) {
        SCOPED_TRACE(c.text);
        w.setText(c.control, c.text);
        EXPECT_EQ(w.text(c.control), c.text);
    }
    QAction* item = nullptr;
    for (QMenu* m : w.widget()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text().contains("Sorted")) item = a;
    ASSERT_NE(item, nullptr);
    // The "&" shows as it is; the item's keyboard letter is one of its own words.
    EXPECT_EQ(item->text().toStdString(), "&Print Sorted by R&&D - Short Report");
    bool found = false;
    for (QAbstractButton* b : w.widget()->findChildren<QAbstractButton*>())
        found = found || b->text() == "Fish && Chips";
    EXPECT_TRUE(found);
}
