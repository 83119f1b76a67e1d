// Option groups and their radio buttons. The group is bound to a variable holding the value of its
// checked radio (1..n, or as declared); choosing a radio sends Accepted for the group.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <cstdlib>
#include <string>

#include "platform/ui/control_kind.h"

namespace quillery::ui::kinds {

// Builds an option group as a frame plus a QButtonGroup, which keeps one radio checked and uses
// each radio's value as its button id. Radios find the group through their parent number, so it
// must be created before them. showOption() goes from stored value to button, and connectRadio()
// from a click back to the group's variable.
void createOption(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text) {
    QWidget* box;
    if (!text.isEmpty()) {
        box = new QGroupBox(text, parent);
    } else {
        box = new QWidget(parent);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    c.widget = box;
    c.group = new QButtonGroup(w.client);
    c.group->setExclusive(true);
}

void showOption(ControlState& c, const std::string& stored, const QString&) {
    QAbstractButton* b = c.group->button(std::atoi(stored.c_str()));
    if (b) {
        b->setChecked(true);
    } else {
        // An exclusive group does not let its checked radio be unchecked, so exclusivity is lifted
        // while all are cleared for a value no radio has.
        c.group->setExclusive(false);
        for (QAbstractButton* r : c.group->buttons()) r->setChecked(false);
        c.group->setExclusive(true);
    }
}

void createRadio(Window::Impl& w, ControlState& c, QWidget* parent, const QString& text) {
    const ControlDecl& d = c.decl;
    ControlState* g = w.find(d.parent);
    QAbstractButton* b;
    if ((!d.text || !*d.text) && d.icon && *d.icon) {  // an icon and no text: a button showing the icon
        auto* tb = new QToolButton(parent);
        tb->setAutoRaise(true);
        tb->setFocusPolicy(Qt::StrongFocus);
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b = tb;
    } else {
        b = new QRadioButton(text, parent);
    }
    // Needed for the QToolButton, which is not checkable by default.
    b->setCheckable(true);
    // Counts the group's other radios already in w.order: after two of them this one gets 3. A
    // declared value other than 0 wins over the position.
    int position = 1;
    for (int n : w.order)
        if (n != d.number && w.find(n)->decl.kind == Kind::Radio && w.find(n)->decl.parent == d.parent)
            ++position;
    c.radioValue = d.value != 0 ? d.value : position;
    if (g && g->group) g->group->addButton(b, c.radioValue);
    c.widget = b;
}

void connectRadio(Window::Impl& w, ControlState& c) {
    const int group = c.decl.parent;
    const int value = c.radioValue;
    // A click on the radio already checked also arrives here, storing the same value and sending
    // Accepted again.
    QObject::connect(static_cast<QAbstractButton*>(c.widget.data()), &QAbstractButton::clicked, w.client,
                     [&w, group, value] {
                         if (!w.fromUser()) return;
                         ControlState* g = w.find(group);
                         if (!g) return;
                         if (g->binding) g->binding.set(std::to_string(value));
                         w.queueEvent({Event::Accepted, group});
                     });
}

}  // namespace quillery::ui::kinds
