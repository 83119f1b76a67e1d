// The report preview's pictures in docs/: the author report of the made-up collection as a grid
// of pages and as one page at page width, run from the real Reports menu, and a sheet of address
// labels from the Labels menu, started at the fourth label as on a partly used sheet. Not part of the suite;
// scripts/screenshots.sh runs it beside the catalogue window's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "reports/report_preview_decl.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

TEST_F(CatalogueWindowTest, DISABLED_PreviewScreenshots) {
    const char* shots = std::getenv("QUILLERY_SHOTS");
    const char* collection = std::getenv("QUILLERY_SHOT_COLLECTION");
    ASSERT_TRUE(shots && collection)
        << "QUILLERY_SHOTS and QUILLERY_SHOT_COLLECTION must name a folder and a collection";
    std::filesystem::copy_file(collection, m_dir / "Example.qly");
    auto shoot = [shots](ui::Window& w, const char* name) {
        QApplication::processEvents();
        QTest::qWait(300);  // the window manager places and draws the window
        const std::string file = std::string(shots) + "/" + name;
        EXPECT_TRUE(w.widget()->grab().save(QString::fromStdString(file))) << file;
    };
    const std::string title = std::string(kTitleString) + " (*";
    Script script;
    script.on(title, [](User& u) { u.choose(kJustAuthorReport); });
    script.on("Choose Pages to Print", [](User& u) { u.press(8); });
    script.on("Report Preview", [](User& u) { u.spin(reports::kPagesAcrossBox, 3); });
    script.on("Report Preview", [](User& u) { u.spin(reports::kPagesDownBox, 2); });
    script.on("Report Preview", [&](User& u) {
        shoot(u.window(), "report-preview-thumbnails.png");
        u.key(ui::kMouseLeft, reports::kFirstThumbnail);
    });
    script.on("Report Preview", [&](User& u) {
        shoot(u.window(), "report-preview-zoomed.png");
        u.choose(reports::kPreviewExit);
    });
    script.on(title, [](User& u) { u.choose(kAvery5160); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(11, "4");  // the label to start at
        u.press(8);
    });
    script.on("Report Preview", [](User& u) {
        u.window().widget()->resize(600, 800);  // a whole sheet, upright
        u.spin(reports::kPagesAcrossBox, 1);
    });
    script.on("Report Preview", [](User& u) { u.spin(reports::kPagesDownBox, 1); });
    script.on("Report Preview", [&](User& u) {
        shoot(u.window(), "label-sheet-preview.png");
        u.choose(reports::kPreviewExit);
    });
    script.on(title, [](User& u) { u.close(); });
    run(script);
    EXPECT_TRUE(script.done());
}
