// The banded engine: pages, bands in the detail area, the page range, recording.
#include "platform/reporting/report.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/reporting/band_items.h"
#include "platform/reporting/band_placement.h"

namespace quillery::reporting {

namespace {

// The fill rule of a fresh page: the detail area, cut to the paper; on a label sheet, the stock's
// labels across and down at most.
BandPlacement emptyPlacement(const ReportLayout& l, PaperSize paper) {
    // On a sheet 11000 high, an area 11000 high that starts at 500 is cut to 10500. An area that
    // starts below the sheet's edge gets height 0 rather than a negative one.
    const int height = std::max(0, std::min(l.detailArea.height, paper.heightMils - l.detailArea.y));
    if (!l.labels) return {l.detailArea.width, height};
    return {l.detailArea.width, height, l.labels->across, l.labels->down};
}

}  // namespace

// The state behind Report. Each band is laid out and given a spot whether or not its page is in
// the range; `pageInRange` decides only whether anything is drawn. Drawing collects in `recorder`,
// and finishPage() turns that into one entry of `pages`.
struct Report::Impl {
    const ReportLayout& layout;
    ReportFonts fonts;
    BandPlacement placement;
    // Has to stay above `recorder`, which is built from this set's resources; members are
    // initialised in the order they are declared.
    std::unique_ptr<PageSet> pages;
    std::vector<CompiledBand> details;
    std::optional<CompiledBand> header, footer;
    int first = 1, last = INT_MAX;
    int page = 0;  // page being laid out; 0 before the first
    bool ended = false;
    PageRecorder recorder;
    bool pageInRange = false;   // the page being laid out is recorded
    bool lastRecorded = false;  // the last printed band drew on a recorded page
    // The first failure is kept; from then on no page is added and Report::print() returns it at
    // once.
    OutputResult failure;
    PaperSize paper;

    Impl(const ReportLayout& l, const ValueSource& values, PaperSize paper, const ImageLookup& images)
        : layout(l),
          fonts(l.defaultFont),
          placement(emptyPlacement(l, paper)),
          pages(std::make_unique<PageSet>(paper)),
          recorder(pages->resources()),
          paper(paper) {
        // Detail bands get the width of the detail area, while header and footer below get the
        // whole sheet's, as their boxes are places on the page.
        for (const BandDecl& b : l.details)
            details.emplace_back(b, fonts, values, images, l.detailArea.width);
        if (l.header) header.emplace(*l.header, fonts, values, images, paper.widthMils);
        if (l.footer) footer.emplace(*l.footer, fonts, values, images, paper.widthMils);
    }

    bool recording() const { return pageInRange; }
    bool beyond() const { return page > last; }

    // The number advances for pages outside the range too, which keeps page numbers right; only
    // the drawing is left out.
    void startPage(int n) {
        page = n;
        if (n < first || n > last) return;
        pageInRange = true;
        if (header) drawBand(*header, QPointF(layout.header->box.x, layout.header->box.y));
    }

    // Does nothing before the first page or on a page outside the range. The footer has to be
    // drawn before the recorder's steps are taken, or it would miss its page.
    void finishPage() {
        if (!recording()) return;
        if (footer) drawBand(*footer, QPointF(layout.footer->box.x, layout.footer->box.y));
        pageInRange = false;
        const std::string steps = recorder.take();
        if (failure.ok) failure = pages->addPage(steps);
    }

    void drawBand(const CompiledBand& band, QPointF at) {
        LaidBand laid = band.layOut(fonts, page);
        drawItems(recorder, fonts, laid.items, at);
    }

    QPointF areaPoint(double x, double y) const { return {layout.detailArea.x + x, layout.detailArea.y + y}; }

    // Moves only the recording on. The fill rule has to be on the new page already, as after
    // place(), or be moved by the caller, as splitBand() does.
    void nextPage() {
        finishPage();
        startPage(page + 1);
    }

