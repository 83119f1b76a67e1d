// The bytes of a recorded page: written by PageRecorder, read back by PageReader, packed by zstd.
#include "platform/reporting/page_record.h"

#include <zstd.h>

#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstring>
#include <memory>

namespace quillery::reporting {

namespace {

// Turns drawing steps into a compact byte stream and plays them back. PageRecorder appends an op
// byte and its operands; PageReader decodes them in the same order, with bounds checks, into a
// PageStep that checkPage merely validates and drawPageSteps paints. Both sides carry the last x
// and y, since places are stored as differences, so a page has to be read from its start and the
// two must change together. Fonts and pictures are indexes into PageResources, which the reader
// needs as well. packPage and unpackPage wrap the finished bytes in a zstd frame with a checksum.
enum Op : uint8_t {
    kFont = 1,
    kText = 2,
    kSqueezedText = 3,
    kImage = 4,
    kFrame = 5,
    kLine = 6,
    kBarcode = 7,
    kClip = 8,
    kUnclip = 9,
};

// Coordinates are kept exactly: most are whole multiples of 1/1024 of a thousandth of an inch (font
// metrics are multiples of 1/64), stored as the difference from the last one; any other as its
// eight bytes.
constexpr double kQuanta = 1024.0;
constexpr int64_t kMaxQuanta = int64_t{1} << 40;  // a million inches: far beyond any paper
constexpr double kMaxCoordinate = double(kMaxQuanta) / kQuanta;
// Nested clips a page may hold (a label inside the page is one).
constexpr int kMaxClips = 16;
// Lines drawn about a point wide (0.72 pt), boxes likewise.
constexpr double kPenMils = 10.0;

// Moves the sign into the lowest bit, so that small differences in either direction stay short as
// varints: 0, -1, 1, -2 become 0, 1, 2, 3.
uint64_t zigzag(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }
int64_t unzigzag(uint64_t v) { return int64_t(v >> 1) ^ -int64_t(v & 1); }

}  // namespace

// The index returned is written into page bytes, so entries are appended and must keep their
// places. The same font in another colour is another entry.
int PageResources::font(const QFont& font, QRgb colour) {
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].colour == colour && m_fonts[i].font == font) return int(i);
    m_fonts.push_back({font, colour});
    return int(m_fonts.size() - 1);
}

// Compares QImage's cache key, not its pixels: copies that share their data match, while two
// separately loaded pictures with equal pixels take two entries.
int PageResources::image(const QImage& image) {
    for (size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i].cacheKey() == image.cacheKey()) return int(i);
    m_images.push_back(image);
    return int(m_images.size() - 1);
}

// Seven bits to a byte, lowest first, with the high bit set on every byte but the last: 300
// becomes AC 02.
void PageRecorder::varint(uint64_t v) {
    while (v >= 0x80) {
        m_bytes.push_back(char(v | 0x80));
        v >>= 7;
    }
    m_bytes.push_back(char(v));
}

// The lowest bit of the leading varint tells the two forms apart: even for a difference, 1 for raw
// bytes. 2.5 after 2.0 is 2560 - 2048 = 512 quanta, zigzagged to 1024 and shifted to 2048, which
// takes two bytes.
void PageRecorder::coordinate(double v, int64_t& previous) {
    const double q = v * kQuanta;
    // NaN and infinity fail this test too and go out raw, where the reader refuses them. The limit
    // also leaves room for the two shifts below without overflow.
    if (q == std::floor(q) && std::fabs(q) < double(kMaxQuanta)) {
        const int64_t n = int64_t(q);
        varint(zigzag(n - previous) << 1);
        previous = n;
        return;
    }
    // The raw form leaves `previous` alone, and the reader does the same; otherwise the next
    // difference would be taken from another place.
    varint(1);
    char raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);
    m_bytes.append(raw, sizeof raw);
}

void PageRecorder::point(QPointF p, int64_t& x, int64_t& y) {
    coordinate(p.x(), x);
    coordinate(p.y(), y);
}

void PageRecorder::box(const QRectF& r) {
    point(r.topLeft(), m_x, m_y);
    // Sizes are counted from zero rather than from the running place, which therefore stays at the
    // box's top left corner for the next step.
    int64_t w = 0, h = 0;
    coordinate(r.width(), w);
    coordinate(r.height(), h);
}

void PageRecorder::string(QStringView s) {
    const QByteArray utf8 = s.toUtf8();
    // The length counts UTF-8 bytes, not characters, as the reader skips ahead by it.
    varint(uint64_t(utf8.size()));
    m_bytes.append(utf8.constData(), size_t(utf8.size()));
}

