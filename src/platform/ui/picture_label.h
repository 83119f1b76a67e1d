// The widget of a picture control: draws its picture at natural size when the control has no fixed
// size, stretched to a fixed size, or (centred) shrunk to fit and centred in the box.
#pragma once

#include <QImage>
#include <QWidget>

namespace quillery::ui {

class PictureLabel : public QWidget {
public:
    explicit PictureLabel(QWidget* parent) : QWidget(parent) {}

    void setImage(QImage image);
    const QImage& image() const { return m_image; }
    void setCentred(bool centred);
    // The picture's own size in pixels (empty picture: 0 x 0).
    QSize naturalSize() const { return m_image.isNull() ? QSize(0, 0) : m_image.size(); }
    QSize sizeHint() const override { return naturalSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_centred = false;
};

}  // namespace quillery::ui
