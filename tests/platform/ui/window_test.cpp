// A declared window's controls, the scripted user, and real input reaching accept().
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <array>

#include "platform/ui/script.h"
#include "platform/ui/user_dialogs.h"
#include "test_app.h"

using namespace quillery::ui;

namespace {

// Tests windows built from constant declarations: each window is opened, fed input and read
// through accept(), mostly until that returns nothing. Input comes from steps queued in a Script,
// from a User made directly on the window, or from real Qt mouse and key events. A Script is never
// passed to a window; while one is alive, a wait runs the next step for that window's title, and a
// wait without a step throws ScriptError instead of blocking. Values typed into controls come back
// through variables bound before open().
enum : int {
    kFile = 1,
    kFileNew = 2,
    kFileExit = 3,
    kName = 10,
    kNamePrompt = 11,
    kCount = 12,
    kOk = 13,
    kCancel = 14,
    kNumber = 15,
    kAgree = 16
};

// Events and calls name a control by its number, and a menu item names its menu the same way
// through parent. Several tests lean on details here: kNumber follows kName and gets the focus
// after it, kCancel starts disabled, and the pictures limit what can be typed.
constexpr std::array kControls{
    ControlDecl{.number = kFile, .kind = Kind::Menu, .text = "&File", .use = "?FILE"},
    ControlDecl{.number = kFileNew,
                .kind = Kind::MenuItem,
                .parent = kFile,
                .text = "&New\tCtrl N",
                .shortcut = "Ctrl+N",
                .use = "?FILENEW"},
    ControlDecl{.number = 4, .kind = Kind::Separator, .parent = kFile},
    ControlDecl{.number = kFileExit, .kind = Kind::MenuItem, .parent = kFile, .text = "E&xit"},
    ControlDecl{.number = kNamePrompt, .kind = Kind::Text, .at = {5, 8}, .text = "&Name:"},
    ControlDecl{
        .number = kName, .kind = Kind::Entry, .at = {40, 7, 100, 12}, .picture = "s10", .use = "?NAME"},
    ControlDecl{.number = kNumber, .kind = Kind::Entry, .at = {40, 22, 40, 12}, .picture = "n4"},
    ControlDecl{.number = kCount, .kind = Kind::Display, .at = {5, 40, 60, 10}, .picture = "n3"},
    ControlDecl{.number = kAgree, .kind = Kind::Check, .at = {90, 40}, .text = "Agree"},
    ControlDecl{.number = kOk,
                .kind = Kind::Button,
                .at = {40, 60, 40, 14},
                .text = "OK",
                .tip = "Take it",
                .flags = kDefault},
    ControlDecl{.number = kCancel,
                .kind = Kind::Button,
                .at = {90, 60, 40, 14},
                .text = "Cancel",
                .flags = kDisabled},
};
// The title is what script steps are matched against, and the 150 by 80 size is read back in
// layout units.
constexpr WindowDecl kDecl{.title = "Test Window",
                           .at = {0, 0, 150, 80},
                           .icon = "book.ico",
                           .flags = kMainWindow,
                           .controls = kControls};

}  // namespace

// The next event the program would act on, past the window's focus events.
std::optional<Event> nextEvent(Window& w) {
    // Skipping these three types lets callers compare the next event exactly, however many focus
    // changes come in between.
    for (;;) {
        std::optional<Event> e = w.accept();
        // The empty result, which means the window has ended, is tested first because an empty
        // optional has no type to read.
        if (!e || (e->type != Event::GainFocus && e->type != Event::LoseFocus && e->type != Event::Selected))
            return e;
    }
}

class WindowTest : public ::testing::Test {
  protected:
    // Qt widgets need an application object, so this runs ahead of every test body.
    void SetUp() override { testApp(); }
};

