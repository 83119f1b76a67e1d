// The catalogue window as a desktop user expects it beside its own keys: the usual shortcuts and the
// category field's completion.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <fstream>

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

// The line edit a screen reader calls `name` (a field's caption), where keys and clicks land.
QWidget* fieldCalled(ui::Window& w, const QString& name) {
    for (QLineEdit* e : w.widget()->findChildren<QLineEdit*>())
        if (e->accessibleName() == name) return e;
    return nullptr;
}

// How the user leaves the category field after typing into it.
enum class Leave { Tab, Enter, Click };

}  // namespace

// What is typed into the category field completes from the categories, and the text the field
// shows when it is left, however it is left, is the one saved: the collection opened again has it.
TEST_F(CatalogueWindowTest, CategoryCompletesAsTypedAndTheCompletionIsSaved) {
    struct Case {
        const char* keys;  // typed in the field; "\b" is Backspace
        Leave leave;
        const char* saved;
    };
    const Case cases[] = {
        {"Nov", Leave::Tab, "Novel"},         {"Nov", Leave::Enter, "Novel"}, {"Nov", Leave::Click, "Novel"},
        {"Nov\b", Leave::Tab, "Nov"},  // Backspace takes the completion back: a new category
        {"Nob", Leave::Tab, "Nob"},    // no category starts so: the typed text stays
        {"nov", Leave::Tab, "nov"},    // categories compare exactly, completion too
        {"Novella", Leave::Enter, "Novella"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " -> " + c.saved);
        m_state = state::ProgramState();
        makeCollection("Example.qly", {{"Dune", "Herbert", "SF"}, {"Emma", "Austen", "Novel"}});
        Script script;
        script.on(kCatalogue, [&c](User& u) {
            ui::Window& w = u.window();
            u.pick(kBookList, 0);
            ASSERT_EQ(w.text(kFieldTitle), "Dune");
            w.widget()->activateWindow();
            QApplication::processEvents();
            QWidget* field = fieldCalled(w, "Category:");
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // select what is there
            QTest::keyClicks(field, c.keys);
            switch (c.leave) {
                case Leave::Tab:
                    QTest::keyClick(field, Qt::Key_Tab);
                    break;
                case Leave::Enter:
                    QTest::keyClick(field, Qt::Key_Return);
                    break;
                case Leave::Click:
                    QTest::mouseClick(fieldCalled(w, "Title:"), Qt::LeftButton);
                    break;
            }
        });
        script.on(kCatalogue, [&c](User& u) {
            EXPECT_EQ(u.text(kFieldCategory), c.saved);
            press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        });
        script.on(kCatalogue, [](User& u) { u.choose(kFileExit); });
        run(script);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(liveBooks("Example.qly"),
                  (std::vector<std::string>{"Emma/Novel", "Dune/" + std::string(c.saved)}));

        Script reopened;
        reopened.on(kCatalogue, [&c](User& u) {
            u.pick(kBookList, 0);
            EXPECT_EQ(u.text(kFieldTitle), "Dune");
            EXPECT_EQ(u.text(kFieldCategory), c.saved);
            u.choose(kFileExit);
        });
        run(reopened);
        EXPECT_TRUE(reopened.done());
    }
}

namespace {

// The notes page's controls: the notes and OK.
constexpr int kNotes = 2, kNotesOk = 3;
const char* const kNotesPage = "Quillery Notes Page";

// Puts the keyboard in the notes and types `keys` there, as a person does.
QWidget* typeNotes(User& u, const char* keys) {
    u.window().widget()->activateWindow();
    QApplication::processEvents();
    u.window().focus(kNotes);
    QWidget* notes = QApplication::focusWidget();
    if (notes) QTest::keyClicks(notes, keys);
    return notes;
}

std::vector<std::string> notesOf(const std::string& path) {
    return CatalogueWindowTest::liveBooks(path, [](const store::BookRecord& b) { return b.contents.str(); });
}

}  // namespace

