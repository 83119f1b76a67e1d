// Push buttons, icon buttons and check boxes. A button sends Accepted after the field with the
// focus has taken its text; a check box is bound to a variable "0"/"1".
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>

#include "platform/ui/control_kind.h"
#include "platform/ui/literal_text.h"

namespace quillery::ui::kinds {

// Creates the buttons and check boxes and turns their clicks into queued events. The click
// handlers keep the window and the control's number, not its state, and do nothing unless
// w.fromUser() holds. Text the program sets goes through literalText() and is read back through
// shownText().
void createButton(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    auto* b = new QPushButton(text, parent);
    if (c.decl.flags & kDefault) b->setDefault(true);
    c.widget = b;
}

void createIconButton(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus out of a field, as for any button
    b->setText(text);
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    c.widget = b;
}

void connectButton(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    // Push buttons and icon buttons share this handler through their common base, QAbstractButton.
    QObject::connect(static_cast<QAbstractButton*>(c.widget.data()), &QAbstractButton::clicked, w.client,
                     [&w, n] {
                         if (!w.fromUser()) return;
                         // Must come before the event is queued, so that whoever handles Accepted
                         // finds the field's new text.
                         w.owner->commitFocused();
                         w.queueEvent({Event::Accepted, n});
                     });
}

void createCheck(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    c.widget = new QCheckBox(text, parent);
}

void connectCheck(Window::Impl& w, ControlState& c) {
    const int n = c.decl.number;
    // Uses clicked, not toggled: setChecked() in showCheck() does not emit clicked, so showing a
    // stored value is not taken for a user's choice.
    QObject::connect(static_cast<QCheckBox*>(c.widget.data()), &QCheckBox::clicked, w.client,
                     [&w, n](bool checked) {
                         if (!w.fromUser()) return;
                         ControlState* s = w.find(n);
                         // An unbound check box stores nothing but still sends Accepted.
                         if (s && s->binding) s->binding.set(checked ? "1" : "0");
                         w.queueEvent({Event::Accepted, n});
                     });
}

void showCheck(ControlState& c, const std::string& stored, const QString&) {
    // "0", an empty text and a text that is not a number uncheck the box; another number, such as
    // "2", checks it.
    static_cast<QCheckBox*>(c.widget.data())->setChecked(std::atoi(stored.c_str()) != 0);
}

void setButtonText(Window::Impl&, ControlState& c, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data())) b->setText(literalText(text));
}

QString buttonText(const Window::Impl&, const ControlState& c) {
    auto* b = qobject_cast<QAbstractButton*>(c.widget.data());
    return b ? shownText(b->text()) : QString();
}

}  // namespace quillery::ui::kinds
