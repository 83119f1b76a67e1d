// REPORTPREVIEW: thumbnails and zoom over the page pictures, with paging, the jump and grid
// dialogs, and the choice to print.
#include "reports/report_preview.h"

#include <algorithm>
#include <array>

#include "platform/reporting/sheet_drawing.h"
#include "platform/ui/translation.h"
#include "platform/ui/window.h"
#include "reports/preview_dialogs.h"
#include "reports/preview_layout.h"
#include "reports/report_preview_decl.h"

namespace quillery::reports {

using namespace ui;

namespace {

// Shows a finished report's pages in a window, either as a grid of thumbnails or as one zoomed
// page. Each event goes to a handler that changes the state (current page, grid size, zoom mode)
// and answers whether the display has to be rebuilt; a single routine then brings controls, menu
// checks and status bar in line with that state. Paging and geometry come from the preview layout
// code, while this class owns the window and its picture controls. Printing and saving are
// callbacks of the caller, and the result says whether the preview ended through Print.
constexpr std::array<int, 7> kZoomItems = {kZoomNoZoomItem, kZoomPageWidthItem, kZoom50Item, kZoom75Item,
                                           kZoom100Item,    kZoom200Item,       kZoom300Item};
constexpr int kStatusPages = 1, kStatusZoom = 2;  // zones 2 and 3

// Handlers set the wanted display in m_zoom, m_across and m_down; m_shownAcross, m_shownDown,
// m_cellsPresent and m_zoomPresent record which controls exist. Only changeDisplay and its helpers
// should alter the second group, or controls would be created twice or destroyed when absent.
class ReportPreview {
  public:
    ReportPreview(const reporting::PageSet& pages, const PreviewOptions& options)
        : m_pages(pages),
          m_options(options),
          m_paging(pages.count(), options.firstPage, options.reportPages),
          m_window(reportPreviewDecl()) {}

    bool run() {
        open();
        while (auto e = m_window.accept()) {
            // Events that change nothing visible skip the rebuild, as do those that have just
            // closed the window.
            if (!handle(*e)) continue;
            changeDisplay();
        }
        return m_print;
    }

  private:
    void open() {
        Window& w = m_window;
        w.open();
        fitToScreen();
        w.setMinimumSize(315, 0);
        const reporting::PaperSize paper = m_pages.paper();
        // Thousandths of an inch become dots and then layout units: at 96 dots per inch, 8500 mils
        // would be 816 dots. The lower bound of 1 keeps later divisions by the page size valid.
        m_pageWidth = std::max(1, w.toUnitsX(paper.widthMils * kPreviewDotsPerInch / 1000));    // IMAGEWIDTH
        m_pageHeight = std::max(1, w.toUnitsY(paper.heightMils * kPreviewDotsPerInch / 1000));  // IMAGEHEIGHT
        w.setRange(kPagesAcrossBox, 1, 10);
        w.setRange(kPagesDownBox, 1, 10);
        // The box speaks the report's own numbers: a preview of pages 2 to 5 accepts 2 to 5, not 1
        // to 4.
        w.setRange(kCurrentPageBox, m_paging.firstNumber(), m_paging.lastNumber());
        if (!m_options.savePdf) w.disable(kPreviewSavePdf);
        w.alert(kKeyPageUp);
        w.alert(kKeyPageDown);
        if (m_paging.pageCount() == 1) {
            // With one page there is nowhere to move and no grid to choose. Disabling the View
            // menu also switches off Page Up and Page Down, since the key handler asks for its
            // state.
            for (int c : {kCurrentPageBox, kPagesAcrossBox, kPagesDownBox, kPreviewViewMenu}) w.disable(c);
        } else {
            w.setTip(kCurrentPageBox, "Enter a page number from " + std::to_string(m_paging.firstNumber()) +
                                          " to " + std::to_string(m_paging.lastNumber()));
        }
        changeDisplay();
    }

    // A window that fits on the screen it opens on (1024 x 768 included).
    void fitToScreen() {
        auto [screenW, screenH] = m_window.screenArea();
        // Without a usable screen size the window keeps the size and place it opened with.
        if (screenW <= 0 || screenH <= 0) return;
        const Rect g = m_window.geometry();
        // Leaves a margin round the window: a screen area of 1024 x 768 allows at most 1000 x 678.
        // A smaller window is not enlarged to fill it.
        const int w = std::min(g.w, screenW - 24), h = std::min(g.h, screenH - 90);
        if (w != g.w || h != g.h) m_window.setSize(std::max(w, 315), std::max(h, 100));
        m_window.centre();
    }