    void printBand(CompiledBand& band) {
        // Comes before the page checks below, so a band that falls outside the range still counts
        // in the sums.
        for (CompiledBand& other : details)
            if (&other != &band && other.hasSums()) other.tally();
        if (page == 0) startPage(1);
        if (beyond()) return;
        LaidBand laid = band.layOut(fonts, page);
        const Box& b = band.decl().box;
        // The cell includes the band's offset: a band at x 100 that is 3000 wide takes 3100.
        const int cellWidth = b.x + laid.width;
        const int cellHeight = b.y + laid.height;
        // One thousandth of slack absorbs rounding: with an area of 10000, a cell of 10001 is
        // still placed whole and one of 10002 is split.
        if (cellHeight <= placement.areaHeight() + 1) {
            // Placed before the range is looked at, so pages break at the same bands whatever
            // range is chosen.
            BandPlacement::Spot s = placement.place(cellWidth, cellHeight);
            if (s.newPage) nextPage();
            if (!recording()) return;
            lastRecorded = true;
            const QPointF origin = areaPoint(s.x + b.x, s.y + b.y);
            if (layout.labels)
                drawLabel(laid.items, origin, s);
            else
                drawItems(recorder, fonts, laid.items, origin);
            return;
        }
        splitBand(band, laid, b);
    }

    // A label's items, kept inside the label the cell prints on (see ReportLayout::labels).
    void drawLabel(std::vector<PageItem>& items, QPointF origin, const BandPlacement::Spot& s) {
        const LabelStock& stock = *layout.labels;
        const QRectF label(stock.left(s.column), stock.top(s.row), stock.width, stock.height);
        // Items are relative to `origin` and the label is in page coordinates, so the label is
        // shifted back: with its left edge at 200 and the origin at 300, it starts at -100 for the
        // items.
        fitInside(items, fonts, label.translated(-origin));
        for (const PageItem& it : items) {
            // Texts were already fitted to the label above, so they are drawn without a clip; the
            // other kinds are cut by it.
            if (it.kind == PageItem::Kind::Text) {
                drawItem(recorder, fonts, it, origin);
                continue;
            }
            recorder.clip(label);
            drawItem(recorder, fonts, it, origin);
            recorder.unclip();
        }
    }

    // Draws the `continued` controls of a split band at the top of the page begun; their height.
    int continuedHeading(const CompiledBand& band) {
        LaidBand heading = band.layOutContinued(fonts, page);
        if (heading.items.empty()) return 0;
        // Only the drawing depends on the range. The height is returned either way, so the rest of
        // the band breaks alike on unrecorded pages.
        if (recording()) drawItems(recorder, fonts, heading.items, areaPoint(band.decl().box.x, 0));
        return heading.height;
    }

    CompiledBand* band(int number) {
        for (CompiledBand& b : details)
            if (b.number() == number) return &b;
        return nullptr;
    }

    std::pair<int, int> cellOf(const CompiledBand& b) {
        // cellsPerPage() may ask before any page has begun, when `page` is 0; the band is then
        // measured as on page 1.
        LaidBand laid = b.layOut(fonts, std::max(page, 1));
        return {b.decl().box.x + laid.width, b.decl().box.y + laid.height};
    }

