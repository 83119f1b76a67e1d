// What a window's accept() hands to its procedure: one event at a time, naming the control it
// belongs to by its declared number (0 = the window itself).
#pragma once

namespace quillery::ui {

// Keys and mouse buttons that can be made alert keys. Keyboard values are Qt's key codes, so any
// Qt::Key can be used as well; the mouse values are our own.
enum Key : int {
    kKeyInsert = 0x01000006,
    kKeyDelete = 0x01000007,
    kKeyEnter = 0x01000004,
    kKeyEscape = 0x01000000,
    kKeyPageUp = 0x01000016,
    kKeyPageDown = 0x01000017,
    kKeyF1 = 0x01000030,
    kMouseLeft = 0x7F000001,
    kMouseRight = 0x7F000002,
    kMouseLeftDouble = 0x7F000003,
};

struct Event {
    enum Type {
        Accepted,      // a button or menu item was pressed, a field's new value was taken, a check box
                       // toggled, a radio of an option group chosen (control = the group)
        NewSelection,  // the user moved the selection of a list, combo, sheet (control = sheet) or spin
        Selected,      // an entry, combo, text box or spin box got the focus
        AlertKey,      // an alert key was pressed; `key` says which
        GainFocus,     // the window became the active window
        LoseFocus,     // the window stopped being the active window
        Timer,         // the window's timer fired (ticks are not queued twice)
        OpenWindow,    // first event of every window
        CloseWindow,   // close box, close() or a posted close; the next accept() closes the window
        Rejected,      // the display picture refused what was typed; the variable is unchanged
        Resized,       // the user resized the window
        Dropped,       // files were dropped on a window that takes them (control = the one under
                       // the pointer, 0 = elsewhere); Window::droppedFiles() names them
    };
    Type type = Accepted;
    int control = 0;
    int key = 0;  // AlertKey only

    friend bool operator==(const Event&, const Event&) = default;
};

// "Accepted", "NewSelection", ...: for failure messages and test output.
const char* eventName(Event::Type type);

}  // namespace quillery::ui
