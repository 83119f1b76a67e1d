// From widget signals and Qt events to the window's queue: what the user does becomes Accepted,
// NewSelection, Selected, AlertKey, ... for the control's number. Changes the program makes run
// under Quiet and produce nothing.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>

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

bool Window::Impl::isField(const ControlState& c) const {
    return c.decl.kind == Kind::Entry || c.decl.kind == Kind::TextBox || c.decl.kind == Kind::Combo ||
           c.decl.kind == Kind::Spin;
}

// Takes a field's text into its variable through its picture. A refused text beeps, queues Rejected
// and puts the focus back in the field; the variable keeps its value.
bool Window::Impl::commitField(ControlState& c) {
    QString shown;
    if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) {
        if (!e->isModified()) return true;
        e->setModified(false);
        shown = e->text();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(c.widget.data())) {
        if (!t->document()->isModified()) return true;
        t->document()->setModified(false);
        shown = t->toPlainText();
    } else if (auto* cb = qobject_cast<QComboBox*>(c.widget.data())) {
        QLineEdit* le = cb->lineEdit();
        if (!le || !le->isModified()) return true;
        le->setModified(false);
        shown = le->text();
    } else if (c.decl.kind == Kind::Spin) {
        if (!c.dirty) return true;
        c.dirty = false;
        queueEvent({Event::Accepted, c.decl.number});
        return true;
    } else {
        return true;
    }
    std::optional<std::string> stored =
        c.picture->parseEdited(shown.toStdString(), c.binding ? c.binding.get() : std::string());
    if (!stored) {
        userDialogs().beep();
        c.refused = true;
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
    c.refused = false;
    if (c.binding) {
        c.binding.set(*stored);
        showValue(c);
    }
    queueEvent({Event::Accepted, c.decl.number});
    return true;
}

