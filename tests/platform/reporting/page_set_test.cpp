// Pages recorded once, packed into one page file and drawn again into a PDF: the text lands where it
// was recorded, a full disk leaves the set as it was, and bytes that are no page are refused.
#include "platform/reporting/page_set.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <filesystem>
#include <regex>

#include "platform/reporting/gui_app.h"
#include "platform/reporting/pdf_text.h"
#include "support/file_fault.h"
#include "support/temp_folder.h"

namespace quillery::reporting {
namespace {

QFont textFont() {
    QFont f("Liberation Sans");
    f.setPixelSize(10 * 1000 / 72);
    return f;
}

// A page with `text` whose top stands at x, y (thousandths of an inch).
std::string pageWithText(PageSet& pages, const QString& text, int xMils, int yMils) {
    PageRecorder page(pages.resources());
    page.setFont(textFont(), qRgb(0, 0, 0));
    page.text(QPointF(xMils, yMils + QFontMetricsF(textFont()).ascent()), text);
    return page.take();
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
        ASSERT_TRUE(pages.addPage(pageWithText(pages, "Emma", 1000, 2000)).ok);
        PageRecorder second(pages.resources());
        second.setFont(textFont(), qRgb(0, 0, 0));
        second.text(QPointF(500, 600), u"Persuasion", 0.5);  // squeezed to half its width
        second.frame(QRectF(400, 400, 3000, 400));
        ASSERT_TRUE(pages.addPage(second.take()).ok);
        EXPECT_EQ(pages.count(), 2);
        ASSERT_TRUE(writePdf(pages, 1, 2, pdf).ok);
        EXPECT_FALSE(writePdf(pages, 3, 2, pdf + ".none").ok);
        EXPECT_FALSE(std::filesystem::exists(pdf + ".none"));
        EXPECT_EQ(pdfFolder.names(), std::vector<std::string>{"pages.pdf"});  // nothing beside it
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    const std::vector<PdfWord> words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    // PDF points: 1 inch = 72; recorded at 1.000 in across, 2.000 in down (top of the text).
    EXPECT_EQ(words[0].text, "Emma");
    EXPECT_NEAR(words[0].xMin, 72.0, 1.0);
    EXPECT_NEAR(words[0].yMin, 144.0, 3.0);
    EXPECT_EQ(words[1].text, "Persuasion");
    EXPECT_EQ(words[1].page, 2);
    EXPECT_NEAR(words[1].xMin, 36.0, 1.0);
    const double natural = QFontMetricsF(textFont()).horizontalAdvance("Persuasion") * 0.072;
    EXPECT_NEAR(words[1].xMax - words[1].xMin, natural / 2, 2.0);
    std::string info = runCommand("pdfinfo " + pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex(R"re(Pages:\s+2\n)re")));
    EXPECT_NE(info.find("612 x 792"), std::string::npos);
}

// What a page set draws into a PDF is what a painter drawing the same straight into a PDF draws:
// every word at the same place to a thousandth of a point, whatever the font, the baseline's
// fraction of a thousandth of an inch, or a text squeezed narrower.
TEST(PageSet, WordsLandExactlyWhereAPainterDrawingStraightIntoThePdfPutsThem) {
    ensureGuiApp();
    const quillery::testing::TempFolder folder{"pages"};
    QFont bold = textFont();
    bold.setBold(true);
    bold.setPixelSize(14 * 1000 / 72);
    struct Text {
        QFont font;
        QPointF baseline;
        QString text;
        double squeeze;
    };
    const std::vector<Text> texts = {
        {textFont(), {1000, 1500.0 + 1.0 / 64}, "Emma", 1.0},
        {bold, {1000.5, 1700.25}, "Northanger Abbey", 1.0},
        {textFont(), {4321.125, 1900.640625}, "Zoë Brontë 1,234.56", 1.0},
        {textFont(), {4321.1, 2100.3}, "9,876,543.21", 0.62},
    };
    PageSet pages;
    PageRecorder page(pages.resources());
    for (const Text& t : texts) {
        page.setFont(t.font, qRgb(0, 0, 0));
        page.text(t.baseline, t.text, t.squeeze);
    }
    ASSERT_TRUE(pages.addPage(page.take()).ok);
    const std::string viaPages = folder.file("pages.pdf"), straight = folder.file("straight.pdf");
    ASSERT_TRUE(writePdf(pages, 1, 1, viaPages).ok);
    {
        QPdfWriter pdf(QString::fromStdString(straight));
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        painter.scale(1.2, 1.2);
        for (const Text& t : texts) {
            painter.setFont(t.font);
            painter.save();
            painter.translate(t.baseline);
            painter.scale(t.squeeze, 1.0);
            painter.drawText(QPointF(0, 0), t.text);
            painter.restore();
        }
    }
    const std::vector<PdfWord> got = pdfWords(viaPages), want = pdfWords(straight);
    ASSERT_EQ(got.size(), want.size());
    ASSERT_EQ(got.size(), 7u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_NEAR(got[i].xMin, want[i].xMin, 0.001) << want[i].text;
        EXPECT_NEAR(got[i].yMin, want[i].yMin, 0.001) << want[i].text;
        EXPECT_NEAR(got[i].xMax, want[i].xMax, 0.001) << want[i].text;
    }
}

// A page that cannot be written (the disk is full) is said with the system's reason, and the set
// is as it was: no page counted, nothing of it left in the page file.
TEST(PageSet, APageOnAFullDiskIsRefusedWithTheReasonAndLeavesTheFileAsItWas) {
    ensureGuiApp();
    PageSet pages;
    ASSERT_TRUE(pages.ok());
    ASSERT_TRUE(pages.addPage(pageWithText(pages, "Emma", 1000, 2000)).ok);
    const uint64_t stored = pages.storedBytes();
    {
        quillery::testing::FileFault full(files::Fault::Write, 1, ENOSPC);
        const OutputResult r = pages.addPage(pageWithText(pages, "Persuasion", 500, 500));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.outOfRoom);
        EXPECT_EQ(r.message, "Can't write page 2 of the report: No space left on device");
    }
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.storedBytes(), stored);
    EXPECT_EQ(quillery::testing::namesIn(pages.folder()), std::vector<std::string>{"pages"});
    EXPECT_EQ(std::filesystem::file_size(pages.folder() + "/pages"), stored);
    std::string steps, problem;
    EXPECT_TRUE(pages.readPage(0, steps, problem)) << problem;
}

