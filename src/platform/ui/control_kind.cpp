// The table of control kinds: one row per kind, in the order of Kind.
#include "platform/ui/control_kind.h"

#include <iterator>

namespace quillery::ui {

namespace {

using namespace kinds;

// Members a row leaves out keep the defaults of KindOps, a null pointer or no traits, so a caller
// must test every operation except create before calling it. Spin, for one, can be read and gives
// its text but has no setText. Designated initializers must follow the order in which KindOps
// declares its members, or the row does not compile. Kinds that behave alike share functions: Text
// and Display have the same four, so a change to showLabel reaches both.
constexpr KindOps kKinds[] = {
    {.kind = Kind::Menu, .create = createMenu, .setText = setMenuText, .text = menuText},
    {.kind = Kind::MenuItem,
     .create = createMenuItem,
     .connect = connectMenuItem,
     .show = showMenuItem,
     .setText = setMenuItemText,
     .text = menuItemText},
    {.kind = Kind::Separator, .create = createSeparator},
    {.kind = Kind::Toolbar, .create = createToolbar},
    {.kind = Kind::Button,
     .create = createButton,
     .connect = connectButton,
     .setText = setButtonText,
     .text = buttonText},
    {.kind = Kind::IconButton,
     .create = createIconButton,
     .connect = connectButton,
     .setText = setButtonText,
     .text = buttonText},
    {.kind = Kind::Text,
     .create = createLabel,
     .show = showLabel,
     .setText = setLabelText,
     .text = labelText},
    {.kind = Kind::Display,
     .create = createLabel,
     .show = showLabel,
     .setText = setLabelText,
     .text = labelText},
    {.kind = Kind::Entry,
     .create = createEntry,
     .connect = connectEntry,
     .show = showEntry,
     .read = readEntry,
     .setText = setEntryText,
     .text = entryText,
     .traits = kEnterPressesDefault},
    {.kind = Kind::TextBox,
     .create = createTextBox,
     .show = showTextBox,
     .read = readTextBox,
     .setText = setTextBoxText,
     .text = textBoxText},
    {.kind = Kind::Combo,
     .create = createCombo,
     .connect = connectCombo,
     .show = showCombo,
     .read = readCombo,
     .setText = setComboText,
     .text = comboText,
     .traits = kEnterPressesDefault},
    {.kind = Kind::List, .create = createList, .connect = connectList},
    {.kind = Kind::Sheet, .create = createSheet, .connect = connectSheet, .traits = kSitsBehind},
    {.kind = Kind::Tab, .create = createTab, .setText = setTabText, .text = tabText},
    {.kind = Kind::Option,
     .create = createOption,
     .show = showOption,
     .setText = setBoxTitle,
     .text = boxTitle,
     .traits = kSitsBehind},
    {.kind = Kind::Radio,
     .create = createRadio,
     .connect = connectRadio,
     .setText = setButtonText,
     .text = buttonText,
     .traits = kEnterPressesDefault},
    {.kind = Kind::Check,
     .create = createCheck,
     .connect = connectCheck,
     .show = showCheck,
     .setText = setButtonText,
     .text = buttonText,
     .traits = kEnterPressesDefault},
    {.kind = Kind::Image, .create = createImage},
    {.kind = Kind::Box, .create = createBox, .setText = setBoxTitle, .text = boxTitle, .traits = kSitsBehind},
    {.kind = Kind::Panel, .create = createPanel, .traits = kSitsBehind},
    {.kind = Kind::Progress, .create = createProgress, .show = showProgress},
    {.kind = Kind::Spin,
     .create = createSpin,
     .connect = connectSpin,
     .show = showSpin,
     .read = readSpin,
     .text = spinText,
     .traits = kEnterPressesDefault},
    {.kind = Kind::StatusBar, .create = createStatusBar},
};

// Compares the kind each row names with the row's own index, at compile time. With the Button and
// IconButton rows swapped, index 4 would hold IconButton, whose value is 5, and the result would
// be false.
constexpr bool inKindOrder() {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (kKinds[i].kind != static_cast<Kind>(i)) return false;
    return true;
}

// StatusBar has the value 22, so 23 rows are needed. The order check alone would pass a table that
// stops early, since it looks only at rows that exist. This count relies on kLastKind naming the
// last enumerator.
static_assert(std::size(kKinds) == static_cast<size_t>(kLastKind) + 1, "a row for every kind");
static_assert(inKindOrder(), "the rows in the order of Kind");

}  // namespace

// Plain indexing with no range check, which the two assertions above make valid for the declared
// kinds; a number cast to Kind from outside them would read past the table. The reference stays
// good for the whole run, as the table is static.
const KindOps& kindOps(Kind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace quillery::ui
