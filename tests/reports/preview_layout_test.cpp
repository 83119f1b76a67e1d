// The preview's grid arithmetic and paging, from the window's own figures.
#include "reports/preview_layout.h"

#include <gtest/gtest.h>

namespace quillery::reports {
namespace {

TEST(PositionThumbnails, TallPagesInATwoByTwoGridTakeTheCellHeight) {
    // Client area 400 x 300 with the toolbar; pages 850 x 1100: gaps of 5 each way, 197 x 138
    // per cell, and the page is relatively taller than that.
    ThumbnailGrid g = positionThumbnails(400, 300, 2, 2, 850, 1100);
    EXPECT_EQ(g.cellWidth, 106);
    EXPECT_EQ(g.cellHeight, 138);
    EXPECT_EQ(g.x(1), 1);
    EXPECT_EQ(g.x(2), 110);
    EXPECT_EQ(g.x(3), 1);
    EXPECT_EQ(g.y(1), 1);
    EXPECT_EQ(g.y(2), 1);
    EXPECT_EQ(g.y(3), 142);
    EXPECT_EQ(g.y(4), 142);
}

TEST(PositionThumbnails, WidePagesTakeTheCellWidthAndATinyWindowStillGetsCells) {
    // A wide page in one cell of 398 x 280: the width is kept, the height follows the page.
    ThumbnailGrid wide = positionThumbnails(400, 300, 1, 1, 1100, 500);
    EXPECT_EQ(wide.cellWidth, 398);
    EXPECT_EQ(wide.cellHeight, 180);
    ThumbnailGrid tiny = positionThumbnails(10, 10, 10, 10, 850, 1100);
    EXPECT_GE(tiny.cellWidth, 1);
    EXPECT_GE(tiny.cellHeight, 1);
}

TEST(PreviewPaging, TwelvePagesInFourCellsStepByWholeGrids) {
    PreviewPaging p(12);
    p.setCells(4);
    EXPECT_EQ(p.pagesText(), "Pages 1-4 of 12");
    EXPECT_FALSE(p.canGoBack());
    p.next();
    EXPECT_EQ(p.currentPage(), 5);
    p.next();
    EXPECT_EQ(p.pagesText(), "Pages 9-12 of 12");
    EXPECT_FALSE(p.canGoOn());
    p.next();
    EXPECT_EQ(p.currentPage(), 9);

    p.setCurrentPage(7);  // a jump
    p.next();
    EXPECT_EQ(p.pagesText(), "Pages 11-12 of 12");
    EXPECT_EQ(p.pageOfCell(2), 12);
    EXPECT_EQ(p.pageOfCell(3), 0);
    EXPECT_EQ(p.pageOfCell(4), 0);

    p.setCurrentPage(12);
    EXPECT_EQ(p.pagesText(), "Page 12 of 12");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(p.pageOfCell(k), 0);

    p.setCurrentPage(3);
    p.previous();
    EXPECT_EQ(p.currentPage(), 1);
}

TEST(PreviewPaging, JumpsAreClampedAndZoomStepsOnePage) {
    PreviewPaging p(12);
    p.setCurrentPage(0);
    EXPECT_EQ(p.currentPage(), 1);
    p.setCurrentPage(99);
    EXPECT_EQ(p.currentPage(), 12);

    p.setCurrentPage(5);
    p.pickCell(3);  // the grid starts at 5: cell 3 is page 7
    EXPECT_EQ(p.currentPage(), 7);
    p.setCells(0);  // zoomed
    EXPECT_EQ(p.pagesText(), "Page 7 of 12");
    p.next();
    EXPECT_EQ(p.currentPage(), 8);
    p.previous();
    p.previous();
    EXPECT_EQ(p.currentPage(), 6);
    p.setCurrentPage(12);
    p.next();
    EXPECT_EQ(p.currentPage(), 12);
}

TEST(PreviewPaging, AOnePageReportStaysOnPageOne) {
    PreviewPaging p(1);
    EXPECT_EQ(p.pagesText(), "Page 1 of 1");
    p.next();
    p.previous();
    EXPECT_EQ(p.currentPage(), 1);
    EXPECT_FALSE(p.canGoOn());
    EXPECT_FALSE(p.canGoBack());
}

// A preview of a chosen range says the report's own page numbers, and the report's last page
// when it is known.
TEST(PreviewPaging, ARangeIsShownByTheReportsPageNumbers) {
    struct Case {
        int count, first, reportPages, current, cells;
        const char* text;
    };
    for (const Case& c : {
             Case{4, 2, 0, 1, 1, "Page 2 (pages 2-5)"}, Case{4, 2, 12, 2, 1, "Page 3 (pages 2-5 of 12)"},
             Case{4, 2, 0, 1, 4, "Pages 2-5 (pages 2-5)"}, Case{4, 2, 0, 3, 4, "Pages 4-5 (pages 2-5)"},
             Case{4, 2, 0, 4, 4, "Page 5 (pages 2-5)"},
             Case{5, 1, 0, 1, 1, "Page 1 (pages 1-5)"},  // pages 1 to 5 of a longer report
             Case{5, 1, 5, 2, 1, "Page 2 of 5"},         // a range that reached the report's end
         }) {
        PreviewPaging p(c.count, c.first, c.reportPages);
        p.setCells(c.cells);
        p.setCurrentPage(c.current);
        EXPECT_EQ(p.pagesText(), c.text);
    }
    PreviewPaging p(4, 2, 0);
    p.setCurrentNumber(4);
    EXPECT_EQ(p.currentPage(), 3);
    EXPECT_EQ(p.lastNumber(), 5);
}

TEST(ZoomModes, ScalesAndStatusTexts) {
    EXPECT_DOUBLE_EQ(zoomModifier(ZoomMode::PageWidth, 425, 850), 0.5);
    EXPECT_DOUBLE_EQ(zoomModifier(ZoomMode::Zoom75, 425, 850), 0.75);
    EXPECT_DOUBLE_EQ(zoomModifier(ZoomMode::Zoom300, 425, 850), 3.0);
    EXPECT_EQ(zoomText(ZoomMode::NoZoom), "No Zoom");
    EXPECT_EQ(zoomText(ZoomMode::PageWidth), "Zoom (Page Width)");
    EXPECT_EQ(zoomText(ZoomMode::Zoom200), "Zoom (200%)");
}

}  // namespace
}  // namespace quillery::reports