void Window::Impl::connectControl(ControlState& c) {
    const int n = c.decl.number;
    auto user = [this] { return quiet == 0; };
    switch (c.decl.kind) {
        case Kind::MenuItem:
            QObject::connect(c.action, &QAction::triggered, client, [this, n, user](bool checked) {
                if (!user()) return;
                ControlState* s = find(n);
                if (s && s->binding && s->action && s->action->isCheckable())
                    s->binding.set(checked ? "1" : "0");
                owner->commitFocused();
                queueEvent({Event::Accepted, n});
            });
            break;
        case Kind::Button:
        case Kind::IconButton:
            QObject::connect(static_cast<QAbstractButton*>(c.widget.data()), &QAbstractButton::clicked,
                             client, [this, n, user] {
                                 if (!user()) return;
                                 owner->commitFocused();
                                 queueEvent({Event::Accepted, n});
                             });
            break;
        case Kind::Check:
            QObject::connect(static_cast<QCheckBox*>(c.widget.data()), &QCheckBox::clicked, client,
                             [this, n, user](bool checked) {
                                 if (!user()) return;
                                 ControlState* s = find(n);
                                 if (s && s->binding) s->binding.set(checked ? "1" : "0");
                                 queueEvent({Event::Accepted, n});
                             });
            break;
        case Kind::Radio: {
            const int group = c.decl.parent;
            const int value = c.radioValue;
            QObject::connect(static_cast<QAbstractButton*>(c.widget.data()), &QAbstractButton::clicked,
                             client, [this, group, value, user] {
                                 if (!user()) return;
                                 ControlState* g = find(group);
                                 if (!g) return;
                                 if (g->binding) g->binding.set(std::to_string(value));
                                 queueEvent({Event::Accepted, group});
                             });
            break;
        }
        case Kind::Entry:
            QObject::connect(static_cast<QLineEdit*>(c.widget.data()), &QLineEdit::editingFinished, client,
                             [this, n, user] {
                                 if (!user()) return;
                                 if (ControlState* s = find(n)) commitField(*s);
                             });
            break;
        case Kind::Combo: {
            auto* cb = static_cast<QComboBox*>(c.widget.data());
            if (cb->lineEdit())
                QObject::connect(cb->lineEdit(), &QLineEdit::editingFinished, client, [this, n, user] {
                    if (!user()) return;
                    if (ControlState* s = find(n)) commitField(*s);
                });
            QObject::connect(cb, &QComboBox::activated, client, [this, n, user](int) {
                if (!user()) return;
                ControlState* s = find(n);
                if (!s) return;
                auto* box = static_cast<QComboBox*>(s->widget.data());
                queueEvent({Event::NewSelection, n});
                if (box->lineEdit()) {
                    box->lineEdit()->setModified(true);
                    commitField(*s);
                } else {  // a drop list: the chosen entry is the value
                    if (s->binding) s->binding.set(box->currentText().toStdString());
                    queueEvent({Event::Accepted, n});
                }
            });
            break;
        }
        case Kind::List: {
            auto* v = static_cast<QListView*>(c.widget.data());
            QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, client,
                             [this, n, user](const QModelIndex& now, const QModelIndex&) {
                                 if (!user() || !now.isValid()) return;
                                 queueEvent({Event::NewSelection, n});
                             });
            QObject::connect(v, &QListView::doubleClicked, client, [this, n, user] {
                if (user()) queueEvent({Event::Accepted, n});
            });
            break;
        }
        case Kind::Sheet:
            QObject::connect(c.tabBar, &QTabBar::currentChanged, client, [this, n, user](int) {
                updateVisibility();
                if (user()) queueEvent({Event::NewSelection, n});
            });
            break;
        case Kind::Spin: {
            auto* s = static_cast<QSpinBox*>(c.widget.data());
            QObject::connect(s, &QSpinBox::valueChanged, client, [this, n, user](int v) {
                if (!user()) return;
                ControlState* st = find(n);
                if (!st) return;
                st->dirty = true;
                if (st->binding) st->binding.set(std::to_string(v));
                queueEvent({Event::NewSelection, n});
            });
            QObject::connect(s, &QSpinBox::editingFinished, client, [this, n, user] {
                if (!user()) return;
                if (ControlState* st = find(n)) commitField(*st);
            });
            break;
        }
        default:
            break;
    }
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
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(e);
            int n = ownerOf(o);
            int key = k->key() | static_cast<int>(k->modifiers() & ~Qt::KeypadModifier);
            bool alerted = alerts.count({0, key}) || (n != 0 && alerts.count({n, key}));
            if (!alerted && e->type() == QEvent::ShortcutOverride && isMenuShortcut(key)) {
                // The window's menu keys win over a field's own bindings (Ctrl+D, Ctrl+U delete text).
                e->ignore();
                return true;
            }
            // A key a widget leaves alone travels up to its parents, which we watch too: act on it
            // where it first arrived only.
            if (!alerted && e->type() == QEvent::KeyPress && o == QApplication::focusWidget() &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                pressDefaultButtonLater(n);
                break;
            }
            const bool here =
                o == QApplication::focusWidget() || (o == top.data() && !QApplication::focusWidget());
            if (!alerted && e->type() == QEvent::KeyPress && here && k->key() == Qt::Key_Escape &&
                k->modifiers() == Qt::NoModifier && !(decl->flags & kMainWindow)) {
                escapeLater();
                return true;
            }
            if (!alerted) break;
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept();  // keep the key from menu shortcuts: it is ours
                return true;
            }
            queueEvent({Event::AlertKey, alerts.count({n, key}) ? n : 0, key});
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            int key = mouseKey(e);
            if (key == 0) break;
            if (qobject_cast<QScrollBar*>(o)) break;  // moving the view is not a click on what it shows
            int n = ownerOf(o);
            if (alerts.count({0, key}) || (n != 0 && alerts.count({n, key}))) {
                queueEvent({Event::AlertKey, alerts.count({n, key}) ? n : 0, key});
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

bool Window::Impl::isMenuShortcut(int key) const {
    QKeySequence pressed(key);
    for (const auto& [n, c] : controls)
        if (c.decl.kind == Kind::MenuItem && c.action && c.action->isEnabled() &&
            c.action->shortcut() == pressed)
            return true;
    return false;
}

// Enter in a one-line field, a radio button or a check box presses the window's default button,
// after the field has taken its value (the field handles the key first).
void Window::Impl::pressDefaultButtonLater(int from) {
    const ControlState* f = find(from);
    if (!f) return;
    const Kind kind = f->decl.kind;
    if (kind != Kind::Entry && kind != Kind::Combo && kind != Kind::Spin && kind != Kind::Radio &&
        kind != Kind::Check)
        return;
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
