// The scripted user: runs a test's steps when a window waits, and acts on the real widgets so that
// the window sees the same signals and events a person would cause.
#include "platform/ui/script.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTabBar>
#include <QUrl>

#include "platform/ui/translation.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

namespace {
// Plays the user in tests: a Script holds queued steps, and a waiting window has the front one run
// on it. serve() checks the window's title against that step, takes it off the queue and calls it
// with a User. Most User actions check the control through usable(), activate the window and then
// work the real widget, so the window's own handlers do the rest. Pop-up choices and print-dialog
// steps wait in queues of their own. g_current is the script in force, and what cannot be done as
// scripted is reported by throwing ScriptError.
Script* g_current = nullptr;

}  // namespace

Script::Script() : m_previous(g_current) { g_current = this; }
// Scripts nest, so they must be destroyed in the reverse order of their creation: with B made
// while A is in force, current() is B until B goes, then A again.
Script::~Script() { g_current = m_previous; }
Script* Script::current() { return g_current; }
const dialogs::Wording& Script::wording() const { return userWording(); }

Script& Script::on(std::string title, Step step) {
    m_steps.push_back({std::move(title), std::move(step)});
    return *this;
}

Script& Script::answerPopup(int choice) {
    m_popups.push_back(choice);
    return *this;
}

bool Script::titleMatches(std::string_view title, std::string_view windowTitle) {
    // The star counts only at the end. "Quillery (*" is 11 characters long, so the first 10 are
    // compared with the start of the window's title; "*" alone leaves an empty prefix and matches
    // any title.
    if (!title.empty() && title.back() == '*')
        return windowTitle.starts_with(title.substr(0, title.size() - 1));
    return title == windowTitle;
}

void Script::serve(Window& window) {
    std::string title = window.title();
    // Recorded before the checks, so waits() also shows a window for which the script had no
    // fitting step.
    m_waits.push_back(title);
    if (m_steps.empty())
        throw ScriptError("window \"" + title + "\" waits for the user, but the script has ended");
    if (!titleMatches(m_steps.front().title, title))
        throw ScriptError("window \"" + title + "\" waits for the user, but the next step is for \"" +
                          m_steps.front().title + "\"");
    // The step leaves the queue before it runs. It may open another window that waits and calls
    // serve() in turn, and that call must find the following step at the front.
    Step step = std::move(m_steps.front().step);
    m_steps.pop_front();
    User user(window);
    step(user);
}

bool Script::nextStepIsFor(const Window& window) const {
    return !m_steps.empty() && titleMatches(m_steps.front().title, window.title());
}

bool Script::serveIfNext(Window& window) {
    if (!nextStepIsFor(window)) return false;
    serve(window);
    return true;
}

Script& Script::onPrintDialog(PrintStep step) {
    m_printSteps.push_back(std::move(step));
    return *this;
}

bool Script::servePrintDialog(QPrintDialog& dialog) {
    m_waits.push_back(dialog.windowTitle().toStdString());
    if (m_printSteps.empty())
        throw ScriptError("the print dialog waits for the user, but the script has no step for it");
    PrintStep step = std::move(m_printSteps.front());
    m_printSteps.pop_front();
    // open() shows the dialog and returns at once, where exec() would block before the step could
    // run. The events are then processed so that the dialog is on the screen: pressButton()
    // considers visible buttons only.
    dialog.open();
    QCoreApplication::processEvents();
    PrintDialogUser user(dialog);
    step(user);
    QCoreApplication::processEvents();
    // The dialog is closed before the error is thrown, so it does not stay on the screen.
    if (dialog.isVisible()) {
        dialog.reject();
        throw ScriptError("the print dialog waits for the user, but its step has ended");
    }
    return dialog.result() == QDialog::Accepted;
}

int Script::popup(std::string_view items) {
    if (m_popups.empty()) throw ScriptError("unscripted pop-up menu \"" + std::string(items) + "\"");
    int choice = m_popups.front();
    m_popups.pop_front();
    return choice;
}

// ---- User ----

