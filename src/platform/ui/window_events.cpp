// From widget signals and Qt events to the window's queue: what the user does becomes Accepted,
// NewSelection, Selected, AlertKey, ... for the control's number. Changes the program makes run
// under Quiet and produce nothing.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "platform/ui/control_kind.h"
#include "platform/ui/translation.h"
#include "platform/ui/user_dialogs.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

const char* eventName(Event::Type type) {
    switch (type) {
        case Event::Accepted:
            return "Accepted";
        case Event::NewSelection:
            return "NewSelection";
        case Event::Selected:
            return "Selected";
        case Event::AlertKey:
            return "AlertKey";
        case Event::GainFocus:
            return "GainFocus";
        case Event::LoseFocus:
            return "LoseFocus";
        case Event::Timer:
            return "Timer";
        case Event::OpenWindow:
            return "OpenWindow";
        case Event::CloseWindow:
            return "CloseWindow";
        case Event::Rejected:
            return "Rejected";
        case Event::Resized:
            return "Resized";
        case Event::Dropped:
            return "Dropped";
    }
    return "?";
}

void Window::Impl::queueEvent(Event e) {
    if (closed) return;
    // Timer ticks and resizes are states, not messages: one waiting is enough.
    if (e.type == Event::Timer || e.type == Event::Resized || e.type == Event::CloseWindow) {
        for (const Event& q : queue)
            if (q.type == e.type && q.control == e.control) return;
    }
    queue.push_back(e);
    if (loop) loop->quit();
}

bool Window::Impl::isField(const ControlState& c) const { return kindOps(c.decl.kind).read != nullptr; }

// Takes a field's text into its variable through its picture. A refused text beeps, queues Rejected
// and puts the focus back in the field; the variable keeps its value.
bool Window::Impl::commitField(ControlState& c) {
    auto read = kindOps(c.decl.kind).read;
    std::optional<QString> shown = read ? read(*this, c) : std::nullopt;
    if (!shown) return true;
    std::optional<std::string> stored =
        c.picture->parseEdited(shown->toStdString(), c.binding ? c.binding.get() : std::string());
    if (!stored) {
        userDialogs().beep();
        setRefused(c, true);
        queueEvent({Event::Rejected, c.decl.number});
        QPointer<QWidget> w = c.widget;
        QLineEdit* line = qobject_cast<QLineEdit*>(w.data());
        if (auto* cb = qobject_cast<QComboBox*>(w.data())) line = cb->lineEdit();
        if (line) line->setModified(true);
        if (auto* t = qobject_cast<QPlainTextEdit*>(w.data())) t->document()->setModified(true);
        // The focus stays with the refused text, selected, so that typing replaces it.
        QMetaObject::invokeMethod(
            client,
            [this, w] {
                if (!w) return;
                Quiet q(*this);
                w->setFocus(Qt::OtherFocusReason);
                QLineEdit* e = qobject_cast<QLineEdit*>(w.data());
                if (auto* cb = qobject_cast<QComboBox*>(w.data())) e = cb->lineEdit();
                if (e) e->selectAll();
            },
            Qt::QueuedConnection);
        return false;
    }
    setRefused(c, false);
    if (c.binding) {
        c.binding.set(*stored);
        showValue(c);
    }
    queueEvent({Event::Accepted, c.decl.number});
    return true;
}

Window::Refusal Window::Impl::refusalOf(const ControlState& c) const {
    Refusal r;
    if (!c.refused) return r;
    r.field = c.decl.number;
    if (auto text = kindOps(c.decl.kind).text) r.text = text(*this, c).toStdString();
    r.holds = c.picture->holds();
    r.caption = translated("This field").toStdString();
    auto at = std::find(order.begin(), order.end(), c.decl.number);
    if (at != order.begin() && at != order.end()) {
        const ControlState* prompt = find(*(at - 1));
        if (prompt && (prompt->decl.kind == Kind::Text || prompt->decl.kind == Kind::Display)) {
            std::string name = kindOps(prompt->decl.kind).text(*this, *prompt).toStdString();
            while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
            if (!name.empty()) r.caption = name;
        }
    }
    return r;
}

