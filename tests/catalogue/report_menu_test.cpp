// A report run from the Reports menu, through the page choice and the preview, to a PDF file on
// a desktop without a printer; the window opens the collection again afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/reporting/pdf_text.h"
#include "reports/report_preview_decl.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// Runs reports and label sheets through the real catalogue window and reads the resulting PDF
// back. Each test points CUPS at a socket path that does not exist, makes a collection, queues its
// window steps and dialog answers in a Script, and only then calls run(). The PDF is examined
// after run() has returned, so it must have been written by then. The first two tests search its
// plain text, and the last compares word positions, since text alone cannot show which label a
// book landed on.
constexpr int kChoosePrint = 8;        // "Print" of the page choice
constexpr int kChooseStartLabel = 11;  // its label to start at, on label sheets

// Runs the pdftotext tool through the shell and collects its standard output. Its errors are
// discarded, so a missing tool or file gives an empty string, which the callers' searches then
// report. The path stands in single quotes and must not contain one itself.
std::string pdfText(const std::string& pdf) {
    std::string out;
    if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

}  // namespace

TEST_F(CatalogueWindowTest, AuthorReportFromTheReportsMenuLandsInAPdfFile) {
    ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);  // no printer on this desktop
    makeCollection(
        "Example.qly",
        {{"Persuasion", "Austen", "Novel"}, {"Walden", "Thoreau", "Essay"}, {"Dune", "Herbert", "SF"}});
    const std::string title = titleFor("Example.qly");
    const std::string pdf = (m_dir / "authors.pdf").string();
    Script script;
    // The list is in title order, not the order the books were made in: Dune is row 0, Persuasion
    // 1 and Walden 2.
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.enabled(kJustAuthorReport));
        u.pick(kBookList, 2);  // Walden: the report's reopening selects the first book again
    });
    // Confirms that the pick took effect before the report starts. Without it, finding Dune
    // selected at the end could just mean the selection had never moved.
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Walden");
        u.choose(kJustAuthorReport);
    });
    script.on("Choose Pages to Print", [](User& u) { u.press(kChoosePrint); });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(1), "Page 1 of 1");
        u.choose(reports::kPreviewPrint);
    });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    script.on(title, [](User& u) {
        EXPECT_EQ(u.selectedRow(kBookList), 0);
        EXPECT_EQ(u.text(kFieldTitle), "Dune");
        EXPECT_EQ(u.text(kTotalEntries), "3");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    const std::string text = pdfText(pdf);
    const size_t austen = text.find("Austen"), herbert = text.find("Herbert"), thoreau = text.find("Thoreau");
    // These must stop the test: npos is the largest size_t, so a missing Thoreau would pass the
    // order check below as if it came last.
    ASSERT_NE(austen, std::string::npos) << text;
    ASSERT_NE(herbert, std::string::npos) << text;
    ASSERT_NE(thoreau, std::string::npos) << text;
    EXPECT_LT(austen, herbert);
    EXPECT_LT(herbert, thoreau);
    EXPECT_NE(text.find("Persuasion"), std::string::npos);
}

TEST_F(CatalogueWindowTest, AddressLabelsFromTheLabelsMenuLandInAPdfFile) {
    ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);
    makeCollection("Example.qly", {{"Persuasion", "Austen", "Novel"}, {"Walden", "Thoreau", "Essay"}});
    const std::string title = titleFor("Example.qly");
    const std::string pdf = (m_dir / "labels.pdf").string();
    Script script;
    script.on(title, [](User& u) { u.choose(kAvery5160); });
    script.on("Choose Pages to Print", [](User& u) { u.press(kChoosePrint); });
    script.on("Report Preview", [](User& u) { u.choose(reports::kPreviewPrint); });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    script.on(title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Persuasion"), std::string::npos) << text;
    EXPECT_NE(text.find("Walden"), std::string::npos) << text;
}

// A partly used sheet: the first four labels are gone, so the first book goes to the fifth, the
// second of the second row.
TEST_F(CatalogueWindowTest, AddressLabelsStartAtTheLabelChosenWithThePages) {
    ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);
    makeCollection("Example.qly", {{"Persuasion", "Austen", "Novel"}, {"Walden", "Thoreau", "Essay"}});
    const std::string title = titleFor("Example.qly");
    const std::string pdf = (m_dir / "labels-from-5.pdf").string();
    Script script;
    script.on(title, [](User& u) { u.choose(kAvery5160); });
    // The first try is one past the last label. It must bring a message instead of the preview, so
    // the same dialog title gets a second step below.
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kChooseStartLabel, "31");  // a Letter sheet of these holds 30
        u.press(kChoosePrint);
    });
    script.answerMessage(dialogs::kOk, "Choose Pages to Print");
    script.on("Choose Pages to Print", [](User& u) {
        EXPECT_EQ(u.focused(), kChooseStartLabel);
        u.type(kChooseStartLabel, "5");
        u.press(kChoosePrint);
    });
    script.on("Report Preview", [](User& u) {
        EXPECT_EQ(u.window().statusText(1), "Page 1 of 1");
        u.choose(reports::kPreviewPrint);
    });
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    script.on(title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    // Guards the index below. The refusal is the first message because the print question only
    // comes after the preview.
    ASSERT_GE(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("labels 1 to 30"), std::string::npos)
        << script.messages()[0].text;
    struct Spot {
        const char* word;
        int x, y;  // the cell of the label in thousandths of an inch
    };
    // Label 5 is the second of three across, one column step of 2802 from the left edge at 150, so
    // x is 2952. Walden follows on label 6, two steps along at 5754, in the same row.
    const Spot spots[] = {{"Persuasion", 150 + 2802, 1500}, {"Walden", 150 + 2 * 2802, 1500}};
    const auto words = reporting::pdfWords(pdf);
    for (const Spot& s : spots) {
        // Matches a whole word, so the titles looked for here have to be single words.
        auto w = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == s.word; });
        ASSERT_NE(w, words.end()) << s.word;
        EXPECT_EQ(w->page, 1);
        // A thousandth of an inch is 0.072 points. Persuasion is expected at (2952 + 73) * 0.072 =
        // 217.8 across and (1500 + 135) * 0.072 = 117.7 down. A column step is about 202 points,
        // so the tolerance cannot hide a wrong label.
        EXPECT_NEAR(w->xMin, (s.x + 73) * 0.072, 1.5) << s.word;  // the title 73, 135 inside its cell
        EXPECT_NEAR(w->yMin, (s.y + 135) * 0.072, 2.5) << s.word;
    }
}
