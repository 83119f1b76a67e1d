// The field names window: its declaration and its event loop.
#include "custom/field_names_window.h"

#include "platform/ui/window.h"
#include "state/settings.h"

namespace quillery::custom {

using namespace ui;

namespace {

// Rows of 16 units from y 38: fields 1 to 9 on the left, 10 to 18 on the right.
constexpr int rowY(int n) { return 38 + 16 * ((n - 1) % 9); }
// The name column starts 56 units right of the default column, at 64 and 206; a default name is 54
// wide, which leaves 2 units between the two.
constexpr int kLeftX = 8, kRightX = 150, kNameOffset = 56;

// The default name is 10 high and sits 2 units lower than its 12-high entry, so both end on the
// same line. For n = 14 the control is number 23 at x 150, y 102 + 2 = 104.
constexpr ControlDecl defaultName(int n, const char* use) {
    return {.number = defaultOf(n),
            .kind = Kind::Display,
            .at = {(n <= 9 ? kLeftX : kRightX), rowY(n) + 2, 54, 10},
            .use = use};
}
// Caption 10 alone takes 15 characters, so its entry is wider: from x 206 it ends at 276, inside
// the window's 290. The picture has to agree with captionPicture in custom_fields.h, which goes by
// the state's field width.
constexpr ControlDecl customName(int n, const char* use) {
    return {.number = nameOf(n),
            .kind = Kind::Entry,
            .at = {(n <= 9 ? kLeftX : kRightX) + kNameOffset, rowY(n), n == 10 ? 70 : 48, 12},
            .picture = n == 10 ? "s15" : "s9",
            .use = use};
}

// Number and place of each pair follow from n, but the use name is passed as text and must carry
// the same n; nothing here checks that.
constexpr ControlDecl kFieldNamesControls[] = {
    {.number = kHeading,
     .kind = Kind::Text,
     .at = {8, 6, 0, 0},
     .text = "Set Field Names",
     .font = {"MS Sans Serif", 10, true},
     .use = "?STRING1"},
    {.number = kLeftDefaultHeading,
     .kind = Kind::Text,
     .at = {kLeftX, 26, 0, 0},
     .text = "Default Name",
     .use = "?STRING2"},
    {.number = kLeftCustomHeading,
     .kind = Kind::Text,
     .at = {kLeftX + kNameOffset, 26, 0, 0},
     .text = "Custom Name",
     .use = "?STRING22"},
    {.number = kRightDefaultHeading,
     .kind = Kind::Text,
     .at = {kRightX, 26, 0, 0},
     .text = "Default Name",
     .use = "?STRING10"},
    {.number = kRightCustomHeading,
     .kind = Kind::Text,
     .at = {kRightX + kNameOffset, 26, 0, 0},
     .text = "Custom Name",
     .use = "?STRING23"},
    defaultName(1, "?DEF1"),
    customName(1, "?FIELD1"),
    defaultName(2, "?DEF2"),
    customName(2, "?FIELD2"),
    defaultName(3, "?DEF3"),
    customName(3, "?FIELD3"),
    defaultName(4, "?DEF4"),
    customName(4, "?FIELD4"),
    defaultName(5, "?DEF5"),
    customName(5, "?FIELD5"),
    defaultName(6, "?DEF6"),
    customName(6, "?FIELD6"),
    defaultName(7, "?DEF7"),
    customName(7, "?FIELD7"),
    defaultName(8, "?DEF8"),
    customName(8, "?FIELD8"),
    defaultName(9, "?DEF9"),
    customName(9, "?FIELD9"),
    defaultName(10, "?DEF10"),
    customName(10, "?FIELD10"),
    defaultName(11, "?DEF11"),
    customName(11, "?FIELD11"),
    defaultName(12, "?DEF12"),
    customName(12, "?FIELD12"),
    defaultName(13, "?DEF13"),
    customName(13, "?FIELD13"),
    defaultName(14, "?DEF14"),
    customName(14, "?FIELD14"),
    defaultName(15, "?DEF15"),
    customName(15, "?FIELD15"),
    defaultName(16, "?DEF16"),
    customName(16, "?FIELD16"),
    defaultName(17, "?DEF17"),
    customName(17, "?FIELD17"),
    defaultName(18, "?DEF18"),
    customName(18, "?FIELD18"),
    {.number = kOkButton,
     .kind = Kind::Button,
     .at = {40, 186, 50, 14},
     .text = "OK",
     .flags = kDefault,
     .use = "?OKBUTTON"},
    {.number = kResetButton,
     .kind = Kind::Button,
     .at = {110, 186, 70, 14},
     .text = "Reset to Defaults",
     .use = "?BUTTON3"},
    {.number = kCancelButton,
     .kind = Kind::Button,
     .at = {200, 186, 50, 14},
     .text = "Cancel",
     .use = "?CANCELBUTTON"},
};

// The ninth row ends at 166 + 12 = 178 and the buttons start at 186, so a tenth row per column
// (182 to 194) would run into them.
constexpr WindowDecl kFieldNamesWindow{.title = "Set Field Names",
                                       .at = {0, 0, 290, 208},
                                       .icon = "book.ico",
                                       .flags = kCentre,
                                       .controls = kFieldNamesControls};

// A caption of the state as a bound variable: the entry edits the caption itself.
Binding captionBinding(state::ProgramState& state, int n) {
    // The state is captured by reference and must outlive the window; n is copied, since the loop
    // that makes the bindings moves on.
    return {[&state, n] { return std::string(state.field(n)); },
            [&state, n](std::string_view v) { state.setField(n, v); }};
}
Binding defaultBinding(state::ProgramState& state, int n) {
    // The setter drops what it is given, so the window cannot change a default name.
    return {[&state, n] { return std::string(state.def(n)); }, [](std::string_view) {}};
}

void saveNames(const state::ProgramState& state, const std::string& settingsFile,
               dialogs::DialogService& dialogs) {
    // A failed write is only reported: the captions in the state are not rolled back.
    const profile::WriteStatus written = state::writeFieldSettings(state, settingsFile);
    if (written.ok()) return;
    dialogs.message({.text = "The field names could not be saved; they are in force until Quillery ends.|" +
                             state::settingsWriteText(written, dialogs.wording()),
                     .caption = "Set Field Names",
                     .icon = dialogs::Icon::Exclamation});
}

}  // namespace

// The window keeps no working copy of the captions. That is why OK has only the file to write and
// Cancel has nothing to put back.
void customNames(state::ProgramState& state, const std::string& settingsFile,
                 dialogs::DialogService& dialogs) {
    Window w(kFieldNamesWindow);
    // Defaults are controls 10 to 27 and entries 30 to 47. The ranges leave room for 20 captions;
    // with a 21st, defaultOf(21) would be 30, the number of nameOf(1).
    for (int n = 1; n <= state::kCaptionCount; ++n) {
        w.bind(defaultOf(n), defaultBinding(state, n));
        w.bind(nameOf(n), captionBinding(state, n));
    }
    w.open();
    w.focus(nameOf(1));
    // A break inside the switch leaves only the switch; the loop ends when accept() has no further
    // event to give, so the buttons close the window instead of returning.
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        switch (e->control) {
            case kOkButton: {
                // An entry that refused what was typed keeps the name it had, and says so; the
                // other names are written all the same.
                const Window::Refusal refused = w.refusal();
                saveNames(state, settingsFile, dialogs);
                if (refused.field != 0) {
                    // Turns the control number back into the caption number, the reverse of
                    // nameOf: control 34 gives 34 - 30 + 1 = 5. This holds because the name
                    // entries are the only Entry controls of the window.
                    const int n = refused.field - kFirstName + 1;
                    dialogs.message(
                        dialogs::formMessage("%1.|The other names are saved; this one stays \"%2\".",
                                             {refused.message(), std::string(state.field(n))},
                                             "Set Field Names", dialogs::Icon::Exclamation));
                }
                w.close();
                break;
            }
            case kResetButton:
                // Only the state changes here; the defaults reach the settings file when OK is
                // pressed afterwards. The entries do not follow setField by themselves, hence the
                // display() after the loop.
                for (int n = 1; n <= state::kCaptionCount; ++n) state.setField(n, state.def(n));
                w.display();
                break;
            case kCancelButton:
                w.close();
                break;
            // An accepted entry needs no case of its own, as its binding stores the name.
            default:
                break;
        }
    }
}

}  // namespace quillery::custom
