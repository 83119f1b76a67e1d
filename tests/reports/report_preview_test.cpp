// The preview as a user drives it: the grid, paging, jump, zoom and the choice to print.
#include "reports/report_preview.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QTest>

#include "platform/ui/picture_label.h"
#include "platform/ui/script.h"
#include "platform/ui/test_app.h"
#include "reports/preview_layout.h"
#include "reports/report_pages.h"
#include "reports/report_preview_decl.h"

namespace quillery::reports {
namespace {

using ui::Script;
using ui::User;

// statusText is given 1 for the page position and 2 for the zoom state, one less than the number
// in each name.
constexpr int kZone2 = 1, kZone3 = 2;
constexpr int kJumpPage = 2, kJumpOk = 3, kJumpCancel = 4;        // the jump dialog's spin box and buttons
constexpr int kSelectAcross = 3, kSelectDown = 5, kSelectOk = 6;  // the grid dialog's

// k is a place in the grid counted from 1, not a page number: cell(1) is kFirstThumbnail itself,
// and with pages 11-12 showing cell(2) holds page 12.
int cell(int k) { return kFirstThumbnail + k - 1; }

class ReportPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override { testApp(); }
};

TEST_F(ReportPreviewTest, TwelvePagesInATwoByTwoGridPageJumpAndZoomIn) {
    auto pages = numberedPages(12);
    ASSERT_TRUE(pages);
    Script script;
    // The steps are queued here and run later, inside the reportPreview call at the end. A step
    // checks what the action before it did and then takes its own, so moving or removing one
    // shifts the state that later steps expect. The preview opens as a grid of one page without
    // zoom.
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Page 1 of 12");
        EXPECT_EQ(u.window().statusText(kZone3), "No Zoom");
        EXPECT_TRUE(u.window().isChecked(kZoomNoZoomItem));
        EXPECT_EQ(u.window().tip(kCurrentPageBox), "Enter a page number from 1 to 12");
        u.spin(kPagesAcrossBox, 2);
    });
    script.on("Report Preview", [](User& u) { u.spin(kPagesDownBox, 2); });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.statusText(kZone2), "Pages 1-4 of 12");
        EXPECT_FALSE(w.isEnabled(kPreviewPrevious));
        // The cells stand where the grid arithmetic puts them in this window's client area.
        const ui::Rect client = w.geometry();
        // Letter size in thousandths of an inch becomes pixels and then window units; at 100 dots
        // an inch, for example, the width would be 8500 * 100 / 1000 = 850 pixels.
        auto [pw, ph] = std::pair{w.toUnitsX(8500 * kPreviewDotsPerInch / 1000),
                                  w.toUnitsY(11000 * kPreviewDotsPerInch / 1000)};
        // The client height goes in with the toolbar's height added, and gridOf in the resize test
        // does the same. The expected cells come from positionThumbnails itself, so this ties the
        // window to that function and does not check its arithmetic.
        const ThumbnailGrid g = positionThumbnails(client.w, client.h + kToolbarHeight, 2, 2, pw, ph);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(w.geometry(cell(k)), (ui::Rect{g.x(k), g.y(k), g.cellWidth, g.cellHeight})) << k;
            EXPECT_TRUE(w.isVisible(cell(k)));
        }
        // A 2 by 2 grid has four cells, so a fifth is not there at all. A cell of the grid with no
        // page to show is tested further down with isVisible instead.
        EXPECT_FALSE(w.exists(cell(5)));
        u.choose(kPreviewNext);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 5-8 of 12");
        EXPECT_EQ(u.window().value(kCurrentPageBox), 5);
        u.key(ui::kKeyPageDown);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 9-12 of 12");
        // Another whole step would start at 9 + 4 = 13, past page 12.
        EXPECT_FALSE(u.window().isEnabled(kPreviewNext));
        u.key(ui::kKeyPageDown);  // no further whole step: nothing moves
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 9-12 of 12");
        u.choose(kPreviewJump);
    });
    script.on("Jump to a Report Page", [](User& u) {
        EXPECT_EQ(u.window().value(kJumpPage), 9);
        u.spin(kJumpPage, 7);
    });
    script.on("Jump to a Report Page", [](User& u) { u.press(kJumpOk); });
    script.on("Report Preview", [](User& u) {
        // The page asked for becomes the first cell; the grid is not aligned to the groups 1-4,
        // 5-8 and 9-12.
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 7-10 of 12");
        u.choose(kPreviewNext);
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        // 7 + 4 = 11 is still a page, so the step is allowed though only two of the four cells can
        // be filled.
        EXPECT_EQ(w.statusText(kZone2), "Pages 11-12 of 12");
        EXPECT_TRUE(w.isVisible(cell(2)));
        EXPECT_FALSE(w.isVisible(cell(3)));
        EXPECT_FALSE(w.isVisible(cell(4)));
        u.key(ui::kMouseLeft, cell(2));  // page 12 at page width
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.statusText(kZone2), "Page 12 of 12");
        EXPECT_EQ(w.statusText(kZone3), "Zoom (Page Width)");
        EXPECT_TRUE(w.isChecked(kZoomPageWidthItem));
        EXPECT_FALSE(w.isChecked(kZoomNoZoomItem));
        EXPECT_FALSE(w.exists(cell(1)));
        EXPECT_TRUE(w.isVisible(kZoomedPage));
        EXPECT_FALSE(w.isEnabled(kPreviewNext));  // the last page
        EXPECT_TRUE(w.isEnabled(kPreviewPrevious));
        u.key(ui::kKeyPageUp);  // one page back while zoomed
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Page 11 of 12");
        EXPECT_TRUE(u.window().isEnabled(kPreviewNext));
        u.key(ui::kMouseLeft, kZoomedPage);  // back to the grid from that page
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_FALSE(w.exists(kZoomedPage));
        // The grid now starts at the page that was zoomed, 11, which is also where it stood before
        // the zoom; the real-click test has a case where the two differ.
        EXPECT_EQ(w.statusText(kZone2), "Pages 11-12 of 12");
        EXPECT_EQ(w.statusText(kZone3), "No Zoom");
        u.choose(kPreviewJump);
    });
    script.on("Jump to a Report Page", [](User& u) { u.spin(kJumpPage, 3); });
    script.on("Jump to a Report Page", [](User& u) { u.press(kJumpCancel); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 11-12 of 12");  // Cancel kept the page
        u.choose(kPreviewExit);
    });
    EXPECT_FALSE(reportPreview(*pages));
    // The checks sit inside the steps, so they count only if the steps ran; without this line a
    // preview that closed early could pass.
    EXPECT_TRUE(script.done());
}

