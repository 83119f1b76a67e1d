// One band made ready to print: its controls compiled once (fonts, variables, pictures), and each
// printing of it laid out as page items (texts, pictures, boxes and lines at places relative to the
// band), which the report then puts on a page, or splits across pages.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/reporting/barcode.h"
#include "platform/reporting/page_record.h"
#include "platform/reporting/report_fonts.h"
#include "platform/reporting/report_layout.h"
#include "platform/reporting/value_source.h"
#include "platform/text/picture.h"

namespace quillery::reporting {

struct PageItem {
    enum class Kind : uint8_t { Text, Image, Frame, Line, Barcode };
    Kind kind = Kind::Text;
    QRectF box;    // relative to the band; a line runs from its top left to its bottom right
    QString text;  // Text: drawn from box.left() at the baseline box.top() + ascent
    int font = 0;
    const QImage* image = nullptr;
    double squeeze = 1.0;  // Text: drawn narrower by this factor across, so that it fits its box
    bool number = false;   // Text: a number, which is drawn narrower where any other text is cut
    // When above 0: the bottom (relative to the band) of what must stand on the same page as this
    // item when its band is split (a caption keeps with the first line of the text it names).
    double keepBottom = 0;
    std::shared_ptr<const BarcodeDrawing> barcode = nullptr;  // Barcode: its bars and digits at box's corner
};

// Fits a text item into `room` across from its left edge: a number is drawn narrower, since a cut
// number reads as another number; any other text keeps the words that fit whole, and shows nothing
// when not even its first word fits, rather than a fragment.
void fitText(PageItem& item, const QFontMetricsF& metrics, double room);
// Keeps the text items inside `bounds` (relative to the band, as the items are): a text is moved
// in to the left edge and fitted to the right one, a line of text that would stand above or below
// the bounds is left out. Other items are left as they are (the painter clips them).
void fitInside(std::vector<PageItem>& items, const ReportFonts& fonts, const QRectF& bounds);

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
    // Lays out the band's `continued` controls (the top of a further page of a split band); no
    // items when the band has none.
    LaidBand layOutContinued(const ReportFonts& fonts, int page) const;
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
    Control compile(const ControlDecl& c, ReportFonts& fonts,
                    const std::function<QImage(std::string_view)>& images);
    LaidBand layOutControls(const std::vector<Control>& controls, const ReportFonts& fonts, int page,
                            int declaredHeight) const;

    const BandDecl* m_decl;
    const ValueSource* m_values;
    int m_width;
    bool m_hasSums = false;
    std::vector<Control> m_controls;
    std::vector<Control> m_continued;
};

// Records `items` with the band's corner at `origin` (page coordinates, thousandths of an inch).
void drawItems(PageRecorder& page, const ReportFonts& fonts, const std::vector<PageItem>& items,
               QPointF origin);
void drawItem(PageRecorder& page, const ReportFonts& fonts, const PageItem& item, QPointF origin);

}  // namespace quillery::reporting