void PageRecorder::setFont(const QFont& font, QRgb colour) {
    const int n = m_resources.font(font, colour);
    // m_font is -1 after take(), unclip() and barcode(), which matches no index, so the next call
    // writes its font again.
    if (n == m_font) return;
    m_font = n;
    m_bytes.push_back(char(kFont));
    varint(uint64_t(n));
}

void PageRecorder::text(QPointF baseline, QStringView text, double squeeze) {
    if (squeeze == 1.0) {
        m_bytes.push_back(char(kText));
    } else {
        m_bytes.push_back(char(kSqueezedText));
        // The factor has its own zero to count from, so it does not disturb the running place: 0.5
        // is stored as 512 quanta.
        int64_t none = 0;
        coordinate(squeeze, none);
    }
    point(baseline, m_x, m_y);
    string(text);
}

void PageRecorder::image(const QRectF& r, const QImage& image) {
    m_bytes.push_back(char(kImage));
    varint(uint64_t(m_resources.image(image)));
    box(r);
}

void PageRecorder::frame(const QRectF& r) {
    m_bytes.push_back(char(kFrame));
    box(r);
}

void PageRecorder::line(QPointF from, QPointF to) {
    m_bytes.push_back(char(kLine));
    point(from, m_x, m_y);
    // Counted from the line's start, so a level line spends one byte on its second y.
    point(to, m_x, m_y);
}

void PageRecorder::barcode(QPointF corner, const std::vector<QRectF>& bars,
                           const std::vector<BarcodeLabel>& labels) {
    m_bytes.push_back(char(kBarcode));
    point(corner, m_x, m_y);
    varint(bars.size());
    // Bars are relative to the corner and have a running place of their own, which the labels
    // carry on from the last bar. The reader repeats this exactly.
    int64_t x = 0, y = 0;
    for (const QRectF& bar : bars) {
        point(bar.topLeft(), x, y);
        int64_t w = 0, h = 0;
        coordinate(bar.width(), w);
        coordinate(bar.height(), h);
    }
    varint(labels.size());
    for (const BarcodeLabel& l : labels) {
        // Already an index, written unchecked: it must come from font() of the same resources, or
        // the reader refuses the page.
        varint(uint64_t(l.font));
        point(l.baseline, x, y);
        string(l.text);
    }
    m_font = -1;  // the labels' fonts are set in the barcode's own steps
}

void PageRecorder::clip(const QRectF& r) {
    m_bytes.push_back(char(kClip));
    box(r);
}

void PageRecorder::unclip() {
    m_bytes.push_back(char(kUnclip));
    m_font = -1;  // the font set inside the clip ends with it
}

// Hands over the finished page and starts the next from zero. Without the reset, the next page's
// first place would be a difference from this page's last one and could not be read alone.
std::string PageRecorder::take() {
    m_x = m_y = 0;
    m_font = -1;
    return std::exchange(m_bytes, {});
}

// Jumping to the end makes each later next() return false, so the first reason found is the one
// kept. The result is false so that callers can return it directly.
bool PageReader::fail(const char* why) {
    m_problem = why;
    m_at = m_end;
    return false;
}

bool PageReader::varint(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (m_at == m_end) return fail("a step is cut off");
        const auto byte = uint8_t(*m_at++);
        v |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return true;
    }
    // Reached when a tenth byte still announces another; an eleventh would shift by 70, past the
    // 64 bits.
    return fail("a number is too long");
}

bool PageReader::number(int& n, int below, const char* what) {
    uint64_t v;
    if (!varint(v)) return false;
    // Compared before narrowing to int, so that a huge number cannot wrap round to a valid index.
    if (v >= uint64_t(below)) return fail(what);
    n = int(v);
    return true;
}

bool PageReader::coordinate(double& v, int64_t& previous) {
    uint64_t tagged;
    if (!varint(tagged)) return false;
    if (!(tagged & 1)) {
        // The sum cannot overflow: the shifted value is below 2^63, so the difference is at most
        // 2^62 in size, and `previous` is stored only after passing the limit below.
        const int64_t n = previous + unzigzag(tagged >> 1);
        if (n <= -kMaxQuanta || n >= kMaxQuanta) return fail("a place lies off any paper");
        previous = n;
        v = double(n) / kQuanta;
        return true;
    }
    if (tagged != 1) return fail("a place is not written as one");
    if (m_end - m_at < ptrdiff_t(sizeof v)) return fail("a step is cut off");
    std::memcpy(&v, m_at, sizeof v);
    m_at += sizeof v;
    // The recorder writes such values without complaint, so this is where they are stopped, before
    // they reach the painter.
    if (!std::isfinite(v) || std::fabs(v) >= kMaxCoordinate) return fail("a place lies off any paper");
    return true;
}

bool PageReader::point(QPointF& p, int64_t& x, int64_t& y) {
    double px, py;
    if (!coordinate(px, x) || !coordinate(py, y)) return false;
    p = {px, py};
    return true;
}

