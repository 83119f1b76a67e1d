// Drawing a picture control.
#include "platform/ui/picture_label.h"

#include <QPainter>

namespace quillery::ui {

void PictureLabel::setImage(QImage image) {
    m_image = std::move(image);
    updateGeometry();
    update();
}

void PictureLabel::setCentred(bool centred) {
    m_centred = centred;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect box = rect();
    if (!m_centred) {
        p.drawImage(box, m_image);
        return;
    }
    QSize s = m_image.size();
    if (s.width() > box.width() || s.height() > box.height()) s = s.scaled(box.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), s);
    target.moveCenter(box.center());
    p.drawImage(target, m_image);
}

}  // namespace quillery::ui
