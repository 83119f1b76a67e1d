// Laying out a band's controls, and recording the items onto a page.
#include "platform/reporting/band_items.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace quillery::reporting {

namespace {

// A picture's natural size when a layout leaves it open: its pixels at 96 to the inch.
constexpr double kPixelMils = 1000.0 / 96.0;

// The longest beginning of `t` whose advance fits in `width` and that ends with a whole word
// (where a line may break, or right before a blank); empty when not even the first word fits.
QString cutToWidth(const QString& t, const QFontMetricsF& m, double width) {
    // Text that fits is returned untouched, trailing blanks included; the trimming below is for
    // cut text.
    if (m.horizontalAdvance(t) <= width) return t;
    // Binary search for the longest prefix that fits: `lo` characters are known to fit, more than
    // `hi` known not to. `mid` is rounded up so that `lo = mid` moves forward: with lo 3 and hi 4,
    // rounding down would give 3 again and never end.
    qsizetype lo = 0, hi = t.size();
    while (lo < hi) {
        qsizetype mid = (lo + hi + 1) / 2;
        if (m.horizontalAdvance(t.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    // A cut right before a blank already ends a word. Otherwise it goes back to the last place a
    // line may break: in "Total amount" with room for 8 characters, back to 6, and the blank
    // before it is then dropped, leaving "Total".
    if (lo < t.size() && !t.at(lo).isSpace()) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, t);
        breaks.setPosition(lo);
        if (!breaks.isAtBoundary()) breaks.toPreviousBoundary();
        // The finder's position is -1 once it has run off the start, so it is held at 0, which
        // gives the empty result.
        lo = std::max<qsizetype>(0, breaks.position());
    }
    while (lo > 0 && t.at(lo - 1).isSpace()) --lo;
    return t.left(lo);
}

// The lines a text box shows: each paragraph wrapped at `width`, a word wider than the box broken
// where it must; blank lines kept.
std::vector<QString> wrapLines(const QString& text, const QFont& font, double width) {
    std::vector<QString> lines;
    QString t = text;
    // The pair has to go first: replacing a lone "\r" before it would turn one Windows line end
    // into two breaks and add a blank line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = t.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // A blank paragraph gives one empty entry. layOutControls() draws nothing for it but
        // counts it in the line positions and in the height of the text.
        if (para.trimmed().isEmpty()) {
            lines.emplace_back();
            continue;
        }
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width has to be set before the line's start and length are asked for, as it
            // decides how much text the line takes. Trimming then drops the blanks around the
            // break, and also any indentation at the start of a paragraph.
            l.setLineWidth(width);
            lines.push_back(para.mid(l.textStart(), l.textLength()).trimmed());
        }
        layout.endLayout();
    }
    while (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
    // With the blank lines at the end gone, they add nothing to the box's height; a text of
    // nothing but blanks gives no lines at all.
    return lines;
}

}  // namespace

// The band keeps the addresses of `decl` and `values`, and each control that of its declaration,
// so both must outlive it. A natural width is what is left of the area to the right of the band's
// x: an area of 7500 and an x of 500 give 7000, never less than 0. compile() looks variables up
// through `m_values`, which the initialisers have set by then.
CompiledBand::CompiledBand(const BandDecl& decl, ReportFonts& fonts, const ValueSource& values,
                           const std::function<QImage(std::string_view)>& images, int areaWidth)
    : m_decl(&decl),
      m_values(&values),
      m_width(decl.box.width != kNatural ? decl.box.width : std::max(0, areaWidth - decl.box.x)) {
    for (const ControlDecl& c : decl.controls) m_controls.push_back(compile(c, fonts, images));
    for (const ControlDecl& c : decl.continued) m_continued.push_back(compile(c, fonts, images));
}

