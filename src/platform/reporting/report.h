// A report being printed: the banded engine. It lays printed detail bands into the detail area of
// the pages by the fill rule of band_placement.h, puts the page header and footer on every page,
// and records each finished page once into a PageSet.
//
// Bands that do not fit: a band that does not fit the rest of a page goes to the next page. A band
// taller than a whole detail area (a book with very long notes) is split instead: it starts below
// the row before on the current page, fills each page to the bottom of the detail area and goes on
// at the top of the next one. It is split only between the lines of its text boxes and between its
// controls, never through a line of text, so nothing of it is cut off or lost; a text box's caption
// (the item right above its first line) goes to the next page with that line rather than stay
// behind alone. Each further page of the band begins with the band's `continued` controls (its
// title, say). (A box or line taller than the detail area is drawn on the page where it starts, to
// the bottom of the area.)
//
// On a label sheet (ReportLayout::labels) a page holds the stock's labels at most, and each label's
// texts are fitted to its physical label.
//
// The detail area never reaches below the bottom edge of the sheet: on paper shorter than the area
// (label layouts declare areas 11 inches high that start below the top of a Letter sheet) the
// rows that would lie off the paper go to the next sheet instead of being printed off it.
//
// The page range of the print job is kept when the pages are generated: every page is laid out
// (so page numbers and sums stay right), but only the pages of the range are recorded, and once a
// page past the end of the range has begun nothing more is laid out (beyondRange()), so a caller
// can stop reading.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/reporting/page_set.h"
#include "platform/reporting/report_layout.h"
#include "platform/reporting/value_source.h"

namespace quillery::reporting {

// The program's resource pictures by name (an empty image when there is none).
using ImageLookup = std::function<QImage(std::string_view name)>;

class Report {
  public:
    // `layout` and `values` must outlive the report. The pages are laid out on `paper`.
    Report(const ReportLayout& layout, const ValueSource& values, PaperSize paper = kLetter,
           ImageLookup images = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The first and last page to record, 1-based; -1 at either end leaves that end open (both -1 =
    // all pages). Set before the first band is printed.
    void setPageRange(int first, int last);

    // Prints detail band `number` with the values the source has now: every sum of the other
    // bands adds its variable first. A number the layout has no band for prints nothing. Fails
    // when a finished page cannot be recorded.
    OutputResult print(int number);
    // Leaves the first `count` cells of the first page empty, each the size of band `number` (the
    // used labels of a partly used sheet). Call before the first print.
    void skipCells(int number, int count);
    // How many cells of band `number` the first page holds (labels per sheet); 0 for no such band.
    int cellsPerPage(int number) const;

    // Whether the last print() drew any of its band on a page of the range (false for a band that
    // fell on a page before the range, or after it).
    bool lastPrintRecorded() const;
    // True once a page past the last page of the range has begun: further prints do nothing.
    bool beyondRange() const;
    // Ends the last page (ENDPAGE). Further prints start no new page.
    OutputResult end();

    // Pages laid out so far (including pages outside the range).
    int pagesLaidOut() const;
    // The recorded pages: entry 0 is page max(first, 1) of the report.
    const PageSet& pages() const;
    std::unique_ptr<PageSet> takePages();

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace quillery::reporting