// No accept() call is needed here: texts, geometry and states can be read as soon as open()
// returns.
TEST_F(WindowTest, DeclaredControlsHaveTheirTextsGeometryAndStates) {
    Window w(kDecl);
    w.open();
    EXPECT_EQ(w.title(), "Test Window");
    EXPECT_EQ(w.text(kFileNew), "&New\tCtrl N");
    EXPECT_EQ(w.text(kOk), "OK");
    EXPECT_EQ(w.tip(kOk), "Take it");
    EXPECT_EQ(w.geometry(kName), (Rect{40, 7, 100, 12}));
    EXPECT_EQ(w.geometry().w, 150);
    EXPECT_EQ(w.geometry().h, 80);
    EXPECT_TRUE(w.isEnabled(kOk));
    EXPECT_FALSE(w.isEnabled(kCancel));
    EXPECT_TRUE(w.isVisible(kName));
    w.hide(kName);
    EXPECT_FALSE(w.isVisible(kName));
    // No control has the number 999; asking for its text gives an empty string rather than an
    // error.
    EXPECT_FALSE(w.exists(999));
    EXPECT_EQ(w.text(999), "");
    // Layout units follow the font: a unit across is a quarter character, down an eighth.
    auto* edit = qobject_cast<QLineEdit*>(w.widget()->findChildren<QLineEdit*>().value(0));
    // value(0) gives null when the window has no line edit, and the next lines dereference the
    // pointer.
    ASSERT_NE(edit, nullptr);
    // kNumber starts at the same x but is 40 units wide, so the width also shows that the edit
    // found is kName.
    EXPECT_EQ(edit->width(), w.toPixelsX(100));
    EXPECT_EQ(edit->x(), w.toPixelsX(40));
}

TEST_F(WindowTest, ScriptedUserDrivesAWindowToItsEnd) {
    std::string name = "old";
    int number = 7;
    int agree = 0;
    Script script;
    // Both steps name the same title, so they are used one after the other, one per wait. The
    // refused number ends the first; the second starts from the state that leaves behind.
    script
        .on("Test Window",
            [](User& u) {
                EXPECT_EQ(u.text(kName), "old");
                u.type(kName, "Ada Lovelace");  // cut to 10 by the picture
                u.type(kNumber, "12x");         // refused
            })
        .on("Test Window", [](User& u) {
            // A refused entry keeps the focus, so the user is still on the number.
            EXPECT_EQ(u.focused(), kNumber);
            u.type(kNumber, "42");
            u.press(kAgree);
            u.press(kOk);
        });
    // The bound variables are declared before the window and so outlive it. Binding precedes
    // open(), which is why the first step already reads "old".
    Window w(kDecl);
    w.bind(kName, bind(name));
    w.bind(kNumber, bind(number));
    w.bind(kAgree, bind(agree));
    w.open();
    std::vector<Event> seen;
    while (auto e = w.accept()) {
        seen.push_back(*e);
        // Closing does not end the loop at once: accept() still delivers CloseWindow, and only
        // then returns nothing.
        if (e->type == Event::Accepted && e->control == kOk) w.close();
    }
    // "Ada Lovelace" has 12 characters; the first ten, counting the space, are kept.
    EXPECT_EQ(name, "Ada Lovela");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(agree, 1);
    // The beep belongs to "12x"; cutting the long name is silent.
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(script.done());
    auto has = [&](Event::Type t, int c) {
        return std::find(seen.begin(), seen.end(), Event{t, c}) != seen.end();
    };
    // Only the first and last events are checked by position, the ones between just for being
    // there.
    EXPECT_EQ(seen.front(), (Event{Event::OpenWindow, 0}));
    EXPECT_TRUE(has(Event::Selected, kNumber));  // kName had the focus from the start
    EXPECT_TRUE(has(Event::Accepted, kName));
    // The number is reported twice: rejected for "12x", then accepted for "42".
    EXPECT_TRUE(has(Event::Rejected, kNumber));
    EXPECT_TRUE(has(Event::Accepted, kNumber));
    EXPECT_TRUE(has(Event::Accepted, kAgree));
    EXPECT_EQ(seen.back(), (Event{Event::CloseWindow, 0}));
    EXPECT_FALSE(w.isOpen());
}

TEST_F(WindowTest, UnscriptedWaitFailsAtOnceNamingTheWindow) {
    Script script;
    Window w(kDecl);
    w.open();
    try {
        // Ten is only an upper limit: the queued events run out sooner, and the first real wait
        // throws.
        for (int i = 0; i < 10; ++i) (void)w.accept();  // the open and focus events, then the wait
        FAIL() << "accept() should have thrown";
    } catch (const ScriptError& e) {
        // The title in the message tells which window was waiting when a script falls short.
        EXPECT_NE(std::string(e.what()).find("Test Window"), std::string::npos);
    }
}

