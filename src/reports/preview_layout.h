// The arithmetic of the report preview, apart from its window: where the thumbnail cells go, how
// the shown page moves, what the status bar says and how far each zoom mode scales a page. All
// sizes are layout units of the preview window.
#pragma once

#include <string>
#include <vector>

namespace quillery::reports {

// POSITIONTHUMBNAILS: one cell size for the whole grid, the page's shape fitted into the space a
// cell has. Cell k (from 1, row by row) sits at x(k), y(k) in the client area below the toolbar.
struct ThumbnailGrid {
    int across = 1;
    int down = 1;
    int cellWidth = 1;   // THUMBNAILWIDTH
    int cellHeight = 1;  // THUMBNAILHEIGHT
    int x(int k) const { return 1 + ((k - 1) % across) * (cellWidth + 3); }
    int y(int k) const { return 1 + ((k - 1) / across) * (cellHeight + 3); }
};

inline constexpr int kToolbarHeight = 18;

// `clientWidth` and `clientHeight` are the window's client area with the toolbar (which takes
// kToolbarHeight at the top); `pageWidth` and `pageHeight` the natural size of page 1. A window too
// small to hold the grid gets cells of at least 1 × 1 rather than none.
ThumbnailGrid positionThumbnails(int clientWidth, int clientHeight, int across, int down, int pageWidth,
                                 int pageHeight);

// The display modes: No Zoom shows the thumbnails, every other mode one page. One variable holds
// what the seven mode flags of the Zoom menu (ZOOMNOZOOM ... ZOOM300) say, since exactly one of
// them is ever set.
enum class ZoomMode { NoZoom, PageWidth, Zoom50, Zoom75, Zoom100, Zoom200, Zoom300 };

inline constexpr ZoomMode kZoomModes[] = {ZoomMode::NoZoom, ZoomMode::PageWidth, ZoomMode::Zoom50,
                                          ZoomMode::Zoom75, ZoomMode::Zoom100,   ZoomMode::Zoom200,
                                          ZoomMode::Zoom300};

// CONFIGUREZOOMRATIO: the scale of the zoomed page (ZOOMMODIFIER); Page Width fits the page to the
// width it is shown in. No Zoom gives 0.
double zoomModifier(ZoomMode mode, int shownWidth, int pageWidth);
// Status zone 3: "No Zoom", "Zoom (Page Width)", "Zoom (50%)", ...
std::string zoomText(ZoomMode mode);

// Which pages show: CURRENTPAGE (the page of the first cell, or the zoomed page) among IMAGECOUNT
// pages, with `cells` thumbnail cells (THUMBNAILSPRESENT, 0 while zoomed). Every move keeps the
// current page within 1 ... pageCount.
//
// Pages are counted 1 ... pageCount; what the user reads (the status bar, the page box) are the
// report's own page numbers: a preview of pages 2-5 of a report shows them as pages 2 to 5.
// `firstNumber` is the report's number of page 1 of the preview, `reportPages` the pages of the
// whole report: kWholeReport when the preview holds all of them, 0 when the report's end is not
// known (the pages were made only up to the end of the chosen range).
class PreviewPaging {
  public:
    static constexpr int kWholeReport = -1;
    explicit PreviewPaging(int pageCount, int firstNumber = 1, int reportPages = kWholeReport)
        : m_count(pageCount < 1 ? 1 : pageCount),
          m_first(firstNumber < 1 ? 1 : firstNumber),
          m_reportPages(reportPages) {}

    int currentPage() const { return m_current; }
    int pageCount() const { return m_count; }
    int cells() const { return m_cells; }
    void setCells(int cells) { m_cells = cells < 0 ? 0 : cells; }
    bool zoomed() const { return m_cells == 0; }

    // The page box, the jump dialog: pulled back to the nearest page.
    void setCurrentPage(int page);
    // GETNEXTPAGE: a whole step of cells when one more page follows it; one page while zoomed.
    void next();
    // GETPREVPAGE: a whole step back, never before page 1.
    void previous();
    // A click on cell k: that page.
    void pickCell(int k) { setCurrentPage(m_current + k - 1); }

    // The page cell k shows; 0 when the cell lies beyond the last page (it is hidden).
    int pageOfCell(int k) const;
    bool canGoBack() const { return m_current > 1; }
    bool canGoOn() const { return m_current + (zoomed() ? 1 : m_cells) <= m_count; }
    // Status zone 2: "Page 3 of 12", "Pages 1-4 of 12"; for a range of the report "Page 3 (pages
    // 2-5 of 12)", "Pages 2-3 (pages 2-5)" (no total when the report's end is not known).
    std::string pagesText() const;
    // The same as a form of fixed words ("Pages %1-%2 of %3") and its numbers, for a translation.
    struct Form {
        std::string form;
        std::vector<std::string> values;
    };
    Form pagesForm() const;

    // The report's page numbers: of page `page` of the preview, of the first and the last page.
    int number(int page) const { return page + m_first - 1; }
    int firstNumber() const { return m_first; }
    int lastNumber() const { return number(m_count); }
    // The page box, the jump dialog, by the report's number of the page.
    void setCurrentNumber(int number) { setCurrentPage(number - m_first + 1); }

  private:
    bool wholeReport() const {
        return m_first == 1 && (m_reportPages == kWholeReport || m_reportPages == m_count);
    }

    int m_count;
    int m_first;
    int m_reportPages;
    int m_current = 1;
    int m_cells = 1;
};

}  // namespace quillery::reports
