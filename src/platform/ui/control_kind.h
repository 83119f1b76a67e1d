// What each kind of control does, as one row per kind: how it is made, how the user's actions on
// it reach the window's queue, how it shows its bound variable and how a field gives back what was
// typed. The operations of a kind (or a family of kinds) live in a kind_*.cpp file of their own;
// adding a kind is its file, its declarations here and its row in control_kind.cpp.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/ui/window_impl.h"

namespace quillery::ui {

// What the window does with a kind beyond its operations, or-ed together.
enum KindTrait : unsigned {
    kSitsBehind = 1u << 0,           // a frame: it is lowered behind the controls declared on it
    kEnterPressesDefault = 1u << 1,  // Enter in it presses the window's default button
};

struct KindOps {
    Kind kind;
    // Makes the control's widget (c.widget), or its menu and action; every kind has one. The window
    // then watches, fonts and places c.widget. `parent` is the client area or the toolbar's strip,
    // `text` the declared text.
    void (*create)(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
    // Turns what the user does with it into events of the window's queue; null: it sends none.
    void (*connect)(Window::Impl& w, ControlState& c);
    // Shows its bound variable, `stored` as stored and `shown` through its picture; null: it shows
    // none. Runs with the window quiet.
    void (*show)(ControlState& c, const std::string& stored, const QString& shown);
    // A field's text as the user edited it, forgetting that it was edited; nullopt when it is
    // unchanged since it was last taken. Null for controls that are not fields (a field is a
    // control the user types a value into).
    std::optional<QString> (*read)(Window::Impl& w, ControlState& c);
    unsigned traits = 0;  // KindTrait
};

// The row of `kind`.
const KindOps& kindOps(Kind kind);

namespace kinds {

inline QString qs(const char* s) { return QString::fromUtf8(s ? s : ""); }

// N of an "sN" picture: how many characters its entry takes; 0 for other pictures.
int pictureWidth(const char* picture);

// kind_menus.cpp
void createMenu(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createMenuItem(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectMenuItem(Window::Impl& w, ControlState& c);
void showMenuItem(ControlState& c, const std::string& stored, const QString& shown);
void createSeparator(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);

// kind_bars.cpp
void createToolbar(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createStatusBar(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createProgress(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showProgress(ControlState& c, const std::string& stored, const QString& shown);

// kind_buttons.cpp
void createButton(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createIconButton(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectButton(Window::Impl& w, ControlState& c);
void createCheck(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectCheck(Window::Impl& w, ControlState& c);
void showCheck(ControlState& c, const std::string& stored, const QString& shown);

// kind_options.cpp
void createOption(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showOption(ControlState& c, const std::string& stored, const QString& shown);
void createRadio(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectRadio(Window::Impl& w, ControlState& c);

// kind_texts.cpp (Text and Display)
void createLabel(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showLabel(ControlState& c, const std::string& stored, const QString& shown);

// kind_fields.cpp
void createEntry(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectEntry(Window::Impl& w, ControlState& c);
void showEntry(ControlState& c, const std::string& stored, const QString& shown);
std::optional<QString> readEntry(Window::Impl& w, ControlState& c);
void createTextBox(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showTextBox(ControlState& c, const std::string& stored, const QString& shown);
std::optional<QString> readTextBox(Window::Impl& w, ControlState& c);
void createSpin(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectSpin(Window::Impl& w, ControlState& c);
void showSpin(ControlState& c, const std::string& stored, const QString& shown);
std::optional<QString> readSpin(Window::Impl& w, ControlState& c);

// kind_lists.cpp
void createCombo(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectCombo(Window::Impl& w, ControlState& c);
void showCombo(ControlState& c, const std::string& stored, const QString& shown);
std::optional<QString> readCombo(Window::Impl& w, ControlState& c);
void createList(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectList(Window::Impl& w, ControlState& c);

// kind_sheets.cpp
void createSheet(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectSheet(Window::Impl& w, ControlState& c);
void createTab(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);

// kind_frames.cpp
void createImage(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createBox(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createPanel(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);

}  // namespace kinds

}  // namespace quillery::ui
