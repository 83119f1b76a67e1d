// The scripted user of tests. A test installs a Script; whenever a window's accept() would wait,
// the next step of the script acts on that window (named by its title) through User, as a person
// would: type into a field, pick a row, press a button, choose a menu item, close the window. The
// script is also the dialog service, so message boxes and file dialogs are answered from it. A
// window that waits when the script has no step for it fails the test at once (ScriptError with
// the window's title); nothing ever blocks.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/ui/event.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/window.h"

namespace quillery::ui {

using dialogs::ScriptError;

// One window as the scripted user sees and handles it. Actions go through the real widgets, so
// they produce the same events a person would (focus, Selected, Accepted, NewSelection, ...).
class User {
  public:
    explicit User(Window& window) : m_window(window) {}

    // Gives the field the focus, replaces its text with `text` and leaves it (Tab), so the
    // field's picture takes the value into its variable or refuses it.
    void type(int control, std::string_view text);
    // Gives the field the focus and leaves it without changing it.
    void enter(int control);
    // Picks a row (from 0) of a list box or combo box as a click would.
    void pick(int control, int row);
    // Selects a tab of a sheet by its tab number.
    void pickTab(int tab);
    // Presses a button, icon button, check box or radio button (a radio's number, not its group's).
    void press(int control);
    // Chooses a menu item.
    void choose(int menuItem);
    // Sets a spin box as the user would with its arrows.
    void spin(int control, int value);
    // Presses a key with the focus in `control` (0: the window).
    void key(int key, int control = 0);
    // Drags files from the desktop over `control` (0: the window itself) and drops them there,
    // as a file manager does: the drop reaches the window only if it takes files.
    void drop(int control, const std::vector<std::string>& files);
    // Clicks the window's close box.
    void close();
    void post(Event e) { m_window.post(e); }

    Window& window() { return m_window; }
    // Read back (as Window's own calls do).
    std::string text(int control) const { return m_window.text(control); }
    bool enabled(int control) const { return m_window.isEnabled(control); }
    bool visible(int control) const { return m_window.isVisible(control); }
    int selectedRow(int control) const { return m_window.selectedRow(control); }
    int focused() const { return m_window.focused(); }
    Rect geometry(int control) const { return m_window.geometry(control); }

  private:
    Window& m_window;
};

class Script : public dialogs::ScriptedDialogs {
  public:
    using Step = std::function<void(User&)>;

    // Installs itself as the scripted user of every window (and as the layer's dialog service)
    // until it is destroyed.
    Script();
    ~Script() override;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Queues a step for the window titled `title`; steps run in the order queued, each once,
    // when that window waits. A title ending in "*" matches every title that starts with what
    // comes before it ("Quillery (*" for the catalogue window, whose title names the file). A
    // step that does nothing still lets accept() look again.
    Script& on(std::string title, Step step);
    // Script the next pop-up menu: returns `choice` (0 = dismissed).
    Script& answerPopup(int choice);
    // Queues a step for the next print dialog, which is the real one: the step reads and sets its
    // widgets through PrintDialogUser and must end it (print() or cancel()).
    using PrintStep = std::function<void(PrintDialogUser&)>;
    Script& onPrintDialog(PrintStep step);

    bool done() const { return m_steps.empty() && m_popups.empty() && m_printSteps.empty() && scriptDone(); }
    // Windows that waited, in order, by title: for tests that check the way through a dialog.
    const std::vector<std::string>& waits() const { return m_waits; }

    // Whether the script's `title` names a window titled `windowTitle`.
    static bool titleMatches(std::string_view title, std::string_view windowTitle);
    // Called by a waiting window. Throws ScriptError when the script has no step for it.
    void serve(Window& window);
    // Whether the script's next step is for `window`.
    bool nextStepIsFor(const Window& window) const;
    // Runs the next step when it is for `window`; false (and nothing done) otherwise.
    bool serveIfNext(Window& window);
    int popup(std::string_view items);
    // Called by printDialog(): shows `dialog`, runs the next print-dialog step on it, and returns
    // whether it was accepted. Throws ScriptError when there is no step, or the step left it open.
    bool servePrintDialog(QPrintDialog& dialog);

    // The installed script, or null outside tests.
    static Script* current();
    // As the real dialogs: the user's language (userWording()).
    const dialogs::Wording& wording() const override;

  private:
    struct Entry {
        std::string title;
        Step step;
    };
    std::deque<Entry> m_steps;
    std::deque<int> m_popups;
    std::deque<PrintStep> m_printSteps;
    std::vector<std::string> m_waits;
    Script* m_previous = nullptr;
    int m_idleServes = 0;
};

}  // namespace quillery::ui
