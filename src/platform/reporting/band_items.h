// One band made ready to print: its controls compiled once (fonts, variables, pictures), and each
// printing of it laid out as page items (texts, pictures, boxes and lines at places relative to the
// band), which the report then puts on a page, or splits across pages.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "platform/reporting/report_fonts.h"
#include "platform/reporting/report_layout.h"
#include "platform/reporting/value_source.h"
#include "platform/text/picture.h"

namespace quillery::reporting {

struct PageItem {
    enum class Kind : uint8_t { Text, Image, Frame, Line };
    Kind kind = Kind::Text;
    QRectF box;    // relative to the band; a line runs from its top left to its bottom right
    QString text;  // Text: drawn from box.left() at the baseline box.top() + ascent
    int font = 0;
    const QImage* image = nullptr;
    double squeeze = 1.0;  // Text: drawn narrower by this factor across, so that it fits its box
};

struct LaidBand {
    std::vector<PageItem> items;  // in the order of the controls; text box lines in reading order
    int width = 0;                // the band's width and height, grown by its text boxes
    int height = 0;
};

class CompiledBand {
  public:
    CompiledBand(const BandDecl& decl, ReportFonts& fonts, const ValueSource& values,
                 const std::function<QImage(std::string_view)>& images, int areaWidth);

    int number() const { return m_decl->number; }
    const BandDecl& decl() const { return *m_decl; }
    bool hasSums() const { return m_hasSums; }

    // Lays out one printing of the band with the source's current values and `page` for page
    // numbers.
    LaidBand layOut(const ReportFonts& fonts, int page) const;
    // Adds each sum's variable (called when another band is printed).
    void tally();

  private:
    struct Control {
        const ControlDecl* decl = nullptr;
        int font = 0;
        int handle = -1;
        std::optional<text::Picture> picture;
        QImage image;
        int64_t cents = 0;  // a sum's running total in hundredths
    };
    std::string valueText(const Control& c, int page) const;

    const BandDecl* m_decl;
    const ValueSource* m_values;
    int m_width;
    bool m_hasSums = false;
    std::vector<Control> m_controls;
};

// Draws `items` with the band's corner at `origin` (page coordinates, thousandths of an inch).
void drawItems(QPainter& painter, const ReportFonts& fonts, const std::vector<PageItem>& items,
               QPointF origin, int& currentFont);
void drawItem(QPainter& painter, const ReportFonts& fonts, const PageItem& item, QPointF origin,
              int& currentFont);

}  // namespace quillery::reporting
