// A window opened from its declaration and driven by its own event loop:
//
//     Window w(kFindWindow);
//     w.bind(kFindText, ui::bind(findText));
//     w.open();
//     while (auto e = w.accept()) {
//         if (e->control == kFindOk && e->type == Event::Accepted) w.close();
//     }
//
// accept() waits (spinning a nested Qt event loop) until the next event and returns nullopt once the
// window has closed. Modal windows nest: a procedure called from a loop opens its own Window and runs
// its own loop; the outer window receives nothing meanwhile. Every call that changes a control does
// so without producing an event; only the user (or the scripted user of tests) produces events.
// Positions and sizes are in layout units. Calls naming a control that does not exist do nothing and
// read back empty values.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/binding.h"
#include "platform/ui/control_decl.h"
#include "platform/ui/event.h"
#include "platform/ui/list_source.h"

class QPainter;
class QRectF;
class QWidget;

namespace quillery::ui {

class User;

class Window {
  public:
    // Builds the window's widgets from `decl` (which must outlive the window), hidden.
    explicit Window(const WindowDecl& decl);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- life ----
    // Shows the window (modal unless it is a main window) and queues OpenWindow.
    void open();
    // Waits for the next event. Returns nullopt when the window has closed: the call after the one
    // that delivered CloseWindow hides the window. Under a test script, a wait the script cannot
    // serve throws ScriptError naming the window (it never blocks).
    [[nodiscard]] std::optional<Event> accept();
    // For a long job that runs in slices inside the window's loop: lets the window repaint and take
    // the user's clicks and keys without waiting, then hands out the next queued event, or nullopt
    // when there is none. Under a test script, a step for this window runs here as the user's
    // action between two slices; a step for another window waits for it.
    [[nodiscard]] std::optional<Event> poll();
    // Queues CloseWindow; the loop ends at the following accept().
    void close();
    // After accept() has handed out CloseWindow: the window stays open and its loop goes on, for a
    // procedure that must refuse the close. Does nothing when no close is under way.
    void cancelClose();
    // Queues an event as if the user had caused it (post(Event{Event::Accepted, kBookNew})).
    void post(Event e);
    bool isOpen() const;

    // ---- the window ----
    // A title made at run time (a path in it) shows as given; one of the program's own words shows
    // in the user's language. title() gives it back as given.
    void setTitle(std::string_view title);
    void setOwnTitle(std::string_view title);
    std::string title() const;
    void setIcon(std::string_view picture);  // resource name or path
    void setSize(int w, int h);              // client area, layout units
    Rect geometry() const;                   // position on the screen and client size, layout units
    void setMinimumSize(int w, int h);
    // Centres the window over the window it was opened from (the screen when there is none).
    void centre();
    void centreOnScreen();
    // The top left corner of the window's frame on the desktop, in pixels: its place, as the
    // window manager keeps it.
    std::pair<int, int> place() const;
    // Puts the frame's top left corner at `x`, `y` (pixels) when the window, at its present size,
    // then lies whole in the part of one screen that windows may use; false, and the window left
    // where it is, when it would not (a screen since unplugged, a smaller screen).
    bool moveIntoScreen(int x, int y);
    // The part of the screen windows may use (without panels and docks), in this window's layout
    // units; 0, 0 when there is no screen.
    std::pair<int, int> screenArea() const;
    // Window timer in hundredths of a second; 0 stops it.
    void setTimer(int hundredths);
    // The timer of a window that works in slices between its ticks (a conversion's progress): the
    // same timer, but while it runs the window is at work, not waiting for the user, so a scripted
    // user lets the tick come as a person would instead of acting on the window.
    void setWorkTimer(int hundredths);
    int timer() const;
    // Alert keys: the key produces an AlertKey event instead of its ordinary action. With a control
    // number the key is alerted only while that control has the focus; 0 = anywhere in the window.
    void alert(int key, int control = 0);
    void unalert(int key, int control = 0);

    // ---- bound variables ----
    // Binds a control to a variable. The declaration's picture text chooses the display picture
    // unless `picture` is given. Entries write the variable when the user leaves the field (or presses
    // Enter); Display controls, check boxes, option groups, spin boxes and progress bars show it.
    void bind(int control, Binding binding, std::shared_ptr<const FieldPicture> picture = nullptr);
    // Shows the variables again in every bound control (or only in `control`).
    void display(int control = 0);
    // Takes what is typed in the focused field into its variable now (as leaving the field would);
    // false when its picture refused the text. Buttons and menu items do this before Accepted.
    bool commitFocused();
    // The first field (in declaration order) showing a text its picture refused, which its
    // variable therefore does not hold; 0 when there is none. Cleared when the field takes a text
    // or shows its variable again (display()).
    int refusedField() const;
    // What a field says of a text its picture refused. Its caption is the text or display declared
    // just in front of it, as shown now (a caption the user renamed, without a trailing ":").
    struct Refusal {
        int field = 0;        // 0: no field refuses a text
        std::string caption;  // "Buy Price"; "This field" when no text is declared in front of it
        std::string text;     // the text refused, as shown
        std::string holds;    // "an amount such as 8.50"; empty when the picture does not say
        // "Buy Price holds an amount such as 8.50"; empty when `holds` is.
        std::string note() const;
        // "Buy Price cannot hold "8,50": it holds an amount such as 8.50".
        std::string message() const;
    };
    // The refusal of `control` (0: of refusedField()); field 0 when it holds what it shows. The
    // window says the note beside the field as soon as the field refuses the text, until the field
    // takes a text or shows its variable again.
    Refusal refusal(int control = 0) const;