    // A band taller than the whole detail area, item by item down the pages; each further page
    // begins with the band's `continued` controls.
    void splitBand(const CompiledBand& band, LaidBand& laid, const Box& b) {
        // The loop below fills pages downward and needs rising tops. The stable sort leaves items
        // with equal tops in their drawing order.
        std::stable_sort(laid.items.begin(), laid.items.end(),
                         [](const PageItem& x, const PageItem& y) { return x.box.top() < y.box.top(); });
        const double bottomLimit = placement.areaHeight() + 1;
        // An item's height on the page is `base` plus its top in the band; `base` is set anew at
        // each page break.
        double base = placement.nextRowTop() + b.y;  // where the band's top lies on this page
        double partTop = placement.nextRowTop();
        double partBottom = partTop;
        bool pageHasPart = false;
        bool begun = false;  // something of the band is on an earlier page
        for (PageItem& it : laid.items) {
            double top = base + it.box.top();
            const bool tall = it.box.height() > placement.areaHeight();
            // A caption 0 to 150 with keepBottom 400 needs 400, so it moves on together with the
            // line it belongs to.
            const double needed = std::max(it.box.bottom(), it.keepBottom) - it.box.top();
            // An item too low for this page moves on only if the page already holds something;
            // otherwise the break would just leave an empty page behind.
            if (!tall && top + needed > bottomLimit && (pageHasPart || !placement.pageEmpty())) {
                nextPage();
                if (beyond()) return;
                placement.newPage();
                const int heading = begun ? continuedHeading(band) : 0;
                // Puts this item right below the heading and keeps the distances after it: an item
                // at 12000 under a heading of 300 gives base -11700, so the next one at 12200
                // lands at 500.
                base = heading - it.box.top();
                top = heading;
                partTop = 0;
                partBottom = heading;
                pageHasPart = false;
            }
            PageItem placed = it;
            // The limit is turned into band coordinates: with base 1000 and a limit of 10001, the
            // box ends at 9001 at the latest.
            if (tall) placed.box.setBottom(std::min(placed.box.bottom(), bottomLimit - base));
            if (recording()) {
                drawItem(recorder, fonts, placed, areaPoint(b.x, base));
                lastRecorded = true;
            }
            partBottom = std::max(partBottom, top + placed.box.height());
            pageHasPart = true;
            begun = true;
        }
        const double bandBottom = base + laid.height;
        // Space the band has below its last item counts as used too, but no further than the
        // bottom of the area.
        partBottom = std::max(partBottom, std::min(bandBottom, bottomLimit));
        // Claims the part on the last page as a full row, so the next band starts below it and not
        // beside it.
        placement.fullRow(int(partTop), int(std::ceil(partBottom - partTop)));
    }
};

Report::Report(const ReportLayout& layout, const ValueSource& values, PaperSize paper, ImageLookup images)
    : m_impl(std::make_unique<Impl>(layout, values, paper, images)) {}

Report::~Report() = default;

void Report::setPageRange(int first, int last) {
    m_impl->first = first < 1 ? 1 : first;
    // Any end below 1 means open, so -1 lets the report run on to its last page.
    m_impl->last = last < 1 ? INT_MAX : last;
}

OutputResult Report::print(int number) {
    Impl& d = *m_impl;
    // Cleared before the early return, so that lastPrintRecorded() is false for a print that did
    // nothing.
    d.lastRecorded = false;
    if (d.ended || !d.failure.ok) return d.failure;
    if (CompiledBand* band = d.band(number)) d.printBand(*band);
    return d.failure;
}

void Report::skipCells(int number, int count) {
    Impl& d = *m_impl;
    CompiledBand* b = d.band(number);
    if (!b || count <= 0) return;
    if (d.page == 0) d.startPage(1);
    const auto [w, h] = d.cellOf(*b);
    // Skipped cells go through the same fill rule as printed ones and may run over onto further
    // pages; the loop stops once the range is past.
    for (int i = 0; i < count && !d.beyond(); ++i)
        if (d.placement.place(w, h).newPage) d.nextPage();
}

int Report::cellsPerPage(int number) const {
    Impl& d = *m_impl;
    CompiledBand* b = d.band(number);
    if (!b) return 0;
    const auto [w, h] = d.cellOf(*b);
    // Counts on a fresh placement, so the answer does not depend on what is printed already and
    // the report's own placement stays untouched.
    BandPlacement p = emptyPlacement(d.layout, d.paper);
    // The count stops at 10000, which ends the loop for a cell that does not ask for a new page,
    // such as one without any size.
    int n = 0;
    while (n < 10000 && !p.place(w, h).newPage) ++n;
    return n;
}

bool Report::lastPrintRecorded() const { return m_impl->lastRecorded; }

bool Report::beyondRange() const { return m_impl->beyond(); }

OutputResult Report::end() {
    Impl& d = *m_impl;
    // A second call changes nothing and returns the same result. If no band was printed, no page
    // has begun and none is recorded.
    if (!d.ended) {
        d.ended = true;
        d.finishPage();
    }
    return d.failure;
}

// The page that shows the range is past has begun but holds nothing: with a last page of 3 and
// page 4 begun, the answer is 3.
int Report::pagesLaidOut() const { return std::min(m_impl->page, m_impl->last); }

const PageSet& Report::pages() const { return *m_impl->pages; }

// Leaves the report without its page set, which pages() and finishPage() rely on, so this belongs
// after end().
std::unique_ptr<PageSet> Report::takePages() { return std::move(m_impl->pages); }

}  // namespace quillery::reporting
