// Picture controls, group boxes and panels. Boxes and panels are frames only: they take no clicks,
// and the controls on them are declared after them.
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>

#include "platform/ui/control_kind.h"
#include "platform/ui/literal_text.h"
#include "platform/ui/picture_label.h"

namespace quillery::ui::kinds {

void createImage(Window::Impl&, ControlState& c, QWidget* parent, const QString&) {
    if (c.decl.flags & kScrolled) {
        auto* area = new QScrollArea(parent);
        area->setWidgetResizable(false);
        area->setBackgroundRole(QPalette::Base);  // white around a page
        area->setWidget(new PictureLabel(area));
        c.widget = area;
        return;
    }
    auto* p = new PictureLabel(parent);
    p->setCentred((c.decl.flags & kCentred) != 0);
    c.widget = p;
}

void createBox(Window::Impl&, ControlState& c, QWidget* parent, const QString& text) {
    c.widget = new QGroupBox(text, parent);
    c.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void createPanel(Window::Impl&, ControlState& c, QWidget* parent, const QString&) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.widget = f;
}

void setBoxTitle(Window::Impl&, ControlState& c, const QString& text) {
    if (auto* g = qobject_cast<QGroupBox*>(c.widget.data())) g->setTitle(literalText(text));
}

QString boxTitle(const Window::Impl&, const ControlState& c) {
    auto* g = qobject_cast<QGroupBox*>(c.widget.data());
    return g ? shownText(g->title()) : QString();
}

}  // namespace quillery::ui::kinds