// The note is a label over the window's other controls, just under the field (over it when the
// field is at the bottom), so that it is read where the user looks.
void Window::Impl::setRefused(ControlState& c, bool refused) {
    c.refused = refused;
    if (!refused) {
        if (noteField == c.decl.number && note) note->hide();
        return;
    }
    const std::string text = refusalOf(c).note();
    if (text.empty() || !c.widget || !client->isAncestorOf(c.widget)) return;
    if (!note) {
        note = new QLabel(client);
        note->setFrameShape(QFrame::Box);
        note->setMargin(2);
        note->setAutoFillBackground(true);
        note->setPalette(QToolTip::palette());
        note->setBackgroundRole(QPalette::ToolTipBase);
        note->setForegroundRole(QPalette::ToolTipText);
    }
    noteField = c.decl.number;
    note->setText(QString::fromStdString(text));
    note->adjustSize();
    const QRect at(c.widget->mapTo(client, QPoint(0, 0)), c.widget->size());
    int y = at.bottom() + 2;
    if (y + note->height() > client->height()) y = at.top() - note->height() - 2;
    const int x = std::max(0, std::min(at.left(), client->width() - note->width()));
    note->move(x, std::max(0, y));
    note->raise();
    note->show();
}

// Said in the user's language: the caption and the text refused as they are.
std::string Window::Refusal::note() const {
    if (holds.empty()) return {};
    return translatedForm("%1 holds %2", {caption, translated(holds).toStdString()}).toStdString();
}

std::string Window::Refusal::message() const {
    if (holds.empty()) return translatedForm("%1 cannot hold \"%2\"", {caption, text}).toStdString();
    return translatedForm("%1 cannot hold \"%2\": it holds %3",
                          {caption, text, translated(holds).toStdString()})
        .toStdString();
}

int Window::Impl::ownerOf(QObject* o) const {
    for (int guard = 0; o && guard < 16; ++guard, o = o->parent()) {
        auto it = owners.find(o);
        if (it != owners.end()) return it->second;
        if (o == client || o == top.data()) return 0;
    }
    return 0;
}

static int mouseKey(QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonDblClick && m->button() == Qt::LeftButton) return kMouseLeftDouble;
    if (m->button() == Qt::LeftButton) return kMouseLeft;
    if (m->button() == Qt::RightButton) return kMouseRight;
    return 0;
}

bool Window::Impl::handleFilteredEvent(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::Close:
            if (o == top.data()) {
                static_cast<QCloseEvent*>(e)->ignore();
                if (!closed) queueEvent({Event::CloseWindow, 0});
                return true;
            }
            break;
        case QEvent::WindowActivate:
            if (o == top.data() && opened) queueEvent({Event::GainFocus, 0});
            break;
        case QEvent::ApplicationPaletteChange:
            if (o == top.data()) recolour();
            break;
        case QEvent::WindowDeactivate:
            if (o == top.data() && opened) queueEvent({Event::LoseFocus, 0});
            break;
        case QEvent::Resize:
            if (o == client && (decl->flags & kResizable)) followClientSize();
            if (o == top.data() && opened && quiet == 0 && top->isVisible() && (decl->flags & kResizable))
                queueEvent({Event::Resized, 0});
            break;
        case QEvent::FocusIn: {
            // Focus that comes back with the window (after a dialog or a menu) is not the user
            // entering the field.
            Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            int n = ownerOf(o);
            ControlState* c = find(n);
            // Only the widget taking the focus sees FocusIn: the field itself or its inner line edit.
            if (c && isField(*c) && quiet == 0) queueEvent({Event::Selected, n});
            break;
        }
        case QEvent::FocusOut: {
            int n = ownerOf(o);
            ControlState* c = find(n);
            if (c && c->decl.kind == Kind::TextBox && quiet == 0) commitField(*c);
            break;
        }
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            return handleKey(o, static_cast<QKeyEvent*>(e));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return handleDrop(o, static_cast<QDropEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return handleClick(o, e);
        default:
            break;
    }
    return false;
}