TEST_F(WindowTest, ScriptCannotPressADisabledButtonOrChooseAMissingItem) {
    Script script;
    Window w(kDecl);
    w.open();
    // A User can act on an open window directly, without a script step or a running accept().
    User u(w);
    EXPECT_THROW(u.press(kCancel), ScriptError);
    EXPECT_THROW(u.choose(999), ScriptError);
    // The same press succeeds once the button is enabled, so the disabled state alone caused the
    // first exception.
    w.enable(kCancel);
    EXPECT_NO_THROW(u.press(kCancel));
}

TEST_F(WindowTest, RealClickAndKeysReachAcceptAsEvents) {
    Script script;  // so that a missing event fails instead of waiting
    std::string name;
    Window w(kDecl);
    w.bind(kName, bind(name));
    // This asks for Insert on kName to be reported as an AlertKey event, with the key as the
    // event's third value.
    w.alert(kKeyInsert, kName);
    w.open();
    ASSERT_EQ(nextEvent(w)->type, Event::OpenWindow);
    QWidget* top = w.widget();
    // Qt gives keyboard focus and shortcuts to the active window, so activation has to be
    // processed before keys are sent.
    top->activateWindow();
    QApplication::processEvents();

    QPushButton* ok = nullptr;
    // Qt's buttons are looked up by their text here, since the test has only control numbers from
    // the declaration.
    for (auto* b : top->findChildren<QPushButton*>())
        if (b->text() == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(nextEvent(w), (Event{Event::Accepted, kOk}));

    auto* edit = top->findChildren<QLineEdit*>().value(0);
    // The click was on the OK button, so the focus is put back on the entry before typing.
    w.focus(kName);
    QTest::keyClicks(edit, "Grace");
    QTest::keyClick(edit, Qt::Key_Return);
    // Return accepts the entry and does not also press the default OK button: the next event read
    // below is the AlertKey.
    EXPECT_EQ(nextEvent(w), (Event{Event::Accepted, kName}));
    EXPECT_EQ(name, "Grace");

    QTest::keyClick(edit, Qt::Key_Insert);
    EXPECT_EQ(nextEvent(w), (Event{Event::AlertKey, kName, kKeyInsert}));

    // The key goes to the window, not to the edit, and still reaches the menu item through its
    // declared shortcut.
    QTest::keyClick(top, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(nextEvent(w), (Event{Event::Accepted, kFileNew}));
}

TEST_F(WindowTest, ModalWindowsNest) {
    constexpr static std::array kInner{
        ControlDecl{.number = 1, .kind = Kind::Button, .at = {5, 5, 40, 14}, .text = "Close"},
    };
    constexpr static WindowDecl kInnerDecl{.title = "Inner", .controls = kInner};
    Script script;
    // Control numbers are local to a window: 1 in the second step is the inner window's button.
    // The third step closes the outer window and so ends its loop.
    script.on("Test Window", [](User& u) { u.press(kOk); })
        .on("Inner", [](User& u) { u.press(1); })
        .on("Test Window", [](User& u) { u.close(); });
    Window outer(kDecl);
    outer.open();
    int innerRuns = 0;
    while (auto e = outer.accept()) {
        if (e->type == Event::Accepted && e->control == kOk) {
            // The inner window lives and ends inside the handling of one outer event; the outer
            // accept() is not called again until the inner loop is over.
            Window inner(kInnerDecl);
            inner.open();
            while (auto ie = inner.accept())
                if (ie->type == Event::Accepted) inner.close();
            ++innerRuns;
        }
    }
    EXPECT_EQ(innerRuns, 1);
    // Waits are recorded, not accept() calls: events already queued are returned without adding a
    // title.
    EXPECT_EQ(script.waits(), (std::vector<std::string>{"Test Window", "Inner", "Test Window"}));
}

TEST_F(WindowTest, PicturesOfTheDeclarationShowAndReadBackValues) {
    constexpr static std::array kFields{
        ControlDecl{.number = 1, .kind = Kind::Entry, .at = {5, 5, 60, 12}, .picture = "N$9.2B"},
        ControlDecl{.number = 2, .kind = Kind::Entry, .at = {5, 20, 60, 12}, .picture = "s5"},
        ControlDecl{.number = 3, .kind = Kind::Display, .at = {5, 35, 60, 12}, .picture = "N3"},
    };
    constexpr static WindowDecl kFieldsDecl{.title = "Fields", .controls = kFields};
    std::string price = "1234.5", code = "ab", percent = "40";
    Script script;
    script
        .on("Fields",
            [](User& u) {
                // The bound text "1234.5" is shown with a currency sign, a thousands comma and a
                // second decimal.
                EXPECT_EQ(u.text(1), "$1,234.50");
                EXPECT_EQ(u.text(3), "40");
                u.type(1, "$12.345");  // more decimals than the picture has: refused, the focus stays
            })
        .on("Fields", [](User& u) {
            EXPECT_EQ(u.focused(), 1);
            // The leading space is dropped on reading, so price becomes "7.25".
            u.type(1, " 7.25");
            u.type(2, "abcdefgh");  // the field takes five characters
            // Closing follows straight after typing, yet the text of field 2 must still reach its
            // variable.
            u.close();
        });
    Window w(kFieldsDecl);
    w.bind(1, bind(price));
    w.bind(2, bind(code));
    w.bind(3, bind(percent));
    w.open();
    // The events are of no interest here; the loop only runs the window to its end so the
    // variables are final.
    while (w.accept()) {
    }
    EXPECT_EQ(price, "7.25");
    EXPECT_EQ(code, "abcde");
    EXPECT_EQ(script.beeps(), 1);
}

TEST_F(WindowTest, ScriptTitlesMatchExactlyOrByAStartEndingInAStar) {
    struct Case {
        const char* script;
        const char* window;
        bool match;
    };
    // "Quillery (*" needs the opening bracket, so plain "Quillery" fails. A lone star has an empty
    // start and matches even an empty title.
    for (Case c : {Case{"Find", "Find", true}, Case{"Find", "Find Matching Entries", false},
                   Case{"Quillery (*", "Quillery (/home/a/books.qly)", true},
                   Case{"Quillery (*", "Quillery", false}, Case{"*", "", true}, Case{"", "", true}})
        EXPECT_EQ(Script::titleMatches(c.script, c.window), c.match) << c.script << " / " << c.window;
}

TEST_F(WindowTest, WindowFocusAndResizeEvents) {
    constexpr static std::array kOne{
        ControlDecl{.number = 1, .kind = Kind::Button, .at = {5, 5, 40, 14}, .text = "A"}};
    constexpr static WindowDecl kFirst{
        .title = "First", .at = {0, 0, 100, 40}, .flags = kMainWindow | kResizable, .controls = kOne};
    constexpr static WindowDecl kSecond{
        .title = "Second", .at = {0, 0, 100, 40}, .flags = kMainWindow, .controls = kOne};
    // With no steps queued, reading past the last event throws, which is how the loop below ends.
    Script script;
    Window first(kFirst);
    first.open();
    first.widget()->activateWindow();
    QApplication::processEvents();
    Window second(kSecond);
    second.open();
    // Activating the second window is what takes the focus from the first. Events are processed
    // after each change so that one is delivered before the next begins.
    second.widget()->activateWindow();
    QApplication::processEvents();
    // Resizing the Qt widget directly stands for the user dragging the border.
    first.widget()->resize(first.widget()->size() + QSize(40, 30));
    QApplication::processEvents();
    std::vector<Event::Type> seen;
    try {
        while (auto e = first.accept()) seen.push_back(e->type);
    } catch (const ScriptError&) {
    }
    auto has = [&](Event::Type t) { return std::find(seen.begin(), seen.end(), t) != seen.end(); };
    EXPECT_TRUE(has(Event::GainFocus));
    EXPECT_TRUE(has(Event::LoseFocus));
    EXPECT_TRUE(has(Event::Resized));
    first.setSize(120, 60);  // the program's own resizing is no event
    QApplication::processEvents();
    EXPECT_EQ(first.geometry().w, 120);
    // A queued Resized event would be returned here; the exception shows that there is none.
    EXPECT_THROW((void)first.accept(), ScriptError);
}

TEST_F(WindowTest, WindowSizeSetInUnitsReadsBackExactly) {
    Window w(kDecl);
    w.open();
    // Qt holds sizes in whole pixels, so units are rounded on the way in; odd sizes such as 101 by
    // 61 check that the way back undoes this.
    for (auto [width, height] : {std::pair{100, 90}, {300, 230}, {101, 61}, {315, 200}}) {
        w.setSize(width, height);
        EXPECT_EQ(w.geometry().w, width);
        EXPECT_EQ(w.geometry().h, height);
    }
}

TEST_F(WindowTest, MessageBoxesOfAProcedureAreAnsweredFromTheSameScript) {
    Script script;
    script.on("Test Window", [](User& u) { u.press(kOk); }).on("Test Window", [](User& u) {
        u.choose(kFileExit);
    });
    // The answer is queued beforehand, under the message's title, because message() needs it in
    // the middle of the event loop.
    script.answerMessage(quillery::dialogs::kYes, "Invalid Key");
    // Creating the Script also makes it the receiver of message boxes.
    EXPECT_EQ(&userDialogs(), &script);
    Window w(kDecl);
    w.open();
    // Starting from 0 makes a message that was never asked fail the check below.
    unsigned answer = 0;
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kOk)
            answer = userDialogs().message(
                {"Key not found|Add it?", "Invalid Key", quillery::dialogs::Icon::Question,
                 quillery::dialogs::kYes | quillery::dialogs::kNo, quillery::dialogs::kNo});
        if (e->control == kFileExit) w.close();
    }
    EXPECT_EQ(answer, quillery::dialogs::kYes);
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Key not found|Add it?");
    EXPECT_TRUE(script.done());
}

