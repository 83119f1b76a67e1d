// Fixed texts and displays: labels showing a prompt, or a bound variable through its picture.
#include <QLabel>

#include "platform/ui/control_kind.h"
#include "platform/ui/literal_text.h"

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

// A label tied to a field reads "&" as the mark of a shortcut letter; a text given at run time
// (a caption the user renamed, a shown value) is shown as it is.
void showLabel(ControlState& c, const std::string&, const QString& shown) {
    auto* l = static_cast<QLabel*>(c.widget.data());
    l->setText(l->buddy() ? literalText(shown) : shown);
}

void setLabelText(Window::Impl& w, ControlState& c, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(c.widget.data())) {
        l->setText(l->buddy() ? literalText(text) : text);
        w.fitText(c);
    }
}

QString labelText(const Window::Impl&, const ControlState& c) {
    auto* l = qobject_cast<QLabel*>(c.widget.data());
    if (!l) return {};
    return l->buddy() ? shownText(l->text()) : l->text();
}

}  // namespace quillery::ui::kinds