// A key on `o`: an alert key of the window or of its control becomes AlertKey; Enter presses the
// default button, Escape cancels a dialog, and a menu key wins over the field's own use of it.
bool Window::Impl::handleKey(QObject* o, QKeyEvent* k) {
    int n = ownerOf(o);
    int key = k->key() | static_cast<int>(k->modifiers() & ~Qt::KeypadModifier);
    bool alerted = isAlert(n, key);
    if (!alerted && k->type() == QEvent::ShortcutOverride && isMenuShortcut(key)) {
        // The window's menu keys win over a field's own bindings (Ctrl+D, Ctrl+U delete text).
        k->ignore();
        return true;
    }
    // A key a widget leaves alone travels up to its parents, which we watch too: act on it
    // where it first arrived only.
    if (!alerted && k->type() == QEvent::KeyPress && o == QApplication::focusWidget() &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        pressDefaultButtonLater(n);
        return false;
    }
    const bool here = o == QApplication::focusWidget() || (o == top.data() && !QApplication::focusWidget());
    if (!alerted && k->type() == QEvent::KeyPress && here && k->key() == Qt::Key_Escape &&
        k->modifiers() == Qt::NoModifier && !(decl->flags & kMainWindow)) {
        escapeLater();
        return true;
    }
    if (!alerted) return false;
    if (k->type() == QEvent::ShortcutOverride) {
        k->accept();  // keep the key from menu shortcuts: it is ours
        return true;
    }
    queueEvent({Event::AlertKey, alerts.count({n, key}) ? n : 0, key});
    return true;
}

// A mouse click on `o` that is an alert key of the window or of its control becomes AlertKey.
bool Window::Impl::handleClick(QObject* o, QEvent* e) {
    int key = mouseKey(e);
    if (key == 0) return false;
    if (qobject_cast<QScrollBar*>(o)) return false;  // moving the view is not a click on what it shows
    int n = ownerOf(o);
    if (!isAlert(n, key)) return false;
    queueEvent({Event::AlertKey, alerts.count({n, key}) ? n : 0, key});
    return true;
}

bool Window::Impl::isAlert(int control, int key) const {
    return alerts.count({0, key}) || (control != 0 && alerts.count({control, key}));
}

bool Window::Impl::isMenuShortcut(int key) const {
    QKeySequence pressed(key);
    for (const auto& [n, c] : controls)
        if (c.decl.kind == Kind::MenuItem && c.action && c.action->isEnabled() &&
            c.action->shortcuts().contains(pressed))
            return true;
    return false;
}

// Enter in a one-line field, a radio button or a check box presses the window's default button,
// after the field has taken its value (the field handles the key first).
void Window::Impl::pressDefaultButtonLater(int from) {
    const ControlState* f = find(from);
    if (!f) return;
    if (!(kindOps(f->decl.kind).traits & kEnterPressesDefault)) return;
    for (int n : order) {
        ControlState* c = find(n);
        if (!c || c->decl.kind != Kind::Button || !(c->decl.flags & kDefault)) continue;
        QPointer<QWidget> w = c->widget;
        QMetaObject::invokeMethod(
            client,
            [this, w, n] {
                if (w && w->isEnabled() && effectivelyVisible(*find(n)))
                    if (auto* b = qobject_cast<QAbstractButton*>(w.data())) b->click();
            },
            Qt::QueuedConnection);
        return;
    }
}

// Escape in a dialog presses its Cancel button when it has one that can be pressed, and else
// closes it as its close box does.
void Window::Impl::escapeLater() {
    QPointer<QAbstractButton> cancel;
    for (int n : order) {
        ControlState* c = find(n);
        if (!c || c->decl.kind != Kind::Button) continue;
        auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
        if (b && b->text().remove(QLatin1Char('&')) == QLatin1String("Cancel")) {
            if (!b->isEnabled() || !effectivelyVisible(*c)) return;  // cancelling is not possible now
            cancel = b;
            break;
        }
    }
    QPointer<QMainWindow> window = top;
    QMetaObject::invokeMethod(
        client,
        [cancel, window] {
            if (cancel)
                cancel->click();
            else if (window)
                window->close();
        },
        Qt::QueuedConnection);
}

bool EventFilter::eventFilter(QObject* o, QEvent* e) {
    if (m_impl.handleFilteredEvent(o, e)) return true;
    return QObject::eventFilter(o, e);
}

}  // namespace quillery::ui