TEST_F(WindowTest, EscapePressesADialogsCancelOrClosesItButNeverAMainWindow) {
    // The third button carries no flag, and Escape must still find it as the dialog's Cancel.
    constexpr static std::array kWithCancel{
        ControlDecl{.number = 1, .kind = Kind::Entry, .at = {5, 5, 60, 12}, .picture = "s10"},
        ControlDecl{
            .number = 2, .kind = Kind::Button, .at = {5, 25, 40, 14}, .text = "OK", .flags = kDefault},
        ControlDecl{.number = 3, .kind = Kind::Button, .at = {50, 25, 40, 14}, .text = "&Cancel"},
    };
    constexpr static std::array kOkOnly{
        ControlDecl{
            .number = 2, .kind = Kind::Button, .at = {5, 25, 40, 14}, .text = "OK", .flags = kDefault},
    };
    struct Case {
        WindowDecl decl;
        // 0 means that the case sets no focus itself.
        int focus;
        std::optional<Event> expected;  // nullopt: the key does nothing
    };
    const Case cases[] = {
        {{.title = "Dialog", .at = {0, 0, 100, 45}, .controls = kWithCancel}, 1, Event{Event::Accepted, 3}},
        {{.title = "Dialog", .at = {0, 0, 100, 45}, .controls = kOkOnly}, 0, Event{Event::CloseWindow, 0}},
        {{.title = "Dialog", .at = {0, 0, 100, 45}, .flags = kMainWindow, .controls = kOkOnly},
         0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A new script and window for each case keep one case's events out of the next.
        Script script;
        Window w(c.decl);
        w.open();
        w.widget()->activateWindow();
        if (c.focus) w.focus(c.focus);
        QApplication::processEvents();
        User(w).key(kKeyEscape, c.focus);
        QApplication::processEvents();
        std::vector<Event> seen;
        try {
            // Opening and focus events are left out so that the count below covers only what
            // Escape caused. The loop ends normally if the window closed, and by ScriptError if it
            // stayed open.
            while (auto e = w.accept())
                if (e->type == Event::Accepted || e->type == Event::CloseWindow) seen.push_back(*e);
        } catch (const ScriptError&) {
        }
        if (!c.expected) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        // Exactly one event: pressing Cancel is reported without a CloseWindow after it, so
        // closing is left to the program.
        ASSERT_EQ(seen.size(), 1u);
        const Event* e = &seen.front();
        EXPECT_EQ(e->type, c.expected->type);
        EXPECT_EQ(e->control, c.expected->control);
    }
}
