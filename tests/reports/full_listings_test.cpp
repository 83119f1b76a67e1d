// The full listings: every live book in title order, blank fields and all, and notes that wrap and
// grow their book's band.
#include "reports/full_listings.h"

#include <gtest/gtest.h>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "reports/default_captions.h"
#include "reports/report_run.h"

namespace quillery::reports {
namespace {

class FullListings : public ::testing::Test {
  protected:
    void SetUp() override {
        testApp();
        std::string notes;
        for (int i = 1; i <= 550; ++i) notes += "note" + std::to_string(i) + " ";
        writeShelf(qly, {{.title = "Villette",
                          .author = "Bronte, Charlotte",
                          .category = "Novel",
                          .location = "Study",
                          .isbn = "0140434798",
                          .valueCents = 1500,
                          .notes = notes},
                         {.title = "Emma", .author = "Austen", .category = "Romance"},
                         {.title = "Emma", .author = "Austen", .category = "Novel"},
                         {.title = "Bare"},
                         {.title = "Gone", .deleted = true}});
    }
    std::string text(const char* name, const Captions& c = defaultCaptions()) {
        ReportResult r = runReport(*findReport(name), qly, c, dialogs, ReportOptions{});
        EXPECT_EQ(r.outcome, ReportOutcome::Completed) << name;
        if (!r.pages) return {};
        const std::string pdf = folder.file(std::string(name) + ".pdf");
        EXPECT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
        lastPdf = pdf;
        return reporting::pdfLayoutText(pdf);
    }
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    std::string qly = folder.file("shelf.qly");
    std::string lastPdf;
};

TEST_F(FullListings, EachListsEveryLiveBookInTitleOrderBlankFieldsIncluded) {
    for (const char* name : {"title-list", "all-fields", "notes"}) {
        const std::string t = text(name);
        const size_t bare = t.find("Bare"), emma = t.find("Emma"), emma2 = t.find("Emma", emma + 1),
                     villette = t.find("Villette");
        EXPECT_NE(bare, std::string::npos) << name << "\n" << t;
        EXPECT_LT(bare, emma) << name;
        EXPECT_LT(emma, emma2) << name;  // the same title twice: by category, Novel before Romance
        EXPECT_LT(emma2, villette) << name;
        EXPECT_EQ(t.find("Gone"), std::string::npos) << name;
        EXPECT_NE(t.find("Page #"), std::string::npos) << name;
    }
}

TEST_F(FullListings, TheAllFieldsListingHeadsItsGridWithTheCaptions) {
    const std::string t = text("all-fields");
    for (const char* heading :
         {"Title", "Author", "Value", "Category", "ISBN", "PrintDate", "Location", "Edition", "Rating",
          "Condition", "Custom1", "Buy Date", "Publish Date", "Custom2", "Buy Price"})
        EXPECT_NE(t.find(heading), std::string::npos) << heading;
    EXPECT_NE(t.find("$15.00"), std::string::npos);
    EXPECT_NE(t.find("0140434798"), std::string::npos);
}

TEST_F(FullListings, LongNotesWrapGrowTheBandAndLoseNothing) {
    (void)text("notes");
    int next = 1;
    for (const auto& w : reporting::pdfWords(lastPdf))
        if (w.text.rfind("note", 0) == 0 && w.text != "notes") {
            ASSERT_EQ(w.text, "note" + std::to_string(next));
            ++next;
        }
    EXPECT_EQ(next, 551);
}

TEST_F(FullListings, CaptionOneNamesTheTitleList) {
    Captions c = defaultCaptions();
    c[0] = "Work";
    const std::string t = text("title-list", c);
    EXPECT_NE(t.find("Work"), std::string::npos);
    auto list = reportList(c);
    bool found = false;
    for (const auto& e : list)
        if (e.name == "title-list") found = e.menuText == "Print Work List" && e.menuItem == "PRINTTITLELIST";
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace quillery::reports
