// One page of a report as the few drawing steps it is made of (texts at their baselines, pictures,
// boxes, lines, barcodes), in a compact form of the program's own: what the report engine laid out
// is written once, and the preview, the printer and the PDF writer draw the page again from it.
// Fonts and pictures are not in the page: they are kept once for all pages (PageResources) and a
// page names them by number. docs/page-records.md describes the bytes.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace quillery::reporting {

// The fonts (with the colour their text is drawn in) and pictures of a report's pages, numbered
// from 0 in the order they were first used. Added to while pages are recorded, read while they
// are drawn; not shared between threads while it is added to.
class PageResources {
  public:
    // The number of this font and colour; added when new.
    int font(const QFont& font, QRgb colour);
    // The number of this picture (the same picture is kept once); added when new.
    int image(const QImage& image);

    int fontCount() const { return int(m_fonts.size()); }
    int imageCount() const { return int(m_images.size()); }
    const QFont& fontAt(int i) const { return m_fonts[size_t(i)].font; }
    QRgb colourAt(int i) const { return m_fonts[size_t(i)].colour; }
    const QImage& imageAt(int i) const { return m_images[size_t(i)]; }

  private:
    struct Font {
        QFont font;
        QRgb colour;
    };
    std::vector<Font> m_fonts;
    std::vector<QImage> m_images;
};

// A barcode as the page draws it: filled bars and the digits below them, relative to its corner.
struct BarcodeLabel {
    int font;  // a number of the page's resources
    QPointF baseline;
    QString text;
};

// Records one page's drawing steps in page coordinates (thousandths of an inch from the top left
// of the paper). Texts are drawn from `baseline` in the font set last.
class PageRecorder {
  public:
    explicit PageRecorder(PageResources& resources) : m_resources(resources) {}

    void setFont(const QFont& font, QRgb colour);
    // A text drawn narrower across by `squeeze` (0 < squeeze <= 1; 1 is its natural width).
    void text(QPointF baseline, QStringView text, double squeeze = 1.0);
    void image(const QRectF& box, const QImage& image);
    // A frame's outline and a line, both drawn about a point wide in black.
    void frame(const QRectF& box);
    void line(QPointF from, QPointF to);
    void barcode(QPointF corner, const std::vector<QRectF>& bars, const std::vector<BarcodeLabel>& labels);
    // What is drawn until the matching unclip() stays inside `box` (and inside any clip around it).
    void clip(const QRectF& box);
    void unclip();

    PageResources& resources() { return m_resources; }
    // The steps so far, as the bytes of a page (not compressed); the recorder starts again empty.
    std::string take();
    bool empty() const { return m_bytes.empty(); }

  private:
    void varint(uint64_t v);
    void coordinate(double v, int64_t& previous);
    void point(QPointF p, int64_t& x, int64_t& y);
    void box(const QRectF& r);
    void string(QStringView s);

    PageResources& m_resources;
    std::string m_bytes;
    int64_t m_x = 0, m_y = 0;  // the last exact coordinates across and down, in steps of 1/1024
    int m_font = -1;
};

// The most a page's steps may take before compression; a page file that claims more is refused.
inline constexpr size_t kMaxPageBytes = 4u << 20;

// One drawing step of a page read back.
struct PageStep {
    enum class Kind : uint8_t { Font, Text, Image, Frame, Line, Barcode, Clip, Unclip };
    Kind kind = Kind::Font;
    int number = 0;  // Font: font number; Image: picture number
    QRectF box;      // Text: the baseline at topLeft(); Line: from topLeft() to bottomRight()
    double squeeze = 1.0;
    QString text;
    std::vector<QRectF> bars;  // Barcode: relative to box.topLeft(), as are its labels
    std::vector<BarcodeLabel> labels;
};

// Reads the (uncompressed) bytes of a page step by step, checking each against `resources`: every
// step whole, every number of a font or picture one of theirs, every clip undone by the end, every
// coordinate finite and on the paper's scale. Nothing it keeps is larger than the bytes given.
class PageReader {
  public:
    PageReader(std::string_view bytes, const PageResources& resources)
        : m_at(bytes.data()), m_end(bytes.data() + bytes.size()), m_resources(resources) {}
    // The next step into `step`; false at the end of the page, or at bytes that are no step of a
    // page of these resources (problem() then says why).
    bool next(PageStep& step);
    const std::string& problem() const { return m_problem; }

  private:
    bool fail(const char* why);
    bool varint(uint64_t& v);
    bool number(int& n, int below, const char* what);
    bool coordinate(double& v, int64_t& previous);
    bool point(QPointF& p, int64_t& x, int64_t& y);
    bool box(QRectF& r);
    bool string(QString& s);

    const char* m_at;
    const char* m_end;
    const PageResources& m_resources;
    std::string m_problem;
    int64_t m_x = 0, m_y = 0;
    int m_clips = 0;
    bool m_fontSet = false;
};

// Why the bytes are no page of these resources; empty when they are one.
std::string checkPage(std::string_view bytes, const PageResources& resources);
// Draws a page checked by checkPage() with `painter` in page coordinates.
void drawPageSteps(std::string_view bytes, const PageResources& resources, QPainter& painter);

// A page's bytes compressed to be stored, and back. unpackPage refuses (false, with `problem` set)
// bytes that are not a whole packed page, and a page that would unpack to more than kMaxPageBytes.
std::string packPage(std::string_view bytes);
bool unpackPage(std::string_view packed, std::string& bytes, std::string& problem);

}  // namespace quillery::reporting
