// The table of control kinds: one row per kind, in the order of Kind.
#include "platform/ui/control_kind.h"

#include <iterator>

namespace quillery::ui {

namespace {

using namespace kinds;

constexpr KindOps kKinds[] = {
    {Kind::Menu, createMenu, nullptr, nullptr, nullptr},
    {Kind::MenuItem, createMenuItem, connectMenuItem, showMenuItem, nullptr},
    {Kind::Separator, createSeparator, nullptr, nullptr, nullptr},
    {Kind::Toolbar, createToolbar, nullptr, nullptr, nullptr},
    {Kind::Button, createButton, connectButton, nullptr, nullptr},
    {Kind::IconButton, createIconButton, connectButton, nullptr, nullptr},
    {Kind::Text, createLabel, nullptr, showLabel, nullptr},
    {Kind::Display, createLabel, nullptr, showLabel, nullptr},
    {Kind::Entry, createEntry, connectEntry, showEntry, readEntry, kEnterPressesDefault},
    {Kind::TextBox, createTextBox, nullptr, showTextBox, readTextBox},
    {Kind::Combo, createCombo, connectCombo, showCombo, readCombo, kEnterPressesDefault},
    {Kind::List, createList, connectList, nullptr, nullptr},
    {Kind::Sheet, createSheet, connectSheet, nullptr, nullptr, kSitsBehind},
    {Kind::Tab, createTab, nullptr, nullptr, nullptr},
    {Kind::Option, createOption, nullptr, showOption, nullptr, kSitsBehind},
    {Kind::Radio, createRadio, connectRadio, nullptr, nullptr, kEnterPressesDefault},
    {Kind::Check, createCheck, connectCheck, showCheck, nullptr, kEnterPressesDefault},
    {Kind::Image, createImage, nullptr, nullptr, nullptr},
    {Kind::Box, createBox, nullptr, nullptr, nullptr, kSitsBehind},
    {Kind::Panel, createPanel, nullptr, nullptr, nullptr, kSitsBehind},
    {Kind::Progress, createProgress, nullptr, showProgress, nullptr},
    {Kind::Spin, createSpin, connectSpin, showSpin, readSpin, kEnterPressesDefault},
    {Kind::StatusBar, createStatusBar, nullptr, nullptr, nullptr},
};

constexpr bool inKindOrder() {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (kKinds[i].kind != static_cast<Kind>(i)) return false;
    return true;
}

static_assert(std::size(kKinds) == static_cast<size_t>(kLastKind) + 1, "a row for every kind");
static_assert(inKindOrder(), "the rows in the order of Kind");

}  // namespace

const KindOps& kindOps(Kind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace quillery::ui