// In the notes, Tab goes on to OK and Ctrl+Tab types a tab; OK keeps the notes and saves the book.
TEST_F(CatalogueWindowTest, NotesPageTabGoesToOkAndCtrlTabTypesATab) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    Script script;
    script.on(kCatalogue, [](User& u) { u.press(kCommentButton); });
    script.on(kNotesPage, [](User& u) {
        QWidget* notes = typeNotes(u, "a");
        ASSERT_NE(notes, nullptr);
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(notes, "b");
        QTest::keyClick(notes, Qt::Key_Tab);
        EXPECT_EQ(u.focused(), kNotesOk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    script.on(kCatalogue, [](User& u) {
        EXPECT_TRUE(u.enabled(kUndoButton));
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(notesOf("Example.qly"), std::vector<std::string>{"a\tb"});
}

// Escape leaves the notes page as Cancel would: nothing is saved, and changed notes are dropped
// only when the user says so; "No" keeps the page open with what was typed.
TEST_F(CatalogueWindowTest, NotesPageEscapeSavesNothingAndAsksBeforeDroppingChanges) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    Script script;
    script.on(kCatalogue, [](User& u) { u.press(kCommentButton); });
    script.on(kNotesPage, [](User& u) { QTest::keyClick(typeNotes(u, ""), Qt::Key_Escape); });
    script.on(kCatalogue, [&script](User& u) {
        EXPECT_TRUE(script.messages().empty());  // nothing changed, nothing asked
        EXPECT_FALSE(u.enabled(kUndoButton));    // nor saved
        u.press(kCommentButton);
    });
    script.answerMessage(dialogs::kNo, kNotesPage);
    script.answerMessage(dialogs::kYes, kNotesPage);
    script.on(kNotesPage, [](User& u) { QTest::keyClick(typeNotes(u, "Lent"), Qt::Key_Escape); });
    script.on(kNotesPage, [&script](User& u) {
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text,
                  "The notes have been changed.|Close the page without keeping the changes?");
        EXPECT_EQ(u.text(kNotes), "Lent");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    script.on(kCatalogue, [](User& u) {
        EXPECT_FALSE(u.enabled(kUndoButton));
        u.press(kCommentButton);
    });
    script.on(kNotesPage, [](User& u) {
        EXPECT_EQ(u.text(kNotes), "");
        u.close();
    });
    script.on(kCatalogue, [](User& u) {
        EXPECT_TRUE(u.enabled(kUndoButton));  // the close box still keeps and saves, as OK does
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(notesOf("Example.qly"), std::vector<std::string>{""});
}

// A desktop user's session on the real window, keys and drops as a person makes them: a deletion
// taken back with Ctrl+Z, the help with F1, a category completed as typed and Tab on through the
// fields, another collection from File, Open Recent, the first one back by dropping it on the
// window, a comma-delimited file imported by a drop, and Ctrl+Q to leave.
TEST_F(CatalogueWindowTest, ADesktopUsersSessionWithKeysMenusAndDrops) {
    const std::string example = (m_dir / "Example.qly").string(), other = (m_dir / "Other.qly").string();
    makeCollection(example, {{"Dune", "Herbert", "SF"}, {"Emma", "Austen", "Novel"}});
    makeCollection(other, {{"Walden", "Thoreau", "Essay"}});
    const std::string csv = (m_dir / "shelf.csv").string();
    std::ofstream(csv, std::ios::binary) << "\"\"\r\n\"Ulysses\",\"\",9.50\r\n";
    std::ofstream(m_options.settingsFile)
        << "[CurrentFile]\nCinelogFile=" << example << "\n[RecentFiles]\nFile1=" << other << "\n";
    Script script;
    script.on(titleFor(example), [](User& u) { u.choose(kBookDelete); });
    script.on(titleFor(example), [](User& u) {
        EXPECT_EQ(u.text(kTotalEntries), "1");
        press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    });
    script.on(titleFor(example), [](User& u) {
        EXPECT_EQ(u.text(kTotalEntries), "2");
        press(u, QKeyCombination(Qt::Key_F1));
    });
    script.on(titleFor(example), [](User& u) {
        ASSERT_NE(ui::helpWindow(), nullptr);
        EXPECT_TRUE(ui::helpWindow()->isVisible());
        ui::helpWindow()->close();
        press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    });
    script.on(titleFor(example), [](User& u) {
        QWidget* title = fieldCalled(u.window(), "Title:");
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::keyClicks(title, "Neuromancer");
        QWidget* category = fieldCalled(u.window(), "Category:");
        QTest::mouseClick(category, Qt::LeftButton);
        QTest::keyClicks(category, "Nov");
        // Tab goes on along the fields as they are laid out: the author, the review beside it,
        // the location on the next row.
        std::vector<int> reached;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(u.focused());
        }
        EXPECT_EQ(reached, (std::vector<int>{kFieldAuthor, kFieldReview, kFieldLocation}));
    });
    script.on(titleFor(example), [](User& u) {
        EXPECT_EQ(u.text(kFieldCategory), "Novel");
        press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    });
    script.on(titleFor(example), [&](User& u) {
        EXPECT_EQ(u.text(kRecentFirst + 1), "&2 " + other);
        u.choose(kRecentFirst + 1);
    });
    script.on(titleFor(other), [&](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Walden");
        u.drop(kBookList, {example});
    });
    script.on(titleFor(example), [&](User& u) { u.drop(0, {csv}); });
    script.on(titleFor(example), [](User& u) { press(u, QKeyCombination(Qt::ControlModifier, Qt::Key_Q)); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(liveBooks(example), (std::vector<std::string>{"Dune/SF", "Emma/Novel", "Neuromancer/Novel"}));
    EXPECT_EQ(liveBooks((m_dir / "shelf.QLY").string()), std::vector<std::string>{"Ulysses/"});
}
