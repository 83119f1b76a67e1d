// Fixed texts and displays: labels showing a prompt, or a bound variable through its picture.
#include <QLabel>

#include "platform/ui/control_kind.h"

namespace quillery::ui::kinds {

void createLabel(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);  // texts from a collection are never markup
    l->setText(text);
    if (c.decl.flags & kCentred)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else if (c.decl.flags & kRight)
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    else
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.widget = l;
}

void showLabel(ControlState& c, const std::string&, const QString& shown) {
    static_cast<QLabel*>(c.widget.data())->setText(shown);
}

void setLabelText(Window::Impl& w, ControlState& c, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(c.widget.data())) {
        l->setText(text);
        w.fitText(c);
    }
}

QString labelText(const Window::Impl&, const ControlState& c) {
    auto* l = qobject_cast<QLabel*>(c.widget.data());
    return l ? l->text() : QString();
}

}  // namespace quillery::ui::kinds
