// Pictures the program draws itself, and the scrolled picture control that shows one at any size.
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/ui/picture_label.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/window_impl.h"

namespace quillery::ui {

// Replaces a control's picture with one the program paints, its size given in layout units.
// Controls that hold no picture label are left alone.
void Window::setDrawing(int control, Drawing draw, int w, int h) {
    ControlState* c = m_impl->find(control);
    PictureLabel* p = c ? PictureLabel::of(c->widget.data()) : nullptr;
    if (!p) return;
    // The state of an earlier loaded picture is dropped, so it no longer describes what the
    // control shows.
    c->image = QImage();
    c->page = false;
    c->pictureName.clear();
    p->setDrawing(std::move(draw), QSize(toPixelsX(w), toPixelsY(h)));
    // A plain picture may take its size from its content and is placed anew; a scrolled one keeps
    // its frame and scrolls instead.
    if (!qobject_cast<QScrollArea*>(c->widget.data())) m_impl->placeControl(*c);
}

void Window::setDisplaySize(int control, int w, int h) {
    ControlState* c = m_impl->find(control);
    auto* area = c ? qobject_cast<QScrollArea*>(c->widget.data()) : nullptr;
    if (!area || !area->widget()) return;
    // Only the picture inside the frame changes size, never below one pixel each way.
    area->widget()->resize(std::max(1, toPixelsX(w)), std::max(1, toPixelsY(h)));
}

void Window::setScrollBars(int control, bool horizontal, bool vertical) {
    ControlState* c = m_impl->find(control);
    auto* area = c ? qobject_cast<QScrollArea*>(c->widget.data()) : nullptr;
    if (!area) return;
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Gives the width in layout units that a picture can fill without scrolling sideways. A control
// that does not scroll answers with its own width.
int Window::viewWidth(int control) const {
    const ControlState* c = m_impl->find(control);
    auto* area = c ? qobject_cast<QScrollArea*>(c->widget.data()) : nullptr;
    if (!area) return c ? geometry(control).w : 0;
    int px = area->width() - 2 * area->frameWidth();
    // Room for the vertical bar is set aside whenever it may appear, shown or not, so the result
    // does not jump with it. At 200 pixels, a frame of 1 and a bar of 16, 182 remain.
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        px -= area->verticalScrollBar()->sizeHint().width();
    return toUnitsX(std::max(px, 1));
}

void Window::setPointer(int control, std::string_view picture) {
    ControlState* c = m_impl->find(control);
    if (!c || !c->widget) return;
    QWidget* target = c->widget;
    // The viewport takes the pointer, so the scroll bars keep their usual one.
    if (auto* area = qobject_cast<QScrollArea*>(target)) target = area->viewport();
    if (picture.empty()) {
        target->unsetCursor();
        return;
    }
    const QPixmap pointer = loadIcon(picture).pixmap(24, 24);
    // A picture that cannot be loaded leaves the present pointer in place. For a full 24 by 24
    // one, the hot spot below lies at 9, 9.
    if (pointer.isNull()) return;
    // A magnifying glass points with the middle of its lens.
    target->setCursor(QCursor(pointer, pointer.width() * 3 / 8, pointer.height() * 3 / 8));
}

}  // namespace quillery::ui
