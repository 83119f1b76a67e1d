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

}  // namespace quillery::ui::kinds