    // True when the display is to be rebuilt (CHANGEDISPLAY).
    bool handle(const Event& e) {
        Window& w = m_window;
        switch (e.type) {
            case Event::Accepted:
                return accepted(e.control);
            case Event::NewSelection:
                if (e.control == kCurrentPageBox) {
                    m_paging.setCurrentNumber(w.value(kCurrentPageBox));
                    return true;
                }
                if (e.control == kPagesAcrossBox || e.control == kPagesDownBox) {
                    m_across = w.value(kPagesAcrossBox);
                    m_down = w.value(kPagesDownBox);
                    // A new grid size also leaves the zoom, so that the grid just asked for is
                    // what shows.
                    m_zoom = ZoomMode::NoZoom;
                    return true;
                }
                return false;
            case Event::AlertKey:
                // The keys take the same path as the menu items, so paging has one implementation.
                if (e.key == kKeyPageUp && w.isEnabled(kPreviewViewMenu)) return accepted(kPreviewPrevious);
                if (e.key == kKeyPageDown && w.isEnabled(kPreviewViewMenu)) return accepted(kPreviewNext);
                if (e.key != kMouseLeft) return false;
                if (e.control == kZoomedPage) {
                    m_zoom = ZoomMode::NoZoom;  // back to the grid, from the same page
                    return true;
                }
                // While zoomed m_cellsPresent is 0, so no control number matches here. Clicking
                // cell 3 of a grid that starts at page 5 opens page 5 + 3 - 1 = 7.
                if (e.control >= kFirstThumbnail && e.control < kFirstThumbnail + m_cellsPresent) {
                    m_paging.pickCell(e.control - kFirstThumbnail + 1);
                    m_zoom = ZoomMode::PageWidth;
                    return true;
                }
                return false;
            case Event::Resized:
                // Cell sizes and the Page Width scale both follow from the window's size, so they
                // are worked out again.
                return true;
            default:
                return false;
        }
    }

    // Menu items, buttons and paging keys all end here. The result has the same meaning as that of
    // handle: true asks for a rebuild of the display.
    bool accepted(int control) {
        Window& w = m_window;
        switch (control) {
            case kPreviewPrint:
            case kPrintButton:
                // The pages go out from here; a print that did not happen leaves the preview open.
                if (m_options.print && !m_options.print()) return false;
                // Reached when the print callback succeeded or when there is none; in the second
                // case the result simply tells the caller that Print was chosen.
                m_print = true;  // RETURNVALUE
                w.close();
                return false;
            case kPreviewSavePdf:
                if (m_options.savePdf) m_options.savePdf();
                return false;
            case kPreviewExit:
            case kExitButton:
                w.close();
                return false;
            case kPreviewNext:
                m_paging.next();  // GETNEXTPAGE
                return true;
            case kPreviewPrevious:
                m_paging.previous();  // GETPREVPAGE
                return true;
            case kPreviewJump:
                // The dialog works in the report's numbers and setCurrentNumber turns them back:
                // in a preview of pages 2 to 5, choosing 4 shows the third page. Cancel returns
                // the number passed in, so nothing moves.
                m_paging.setCurrentNumber(jumpToPage(m_paging.number(m_paging.currentPage()),
                                                     m_paging.lastNumber(), m_paging.firstNumber()));
                return true;
            case kPreviewChangeDisplay:
                // Edits the wanted grid in place; changeDisplay notices the change by comparing it
                // with the grid on screen.
                selectDisplay(m_across, m_down);
                return true;
            case kZoomButton: {
                const int choice = w.popup(popupText());
                // Choices count from 1 in the order of kZoomModes, and anything outside that range
                // leaves the mode alone. The separator in the popup text must not take a number of
                // its own for this to hold.
                if (choice < 1 || choice > int(std::size(kZoomModes))) return false;
                m_zoom = kZoomModes[choice - 1];
                return true;
            }
            case kCurrentPageBox:
                m_paging.setCurrentNumber(w.value(kCurrentPageBox));
                return true;
            default:
                // kZoomItems and kZoomModes are matched by position, so a new mode has to go into
                // the same place in both, and in the popup's names.
                for (size_t i = 0; i < kZoomItems.size(); ++i)
                    if (control == kZoomItems[i]) {
                        m_zoom = kZoomModes[i];
                        return true;
                    }
                return false;
        }
    }