// Does the lookups that do not change from record to record once, so that laying out works with a
// font index, a variable handle, a parsed picture and a loaded image. The font index belongs to
// `fonts`: layOut() and drawItem() need the same set of fonts.
CompiledBand::Control CompiledBand::compile(const ControlDecl& c, ReportFonts& fonts,
                                            const std::function<QImage(std::string_view)>& images) {
    Control cc;
    cc.decl = &c;
    cc.font = fonts.index(c.font);
    if (c.variable) cc.handle = m_values->find(c.variable);
    if (c.picture) cc.picture = text::Picture::fromText(c.picture);
    // `images` may be an empty function; the image then stays null and layOutControls() leaves the
    // control out.
    if (c.kind == ControlKind::Picture && c.text && images) cc.image = images(c.text);
    if (c.kind == ControlKind::Sum) m_hasSums = true;
    return cc;
}

// Adds the values as they stand at the moment of the call, so it must run once for each record to
// be summed: a second call for the same record counts it twice. The totals are kept in whole
// cents, so no rounding builds up, and nothing here sets them back.
void CompiledBand::tally() {
    for (Control& c : m_controls)
        if (c.decl->kind == ControlKind::Sum && c.handle >= 0)
            c.cents += m_values->value(c.handle).decimal().cents();
}

// The variable is read at the time of the call, so a band has to be laid out while the values of
// its record are still the current ones. `page` matters to page numbers alone, and a control
// without a variable gives an empty text.
std::string CompiledBand::valueText(const Control& c, int page) const {
    const ControlDecl& d = *c.decl;
    switch (d.kind) {
        case ControlKind::Text:
            return d.text ? d.text : "";
        case ControlKind::Field:
        case ControlKind::TextBox:
        case ControlKind::Barcode: {
            if (c.handle < 0) return {};
            text::PictureValue v = m_values->value(c.handle);
            // A barcode's symbology is in `text`: it takes the value as it is.
            if (d.kind != ControlKind::Field) return v.text();
            // For a field, `text` is a suffix put after the formatted value: "12.50" with a `text`
            // of " kg" shows "12.50 kg".
            std::string shown = c.picture ? c.picture->format(v) : v.text();
            if (d.text) shown += d.text;
            return shown;
        }
        case ControlKind::PageNumber:
            return c.picture ? c.picture->format(int64_t{page}) : std::to_string(page);
        case ControlKind::Sum:
            return c.picture ? c.picture->formatCents(c.cents) : std::to_string(c.cents);
        default:
            return {};
    }
}

// The advance is measured with the squeeze already applied, so the function can be called again
// with less room, as fitInside() does after layOutControls(). A number 200 wide in a room of 150
// gets a squeeze of 0.75; a later room of 120 makes it 0.75 * 120 / 150 = 0.6. Its digits are
// never cut off, as a shortened number would read as another value.
void fitText(PageItem& it, const QFontMetricsF& m, double room) {
    const double advance = m.horizontalAdvance(it.text) * it.squeeze;
    if (advance <= room) return;
    if (it.number) {
        it.squeeze = room > 0 ? it.squeeze * room / advance : 0;
        // With no room left the text is cleared, and the callers take an empty text as nothing to
        // draw.
        if (it.squeeze <= 0) it.text.clear();
    } else {
        it.text = cutToWidth(it.text, m, room);
    }
    it.box.setWidth(std::max(0.0, std::min(it.box.width(), room)));
}

// Works on placed items, in the same coordinates as `bounds`. A text that sticks out above or
// below is dropped whole, one that starts too far left is moved in, and one that is too wide goes
// through fitText(). This holds for fixed texts too, which layOutControls() leaves uncut. Items of
// other kinds are not touched.
void fitInside(std::vector<PageItem>& items, const ReportFonts& fonts, const QRectF& bounds) {
    constexpr double kSlack = 0.5;  // rounding of the placement
    for (PageItem& it : items) {
        if (it.kind != PageItem::Kind::Text) continue;
        const QFontMetricsF& m = fonts.metrics(it.font);
        if (it.box.top() < bounds.top() - kSlack || it.box.top() + m.height() > bounds.bottom() + kSlack) {
            it.text.clear();
            continue;
        }
        // The move comes before the fitting, because the room is measured from the new left edge.
        if (it.box.left() < bounds.left()) it.box.moveLeft(bounds.left());
        fitText(it, m, bounds.right() - it.box.left());
    }
    std::erase_if(items,
                  [](const PageItem& it) { return it.kind == PageItem::Kind::Text && it.text.isEmpty(); });
}