// A page file changed underneath the program is found out when the page is read back: the preview
// shows a crossed sheet and a PDF is not written.
TEST(PageSet, APageChangedOnTheDiskIsNotDrawn) {
    ensureGuiApp();
    const quillery::testing::TempFolder pdfFolder{"pages"};
    PageSet pages;
    ASSERT_TRUE(pages.addPage(pageWithText(pages, "Emma", 1000, 2000)).ok);
    ASSERT_TRUE(pages.addPage(pageWithText(pages, "Persuasion", 1000, 2000)).ok);
    const int fd = ::open((pages.folder() + "/pages").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "xx", 2, off_t(pages.storedBytes() - 6)), 2);  // inside the second page
    ::close(fd);
    std::string steps, problem;
    EXPECT_TRUE(pages.readPage(0, steps, problem));
    EXPECT_FALSE(pages.readPage(1, steps, problem));
    EXPECT_EQ(problem.rfind("Can't read back page 2 of the report: ", 0), 0u) << problem;
    QImage sheet(85, 110, QImage::Format_RGB32);
    QPainter painter(&sheet);
    EXPECT_FALSE(pages.drawPage(1, painter, QRectF(0, 0, 85, 110)));
    EXPECT_TRUE(pages.drawPage(0, painter, QRectF(0, 0, 85, 110)));
    painter.end();
    const OutputResult r = writePdf(pages, 1, 2, pdfFolder.file("out.pdf"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, problem);
    EXPECT_TRUE(pdfFolder.names().empty());
}