    // ---- controls ----
    // Tabs, menus, menu items, buttons, texts, fields. A text set here is shown as it is: an "&" in it
    // is never taken as a shortcut mark (declared texts keep theirs), and text() gives it back.
    void setText(int control, std::string_view text);
    std::string text(int control) const;  // what is shown (a field's text as typed)
    void setIcon(int control, std::string_view picture);
    void setTip(int control, std::string_view tip);
    std::string tip(int control) const;
    // What a screen reader calls a control that shows no caption of its own, when what it stands
    // for changes as the program runs (a preview's cell: "Page 3"); said as it is given.
    void setSpokenName(int control, std::string_view name);
    void setGeometry(int control, Rect at);  // 0 width or height keeps the natural size
    Rect geometry(int control) const;
    void setEnabled(int control, bool enabled);
    void enable(int control) { setEnabled(control, true); }
    void disable(int control) { setEnabled(control, false); }
    bool isEnabled(int control) const;
    void setHidden(int control, bool hidden);
    void hide(int control) { setHidden(control, true); }
    void unhide(int control) { setHidden(control, false); }
    // Shown to the user: not hidden, and on the selected tab when it sits on a tab.
    bool isVisible(int control) const;
    void setFont(int control, const FontDecl& font);
    // Entries and combo boxes: at most `characters` can be typed (an "sN" picture sets N).
    void setMaxLength(int control, int characters);
    void setChecked(int control, bool checked);  // check boxes and check menu items
    bool isChecked(int control) const;
    // Progress bars and spin boxes: the range; also writes nothing to a bound variable.
    void setRange(int control, int low, int high);
    // Check box (0/1), option group (radio value, 0 = none), spin box and progress bar.
    void setValue(int control, int value);
    int value(int control) const;
    void setStatusText(int zone, std::string_view text);  // zones from 0
    std::string statusText(int zone) const;

    // ---- focus and selection ----
    void focus(int control);
    int focused() const;  // control number of the focused control, 0 = none
    // Selects characters [start, start + length) of an entry or text box (positions in characters
    // from 0) and gives it the focus: Find highlights a match this way.
    void selectText(int control, int start, int length);
    std::pair<int, int> textSelection(int control) const;  // start, length

    // ---- lists, combos, tabs ----
    // Points a list box or combo box at an in-memory list; the window reads it, never copies it.
    void setListSource(int control, ListSource source);
    void rowsInserted(int control, int first, int count);
    void rowsRemoved(int control, int first, int count);
    void listReset(int control);           // the whole list changed (emptied, refilled, re-sorted)
    void selectRow(int control, int row);  // row from 0; -1 = none
    int selectedRow(int control) const;    // -1 = none
    // Tabs created and destroyed at run time; a new tab goes after the last one, its text shown as
    // it is (an "&" in it included).
    void createTab(int sheet, int tab, std::string_view text);
    void selectTab(int tab);
    int selectedTab(int sheet) const;        // control number of the selected tab, 0 = none
    std::vector<int> tabs(int sheet) const;  // tab numbers in strip order

    // ---- controls created at run time ----
    // Adds a control (strings are copied); its number must be new. A tab is better made by createTab.
    void create(const ControlDecl& control);
    // Removes a control made from the declaration or at run time; a sheet's tab goes with its controls.
    void destroy(int control);
    bool exists(int control) const;
    std::vector<int> controls() const;  // every control number, in creation order

    // ---- pictures ----
    // Shows a picture in an Image control (resource name or file path; empty clears it). A missing or
    // unreadable file shows nothing; not an error. An Image without a fixed size takes the
    // picture's natural size.
    void setPicture(int control, std::string_view picture);
    // Shows a page picture file (recorded with QPainter into a QPicture, as the report engine's
    // pages are) in an Image control, drawn as vectors at whatever size the control has; its
    // natural size is the page's bounding rectangle. A missing or unreadable file shows nothing.
    void setPagePicture(int control, std::string_view path);
    // The natural size of the picture shown, layout units (0, 0 when none).
    std::pair<int, int> pictureSize(int control) const;
    // A picture the program draws itself (a report page replayed from its file), called each time
    // the control paints with the rectangle it fills: only what is on the screen is ever drawn.
    // `w` x `h` is its natural size in layout units. An empty function clears the control.
    using Drawing = std::function<void(QPainter&, const QRectF&)>;
    void setDrawing(int control, Drawing draw, int w, int h);
    // A picture control declared kScrolled: the size its picture is drawn at inside it (scroll
    // bars appear when that is larger than the control), and which of its bars may appear.
    void setDisplaySize(int control, int w, int h);
    void setScrollBars(int control, bool horizontal, bool vertical);
    // The width a kScrolled control leaves its picture beside a vertical scroll bar, layout units.
    int viewWidth(int control) const;
    // The mouse pointer over a control: a program picture ("zoom.ico") pointing from its top
    // left quarter; empty gives the usual arrow back.
    void setPointer(int control, std::string_view picture);

    // ---- files dropped ----
    // The files of the Dropped event accept() or poll() handed out last, as whole local paths in
    // the order dragged; empty before any. A window takes drops only when declared kTakesFiles,
    // and only of local files: a text dragged into a field stays the field's own business.
    const std::vector<std::string>& droppedFiles() const;

    // ---- pop-up menu ----
    // Shows a pop-up menu at the mouse: items separated by "|", "-" a separator, a leading "+" a
    // check mark, a leading "~" a disabled item. Returns the chosen item from 1 (separators not
    // counted), 0 when none was chosen.
    int popup(std::string_view items);

    // ---- units ----
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    int toUnitsX(int pixels) const;
    int toUnitsY(int pixels) const;

    // The top-level widget, for tests and for parenting Qt dialogs.
    QWidget* widget() const;
    const WindowDecl& decl() const;

    struct Impl;

  private:
    friend class User;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace quillery::ui
