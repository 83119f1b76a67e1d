// The remaining control kinds and window services: option groups of icon radios, check menu items,
// spin boxes, progress and status bars, the toolbar, timers, text selection, controls made at run
// time, pop-up menus, mouse alert keys, menu keys over a field's own keys, Enter and the default button.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <array>

#include "platform/ui/script.h"
#include "platform/ui/window.h"
#include "test_app.h"

using namespace quillery::ui;

namespace {

// These numbers tie the declarations below to the calls and events in the tests. An event carries
// the number of its control, or 0 when it belongs to the window as a whole.
enum : int {
    kMenu = 1,
    kDelete = 2,
    kZoom = 3,
    kToolbar = 5,
    kPrintButton = 6,
    kLetter = 547,
    kA = 548,
    kB = 549,
    kC = 550,
    kTitle = 10,
    kPage = 11,
    kThermometer = 12,
    kStatus = 13,
    kCaption = 14,
    kOk = 15,
    kNotes = 16
};

// Each parent is listed ahead of the controls placed on it. The title entry also comes before the
// spin box, which the last test relies on when it takes the first line edit it finds.
constexpr std::array kControls{
    ControlDecl{.number = kMenu, .kind = Kind::Menu, .text = "&Book"},
    ControlDecl{.number = kDelete,
                .kind = Kind::MenuItem,
                .parent = kMenu,
                .text = "&Delete\tCtrl D",
                .shortcut = "Ctrl+D"},
    ControlDecl{
        .number = kZoom, .kind = Kind::MenuItem, .parent = kMenu, .text = "No &Zoom", .flags = kCheckable},
    ControlDecl{.number = kToolbar, .kind = Kind::Toolbar, .at = {0, 0, 0, 18}},
    ControlDecl{.number = kPrintButton,
                .kind = Kind::IconButton,
                .parent = kToolbar,
                .at = {3, 2, 14, 14},
                .icon = "print.ico",
                .tip = "Print this report"},
    ControlDecl{.number = kLetter, .kind = Kind::Option, .at = {5, 5, 40, 13}},
    ControlDecl{.number = kA, .kind = Kind::Radio, .parent = kLetter, .at = {5, 5, 13, 13}, .icon = "LA.ICO"},
    ControlDecl{.number = kB, .kind = Kind::Radio, .parent = kLetter, .at = {18, 5, 13, 13}, .icon = "B.ICO"},
    ControlDecl{.number = kC, .kind = Kind::Radio, .parent = kLetter, .at = {31, 5, 13, 13}, .icon = "C.ICO"},
    ControlDecl{.number = kTitle, .kind = Kind::Entry, .at = {5, 25, 120, 12}},
    ControlDecl{.number = kNotes, .kind = Kind::TextBox, .at = {5, 40, 120, 30}},
    ControlDecl{.number = kPage, .kind = Kind::Spin, .at = {130, 25, 33, 12}},
    ControlDecl{.number = kThermometer, .kind = Kind::Progress, .at = {5, 75, 111, 12}},
    ControlDecl{.number = kCaption,
                .kind = Kind::Text,
                .at = {5, 90},
                .text = "ADD",
                .font = {"Ariel", 9, true, 0x000080}},
    ControlDecl{
        .number = kOk, .kind = Kind::Button, .at = {130, 90, 40, 14}, .text = "OK", .flags = kDefault},
    ControlDecl{.number = kStatus, .kind = Kind::StatusBar, .value = 3},
};
// The title is also the key under which script.on registers its handlers, so the two must match.
constexpr WindowDecl kDecl{
    .title = "Kinds", .at = {0, 0, 180, 110}, .flags = kResizable, .controls = kControls};

// Takes events until one of the wanted type arrives and discards those before it. Discarded events
// cannot be asked for later, so successive calls must follow the order in which events arrive, and
// that is what lets them prove an order. With a Script in place, running out of events throws
// ScriptError from accept instead of returning an empty result.
std::optional<Event> nextOf(Window& w, Event::Type type) {
    std::optional<Event> e;
    do e = w.accept();
    while (e && e->type != type);
    return e;
}

}  // namespace

class KindsTest : public ::testing::Test {
  protected:
    // Widgets need the application object, so it is obtained before any test builds a window.
    void SetUp() override { testApp(); }
};

TEST_F(KindsTest, OptionGroupOfIconRadiosSetsItsVariable) {
    int letter = 2;
    Script script;
    script.on("Kinds", [](User& u) {
        EXPECT_EQ(u.window().value(kLetter), 2);
        u.press(kC);
    });
    Window w(kDecl);
    w.bind(kLetter, bind(letter));
    // Binding alone lights the radio for the variable's value, here 2 for the second one, before
    // the window is opened.
    EXPECT_TRUE(w.isChecked(kB));
    w.open();
    // Pressing a radio is reported under the number of its group, not its own, and the variable
    // already holds 3 by then.
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kLetter}));
    EXPECT_EQ(letter, 3);
    letter = 27;  // no such letter: no radio lit
    w.display(kLetter);
    EXPECT_FALSE(w.isChecked(kA) || w.isChecked(kB) || w.isChecked(kC));
    EXPECT_EQ(w.value(kLetter), 0);
}

