// What each kind of control does, as one row per kind: how it is made, how the user's actions on
// it reach the window's queue, how it shows its bound variable and how a field gives back what was
// typed. The operations of a kind (or a family of kinds) live in a kind_*.cpp file of their own;
// adding a kind is its file, its declarations here and its row in control_kind.cpp.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/translation.h"
#include "platform/ui/window_impl.h"

class QLineEdit;

namespace quillery::ui {

// What the window does with a kind beyond its operations, or-ed together.
enum KindTrait : unsigned {
    kSitsBehind = 1u << 0,           // a frame: it is lowered behind the controls declared on it
    kEnterPressesDefault = 1u << 1,  // Enter in it presses the window's default button
};

struct KindOps {
    Kind kind = Kind::Text;
    // Makes the control's widget (c.widget), or its menu and action; every kind has one. The window
    // then watches, fonts and places c.widget. `parent` is the client area or the toolbar's strip,
    // `text` the declared text.
    void (*create)(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text) = nullptr;
    // Turns what the user does with it into events of the window's queue; null: it sends none.
    void (*connect)(Window::Impl& w, ControlState& c) = nullptr;
    // Shows its bound variable, `stored` as stored and `shown` through its picture; null: it shows
    // none. Runs with the window quiet.
    void (*show)(ControlState& c, const std::string& stored, const QString& shown) = nullptr;
    // A field's text as the user edited it, forgetting that it was edited; nullopt when it is
    // unchanged since it was last taken. Null for controls that are not fields (a field is a
    // control the user types a value into).
    std::optional<QString> (*read)(Window::Impl& w, ControlState& c) = nullptr;
    // Sets the text it shows (a caption, a field's text) as the program gives it at run time: an
    // "&" in it is shown, not taken as a shortcut mark. Null: it has no text to set.
    void (*setText)(Window::Impl& w, ControlState& c, const QString& text) = nullptr;
    // The text it shows, as setText takes it; null: it shows none.
    QString (*text)(const Window::Impl& w, const ControlState& c) = nullptr;
    unsigned traits = 0;  // KindTrait
};

// The row of `kind`.
const KindOps& kindOps(Kind kind);

namespace kinds {

inline QString qs(const char* s) { return QString::fromUtf8(s ? s : ""); }

// N of an "sN" picture: how many characters its entry takes; 0 for other pictures.
int pictureWidth(const char* picture);

// Lets at most `characters` characters (code points: one outside the Basic Multilingual Plane counts
// once, not as its two UTF-16 units) be typed or pasted into `e`; what goes beyond is cut from the end
// of what was put in, as a maximum length does.
void limitCharacters(QLineEdit* e, int characters);

// kind_menus.cpp
void createMenu(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createMenuItem(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectMenuItem(Window::Impl& w, ControlState& c);
void showMenuItem(ControlState& c, const std::string& stored, const QString& shown);
void createSeparator(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void setMenuText(Window::Impl& w, ControlState& c, const QString& text);
QString menuText(const Window::Impl& w, const ControlState& c);
void setMenuItemText(Window::Impl& w, ControlState& c, const QString& text);
QString menuItemText(const Window::Impl& w, const ControlState& c);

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
// Any button's caption: push and icon buttons, radios, check boxes.
void setButtonText(Window::Impl& w, ControlState& c, const QString& text);
QString buttonText(const Window::Impl& w, const ControlState& c);

// kind_options.cpp
void createOption(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showOption(ControlState& c, const std::string& stored, const QString& shown);
void createRadio(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectRadio(Window::Impl& w, ControlState& c);

// kind_texts.cpp (Text and Display)
void createLabel(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void showLabel(ControlState& c, const std::string& stored, const QString& shown);
void setLabelText(Window::Impl& w, ControlState& c, const QString& text);
QString labelText(const Window::Impl& w, const ControlState& c);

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
void setEntryText(Window::Impl& w, ControlState& c, const QString& text);
QString entryText(const Window::Impl& w, const ControlState& c);
void setTextBoxText(Window::Impl& w, ControlState& c, const QString& text);
QString textBoxText(const Window::Impl& w, const ControlState& c);
QString spinText(const Window::Impl& w, const ControlState& c);

// kind_lists.cpp
void createCombo(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectCombo(Window::Impl& w, ControlState& c);
void showCombo(ControlState& c, const std::string& stored, const QString& shown);
std::optional<QString> readCombo(Window::Impl& w, ControlState& c);
void createList(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectList(Window::Impl& w, ControlState& c);
void setComboText(Window::Impl& w, ControlState& c, const QString& text);
QString comboText(const Window::Impl& w, const ControlState& c);

// kind_sheets.cpp
void createSheet(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void connectSheet(Window::Impl& w, ControlState& c);
void createTab(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void setTabText(Window::Impl& w, ControlState& c, const QString& text);
QString tabText(const Window::Impl& w, const ControlState& c);
// The strip of a tab's sheet and the tab's index on it; {nullptr, -1} when it is on none.
std::pair<QTabBar*, int> tabOf(const Window::Impl& w, const ControlState& tab);

// kind_frames.cpp
void createImage(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createBox(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
void createPanel(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text);
// The caption of a group box: a box, or an option group that has one.
void setBoxTitle(Window::Impl& w, ControlState& c, const QString& text);
QString boxTitle(const Window::Impl& w, const ControlState& c);

}  // namespace kinds

}  // namespace quillery::ui
