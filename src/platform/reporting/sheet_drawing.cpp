// Sheets of paper for the preview.
#include "platform/reporting/sheet_drawing.h"

#include <QPainter>
#include <QPen>

#include "platform/reporting/page_set.h"

namespace quillery::reporting {

// Paper goes down first, then the page, then the edge, so the edge stays visible over whatever the
// page drew.
void drawSheet(const PageSet& pages, int i, QPainter& painter, const QRectF& target) {
    painter.save();
    painter.fillRect(target, Qt::white);
    const bool drawn = pages.drawPage(i, painter, target);
    // A one-unit pen straddles its path, so insetting by half its width keeps the stroke inside
    // `target`.
    const QRectF edge = target.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::black, 1));
    // Without this, drawRect would fill the page with any brush still set.
    painter.setBrush(Qt::NoBrush);
    if (!drawn) {
        painter.drawLine(edge.topLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomLeft());
    }
    painter.drawRect(edge);
    painter.restore();
}

}  // namespace quillery::reporting