// The thumbnail cell at cell k's place, as the user's mouse finds it.
QWidget* cellWidget(ui::Window& w, int k) {
    // The cell's place is turned from window units to pixels and compared with a label's corner
    // for exact equality, so a label one pixel off is not found. Hidden labels are passed over.
    // The result is null when none matches, and the caller has to check it.
    const ui::Rect at = w.geometry(cell(k));
    for (auto* p : w.widget()->findChildren<ui::PictureLabel*>())
        if (p->isVisible() && p->geometry().topLeft() == QPoint(w.toPixelsX(at.x), w.toPixelsY(at.y)))
            return p;
    return nullptr;
}

// The test above sends its clicks through the script as key codes. Here Qt mouse events go to the
// widgets, so the cell's cursor and its own click handling are covered too.
TEST_F(ReportPreviewTest, RealClicksZoomIntoAPageAndBackOutOfIt) {
    auto pages = numberedPages(4);
    ASSERT_TRUE(pages);
    Script script;
    script.on("Report Preview", [](User& u) { u.spin(kPagesAcrossBox, 2); });
    script.on("Report Preview", [](User& u) {
        QWidget* second = cellWidget(u.window(), 2);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->cursor().shape(), Qt::BitmapCursor);  // the zoom pointer
        QTest::mouseClick(second, Qt::LeftButton);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Page 2 of 4");
        EXPECT_EQ(u.window().statusText(kZone3), "Zoom (Page Width)");
        auto* area = u.window().widget()->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        QTest::mouseClick(area->widget(), Qt::LeftButton, {}, QPoint(20, 20));  // on the page itself
    });
    script.on("Report Preview", [](User& u) {
        // Leaving zoom at page 2 makes it the first cell, so the 2 by 1 grid shows 2-3 and not the
        // 1-2 it had before.
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 2-3 of 4");
        EXPECT_EQ(u.window().statusText(kZone3), "No Zoom");
        u.choose(kPreviewExit);
    });
    EXPECT_FALSE(reportPreview(*pages));
    EXPECT_TRUE(script.done());
}

