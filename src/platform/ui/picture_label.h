// The widget of a picture control: draws its picture (an image, or a page picture recorded with
// QPainter) at natural size when the control has no fixed size, stretched to a fixed size, or
// (centred) shrunk to fit and centred in the box. Page pictures are drawn as vectors at any scale;
// a drawing of the program's is called each time the control paints, to fill the control.
#pragma once

#include <QImage>
#include <QPicture>
#include <QWidget>
#include <functional>

namespace quillery::ui {

class PictureLabel : public QWidget {
  public:
    explicit PictureLabel(QWidget* parent);

    void setImage(QImage image);
    void setPage(QPicture page);
    // Paints with `draw` (the whole control as the target) and reports `natural` as its size.
    void setDrawing(std::function<void(QPainter&, const QRectF&)> draw, QSize natural);
    void clear();
    const QImage& image() const { return m_image; }
    void setCentred(bool centred);
    // The picture's own size in pixels (no picture: 0 x 0). A page's is its bounding rectangle.
    QSize naturalSize() const;
    QSize sizeHint() const override { return naturalSize(); }

    // The label of a picture control's widget: the widget itself, or the picture inside a
    // scrolled picture control. Null for any other widget.
    static PictureLabel* of(QWidget* controlWidget);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    QPicture m_page;
    bool m_hasPage = false;
    std::function<void(QPainter&, const QRectF&)> m_draw;
    QSize m_drawingSize;
    bool m_centred = false;
};

}  // namespace quillery::ui
