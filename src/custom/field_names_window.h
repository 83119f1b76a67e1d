// CUSTOMNAMES: the "Set Field Names" window, where the user renames the captions of the eighteen
// book fields and, on OK, makes the new names permanent in the settings file.
#pragma once

#include <string>

#include "platform/dialogs/dialog_service.h"
#include "state/program_state.h"

namespace quillery::custom {

// The window's controls by number.
enum FieldNamesControl : int {
    kHeading = 1,          // ?STRING1
    kLeftDefaultHeading,   // ?STRING2
    kLeftCustomHeading,    // ?STRING22
    kRightDefaultHeading,  // ?STRING10
    kRightCustomHeading,   // ?STRING23
    kOkButton,             // ?OKBUTTON
    kResetButton,          // ?BUTTON3
    kCancelButton,         // ?CANCELBUTTON
    kFirstDefault = 10,    // ?DEF1 .. ?DEF18 are 10 .. 27
    kFirstName = 30,       // ?FIELD1 .. ?FIELD18 are 30 .. 47
};

// The default name and the custom name entry of caption n (1 .. 18).
constexpr int defaultOf(int n) { return kFirstDefault + n - 1; }
constexpr int nameOf(int n) { return kFirstName + n - 1; }

// Runs the window until the user leaves it. Its entries edit the captions of `state` themselves, so
// whatever was typed (and Reset to Defaults) is in force when the window closes, whichever button
// closed it; the caller then rebuilds everything that shows the captions. An entry refuses a line
// break or another control character, as any refused value, and keeps the name it had. OK writes
// the eighteen captions and the four pass-through settings to `settingsFile` in one replacement of
// the file, keeping its other lines, and says which name an entry refused; when the write fails,
// `dialogs` shows why, and the names stay in force for this run only. Cancel and the close box
// write nothing.
void customNames(state::ProgramState& state, const std::string& settingsFile,
                 dialogs::DialogService& dialogs);

}  // namespace quillery::custom
