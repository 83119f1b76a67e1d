// Every report and label sheet with a book whose every field is as long as it can be, in capital
// W's, the widest letter: no word of a page overlaps another.
#include <gtest/gtest.h>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "reports/custom_report.h"
#include "reports/default_captions.h"
#include "reports/report_run.h"
#include "state/program_state.h"

namespace quillery::reports {
namespace {

// n characters: W's parted by blanks, so that a text cut to whole words fills its room closely.
std::string ws(size_t n) {
    // Even positions get a W and odd ones a blank, so ws(5) is "W W W" while an even length such
    // as ws(20) ends in a blank. Each W is a word of its own.
    std::string t;
    while (t.size() < n) t += t.size() % 2 ? ' ' : 'W';
    return t;
}

// Two boxes overlap when they share a page and their spans cross on both axes by more than the
// slack. Spans 10..20 and 19.8..30 do not count, because 19.8 is not below 20 - 0.3; a second span
// starting at 19.5 would. The test gives the same answer with a and b swapped.
bool overlap(const reporting::PdfWord& a, const reporting::PdfWord& b) {
    constexpr double kSlack = 0.3;  // points
    return a.page == b.page && a.xMin < b.xMax - kSlack && b.xMin < a.xMax - kSlack &&
           a.yMin < b.yMax - kSlack && b.yMin < a.yMax - kSlack;
}

// Googletest builds a new fixture for each test, so each one writes its own one-book shelf before
// it runs a report. The tests differ only in the definition and captions they hand to
// expectNoOverlap.
class LayoutFit : public ::testing::Test {
  protected:
    void SetUp() override {
        testApp();
        // Text fields are filled to a length of their own with ws; amounts and dates can't hold
        // W's, so they get many digits and two-digit months and days instead.
        writeShelf(qly, {{.title = ws(100),
                          .author = ws(80),
                          .category = ws(80),
                          .location = ws(80),
                          .printDate = ws(50),
                          .edition = ws(80),
                          .isbn = ws(50),
                          .custom1 = ws(50),
                          .custom2 = ws(50),
                          .valueCents = 9999999,
                          .buyCents = 9999999,
                          .givenTo = ws(50),
                          .dateGiven = dateText(2024, 12, 25),
                          .lentTo = ws(80),
                          .dateLent = dateText(2024, 12, 24),
                          .notes = ws(300),
                          .length = ws(25)}});
    }

    // Runs the report, writes all its pages to a PDF and compares the words read back from it. The
    // ASSERTs leave only this helper, so a caller's loop still goes on to the next report.
    void expectNoOverlap(const std::string& name, const ReportDefinition& def, const Captions& captions) {
        ReportResult r = runReport(def, qly, captions, dialogs, ReportOptions{});
        ASSERT_EQ(r.outcome, ReportOutcome::Completed) << name << ": " << r.message;
        const std::string pdf = folder.file(name + ".pdf");
        ASSERT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
        const auto words = reporting::pdfWords(pdf);
        // Without this a blank page would pass, since the loops below would have no pair to
        // compare.
        EXPECT_GT(words.size(), 5u) << name;
        // Starting j after i takes each pair once and never a word with itself: 100 words make
        // 4950 pairs.
        for (size_t i = 0; i < words.size(); ++i)
            for (size_t j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(overlap(words[i], words[j]))
                    << name << ": \"" << words[i].text << "\" at " << words[i].xMin << ".." << words[i].xMax
                    << ", " << words[i].yMin << " and \"" << words[j].text << "\" at " << words[j].xMin
                    << ".." << words[j].xMax << ", " << words[j].yMin;
    }

    // Must stay declared before qly, whose initializer calls folder.file; members are initialized
    // in the order of their declaration.
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    std::string qly = folder.file("wide.qly");
};

TEST_F(LayoutFit, NoWordOfAnyReportOrSheetOverlapsAnother) {
    Captions captions = defaultCaptions();
    // The captions are widened too, so that headings are tested against their neighbours as well
    // as the book's own texts.
    for (std::string& c : captions) c = ws(20);
    for (const ReportEntry& e : reportList(captions)) expectNoOverlap(e.name, *findReport(e.name), captions);
}

TEST_F(LayoutFit, NoWordOfTheCustomReportWithEveryFieldOverlapsAnother) {
    state::ProgramState state;
    for (int n = 1; n <= 18; ++n) state.setField(n, ws(20));
    // Pointers to the flags let one loop switch on every listed field, so they all compete for
    // room in the same layout.
    for (uint8_t* flag : {&state.printTitle, &state.printAuthor, &state.printLocation, &state.printEdition,
                          &state.printCategory, &state.printReview, &state.printRating, &state.printIsbn,
                          &state.printCondition, &state.printPublisher, &state.printLength, &state.printValue,
                          &state.printCopyDate, &state.printPrintDate, &state.printCustom1,
                          &state.printCustom2, &state.printBigReview})
        *flag = 1;
    // The definition and the captions both come from the same state, so the wide names set above
    // reach the report.
    expectNoOverlap("custom", customReportDefinition(state), captionsOf(state));
}

}  // namespace
}  // namespace quillery::reports