TEST_F(ReportPreviewTest, ResizingTheWindowLaysTheGridAndTheZoomedPageOutAgain) {
    auto pages = numberedPages(4);
    ASSERT_TRUE(pages);
    // Works from the window's size at the moment of the call, so it has to be called after the
    // resize. The 2, 2 must match the numbers spun into the two boxes below.
    auto gridOf = [](ui::Window& w) {
        const ui::Rect client = w.geometry();
        return positionThumbnails(client.w, client.h + kToolbarHeight, 2, 2,
                                  w.toUnitsX(8500 * kPreviewDotsPerInch / 1000),
                                  w.toUnitsY(11000 * kPreviewDotsPerInch / 1000));
    };
    Script script;
    script.on("Report Preview", [](User& u) { u.spin(kPagesAcrossBox, 2); });
    script.on("Report Preview", [](User& u) { u.spin(kPagesDownBox, 2); });
    script.on("Report Preview", [](User& u) {
        QWidget* top = u.window().widget();
        top->resize(top->width() + 200, top->height() + 150);
    });
    script.on("Report Preview", [&](User& u) {
        ui::Window& w = u.window();
        // resize counts in pixels and geometry in window units. This makes sure that the window
        // really grew before a cell is compared, or an unchanged layout would pass too.
        EXPECT_GT(w.geometry().w, 450);  // grown from its 400 units
        const ThumbnailGrid g = gridOf(w);
        EXPECT_EQ(w.geometry(cell(4)), (ui::Rect{g.x(4), g.y(4), g.cellWidth, g.cellHeight}));
        u.choose(kZoomPageWidthItem);
    });
    script.on("Report Preview", [](User& u) {
        QWidget* top = u.window().widget();
        // Only the width shrinks; a page left at its old width would now be wider than the client
        // area.
        top->resize(top->width() - 150, top->height());
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        // The zoomed page fills the client area, and page width is the width it has now.
        EXPECT_EQ(w.geometry(kZoomedPage).w, w.geometry().w);
        u.choose(kPreviewExit);
    });
    EXPECT_FALSE(reportPreview(*pages));
    EXPECT_TRUE(script.done());
}

TEST_F(ReportPreviewTest, AOnePageReportOffersZoomButNoPaging) {
    auto pages = numberedPages(1);
    ASSERT_TRUE(pages);
    Script script;
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.statusText(kZone2), "Page 1 of 1");
        for (int c : {kCurrentPageBox, kPagesAcrossBox, kPagesDownBox, kPreviewViewMenu})
            EXPECT_FALSE(w.isEnabled(c)) << c;
        EXPECT_TRUE(w.isEnabled(kPreviewZoomMenu));
        EXPECT_TRUE(w.isEnabled(kZoomButton));
        // Page Down and Page Up do not go through the disabled controls, so they are sent as well
        // and must leave page 1 in place.
        u.key(ui::kKeyPageDown);
    });
    script.on("Report Preview", [](User& u) { u.key(ui::kKeyPageUp); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Page 1 of 1");
        u.close();  // the close box: nothing is printed
    });
    EXPECT_FALSE(reportPreview(*pages));
    EXPECT_TRUE(script.done());
}

TEST_F(ReportPreviewTest, ZoomPopUpAndMenuAndPrint) {
    auto pages = numberedPages(3);
    ASSERT_TRUE(pages);
    Script script;
    // Pop-up answers are queued apart from the window steps, and the two presses of the zoom
    // button take them in this order: 0 first, then 5.
    script.answerPopup(0);  // dismissed: nothing changes
    script.answerPopup(5);  // "100%"
    script.on("Report Preview", [](User& u) { u.press(kZoomButton); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone3), "No Zoom");
        EXPECT_TRUE(u.window().exists(cell(1)));
        u.press(kZoomButton);
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.statusText(kZone3), "Zoom (100%)");
        EXPECT_TRUE(w.isChecked(kZoom100Item));
        EXPECT_EQ(w.statusText(kZone2), "Page 1 of 3");
        u.choose(kZoom300Item);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone3), "Zoom (300%)");
        EXPECT_FALSE(u.window().isChecked(kZoom100Item));
        u.choose(kPreviewNext);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(kZone2), "Page 2 of 3");
        u.spin(kPagesAcrossBox, 3);  // a new grid leaves zoom for the thumbnails
    });
    script.on("Report Preview", [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.statusText(kZone3), "No Zoom");
        EXPECT_EQ(w.statusText(kZone2), "Pages 2-3 of 3");
        // Three cells from page 2 would reach page 4, which the report does not have, so the third
        // must not show.
        EXPECT_FALSE(w.isVisible(cell(3)));
        u.choose(kPreviewChangeDisplay);
    });
    script.on("Change the Report Display", [](User& u) {
        EXPECT_EQ(u.window().value(kSelectAcross), 3);
        u.spin(kSelectAcross, 1);
    });
    script.on("Change the Report Display", [](User& u) { u.spin(kSelectDown, 2); });
    script.on("Change the Report Display", [](User& u) { u.press(kSelectOk); });
    script.on("Report Preview", [](User& u) {
        // The dialog changes the grid and keeps the first page: one across and two down from page
        // 2 gives 2-3.
        EXPECT_EQ(u.window().statusText(kZone2), "Pages 2-3 of 3");
        EXPECT_EQ(u.window().value(kPagesAcrossBox), 1);
        EXPECT_EQ(u.window().value(kPagesDownBox), 2);
        EXPECT_FALSE(u.window().exists(cell(3)));
        u.press(kPrintButton);
    });
    // True means that the user chose to print; Exit and the close box give false in the tests
    // above.
    EXPECT_TRUE(reportPreview(*pages));
    EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace quillery::reports
