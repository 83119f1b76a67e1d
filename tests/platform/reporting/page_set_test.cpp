// Page pictures written once and replayed into a PDF: the text lands where it was recorded.
#include "platform/reporting/page_set.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/reporting/gui_app.h"
#include "support/file_fault.h"
#include "support/temp_folder.h"

namespace quillery::reporting {
namespace {

std::string run(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (p) ::pclose(p);
    return out;
}

QPicture pageWithText(const QString& text, int xMils, int yMils) {
    QPicture pic;
    QPainter p(&pic);
    QFont f("Liberation Sans");
    f.setPixelSize(10 * 1000 / 72);
    p.setFont(f);
    p.drawText(QRect(xMils, yMils, 4000, 200), Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    return pic;
}

TEST(PageSet, PagesReplayIntoAPdfWhereTheyWereRecordedAndTheFolderGoesWithTheSet) {
    ensureGuiApp();
    std::string folder;
    const quillery::testing::TempFolder pdfFolder{"pages"};
    const std::string pdf = pdfFolder.file("pages.pdf");
    {
        PageSet pages;
        ASSERT_TRUE(pages.ok());
        folder = pages.folder();
        ASSERT_TRUE(pages.addPage(pageWithText("Emma", 1000, 2000)).ok);
        ASSERT_TRUE(pages.addPage(pageWithText("Persuasion", 500, 500)).ok);
        EXPECT_EQ(pages.count(), 2);
        ASSERT_TRUE(writePdf(pages, 1, 2, pdf).ok);
        EXPECT_FALSE(writePdf(pages, 3, 2, pdf + ".none").ok);
        EXPECT_FALSE(std::filesystem::exists(pdf + ".none"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::string bbox = run("pdftotext -bbox " + pdf + " -");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(bbox, m, std::regex(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Emma<)re")));
    // PDF points: 1 inch = 72; recorded at 1.000 in across, 2.000 in down (top of the text box).
    EXPECT_NEAR(std::stod(m[1]), 72.0, 1.0);
    EXPECT_NEAR(std::stod(m[2]), 144.0, 3.0);
    EXPECT_NE(bbox.find("Persuasion"), std::string::npos);
    std::string info = run("pdfinfo " + pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex(R"re(Pages:\s+2\n)re")));
    EXPECT_NE(info.find("612 x 792"), std::string::npos);
}

// A page that cannot be written (the disk is full) is said with the system's reason, and the set
// is as it was: no page counted, no page file left half made.
TEST(PageSet, APageOnAFullDiskIsRefusedWithTheReason) {
    ensureGuiApp();
    PageSet pages;
    ASSERT_TRUE(pages.ok());
    ASSERT_TRUE(pages.addPage(pageWithText("Emma", 1000, 2000)).ok);
    {
        quillery::testing::FileFault full(files::Fault::Write, 1, ENOSPC);
        const OutputResult r = pages.addPage(pageWithText("Persuasion", 500, 500));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "Can't write page 2 of the report: No space left on device");
    }
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(quillery::testing::namesIn(pages.folder()), std::vector<std::string>{"page1.pic"});
}

}  // namespace
}  // namespace quillery::reporting