bool PageReader::box(QRectF& r) {
    QPointF corner;
    double w, h;
    int64_t w0 = 0, h0 = 0;
    if (!point(corner, m_x, m_y) || !coordinate(w, w0) || !coordinate(h, h0)) return false;
    r = QRectF(corner, QSizeF(w, h));
    return true;
}

bool PageReader::string(QString& s) {
    uint64_t size;
    if (!varint(size)) return false;
    // Compared as unsigned against what is left, before any conversion, so an oversized length
    // neither wraps nor reads past the page.
    if (size > uint64_t(m_end - m_at)) return fail("a text is cut off");
    s = QString::fromUtf8(m_at, qsizetype(size));
    m_at += size;
    return true;
}

// False means either the end of the page or a failure; problem() tells which. The step is reused
// between calls, and apart from `squeeze` a field that the new kind does not set keeps its old
// value, so read only those that belong to the kind.
bool PageReader::next(PageStep& step) {
    if (m_at == m_end) {
        // fail() also leads here, by moving to the end; the test of m_problem keeps its reason
        // from being replaced by this one.
        if (m_clips != 0 && m_problem.empty()) return fail("a clip is not undone");
        return false;
    }
    const auto op = uint8_t(*m_at++);
    step.squeeze = 1.0;
    switch (op) {
        case kFont:
            step.kind = PageStep::Kind::Font;
            m_fontSet = true;
            return number(step.number, m_resources.fontCount(), "a text names a font the report has not");
        case kText:
        case kSqueezedText: {
            step.kind = PageStep::Kind::Text;
            if (!m_fontSet) return fail("a text comes before its font");
            if (op == kSqueezedText) {
                int64_t none = 0;
                if (!coordinate(step.squeeze, none)) return false;
                if (!(step.squeeze > 0 && step.squeeze <= 1)) return fail("a text is squeezed out of shape");
            }
            QPointF at;
            if (!point(at, m_x, m_y) || !string(step.text)) return false;
            step.box = QRectF(at, QSizeF());
            return true;
        }
        case kImage:
            step.kind = PageStep::Kind::Image;
            return number(step.number, m_resources.imageCount(), "a picture is not one of the report's") &&
                   box(step.box);
        case kFrame:
            step.kind = PageStep::Kind::Frame;
            return box(step.box);
        case kLine: {
            step.kind = PageStep::Kind::Line;
            QPointF from, to;
            if (!point(from, m_x, m_y) || !point(to, m_x, m_y)) return false;
            // The box is not normalized: a line running up or to the left has a negative height or
            // width, and its two corners still give start and end.
            step.box = QRectF(from, to);
            return true;
        }
        case kBarcode: {
            step.kind = PageStep::Kind::Barcode;
            QPointF corner;
            uint64_t count;
            if (!point(corner, m_x, m_y) || !varint(count)) return false;
            step.box = QRectF(corner, QSizeF());
            // every bar takes four bytes at least: a count beyond that is no barcode of these bytes
            if (count > uint64_t(m_end - m_at) / 4) return fail("a barcode is cut off");
            step.bars.resize(size_t(count));
            int64_t x = 0, y = 0;
            for (QRectF& bar : step.bars) {
                QPointF at;
                double w, h;
                int64_t w0 = 0, h0 = 0;
                if (!point(at, x, y) || !coordinate(w, w0) || !coordinate(h, h0)) return false;
                bar = QRectF(at, QSizeF(w, h));
            }
            if (!varint(count)) return false;
            // A label takes four bytes at least as well: its font, two coordinates and the length
            // of its text. The check comes before the resize, so a false count cannot claim
            // memory.
            if (count > uint64_t(m_end - m_at) / 4) return fail("a barcode is cut off");
            step.labels.resize(size_t(count));
            for (BarcodeLabel& l : step.labels)
                if (!number(l.font, m_resources.fontCount(), "a text names a font the report has not") ||
                    !point(l.baseline, x, y) || !string(l.text))
                    return false;
            return true;
        }
        case kClip:
            step.kind = PageStep::Kind::Clip;
            if (++m_clips > kMaxClips) return fail("a page holds too many clips");
            return box(step.box);
        case kUnclip:
            step.kind = PageStep::Kind::Unclip;
            // Otherwise drawPageSteps would restore a painter state that its caller had saved.
            if (--m_clips < 0) return fail("a clip is undone that was not made");
            return true;
        default:
            return fail("a step is of no known kind");
    }
}

// Decodes the whole page without painting, which finds errors that drawPageSteps would stop at
// without a word.
std::string checkPage(std::string_view bytes, const PageResources& resources) {
    PageReader reader(bytes, resources);
    PageStep step;
    while (reader.next(step)) {
    }
    return reader.problem();
}