namespace {

// Finds a control and makes sure a person could reach it: it must exist, be visible and be
// enabled, checked in that order. `action` only words the error. The widget is not checked, so
// callers test its type themselves.
ControlState& usable(Window& w, Window::Impl& d, int control, const char* action) {
    ControlState* c = d.find(control);
    if (!c)
        throw ScriptError("window \"" + w.title() + "\": no control " + std::to_string(control) + " to " +
                          action);
    std::string name =
        std::to_string(control) + (c->decl.use && *c->decl.use ? std::string(" (") + c->decl.use + ")" : "");
    if (!w.isVisible(control))
        throw ScriptError("window \"" + w.title() + "\": cannot " + action + " control " + name +
                          ": it is hidden");
    if (!w.isEnabled(control))
        throw ScriptError("window \"" + w.title() + "\": cannot " + action + " control " + name +
                          ": it is disabled");
    return *c;
}

void activate(Window::Impl& d) {
    if (d.top && !d.top->isActiveWindow()) {
        d.top->activateWindow();
        // Lets the activation be delivered before the caller moves the focus or sends events.
        QCoreApplication::processEvents();
    }
}

// Replaces the whole text of `e` as typing over it does: through its length limit.
void typeOver(QLineEdit* e, const QString& t) {
    e->selectAll();
    e->insert(t);
    // Marks the field as edited even when the new text equals the old one.
    e->setModified(true);
}

}  // namespace

void User::type(int control, std::string_view text) {
    Window::Impl& d = *m_window.m_impl;
    ControlState& c = usable(m_window, d, control, "type into");
    activate(d);
    QString t = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    c.widget->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) {
        if (e->isReadOnly()) throw ScriptError("window \"" + m_window.title() + "\": field is read-only");
        typeOver(e, t);
    } else if (auto* cb = qobject_cast<QComboBox*>(c.widget.data()); cb && cb->lineEdit()) {
        typeOver(cb->lineEdit(), t);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c.widget.data())) {
        p->setPlainText(t);
        p->document()->setModified(true);
    } else if (auto* s = qobject_cast<QSpinBox*>(c.widget.data())) {
        // Text that is no number counts as 0, and the box then applies its limits: " 12 " gives
        // 12, while "abc" in a box from 1 to 9 gives 1.
        s->setValue(t.trimmed().toInt());
    } else {
        throw ScriptError("window \"" + m_window.title() + "\": control " + std::to_string(control) +
                          " is not a field");
    }
    // The focus is still in the field, so the commit that leaving it would bring is made here.
    d.commitField(c);
}

void User::enter(int control) {
    Window::Impl& d = *m_window.m_impl;
    ControlState& c = usable(m_window, d, control, "enter");
    activate(d);
    c.widget->setFocus(Qt::TabFocusReason);
}

void User::pick(int control, int row) {
    Window::Impl& d = *m_window.m_impl;
    ControlState& c = usable(m_window, d, control, "pick a row of");
    activate(d);
    if (!c.model || row < 0 || row >= c.model->rowCount())
        throw ScriptError("window \"" + m_window.title() + "\": control " + std::to_string(control) +
                          " has no row " + std::to_string(row));
    if (auto* v = qobject_cast<QListView*>(c.widget.data())) {
        v->setFocus(Qt::MouseFocusReason);
        v->selectionModel()->setCurrentIndex(c.model->index(row), QItemSelectionModel::ClearAndSelect);
    } else if (auto* cb = qobject_cast<QComboBox*>(c.widget.data())) {
        cb->setFocus(Qt::MouseFocusReason);
        cb->setCurrentIndex(row);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user. It
        // is emitted by hand, also when the row was already the current one.
        emit cb->activated(row);
    }
}

void User::pickTab(int tab) {
    Window::Impl& d = *m_window.m_impl;
    ControlState* c = d.find(tab);
    if (!c || c->decl.kind != Kind::Tab)
        throw ScriptError("window \"" + m_window.title() + "\": no tab " + std::to_string(tab));
    // The sheet that holds the tab is what must be visible and enabled; the tab itself is checked
    // in the bar below.
    ControlState& sheet = usable(m_window, d, c->decl.parent, "pick a tab of");
    activate(d);
    // A tab's place in the bar is not its number, which is kept in the tab's data: tab 40 may well
    // stand at index 0.
    for (int i = 0; i < sheet.tabBar->count(); ++i)
        if (sheet.tabBar->tabData(i).toInt() == tab) {
            if (!sheet.tabBar->isTabEnabled(i))
                throw ScriptError("window \"" + m_window.title() + "\": tab disabled");
            sheet.tabBar->setCurrentIndex(i);
        }
}