LaidBand CompiledBand::layOut(const ReportFonts& fonts, int page) const {
    return layOutControls(m_controls, fonts, page, m_decl->box.height);
}

// Continued controls have no declared height of their own, so the result is as high as its lowest
// control reaches.
LaidBand CompiledBand::layOutContinued(const ReportFonts& fonts, int page) const {
    return layOutControls(m_continued, fonts, page, kNatural);
}

// Places the controls where they are declared, noting which text boxes outgrew their height, then
// moves down what lies below those, then ties captions to first lines, and takes the height last.
// The order matters: captions and height are worked out from final positions.
LaidBand CompiledBand::layOutControls(const std::vector<Control>& controls, const ReportFonts& fonts,
                                      int page, int declaredHeight) const {
    LaidBand out;
    out.width = m_width;
    int bottom = 0;
    int growth = 0;
    // Each text box that grew: its bottom as declared, its growth and its items, so that the
    // controls below it (and not its own lines) move down with it.
    struct Grown {
        int bottom, growth;
        size_t firstItem, endItem;
    };
    std::vector<Grown> grown;
    // Kept as index ranges, since pointers into `out.items` would dangle when the vector grows.
    std::vector<std::pair<size_t, size_t>> boxLines;  // the items of each text box
    for (const Control& c : controls) {
        const ControlDecl& d = *c.decl;
        const QFontMetricsF& m = fonts.metrics(c.font);
        const Box& b = d.box;
        switch (d.kind) {
            case ControlKind::TextBox: {
                const double w = b.width != kNatural ? b.width : std::max(0, m_width - b.x);
                const std::vector<QString> lines =
                    wrapLines(QString::fromStdString(valueText(c, page)), fonts.font(c.font), w);
                const double lh = m.lineSpacing();
                const size_t firstItem = out.items.size();
                for (size_t i = 0; i < lines.size(); ++i) {
                    // `i` still counts the skipped line, so the lines after a blank one keep their
                    // distance.
                    if (lines[i].isEmpty()) continue;
                    out.items.push_back(
                        {PageItem::Kind::Text, QRectF(b.x, b.y + i * lh, w, lh), lines[i], c.font, nullptr});
                }
                boxLines.emplace_back(firstItem, out.items.size());
                const int textHeight = int(std::ceil(lines.size() * lh));
                const int declared = b.height != kNatural ? b.height : 0;
                // Five lines of 160 in a box declared 500 high need 800: growth is 300, counted
                // from the declared bottom. Boxes side by side share the space, so the band grows
                // by the largest growth and not by their sum.
                if (textHeight > declared) {
                    grown.push_back({b.y + declared, textHeight - declared, firstItem, out.items.size()});
                    growth = std::max(growth, textHeight - declared);
                }
                bottom = std::max(bottom, b.y + std::max(declared, textHeight));
                break;
            }
            case ControlKind::Text:
            case ControlKind::Field:
            case ControlKind::PageNumber:
            case ControlKind::Sum: {
                const bool amount = d.kind != ControlKind::Text && c.picture &&
                                    c.picture->kind() == text::Picture::Kind::Number;
                // an amount's leading blanks stand for digit positions, placed below
                const QString t = amount ? QString::fromStdString(valueText(c, page)).trimmed()
                                         : QString::fromStdString(valueText(c, page));
                const double h = b.height != kNatural ? b.height : m.height();
                PageItem item{PageItem::Kind::Text,
                              QRectF(b.x, b.y, b.width != kNatural ? b.width : m.horizontalAdvance(t), h), t,
                              c.font, nullptr};
                // A text value is cut to its rectangle and a number drawn narrower (fitText); a fixed
                // text, which the layout's author wrote for it, is always shown whole.
                item.number = amount || d.kind == ControlKind::PageNumber || d.kind == ControlKind::Sum;
                if (b.width != kNatural && d.kind != ControlKind::Text) fitText(item, m, b.width);
                // The height is counted before the test for an empty text, so a field without a
                // value still keeps its room in a band of natural height.
                bottom = std::max(bottom, b.y + int(std::ceil(h)));
                if (item.text.isEmpty()) break;
                // An amount stands right-aligned in its picture's positions, each as wide as a digit,
                // so that the amounts of a column line up on their decimal points.
                double span = b.width != kNatural ? b.width : item.box.width();
                Justify justify = d.justify;
                // The span is the picture's positions, but no more than the box. With 10
                // positions, digits 70 wide and a box of 1000, the span is 700, and an amount 315
                // wide moves right by 385.
                if (amount && justify == Justify::Left) {
                    span = std::min(span, c.picture->width() * m.horizontalAdvance(QLatin1Char('0')));
                    justify = Justify::Right;
                }
                if (justify != Justify::Left) {
                    const double free = std::max(0.0, span - m.horizontalAdvance(item.text) * item.squeeze);
                    item.box.translate(justify == Justify::Right ? free : free / 2, 0);
                }
                out.items.push_back(item);
                break;
            }
            case ControlKind::Picture: {
                if (c.image.isNull()) break;
                const double w = b.width != kNatural ? b.width : c.image.width() * kPixelMils;
                const double h = b.height != kNatural ? b.height : c.image.height() * kPixelMils;
                // The item points at the image held by this band's control, so the band must stay
                // alive and unmoved until the items are drawn.
                out.items.push_back({PageItem::Kind::Image, QRectF(b.x, b.y, w, h), {}, 0, &c.image});
                bottom = std::max(bottom, b.y + int(std::ceil(h)));
                break;
            }
            case ControlKind::Barcode: {
                const double w = b.width != kNatural ? b.width : std::max(0, m_width - b.x);
                const double h = b.height != kNatural ? b.height : 0;
                // Any other symbology name, or none, is drawn as Code 128.
                const Symbology kind =
                    d.text && std::string_view(d.text) == "ean13" ? Symbology::Ean13 : Symbology::Code128;
                auto drawing = layBarcode(kind, valueText(c, page), w, h);
                bottom = std::max(bottom, b.y + int(std::ceil(h)));
                // A value that gives no drawing is left out, but its declared height has already
                // been counted.
                if (!drawing) break;
                // At the box's right edge, centred down it.
                const QRectF at(b.x + w - drawing->width, b.y + (h - drawing->height) / 2, drawing->width,
                                drawing->height);
                PageItem item{PageItem::Kind::Barcode, at, {}, 0, nullptr};
                // Shared, so that copies of the item refer to one drawing instead of copying its
                // bars.
                item.barcode = std::make_shared<const BarcodeDrawing>(std::move(*drawing));
                out.items.push_back(std::move(item));
                break;
            }
            case ControlKind::Frame:
            case ControlKind::Line: {
                // An open width or height is 0 here, which is how a line is made purely horizontal
                // or vertical.
                const double w = b.width != kNatural ? b.width : 0;
                const double h = b.height != kNatural ? b.height : 0;
                out.items.push_back(
                    {d.kind == ControlKind::Frame ? PageItem::Kind::Frame : PageItem::Kind::Line,
                     QRectF(b.x, b.y, w, h),
                     {},
                     0,
                     nullptr});
                bottom = std::max(bottom, b.y + int(std::ceil(h)));
                break;
            }
        }
    }
    // Controls that start at or below the bottom of a text box that grew move down with it.
    for (size_t i = 0; i < out.items.size(); ++i) {
        PageItem& it = out.items[i];
        // Each item is moved at most once, after all boxes were looked at, so its top is still the
        // declared one when compared. With a box declared to end at 500 that grew by 300, a
        // control at 500 moves to 800 and one at 450 stays.
        int shift = 0;
        for (const Grown& g : grown)
            if ((i < g.firstItem || i >= g.endItem) && it.box.top() >= g.bottom)
                shift = std::max(shift, g.growth);
        if (shift) it.box.translate(0, shift);
    }
    // A text box's caption (the nearest item above its first line) keeps with that line.
    for (const auto& [firstItem, endItem] : boxLines) {
        // A box without visible lines has no first line to keep a caption with.
        if (firstItem == endItem) continue;
        const PageItem& firstLine = out.items[firstItem];
        PageItem* caption = nullptr;
        for (size_t i = 0; i < out.items.size(); ++i)
            if ((i < firstItem || i >= endItem) && out.items[i].box.top() < firstLine.box.top() &&
                (!caption || out.items[i].box.top() > caption->box.top()))
                caption = &out.items[i];
        // One item may be the caption of several boxes; the lowest first line counts. The bottom
        // is stored as a fixed coordinate and does not follow later moves, so this has to come
        // after the shifts.
        if (caption) caption->keepBottom = std::max(caption->keepBottom, firstLine.box.bottom());
    }
    // A band of natural height ends below its lowest control, wherever growth moved it.
    for (const PageItem& it : out.items) bottom = std::max(bottom, int(std::ceil(it.box.bottom())));
    // A declared height grows with its text boxes, 1000 with a growth of 300 giving 1300, and
    // takes no account of controls declared to reach beyond it.
    out.height = declaredHeight != kNatural ? declaredHeight + growth : bottom;
    return out;
}