// Paints each step as it is decoded, so a faulty page appears up to its first bad step. Run
// checkPage first: saves and restores are sure to pair up only in a page that reads to its end.
// The painter must work in thousandths of an inch.
void drawPageSteps(std::string_view bytes, const PageResources& resources, QPainter& p) {
    PageReader reader(bytes, resources);
    PageStep s;
    while (reader.next(s)) {
        switch (s.kind) {
            case PageStep::Kind::Font:
                p.setFont(resources.fontAt(s.number));
                p.setPen(QColor::fromRgb(resources.colourAt(s.number)));
                break;
            case PageStep::Kind::Text:
                if (s.squeeze == 1.0) {
                    p.drawText(s.box.topLeft(), s.text);
                } else {
                    p.save();
                    // Moving the origin before scaling keeps the text's left end in place. Scaled
                    // about the page's origin, a text at x = 4000 squeezed by 0.5 would start at
                    // 2000.
                    p.translate(s.box.topLeft());
                    p.scale(s.squeeze, 1.0);
                    p.drawText(QPointF(0, 0), s.text);
                    p.restore();
                }
                break;
            case PageStep::Kind::Image:
                p.drawImage(s.box, resources.imageAt(s.number));
                break;
            case PageStep::Kind::Frame:
            case PageStep::Kind::Line: {
                QPen pen(Qt::black);
                pen.setWidthF(kPenMils);
                p.setPen(pen);
                if (s.kind == PageStep::Kind::Frame) {
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(s.box);
                } else {
                    p.drawLine(s.box.topLeft(), s.box.bottomRight());
                }
                break;
            }
            case PageStep::Kind::Barcode:
                p.save();
                p.translate(s.box.topLeft());
                // An outline would widen each bar by half the pen on either side and change the
                // widths that scanners measure.
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                for (const QRectF& bar : s.bars) p.drawRect(bar);
                p.setPen(Qt::black);
                for (const BarcodeLabel& l : s.labels) {
                    p.setFont(resources.fontAt(l.font));
                    p.drawText(l.baseline, l.text);
                }
                p.restore();
                break;
            case PageStep::Kind::Clip:
                p.save();
                // Intersecting keeps an inner clip within the outer one. The matching restore
                // brings back the font along with the clip, which is why the recorder forgets its
                // font in unclip().
                p.setClipRect(s.box, Qt::IntersectClip);
                break;
            case PageStep::Kind::Unclip:
                p.restore();
                break;
        }
    }
}

namespace {

struct ZstdContexts {
    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> pack{ZSTD_createCCtx(), ZSTD_freeCCtx};
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> unpack{ZSTD_createDCtx(), ZSTD_freeDCtx};
    ZstdContexts() {
        // The checksum of the frame tells a page changed on the disk from the page that was written.
        ZSTD_CCtx_setParameter(pack.get(), ZSTD_c_compressionLevel, 1);
        ZSTD_CCtx_setParameter(pack.get(), ZSTD_c_checksumFlag, 1);
        ZSTD_DCtx_setParameter(unpack.get(), ZSTD_d_windowLogMax, 23);
    }
};

// A zstd context must not be used by two threads at once, so each thread makes its own on first
// use and keeps it for later pages.
ZstdContexts& contexts() {
    thread_local ZstdContexts c;
    return c;
}

}  // namespace

// An empty result means failure. It cannot be mistaken for an empty page, since even that packs to
// a frame with a header.
std::string packPage(std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const size_t n =
        ZSTD_compress2(contexts().pack.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    packed.resize(ZSTD_isError(n) ? 0 : n);
    return packed;
}

// Use `bytes` only when this returns true: after damage is found it may hold part of a page.
// `problem` is set only on failure.
bool unpackPage(std::string_view packed, std::string& bytes, std::string& problem) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // packPage compresses in one call, so its frames carry their size. The last test refuses a
    // frame that is cut short or followed by further bytes.
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN ||
        ZSTD_findFrameCompressedSize(packed.data(), packed.size()) != packed.size()) {
        problem = "it is not a page of the report";
        return false;
    }
    // Checked before the resize below, so that a false size in the header cannot claim the memory.
    if (size > kMaxPageBytes) {
        problem = "it claims to be larger than any page";
        return false;
    }
    bytes.resize(size_t(size));
    const size_t n = ZSTD_decompressDCtx(contexts().unpack.get(), bytes.data(), bytes.size(), packed.data(),
                                         packed.size());
    // A checksum that does not match arrives here as a zstd error.
    if (ZSTD_isError(n) || n != size) {
        problem = "it has been damaged";
        return false;
    }
    return true;
}

}  // namespace quillery::reporting