    // POPUPTEXT: the zoom modes, the current one checked.
    std::string popupText() const {
        static constexpr const char* kNames[] = {"No Zoom", "Page Width", "50%", "75%",
                                                 "100%",    "200%",       "300%"};
        std::string text;
        for (size_t i = 0; i < std::size(kNames); ++i) {
            // Sets No Zoom apart from the scales. With Page Width current the text begins "No
            // Zoom|-|+Page Width|50%", where the plus marks the checked item.
            if (i == 1) text += "|-";
            if (i > 0) text += "|";
            if (kZoomModes[i] == m_zoom) text += "+";
            text += ui::translated(kNames[i]).toStdString();
        }
        return text;
    }

    // CHANGEDISPLAY
    void changeDisplay() {
        Window& w = m_window;
        if (m_zoom == ZoomMode::NoZoom) {
            if (m_zoomPresent) destroyZoomControl();
            // Moving to another page or resizing keeps the existing cells and only places and
            // fills them again; new ones are made when the grid's shape differs.
            if (m_shownAcross != m_across || m_shownDown != m_down) {
                destroyThumbnails();
                createThumbnails();
                m_shownAcross = m_across;
                m_shownDown = m_down;
            }
            positionThumbnails();
            fillThumbnails();
            w.setStatusText(kStatusZoom, ui::translated(zoomText(m_zoom)).toStdString());
        } else {
            destroyThumbnails();
            if (!m_zoomPresent) createZoomControl();
            fillZoomControl();
            // Zero matches no real grid size, so the next return to No Zoom creates the thumbnails
            // that were just destroyed.
            m_shownAcross = m_shownDown = 0;
        }
        for (size_t i = 0; i < kZoomItems.size(); ++i) w.setChecked(kZoomItems[i], kZoomModes[i] == m_zoom);
        // Written back because the paging may have pulled the number into range: 99 typed for a
        // 12-page report shows as 12.
        w.setValue(kCurrentPageBox, m_paging.number(m_paging.currentPage()));
        w.setValue(kPagesAcrossBox, m_across);
        w.setValue(kPagesDownBox, m_down);
    }

    // The client area as the grid arithmetic counts it: with the toolbar.
    std::pair<int, int> clientArea() const {
        const Rect g = m_window.geometry();
        // The toolbar's height is added here because the grid arithmetic takes it off again; the
        // zoom control subtracts it itself for the same reason.
        return {g.w, g.h + kToolbarHeight};
    }

    Window::Drawing pageDrawing(int page) const {
        // The drawing holds a pointer to the page set and its own copy of the page number, so the
        // set has to live as long as the drawing may be called. Pages count from 1 here and sheets
        // from 0.
        return [pages = &m_pages, page](QPainter& painter, const QRectF& target) {
            reporting::drawSheet(*pages, page - 1, painter, target);
        };
    }

    // The pages shown, in the user's language.
    std::string shownPages() const {
        const PreviewPaging::Form f = m_paging.pagesForm();
        return ui::translatedForm(f.form, f.values).toStdString();
    }

    // What a screen reader calls the picture of a page: its number as the report counts it.
    std::string pageName(int page) const {
        return ui::translatedForm("Page %1", {std::to_string(m_paging.number(page))}).toStdString();
    }

    void createThumbnails() {  // CREATETHUMBNAILS
        m_cellsPresent = m_across * m_down;
        for (int k = 1; k <= m_cellsPresent; ++k) {
            // Cells start hidden, and filling them reveals those that have a page, so no empty
            // picture shows before it is placed.
            m_window.create(
                ControlDecl{.number = kFirstThumbnail + k - 1, .kind = Kind::Image, .flags = kHidden});
            m_window.alert(kMouseLeft, kFirstThumbnail + k - 1);
            m_window.setPointer(kFirstThumbnail + k - 1, "zoom.ico");
        }
        m_paging.setCells(m_cellsPresent);
    }

    void destroyThumbnails() {  // DESTROYTHUMBNAILS
        for (int k = 1; k <= m_cellsPresent; ++k) {
            m_window.unalert(kMouseLeft, kFirstThumbnail + k - 1);
            m_window.destroy(kFirstThumbnail + k - 1);
        }
        // Makes a second call harmless, which matters because changeDisplay calls this on every
        // rebuild while zoomed.
        m_cellsPresent = 0;
    }

    void positionThumbnails() {  // POSITIONTHUMBNAILS
        auto [cw, ch] = clientArea();
        const ThumbnailGrid g =
            reports::positionThumbnails(cw, ch, m_across, m_down, m_pageWidth, m_pageHeight);
        for (int k = 1; k <= m_cellsPresent; ++k)
            m_window.setGeometry(kFirstThumbnail + k - 1, {g.x(k), g.y(k), g.cellWidth, g.cellHeight});
    }