// Boxes are relative to the band; `origin` is where the band's top left corner lies on the page.
void drawItem(PageRecorder& page, const ReportFonts& fonts, const PageItem& it, QPointF origin) {
    const QRectF r = it.box.translated(origin);
    switch (it.kind) {
        case PageItem::Kind::Text:
            page.setFont(fonts.font(it.font), fonts.colour(it.font));
            // Text is placed by its baseline, so the ascent is added to the top of the box: a top
            // of 100 and an ascent of 120 give 220.
            page.text(QPointF(r.left(), r.top() + fonts.metrics(it.font).ascent()), it.text, it.squeeze);
            break;
        case PageItem::Kind::Image:
            page.image(r, *it.image);
            break;
        case PageItem::Kind::Barcode: {
            std::vector<BarcodeLabel> labels;
            for (const BarcodeDrawing::Label& l : it.barcode->labels) {
                QFont f(QStringLiteral("Liberation Sans"));
                // Qt wants a pixel size above 0, and a label size below 1 would be truncated to 0.
                f.setPixelSize(std::max(1, int(l.size)));
                labels.push_back({page.resources().font(f, qRgb(0, 0, 0)), l.baseline, l.text});
            }
            page.barcode(r.topLeft(), it.barcode->bars, labels);
            break;
        }
        case PageItem::Kind::Frame:
            page.frame(r);
            break;
        case PageItem::Kind::Line:
            // The line is the diagonal of its box, so a box with no height gives a horizontal line
            // and one with no width a vertical one.
            page.line(r.topLeft(), r.bottomRight());
            break;
    }
}

void drawItems(PageRecorder& page, const ReportFonts& fonts, const std::vector<PageItem>& items,
               QPointF origin) {
    // Items are recorded in list order, so where they overlap the later one lies on top.
    for (const PageItem& it : items) drawItem(page, fonts, it, origin);
}

}  // namespace quillery::reporting