TEST_F(KindsTest, CheckMenuItemSpinAndProgressFollowTheirVariables) {
    int zoom = 0, page = 1, thermometer = 0;
    Script script;
    // Both handlers are registered for the same window and take their turns in this order, so the
    // menu item's event is checked before those of the spin box.
    script.on("Kinds", [](User& u) { u.choose(kZoom); }).on("Kinds", [](User& u) { u.spin(kPage, 7); });
    Window w(kDecl);
    w.bind(kZoom, bind(zoom));
    w.bind(kPage, bind(page));
    w.bind(kThermometer, bind(thermometer));
    w.setRange(kPage, 1, 20);
    w.open();
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kZoom}));
    EXPECT_EQ(zoom, 1);
    EXPECT_TRUE(w.isChecked(kZoom));
    // One spin change yields Selected, NewSelection and Accepted in that order. The variable is
    // already 7 at NewSelection, so code reacting to it need not wait for Accepted.
    EXPECT_EQ(nextOf(w, Event::Selected), (Event{Event::Selected, kPage}));
    EXPECT_EQ(nextOf(w, Event::NewSelection), (Event{Event::NewSelection, kPage}));
    EXPECT_EQ(page, 7);
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kPage}));
    w.setValue(kPage, 50);  // clamped by the range
    EXPECT_EQ(w.value(kPage), 20);
    // Assigning to a bound variable does not touch the control. It is display that carries the new
    // value over, here and for the menu check mark below.
    thermometer = 40;
    w.display();
    EXPECT_EQ(w.value(kThermometer), 40);
    zoom = 0;
    w.display();
    EXPECT_FALSE(w.isChecked(kZoom));
}

TEST_F(KindsTest, ToolbarStatusBarFontsAndPlainTexts) {
    Window w(kDecl);
    w.open();
    auto* bar = w.widget()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(w.tip(kPrintButton), "Print this report");
    // The position is relative to the toolbar the button sits on and comes back in the units of
    // its declaration.
    EXPECT_EQ(w.geometry(kPrintButton), (Rect{3, 2, 14, 14}));
    w.setStatusText(1, "Page 1 of 3");
    EXPECT_EQ(w.statusText(1), "Page 1 of 3");
    // Asking for a part that has no text gives an empty string, not an error.
    EXPECT_EQ(w.statusText(7), "");
    QLabel* caption = nullptr;
    for (auto* l : w.widget()->findChildren<QLabel*>())
        if (l->text() == "ADD") caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->font().pointSize(), 9);
    // The declared colour 0x000080 is read as red, green, blue, so only the blue part is set.
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    // A title from a collection is shown as it is, never read as markup.
    w.setText(kCaption, "<b>Emma</b> &amp;");
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.text(kCaption), "<b>Emma</b> &amp;");
}

TEST_F(KindsTest, TimerTicksAreQueuedOnce) {
    // No handlers are registered. The script is here so that waiting with nothing left to do
    // throws instead of blocking the test.
    Script script;
    Window w(kDecl);
    w.open();
    w.setTimer(1);
    EXPECT_EQ(w.timer(), 1);
    QTest::qWait(50);  // several ticks pass; one Timer event waits
    EXPECT_EQ(nextOf(w, Event::Timer), (Event{Event::Timer, 0}));
    // Stopping the timer comes after the waiting tick was taken, so a Timer event seen from here
    // on would be one too many.
    w.setTimer(0);
    QTest::qWait(20);
    std::optional<Event> e;
    // The loop is meant to end by the exception that accept throws once the queue is empty, and a
    // Timer event met on the way fails the test.
    EXPECT_THROW(
        {
            while ((e = w.accept())) ASSERT_NE(e->type, Event::Timer);
        },
        ScriptError);
}

TEST_F(KindsTest, SelectTextHighlightsARangeOfAField) {
    Window w(kDecl);
    w.open();
    w.setText(kTitle, "Pride and Prejudice");
    // Positions count from 0 and the last argument is a length: 10 and 9 select "Prejudice". In
    // the notes below the line break counts as one character, so 11 and 6 select "second".
    w.selectText(kTitle, 10, 9);
    EXPECT_EQ(w.textSelection(kTitle), (std::pair{10, 9}));
    // Selecting text also moves the focus to the field.
    EXPECT_EQ(w.focused(), kTitle);
    w.setText(kNotes, "first line\nsecond line");
    w.selectText(kNotes, 11, 6);
    EXPECT_EQ(w.textSelection(kNotes), (std::pair{11, 6}));
}