    void fillThumbnails() {  // FILLTHUMBNAILS
        Window& w = m_window;
        // The paging buttons and the status text below depend on this count, so it is set before
        // they are asked.
        m_paging.setCells(m_cellsPresent);
        for (int k = 1; k <= m_cellsPresent; ++k) {
            const int cell = kFirstThumbnail + k - 1, page = m_paging.pageOfCell(k);
            // Cells past the last page are hidden but kept for later moves: a 2 x 2 grid at page
            // 11 of 12 shows 11 and 12 and hides cells 3 and 4.
            if (page == 0) {
                w.hide(cell);
                continue;
            }
            w.setDrawing(cell, pageDrawing(page), m_pageWidth, m_pageHeight);
            w.setSpokenName(cell, pageName(page));
            w.unhide(cell);
        }
        if (m_paging.pageCount() > 1) {
            w.setEnabled(kPreviewPrevious, m_paging.canGoBack());
            w.setEnabled(kPreviewNext, m_paging.canGoOn());
        }
        w.setStatusText(kStatusPages, shownPages());
    }

    void createZoomControl() {  // CREATEZOOMCONTROL
        auto [cw, ch] = clientArea();
        m_window.create(ControlDecl{.number = kZoomedPage,
                                    .kind = Kind::Image,
                                    .at = {0, 0, cw, ch - kToolbarHeight},
                                    .flags = kScrolled});
        m_window.alert(kMouseLeft, kZoomedPage);
        m_window.setPointer(kZoomedPage, "zoom.ico");
        m_zoomPresent = true;
    }

    void destroyZoomControl() {  // DESTROYZOOMCONTROL
        m_window.unalert(kMouseLeft, kZoomedPage);
        m_window.destroy(kZoomedPage);
        m_zoomPresent = false;
    }

    void fillZoomControl() {  // FILLZOOMCONTROL, with CONFIGUREZOOMRATIO
        Window& w = m_window;
        auto [cw, ch] = clientArea();
        // Repeated on each fill, since the control may have been created before the window was
        // resized.
        w.setGeometry(kZoomedPage, {0, 0, cw, ch - kToolbarHeight});
        const bool pageWidth = m_zoom == ZoomMode::PageWidth;
        // The scroll bars are settled before viewWidth is read for the scale. Page Width fits the
        // page to that width and so goes without the sideways bar.
        w.setScrollBars(kZoomedPage, !pageWidth, true);
        const double modifier = zoomModifier(m_zoom, w.viewWidth(kZoomedPage), m_pageWidth);  // ZOOMMODIFIER
        // Zero cells is how the paging knows it is zoomed: moves become single pages and the
        // status text names one page. It has to come before both are used below.
        m_paging.setCells(0);
        w.setDrawing(kZoomedPage, pageDrawing(m_paging.currentPage()), m_pageWidth, m_pageHeight);
        w.setSpokenName(kZoomedPage, pageName(m_paging.currentPage()));
        // The drawing keeps the page's natural size and only the shown size is scaled: a 400 x 500
        // page in a view 600 wide gets 1.5 and shows as 600 x 750.
        w.setDisplaySize(kZoomedPage, static_cast<int>(m_pageWidth * modifier),
                         static_cast<int>(m_pageHeight * modifier));
        // Next and Previous say what they do in this mode too: one page on, one page back.
        if (m_paging.pageCount() > 1) {
            w.setEnabled(kPreviewPrevious, m_paging.canGoBack());
            w.setEnabled(kPreviewNext, m_paging.canGoOn());
        }
        w.setStatusText(kStatusPages, shownPages());
        w.setStatusText(kStatusZoom, ui::translated(zoomText(m_zoom)).toStdString());
    }

    // Held by reference, like the options, so the caller has to keep both alive until run returns.
    const reporting::PageSet& m_pages;
    const PreviewOptions& m_options;
    PreviewPaging m_paging;
    Window m_window;
    int m_pageWidth = 1, m_pageHeight = 1;
    int m_across = 1, m_down = 1;            // PAGESACROSS, PAGESDOWN
    int m_shownAcross = 0, m_shownDown = 0;  // DISPLAYEDPAGESACROSS, DISPLAYEDPAGESDOWN
    int m_cellsPresent = 0;                  // THUMBNAILSPRESENT
    bool m_zoomPresent = false;              // ZOOMPRESENT
    ZoomMode m_zoom = ZoomMode::NoZoom;
    bool m_print = false;  // RETURNVALUE
};

}  // namespace

bool reportPreview(const reporting::PageSet& pages, const PreviewOptions& options) {
    // With no pages no window opens, and the answer is the same as leaving without printing.
    if (pages.count() == 0) return false;
    return ReportPreview(pages, options).run();
}

}  // namespace quillery::reports
