// The preview's grid, paging and zoom arithmetic.
#include "reports/preview_layout.h"

#include <algorithm>

#include "platform/dialogs/dialog_service.h"

namespace quillery::reports {

// Works out where the preview's thumbnails go, how far a zoomed page is scaled and which pages
// show, without touching a window. The grid function reserves the toolbar and the gaps, then
// shrinks a cell to the page's shape. PreviewPaging keeps the first shown page and the number of
// cells, where 0 cells means zoomed; its moves and its status text both depend on that count, so
// it has to be set before they are used.
ThumbnailGrid positionThumbnails(int clientWidth, int clientHeight, int across, int down, int pageWidth,
                                 int pageHeight) {
    ThumbnailGrid g;
    g.across = std::clamp(across, 1, 10);
    g.down = std::clamp(down, 1, 10);
    // Gaps of 3 between cells and 1 at each outer edge, as x(k) and y(k) place them: 4 cells need
    // 3 * 3 + 2 = 11, which is 3 * 4 - 1.
    const int totalX = 3 * g.across - 1;  // TOTALXSEPARATION
    const int totalY = 3 * g.down - 1;    // TOTALYSEPARATION
    int w = (clientWidth - totalX) / g.across;
    int h = (clientHeight - kToolbarHeight - totalY) / g.down;
    w = std::max(w, 1);
    h = std::max(h, 1);
    const double pageRatio = double(std::max(pageHeight, 1)) / std::max(pageWidth, 1);  // IMAGEASPECTRATIO
    const double cellRatio = double(h) / w;  // THUMBNAILASPECTRATIO
    // A page taller in shape than its space keeps the height and loses width: 850 x 1100 in a
    // space of 100 x 100 has ratio 1.29 against 1, so the cell becomes 77 x 100.
    if (pageRatio > cellRatio)
        w = static_cast<int>(h / pageRatio);
    else
        h = static_cast<int>(w * pageRatio);
    g.cellWidth = std::max(w, 1);
    g.cellHeight = std::max(h, 1);
    return g;
}

double zoomModifier(ZoomMode mode, int shownWidth, int pageWidth) {
    switch (mode) {
        case ZoomMode::NoZoom:
            return 0;
        case ZoomMode::PageWidth:
            return double(shownWidth) / std::max(pageWidth, 1);
        case ZoomMode::Zoom50:
            return 0.5;
        case ZoomMode::Zoom75:
            return 0.75;
        case ZoomMode::Zoom100:
            return 1.0;
        case ZoomMode::Zoom200:
            return 2.0;
        case ZoomMode::Zoom300:
            return 3.0;
    }
    return 0;
}

std::string zoomText(ZoomMode mode) {
    switch (mode) {
        case ZoomMode::NoZoom:
            return "No Zoom";
        case ZoomMode::PageWidth:
            return "Zoom (Page Width)";
        case ZoomMode::Zoom50:
            return "Zoom (50%)";
        case ZoomMode::Zoom75:
            return "Zoom (75%)";
        case ZoomMode::Zoom100:
            return "Zoom (100%)";
        case ZoomMode::Zoom200:
            return "Zoom (200%)";
        case ZoomMode::Zoom300:
            return "Zoom (300%)";
    }
    return {};
}

void PreviewPaging::setCurrentPage(int page) { m_current = std::clamp(page, 1, m_count); }

void PreviewPaging::next() {
    // The step is taken whole or not at all: with 4 cells and 12 pages, page 8 moves to 12, but
    // page 9 stays, since 13 is past the end.
    if (canGoOn()) m_current += zoomed() ? 1 : m_cells;
}

void PreviewPaging::previous() { m_current = std::max(1, m_current - (zoomed() ? 1 : m_cells)); }

int PreviewPaging::pageOfCell(int k) const {
    const int p = m_current + k - 1;
    return k >= 1 && p <= m_count ? p : 0;
}

PreviewPaging::Form PreviewPaging::pagesForm() const {
    Form f;
    const auto put = [&f](int n) {
        f.values.push_back(std::to_string(n));
        return "%" + std::to_string(f.values.size());
    };
    f.form = "Page " + put(number(m_current));
    // The first number is already stored as %1, so only the words are replaced. Page 1 of 12 with
    // 4 cells gives "Pages %1-%2 of %3" with 1, 4 and 12; a grid starting on the last page keeps
    // the singular form.
    if (m_cells > 1 && m_current != m_count) {
        f.form = "Pages %1-";
        f.form += put(number(std::min(m_current + m_cells - 1, m_count)));
    }
    if (wholeReport()) {
        f.form += " of " + put(m_count);
        return f;
    }
    f.form += " (pages " + put(m_first);
    f.form += "-" + put(lastNumber());
    if (m_reportPages > 0) f.form += " of " + put(m_reportPages);
    f.form += ")";
    return f;
}

std::string PreviewPaging::pagesText() const {
    const Form f = pagesForm();
    return dialogs::fillForm(f.form, f.values);
}

}  // namespace quillery::reports
