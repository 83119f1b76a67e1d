// Inside a Window: one ControlState per control (its declaration, widget, binding) and the queue
// of events that accept() hands out. Private to the window layer.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/layout_units.h"
#include "platform/ui/list_model.h"
#include "platform/ui/window.h"

class QAction;
class QDropEvent;
class QKeyEvent;
class QButtonGroup;
class QLabel;
class QMenu;
class QTabBar;
class QToolBar;

namespace quillery::ui {

// A declaration whose strings the window owns (controls created at run time).
struct OwnedDecl {
    ControlDecl decl;
    std::string text, icon, tip, picture, shortcut, use, face;
    explicit OwnedDecl(const ControlDecl& d);
};

struct ControlState {
    ControlDecl decl;  // as declared (strings of the table, or of `owned`)
    std::unique_ptr<OwnedDecl> owned;
    Rect at;                        // current position and size, layout units (0 = natural)
    QPointer<QWidget> widget;       // null for menus, menu items and separators
    QPointer<QMenu> menu;           // Menu
    QPointer<QAction> action;       // MenuItem, Separator, Menu (its action in the parent)
    QPointer<QTabBar> tabBar;       // Sheet
    QButtonGroup* group = nullptr;  // Option (owned by the client widget)
    ListModel* model = nullptr;     // List, Combo
    Binding binding;
    std::shared_ptr<const FieldPicture> picture;
    bool hidden = false;               // hidden by the program (a tab's controls also hide with their tab)
    bool refused = false;              // shows a text its picture refused; the variable was not changed
    bool dirty = false;                // a spin box changed since it last sent Accepted
    int radioValue = 0;                // Radio
    QImage image;                      // Image: the picture as loaded
    bool page = false;                 // Image: shows a page picture (vector) rather than an image
    std::string pictureName;           // Image: what it was given
    unsigned colour = kDefaultColour;  // the text colour declared for it (0xRRGGBB)
    int names = 0;        // Text, Display: the field it is the caption of (a screen reader names it so)
    QString programText;  // Combo with an entry: the text the program last put there
    QString menuText;     // Menu, MenuItem: its text as declared or set, before a letter is marked
};

// Routes the events of a window's widgets (keys, mouse, focus, close box) to its Impl.
class EventFilter : public QObject {
  public:
    EventFilter(Window::Impl& impl, QObject* parent) : QObject(parent), m_impl(impl) {}
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    Window::Impl& m_impl;
};

struct Window::Impl {
    Window* owner = nullptr;
    const WindowDecl* decl = nullptr;
    QPointer<QMainWindow> top;  // deleted by ~Window (or with the window it was opened over)
    QWidget* client = nullptr;
    QToolBar* toolbar = nullptr;
    QWidget* toolbarArea = nullptr;
    std::vector<QLabel*> statusZones;
    QPointer<QLabel> note;  // says beside a field what it takes, while it shows a text it refused
    int noteField = 0;
    std::unique_ptr<LayoutUnits> units;
    std::map<int, ControlState> controls;
    std::vector<int> order;          // creation order
    std::map<QObject*, int> owners;  // widget -> control number
    std::deque<Event> queue;
    std::deque<std::vector<std::string>> drops;  // the files of each Dropped event queued
    std::vector<std::string> dropped;            // of the last one handed out
    QEventLoop* loop = nullptr;                  // the loop accept() is spinning, if any
    QTimer timer;
    int timerHundredths = 0;
    bool working = false;                  // the timer is a working window's (setWorkTimer)
    std::set<std::pair<int, int>> alerts;  // (control, key)
    EventFilter* filter = nullptr;
    bool opened = false;
    bool closing = false;  // CloseWindow was handed out
    bool closed = false;
    int quiet = 0;  // > 0 while the program changes controls: no events
    std::string title;
    int unitsW = 0, unitsH = 0;  // client size as last set in layout units (exact on read-back)

    // Whether a widget's signal comes from the user rather than from the program's own change.
    bool fromUser() const { return quiet == 0; }

    struct Quiet {
        Impl& impl;
        explicit Quiet(Impl& i) : impl(i) { ++impl.quiet; }
        ~Quiet() { --impl.quiet; }
    };

    // building (window_build.cpp)
    void build();
    // `declared`: from the window's declaration, its texts translated; else made at run time.
    void createControl(const ControlDecl& d, bool declared);
    void linkPrompts();
    void nameControls();
    // Marks a letter in each item of menu `menu` (0: the menu bar) that has none.
    void markMenuLetters(int menu);
    // The caption of the control at `at` of `order`; null when it has none.
    ControlState* captionOf(size_t at);
    // Names the field `caption` is the caption of by the caption's text, as it is now.
    void nameByCaption(const ControlState& caption);
    // What a screen reader calls the control.
    void setSpokenName(ControlState& c, const QString& name);
    void placeControl(ControlState& c);
    // Places again the controls that grow or move with a resizable window.
    void followClientSize();
    // A kShrinkToFit text: its declared font, made smaller until the text fits its width.
    void fitText(ControlState& c);
    // Gives the control's widget font `f`, and its colour as far as the palette lets it be read.
    void applyFont(ControlState& c, const FontDecl& f) const;
    void applyColour(ControlState& c) const;
    // Draws the declared colours anew on the palette as it is now (the desktop's theme changed).
    void recolour();
    QFont fontFor(const FontDecl& f) const;
    QWidget* parentWidgetFor(const ControlDecl& d) const;
    void fitWindow();
    void updateVisibility();
    bool effectivelyVisible(const ControlState& c) const;

    // events (window_events.cpp)
    void queueEvent(Event e);
    bool commitField(ControlState& c);
    // Marks the field as showing a text its picture refused, or no longer, and shows or hides the
    // note beside it.
    void setRefused(ControlState& c, bool refused);
    Window::Refusal refusalOf(const ControlState& c) const;
    bool isField(const ControlState& c) const;
    int ownerOf(QObject* o) const;
    bool handleFilteredEvent(QObject* o, QEvent* e);
    bool handleKey(QObject* o, QKeyEvent* k);
    bool handleClick(QObject* o, QEvent* e);
    // window_drops.cpp: a drag of files over `o`, or their drop, which queues Dropped.
    bool handleDrop(QObject* o, QDropEvent* e);
    // Hands out a queued event: the files of a Dropped one become droppedFiles().
    Event handOut();
    // Whether `key` is an alert key of the window, or of control `control`.
    bool isAlert(int control, int key) const;
    void watch(QWidget* w, int number);
    bool isMenuShortcut(int key) const;
    void pressDefaultButtonLater(int from);
    void escapeLater();

    ControlState* find(int number);
    const ControlState* find(int number) const;
    void showValue(ControlState& c);
    void setPictureOf(ControlState& c, std::string_view name);
    void destroyControl(int number);
};

}  // namespace quillery::ui