// Every kind of step reads back as it was recorded, places exactly.
TEST(PageRecord, EveryStepReadsBackAsRecorded) {
    ensureGuiApp();
    PageResources resources;
    PageRecorder page(resources);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    page.setFont(textFont(), qRgb(0, 0, 255));
    page.text(QPointF(1000.5, 2000.015625), u"Zoë Brontë");  // 1/64: exact in steps; 0.5 likewise
    page.text(QPointF(1000.1, 2100), u"Emma", 0.75);         // 0.1 is kept in full
    page.clip(QRectF(100, 200, 2625, 1000));
    page.image(QRectF(150, 250, 96, 96), picture);
    page.unclip();
    page.frame(QRectF(10, 20, 30, 40));
    page.line(QPointF(0, 5000), QPointF(8500, 5000));
    page.barcode(QPointF(300, 400), {QRectF(0, 0, 13, 500), QRectF(26, 0, 13, 500)},
                 {{resources.font(textFont(), qRgb(0, 0, 0)), QPointF(5, 600), "978"}});
    const std::string bytes = page.take();
    EXPECT_TRUE(page.empty());

    PageReader reader(bytes, resources);
    std::vector<PageStep> steps;
    for (PageStep s; reader.next(s);) steps.push_back(s);
    EXPECT_EQ(reader.problem(), "");
    using K = PageStep::Kind;
    ASSERT_EQ(steps.size(), 9u);
    const K kinds[] = {K::Font,   K::Text,  K::Text, K::Clip,   K::Image,
                       K::Unclip, K::Frame, K::Line, K::Barcode};
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(steps[1].box.topLeft(), QPointF(1000.5, 2000.015625));
    EXPECT_EQ(steps[1].text, "Zoë Brontë");
    EXPECT_EQ(steps[2].box.topLeft(), QPointF(1000.1, 2100));
    EXPECT_EQ(steps[2].squeeze, 0.75);
    EXPECT_EQ(steps[3].box, QRectF(100, 200, 2625, 1000));
    EXPECT_EQ(steps[4].number, 0);
    EXPECT_EQ(steps[6].box, QRectF(10, 20, 30, 40));
    EXPECT_EQ(steps[7].box, QRectF(QPointF(0, 5000), QPointF(8500, 5000)));
    ASSERT_EQ(steps[8].bars.size(), 2u);
    EXPECT_EQ(steps[8].bars[1], QRectF(26, 0, 13, 500));
    ASSERT_EQ(steps[8].labels.size(), 1u);
    EXPECT_EQ(steps[8].labels[0].text, "978");
    EXPECT_EQ(steps[8].labels[0].font, 1);

    std::string unpacked, problem;
    ASSERT_TRUE(unpackPage(packPage(bytes), unpacked, problem)) << problem;
    EXPECT_EQ(unpacked, bytes);
}

// Bytes that are no page of the report are refused with the reason, however they came about.
TEST(PageRecord, BytesThatAreNoPageAreRefused) {
    ensureGuiApp();
    PageResources resources;
    PageRecorder page(resources);
    page.setFont(textFont(), 0);
    page.text(QPointF(1000, 2000), u"Emma");
    const std::string sound = page.take();
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {sound.substr(0, sound.size() - 1), "a text is cut off"},
        {sound.substr(0, 3), "a step is cut off"},
        {sound.substr(2), "a text comes before its font"},
        {std::string("\x01\x05", 2), "a text names a font the report has not"},
        {std::string("\x04\x00\x00\x00\x00\x00", 6), "a picture is not one of the report's"},
        {std::string("\x08\x00\x00\x00\x00", 5), "a clip is not undone"},
        {std::string("\x09", 1), "a clip is undone that was not made"},
        {std::string("\x05\xfe\xff\xff\xff\xff\x7f\x00\x00\x00", 10), "a place lies off any paper"},
        {std::string("\x05\x01\x00\x00\x00\x00\x00\x00\xf0\x7f\x00\x00\x00", 13),
         "a place lies off any paper"},
        {std::string("\x05\x03\x00\x00\x00", 5), "a place is not written as one"},
        {std::string("\x05\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12), "a number is too long"},
        {std::string("\x07\x00\x00\x7f", 4), "a barcode is cut off"},
        {std::string("\x2a", 1), "a step is of no known kind"},
    };
    for (const auto& c : cases) EXPECT_EQ(checkPage(c.bytes, resources), c.problem) << c.problem;

    std::string unpacked, problem;
    EXPECT_FALSE(unpackPage("QPIC not a packed page", unpacked, problem));
    const std::string packed = packPage(sound);
    EXPECT_FALSE(unpackPage(packed.substr(0, packed.size() - 1), unpacked, problem));
    EXPECT_FALSE(unpackPage(packed + "x", unpacked, problem));
}

}  // namespace
}  // namespace quillery::reporting