TEST_F(KindsTest, ControlsMadeAtRunTimeTakeCopiesOfTheirTexts) {
    Window w(kDecl);
    w.open();
    {
        std::string text = "made later";
        ControlDecl d{.number = 900, .kind = Kind::Text, .at = {5, 100}};
        // The declaration holds only a pointer into the local string. The string is overwritten
        // and then destroyed, so the label can still say "made later" only if create took its own
        // copy.
        d.text = text.c_str();
        w.create(d);
        text = "changed";
    }
    EXPECT_TRUE(w.exists(900));
    EXPECT_EQ(w.text(900), "made later");
    EXPECT_TRUE(w.isVisible(900));
    w.create(ControlDecl{.number = 901, .kind = Kind::Box, .at = {1, 1, 20, 20}});
    w.create(ControlDecl{
        .number = 902, .kind = Kind::Image, .parent = 901, .at = {1, 1, 20, 20}, .icon = "noimage.gif"});
    EXPECT_EQ(w.widget()->findChildren<QGroupBox*>().size(), 1);
    w.destroy(901);                                                 // takes what is on it along
    // A box queued with deleteLater would still be found among the children here, because no
    // events are processed in between.
    EXPECT_TRUE(w.widget()->findChildren<QGroupBox*>().isEmpty());  // gone at once, not later
    EXPECT_FALSE(w.exists(901));
    EXPECT_FALSE(w.exists(902));
    EXPECT_TRUE(w.exists(900));
}

TEST_F(KindsTest, PopupMenuIsAnsweredByTheScript) {
    Script script;
    script.answerPopup(2);
    Window w(kDecl);
    EXPECT_EQ(w.popup("No Zoom|-|+Page Width|50 Percent"), 2);
    // The single queued answer was spent by the call above. A further menu throws instead of
    // waiting for a choice.
    EXPECT_THROW(w.popup("One|Two"), ScriptError);
}

TEST_F(KindsTest, MouseAlertKeysOfTheWindow) {
    // Static storage is needed because the constexpr window declaration below refers to this
    // array.
    constexpr static std::array kSplash{
        ControlDecl{.number = 1, .kind = Kind::Text, .at = {10, 10}, .text = "Quillery"},
        ControlDecl{.number = 2, .kind = Kind::Image, .at = {10, 20}, .icon = "Book.bmp"},
    };
    constexpr static WindowDecl kSplashDecl{.title = "", .flags = kNoCaption, .controls = kSplash};
    Script script;
    Window w(kSplashDecl);
    w.alert(kMouseLeft);
    w.alert(kMouseRight);
    w.open();
    QWidget* picture = nullptr;
    // The image is picked out by its size. Its declaration gives only a position, so the picture
    // file determines the width and height.
    for (QWidget* c : w.widget()->findChildren<QWidget*>())
        if (c->width() == 64 && c->height() == 64) picture = c;
    ASSERT_NE(picture, nullptr);  // Book.bmp at its natural 64 x 64
    // The click lands on the image, yet the alert key was set on the window, so the event carries
    // control number 0 and the key in its third field.
    QTest::mouseClick(picture, Qt::RightButton);
    EXPECT_EQ(nextOf(w, Event::AlertKey), (Event{Event::AlertKey, 0, kMouseRight}));
}

TEST_F(KindsTest, MenuKeysWinOverAFieldsOwnKeysAndEnterPressesTheDefaultButton) {
    Script script;
    std::string title;
    Window w(kDecl);
    w.bind(kTitle, bind(title));
    w.open();
    w.widget()->activateWindow();
    w.focus(kTitle);
    // Lets the activation and focus changes take effect before keys are sent.
    QApplication::processEvents();
    // A spin box has a line edit inside it too, so taking the first one depends on the title being
    // created earlier. On an empty list value(0) gives null, which the assertion catches.
    auto* edit = w.widget()->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Emma");
    // Ctrl+D is the shortcut declared for the Delete menu item. The field still has unaccepted
    // typing at this point, which is why two events follow.
    QTest::keyClick(edit, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kTitle}));   // the field first,
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kDelete}));  // then the command
    EXPECT_EQ(title, "Emma");  // taken before the command, and not cut by the key
    EXPECT_EQ(edit->text(), "Emma");
    QTest::keyClicks(edit, "!");
    // Return is sent to the field, and OK answers it because it is declared with kDefault. The
    // typed text is accepted first, so code handling OK already sees "Emma!".
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kTitle}));
    EXPECT_EQ(nextOf(w, Event::Accepted), (Event{Event::Accepted, kOk}));
    EXPECT_EQ(title, "Emma!");
    // Enter pressed the button once, though the key passed through the field and its window.
    EXPECT_THROW(
        {
            while (auto e = w.accept()) ASSERT_NE(e->type, Event::Accepted);
        },
        ScriptError);
}
