// Reaching the catalogue window's commands and fields from the keyboard: Tab goes through the
// fields as they are laid out, row by row, and every menu item has a letter of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cctype>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

// In either layout, Tab from the title goes along each row of fields before the next row, and
// Shift+Tab comes back the same way.
TEST_F(CatalogueWindowTest, TabGoesThroughTheFieldsRowByRow) {
    for (auto large : {CatalogueWindowOptions::Large::Never, CatalogueWindowOptions::Large::Always}) {
        SCOPED_TRACE(large == CatalogueWindowOptions::Large::Never ? "normal layout" : "large layout");
        m_options.large = large;
        m_state = state::ProgramState();
        makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
        Script script;
        script.on(std::string(kTitleString) + " (*", [&](User& u) {
            ui::Window& w = u.window();
            // The fields as they are placed: by row (a field's middle lies within the row's
            // height), then from left to right.
            std::vector<int> rows;
            for (int r = 0; r < 18; ++r) rows.push_back(kFirstCaption + 2 * r + 1);
            std::sort(rows.begin(), rows.end(), [&w](int a, int b) {
                const ui::Rect ga = w.geometry(a), gb = w.geometry(b);
                if (ga.y + ga.h / 2 < gb.y) return true;
                if (gb.y + gb.h / 2 < ga.y) return false;
                return ga.x < gb.x;
            });
            ASSERT_EQ(rows.front(), kFieldTitle);
            w.widget()->activateWindow();
            w.focus(kFieldTitle);
            QApplication::processEvents();
            std::vector<int> forth, back;
            for (size_t i = 0; i < rows.size(); ++i) {
                forth.push_back(w.focused());
                if (i + 1 < rows.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (size_t i = 0; i < rows.size(); ++i) {
                back.insert(back.begin(), w.focused());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            }
            EXPECT_EQ(forth, rows);
            EXPECT_EQ(back, rows);
            u.choose(kFileExit);
        });
        run(script);
        EXPECT_TRUE(script.done());
    }
}

namespace {

// The letter each item of each menu of the window is chosen by, as "menu: letters" ("&Book: ndsufib...");
// a "?" for an item without one.
std::vector<std::string> menuLetters(QWidget* top) {
    std::vector<std::string> out;
    std::vector<std::pair<QString, QList<QAction*>>> menus{{"bar", top->findChild<QMenuBar*>()->actions()}};
    for (QMenu* m : top->findChildren<QMenu*>()) menus.push_back({m->title(), m->actions()});
    for (const auto& [title, actions] : menus) {
        std::string letters;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            letters += mnemonic.isEmpty() ? '?' : char(std::tolower(mnemonic[0].key() & 0x7F));
        }
        out.push_back(title.toStdString() + ": " + letters);
    }
    return out;
}

// Menus where two items share a letter, as "menu: letter".
std::vector<std::string> sharedLetters(const std::vector<std::string>& menus) {
    std::vector<std::string> out;
    for (const std::string& m : menus) {
        const std::string letters = m.substr(m.find(": ") + 2);
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters.find(letters[i]) != i) out.push_back(m.substr(0, m.find(':')) + ": " + letters[i]);
    }
    return out;
}

}  // namespace

// Every menu item can be chosen by a letter of its own, the report items named after the field
// captions too, and the texts read back are those written; the Help menu's two "Go to" items have
// always shared their G.
TEST_F(CatalogueWindowTest, EveryMenuItemHasALetterOfItsOwn) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    Script script;
    script.on(std::string(kTitleString) + " (*", [&](User& u) {
        QWidget* top = u.window().widget();
        const std::vector<std::string> menus = menuLetters(top);
        for (const std::string& m : menus) EXPECT_EQ(m.find('?'), std::string::npos) << m;
        EXPECT_EQ(sharedLetters(menus), std::vector<std::string>{"&Help: g"});
        EXPECT_EQ(u.text(kJustAuthorReport), "Print Sorted by Author - Short Report");
        EXPECT_EQ(u.text(kBookDuplicate), "Duplicate\tCtrl M");
        // A caption renamed renames its report item, which keeps a letter of its own.
        u.window().setText(kJustCustom1Report, "Print Sorted by Signed - Short Report");
        u.window().setText(kJustCustom2Report, "Print Sorted by Signed & Dated - Short Report");
        EXPECT_EQ(u.text(kJustCustom2Report), "Print Sorted by Signed & Dated - Short Report");
        const std::vector<std::string> renamed = menuLetters(top);
        for (const std::string& m : renamed) EXPECT_EQ(m.find('?'), std::string::npos) << m;
        EXPECT_EQ(sharedLetters(renamed), std::vector<std::string>{"&Help: g"});
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}
