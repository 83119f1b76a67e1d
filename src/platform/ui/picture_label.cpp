// Drawing a picture control.
#include "platform/ui/picture_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QScrollArea>

namespace quillery::ui {

namespace {

// A screen reader takes a picture control for what it is, a picture, not an empty pane.
QAccessibleInterface* pictureInterface(const QString&, QObject* object) {
    // PictureLabel has no Q_OBJECT, so qobject_cast cannot pick it out; null leaves other objects
    // to Qt's other factories.
    auto* picture = dynamic_cast<PictureLabel*>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

}  // namespace

PictureLabel::PictureLabel(QWidget* parent) : QWidget(parent) {
    // The static's initializer runs once, with the first label, so the factory is not installed
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    (void)installed;
}

PictureLabel* PictureLabel::of(QWidget* controlWidget) {
    if (auto* area = qobject_cast<QScrollArea*>(controlWidget))
        return dynamic_cast<PictureLabel*>(area->widget());
    return dynamic_cast<PictureLabel*>(controlWidget);
}

// Each setter drops the other two kinds of picture, so at most one is held; naturalSize and
// paintEvent test for them in turn and rely on that.
void PictureLabel::setImage(QImage image) {
    m_image = std::move(image);
    m_page = QPicture();
    m_hasPage = false;
    m_draw = nullptr;
    updateGeometry();
    update();
}

void PictureLabel::setPage(QPicture page) {
    m_image = QImage();
    m_page = std::move(page);
    // A null page counts as no picture, so the control then paints nothing and its size is 0 x 0.
    m_hasPage = !m_page.isNull();
    m_draw = nullptr;
    updateGeometry();
    update();
}

void PictureLabel::setDrawing(std::function<void(QPainter&, const QRectF&)> draw, QSize natural) {
    m_image = QImage();
    m_page = QPicture();
    m_hasPage = false;
    m_draw = std::move(draw);
    // An empty function leaves no picture; otherwise the size is at least 1 x 1.
    m_drawingSize = m_draw ? natural.expandedTo(QSize(1, 1)) : QSize();
    updateGeometry();
    update();
}

void PictureLabel::clear() { setImage(QImage()); }

void PictureLabel::setCentred(bool centred) {
    m_centred = centred;
    update();
}

QSize PictureLabel::naturalSize() const {
    if (m_draw) return m_drawingSize;
    if (m_hasPage) return m_page.boundingRect().size().expandedTo(QSize(1, 1));
    return m_image.isNull() ? QSize(0, 0) : m_image.size();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    if (m_draw) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_draw(p, QRectF(rect()));
        return;
    }
    if (!m_hasPage && m_image.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    QRect box = rect();
    QSize s = naturalSize();
    QRect target = box;
    if (m_centred) {
        // Centring only ever shrinks: a 400 x 200 picture in a 100 x 100 box becomes 100 x 50,
        // while a smaller one keeps its size.
        if (s.width() > box.width() || s.height() > box.height())
            s = s.scaled(box.size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), s);
        target.moveCenter(box.center());
    }
    if (!m_hasPage) {
        p.drawImage(target, m_image);
        return;
    }
    QRect bounds = m_page.boundingRect();
    // Painter transforms reach the page's points last one first: its top-left corner goes to the
    // origin, is scaled, then moved to the target. A page 200 wide in a target of 100 is scaled by
    // 0.5; the max keeps an empty rectangle from dividing by zero.
    p.translate(target.topLeft());
    p.scale(static_cast<double>(target.width()) / std::max(1, bounds.width()),
            static_cast<double>(target.height()) / std::max(1, bounds.height()));
    p.translate(-bounds.topLeft());
    p.drawPicture(0, 0, m_page);
}

}  // namespace quillery::ui
