// The declaration of a window as data: a static table of controls (number, kind, position in layout
// units, text, picture, tip, font, use name) and the window's own title, size, icon and font. A
// procedure keeps its table in a constexpr array beside the code that runs it and opens it with Window.
#pragma once

#include <span>

namespace quillery::ui {

enum class Kind {
    Menu,        // a menu of the menu bar (parent 0) or a submenu (parent = a menu)
    MenuItem,    // an item of menu `parent`; text "&New\tCtrl N" (a tab starts the shortcut legend)
    Separator,   // a separator line in menu `parent`
    Toolbar,     // a strip under the menu bar, `at.h` high; controls with parent = it sit on it
    Button,      // push button with text and/or icon
    IconButton,  // flat button showing only its icon (toolbar style); the tip says what it does
    Text,        // fixed text (a prompt or label)
    Display,     // text showing a bound variable through the display picture `picture`
    Entry,       // one-line entry field bound to a variable through `picture`
    TextBox,     // multi-line entry field bound to a variable
    Combo,       // entry with a drop list over an in-memory list (setListSource)
    List,        // one-column list box over an in-memory list (setListSource)
    Sheet,       // a sheet of tabs; its tabs are Tab controls with parent = the sheet
    Tab,         // one tab of sheet `parent`; controls with parent = the tab show only while it is selected
    Option,      // option group: its Radio controls (parent = it) set its value 1..n
    Radio,       // one radio button of option group `parent`; icon only when it has an icon and no text
    Check,       // check box bound to a variable "0"/"1"
    Image,       // picture control; `icon` is the initial picture (resource name or path)
    Box,         // group box with a caption (a frame only: controls on it are declared after it)
    Panel,       // plain sunken frame
    Progress,    // progress bar; range 0..100 unless setRange
    Spin,        // spin box over a whole-number range, bound to a variable
    StatusBar,   // the window's status bar; `value` is the number of zones (at least 1)
};

// The last kind: the window layer keeps one row per kind, up to this one (a new kind goes before it
// or takes its place here).
inline constexpr Kind kLastKind = Kind::StatusBar;

// Position and size in layout units: dialog units of the window font, x in quarters of the average
// character width, y in eighths of the character height. A width or height of 0 means "sized by the
// platform" (the natural size of the control or picture).
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr unsigned kDefaultColour = 0xFFFFFFFFu;

// A font; empty face and 0 points take the window's font. "MS Sans Serif" is the desktop's sans
// font, "Arial" (and its common misspelling "Ariel") Liberation Sans.
struct FontDecl {
    const char* face = "";
    int points = 0;
    bool bold = false;
    unsigned colour = kDefaultColour;  // 0xRRGGBB
};

// Control flags, or-ed together.
enum ControlFlag : unsigned {
    kDisabled = 1u << 0,   // starts disabled
    kHidden = 1u << 1,     // starts hidden
    kCentred = 1u << 2,    // text centred; a picture is centred (and shrunk to fit) in its box
    kRight = 1u << 3,      // text right-aligned
    kReadOnly = 1u << 4,   // entry that shows but does not edit; combo box that only offers its list
    kCheckable = 1u << 5,  // menu item with a check mark, bound to a variable "0"/"1"
    kDefault = 1u << 6,    // default button: Enter in the window presses it
    kPassword = 1u << 7,   // entry that hides what is typed
    kNoFocus = 1u << 8,    // never takes the keyboard focus
    kScrolled = 1u << 9,   // picture control that scrolls a picture larger than itself (setDisplaySize)
    // In a resizable window: what the window gains beyond its declared size, the control gains
    // in width or height, or moves by (with the bottom edge, or half of it across: stays centred).
    kGrowWidth = 1u << 10,
    kGrowHeight = 1u << 11,
    kFollowBottom = 1u << 12,
    kFollowCentre = 1u << 13,
    kShrinkToFit = 1u << 14,  // a text too long for its box is drawn smaller until it fits
};

struct ControlDecl {
    int number = 0;  // the fixed number events carry; unique within the window, never 0
    Kind kind = Kind::Text;
    int parent = 0;            // menu, sheet, tab, option group or toolbar the control belongs to; 0 = window
    Rect at{};                 // layout units, relative to the window's client area (or to its toolbar)
    const char* text = "";     // caption or initial text
    const char* icon = "";     // resource name ("book.ico", any case) or file path
    const char* tip = "";      // tool tip; for menu items the status-bar help text
    const char* picture = "";  // display picture of a bound control: "s100", "N$9.2B", "d1", ...
    const char* shortcut = "";  // menu item keys, e.g. "Ctrl+N" or "Ctrl+U; Ctrl+Z" (either works)
    FontDecl font{};
    int value = 0;         // Radio: group value when checked (0 = its position from 1); StatusBar: zones
    unsigned flags = 0;    // ControlFlag
    const char* use = "";  // use name as the procedure calls it ("?FILMNEW"); shown in failure messages
    // What a screen reader calls a control that shows no caption of its own (an icon, a list);
    // empty: its tip. A field is named by the caption declared just before it.
    const char* name = "";
};

// Window flags, or-ed together.
enum WindowFlag : unsigned {
    kMainWindow = 1u << 0,  // a top-level main window (not modal); otherwise a modal dialog
    kResizable = 1u << 1,
    kCentre = 1u << 2,      // centred when opened, over the window it was opened from (else the screen)
    kNoCaption = 1u << 3,   // no title bar (a splash window)
    kTakesFiles = 1u << 4,  // files dragged from the desktop may be dropped on it (Event::Dropped)
};

struct WindowDecl {
    const char* title = "";
    Rect at{};              // size in layout units; 0 = fit around the controls
    const char* icon = "";  // resource name or path
    FontDecl font{"MS Sans Serif", 8};
    unsigned flags = 0;  // WindowFlag
    std::span<const ControlDecl> controls{};
};

}  // namespace quillery::ui