void User::press(int control) {
    Window::Impl& d = *m_window.m_impl;
    ControlState& c = usable(m_window, d, control, "press");
    activate(d);
    auto* b = qobject_cast<QAbstractButton*>(c.widget.data());
    if (!b)
        throw ScriptError("window \"" + m_window.title() + "\": control " + std::to_string(control) +
                          " is not a button");
    // A button that takes no focus by click leaves it where it was, as with a real mouse.
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    b->click();
}

void User::choose(int menuItem) {
    Window::Impl& d = *m_window.m_impl;
    ControlState* c = d.find(menuItem);
    if (!c || !c->action || c->decl.kind != Kind::MenuItem)
        throw ScriptError("window \"" + m_window.title() + "\": no menu item " + std::to_string(menuItem));
    // Called for its checks alone; the control is already at hand in c.
    usable(m_window, d, menuItem, "choose");
    // Climbs from the item through its parents until none is found. An enabled item under a
    // disabled menu could not be reached by a person, so it is refused.
    for (const ControlState* p = d.find(c->decl.parent); p; p = d.find(p->decl.parent))
        if (p->action && !p->action->isEnabled())
            throw ScriptError("window \"" + m_window.title() + "\": menu of item " +
                              std::to_string(menuItem) + " is disabled");
    activate(d);
    c->action->trigger();
}

void User::spin(int control, int value) {
    Window::Impl& d = *m_window.m_impl;
    ControlState& c = usable(m_window, d, control, "spin");
    activate(d);
    auto* s = qobject_cast<QSpinBox*>(c.widget.data());
    if (!s)
        throw ScriptError("window \"" + m_window.title() + "\": control " + std::to_string(control) +
                          " is not a spin box");
    s->setFocus(Qt::TabFocusReason);
    s->setValue(value);
    d.commitField(c);
}

void User::key(int key, int control) {
    Window::Impl& d = *m_window.m_impl;
    activate(d);
    QWidget* target = d.top;
    if (control != 0) {
        ControlState& c = usable(m_window, d, control, "press a key in");
        c.widget->setFocus(Qt::TabFocusReason);
        target = c.widget;
    } else if (QWidget* f = d.top->focusWidget()) {
        target = f;
    }
    // These codes stand for mouse presses and go to the middle of the target: (50, 10) in a widget
    // of 100 x 20. No release follows.
    if (key == kMouseLeft || key == kMouseRight || key == kMouseLeftDouble) {
        QPointF at(target->width() / 2.0, target->height() / 2.0);
        Qt::MouseButton button = key == kMouseRight ? Qt::RightButton : Qt::LeftButton;
        QMouseEvent press(key == kMouseLeftDouble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                          at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        return;
    }
    // One int carries both key and modifiers. Qt::ControlModifier | Qt::Key_S is 0x04000053, which
    // splits into the modifier 0x04000000 and the key 0x53.
    auto mods = Qt::KeyboardModifiers(key & static_cast<int>(Qt::KeyboardModifierMask));
    int code = key & ~static_cast<int>(Qt::KeyboardModifierMask);
    // The event carries no text, so a letter sent this way does not write itself into a field;
    // type() is for that.
    QKeyEvent press(QEvent::KeyPress, code, mods);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, mods);
    QCoreApplication::sendEvent(target, &release);
}

void User::drop(int control, const std::vector<std::string>& files) {
    Window::Impl& d = *m_window.m_impl;
    QWidget* target = d.client;
    if (control != 0) target = usable(m_window, d, control, "drop files on").widget;
    if (!target)
        throw ScriptError("window \"" + m_window.title() + "\": control " + std::to_string(control) +
                          " is not on the screen to drop files on");
    activate(d);
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& f : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(f)));
    data.setUrls(urls);
    // As Qt does with a real drag: the drop goes to the first widget from the one under the
    // pointer outwards that takes drops.
    QPoint at = target->rect().center();
    // The point is carried along into each parent's coordinates. A 40 x 20 label at (10, 30)
    // starts with its centre (19, 9), which is (29, 39) in its parent. The search ends at the
    // window, and without a taker nothing is dropped.
    while (target && !target->acceptDrops()) {
        at = target->mapToParent(at);
        target = target->isWindow() ? nullptr : target->parentWidget();
    }
    if (!target) return;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that does not accept the enter event has refused the files, so no drop is sent.
    if (!enter.isAccepted()) return;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();
}

void User::close() {
    Window::Impl& d = *m_window.m_impl;
    // Goes through the window's close event, which may refuse, so the window can still be open
    // afterwards.
    d.top->close();
}

}  // namespace quillery::ui
