// The catalogue window as a desktop user expects it beside its own keys: the usual shortcuts, and a
// name for every control a screen reader reaches.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/ui/help_window.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

const std::string kCatalogue = std::string(kTitleString) + " (*";

// Presses `key` as the keyboard does, where the window has the focus.
void press(User& u, QKeyCombination key) {
    QWidget* top = u.window().widget();
    top->activateWindow();
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

}  // namespace

// Ctrl+Z takes back the last change, as Ctrl+U does: here a deletion.
TEST_F(CatalogueWindowTest, CtrlZUndoesAsCtrlUDoes) {
    for (QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_U), QKeyCombination(Qt::ControlModifier, Qt::Key_Z)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        m_state = state::ProgramState();
        makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}, {"Dune", "Herbert", "SF"}});
        Script script;
        script.on(kCatalogue, [](User& u) {
            EXPECT_EQ(u.text(kBookUndo), "&Undo\tCtrl U, Ctrl+Z");
            u.choose(kBookDelete);
        });
        script.on(kCatalogue, [key](User& u) {
            EXPECT_EQ(liveBooks("Example.qly").size(), 1u);
            press(u, key);
        });
        script.on(kCatalogue, [](User& u) {
            EXPECT_EQ(liveBooks("Example.qly"), (std::vector<std::string>{"Emma/Novel", "Dune/SF"}));
            EXPECT_EQ(u.text(kTotalEntries), "2");
            u.choose(kFileExit);
        });
        run(script);
        EXPECT_TRUE(script.done());
    }
}

// Ctrl+Q leaves as Exit does, with a book being edited and without; F1 opens the help's contents.
TEST_F(CatalogueWindowTest, CtrlQExitsAsExitDoesAndF1OpensHelp) {
    const auto quit = [](User& u) { press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_Q)); };
    const auto exit = [](User& u) { u.choose(kFileExit); };
    std::vector<std::vector<std::string>> left;
    for (const ui::Script::Step& leave : {ui::Script::Step(exit), ui::Script::Step(quit)}) {
        for (bool editing : {false, true}) {
            m_state = state::ProgramState();
            makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
            Script script;
            script.on(kCatalogue, [editing](User& u) {
                if (editing) u.type(kFieldTitle, "Walden");
            });
            script.on(kCatalogue, leave);
            run(script);
            EXPECT_TRUE(script.done());
            left.push_back(liveBooks("Example.qly"));
        }
    }
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[2], left[0]);  // nothing edited
    EXPECT_EQ(left[3], left[1]);  // a title being edited

    Script script;
    script.on(kCatalogue, [](User& u) { press(u, QKeyCombination(Qt::Key_F1)); });
    script.on(kCatalogue, [](User& u) {
        ASSERT_NE(ui::helpWindow(), nullptr);
        EXPECT_TRUE(ui::helpWindow()->isVisible());
        ui::helpWindow()->close();
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

namespace {

bool interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::List:
        case QAccessible::PageTab:
            return true;
        default:
            return false;
    }
}

// The interactive controls under `node` that a screen reader reaches, as "role name" (a missing
// name shows as an empty one).
void reached(QAccessibleInterface* node, std::vector<std::string>& out) {
    if (!node || node->state().invisible) return;
    if (interactive(node->role()))
        out.push_back(std::to_string(node->role()) + " " +
                      node->text(QAccessible::Name).trimmed().toStdString());
    for (int i = 0; i < node->childCount(); ++i) reached(node->child(i), out);
}

std::string named(QAccessible::Role role, const std::string& name) {
    return std::to_string(role) + " " + name;
}

}  // namespace

TEST_F(CatalogueWindowTest, EveryControlAScreenReaderReachesHasAName) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}, {"Dune", "Herbert", "SF"}});
    Script script;
    script.on(kCatalogue, [](User& u) {
        std::vector<std::string> controls;
        reached(QAccessible::queryAccessibleInterface(u.window().widget()), controls);
        std::vector<std::string> unnamed;
        for (const std::string& c : controls)
            if (c.back() == ' ') unnamed.push_back(c);
        EXPECT_EQ(unnamed, std::vector<std::string>{});
        for (const std::string& want :
             {named(QAccessible::CheckBox, "Books starting with A"),
              named(QAccessible::CheckBox, "Books starting with Z"),
              named(QAccessible::PushButton, "Add New Book"), named(QAccessible::PushButton, "Library"),
              named(QAccessible::List, "Books"), named(QAccessible::EditableText, "Title:"),
              named(QAccessible::EditableText, "Category:"),
              named(QAccessible::EditableText, "Publish Date:"), named(QAccessible::PageTab, "Novel")})
            EXPECT_NE(std::find(controls.begin(), controls.end(), want), controls.end()) << want;
        // A field renamed is read by its new caption.
        u.window().setText(captionOf(kFieldCopyDate), "Worldwide:");
        controls.clear();
        reached(QAccessible::queryAccessibleInterface(u.window().widget()), controls);
        EXPECT_NE(std::find(controls.begin(), controls.end(), named(QAccessible::EditableText, "Worldwide:")),
                  controls.end());
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}
