// The full listings: every live book in title order, blank fields and all, and notes that wrap and
// grow their book's band.
#include "reports/full_listings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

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

// The all-fields grid with every field as wide as it can be: each word stays inside its column
// (left 63 to 2480, middle 2583 to 4683, right 4738 to 5938 of the band, which starts at 1000).
TEST_F(FullListings, EveryFieldOfTheAllFieldsGridStaysInsideItsColumn) {
    // words of W's, the widest letter, as long as each field's picture lets them be
    auto ws = [](size_t n) {
        std::string t;
        while (t.size() < n) t += t.size() % 5 == 4 ? ' ' : 'W';
        return t;
    };
    writeShelf(qly, {{.title = ws(45),
                      .author = ws(35),
                      .category = ws(30),
                      .location = ws(18),
                      .printDate = ws(20),
                      .edition = ws(35),
                      .isbn = "978-0-14-143951-8 978-0-14-143951-8",
                      .custom1 = ws(35),
                      .custom2 = ws(35),
                      .valueCents = 9999999,
                      .buyCents = 9999999}});
    Captions captions = defaultCaptions();
    for (std::string& c : captions) c = "Wwww Wwww Wwww Wwww";
    (void)text("all-fields", captions);
    struct Column {
        double from, to;
    };
    const Column columns[] = {{1063, 3480}, {3583, 5683}, {5738, 6938}};
    int checked = 0;
    for (const auto& w : reporting::pdfWords(lastPdf)) {
        if (w.yMin < 1000 * 0.072 || w.yMin > 10005 * 0.072) continue;  // below the title, above the footer
        for (const Column& c : columns)
            if (w.xMin >= c.from * 0.072 - 0.5 && w.xMin < c.to * 0.072) {
                EXPECT_LE(w.xMax, c.to * 0.072 + 0.5) << w.text << " at " << w.xMin << ".." << w.xMax;
                ++checked;
            }
    }
    EXPECT_GT(checked, 60);
}

// Books whose notes end at every height of a page, and one whose notes (three words a line, as
// much as a book holds) go on over several pages.
std::vector<Book> longNotesShelf() {
    std::vector<Book> books;
    const int lengths[] = {40, 550, 150, 260, 90, 500, 330, 55, 420, 180, 20, 540, 300, 75, 460};
    for (int b = 0; b < int(std::size(lengths)); ++b) {
        std::string notes;
        const int lineWords = b == 1 ? 3 : 150;
        for (int i = 1; i <= lengths[b]; ++i)
            notes += "bk" + std::to_string(b) + "w" + std::to_string(i) + (i % lineWords == 0 ? "\n" : " ");
        char title[32];
        std::snprintf(title, sizeof title, "Book %02d Persuasion", b);
        books.push_back({.title = title, .author = "Austen", .notes = notes});
    }
    return books;
}

// On every page of a fixture of long notes, nothing of the books stands in the footer's band (from
// 10005 down); a split band carries its title on each further page, and the "Notes:" label is
// always on the page of the first line of its notes.
TEST_F(FullListings, LongNotesStayAboveTheFooterAndSayWhoseTheyAreOnEachPage) {
    writeShelf(qly, longNotesShelf());
    for (const char* name : {"all-fields", "notes"}) {
        (void)text(name);
        std::vector<reporting::PdfWord> words = reporting::pdfWords(lastPdf);
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return std::tie(a.page, a.yMin, a.xMin) < std::tie(b.page, b.yMin, b.xMin);
        });
        constexpr double kFooterTop = 10005 * 0.072;
        std::map<int, int> notesPages;  // book: pages its notes are on
        std::map<int, std::set<int>> continuedOn;
        int pages = 0, lastBook = -1, lastPage = 0;
        for (size_t i = 0; i < words.size(); ++i) {
            const auto& w = words[i];
            pages = std::max(pages, w.page);
            const bool footer = w.text == "Page" || w.text == "#" || w.xMin > 6000 * 0.072;
            if (!footer) {
                EXPECT_LE(w.yMax, kFooterTop) << name << " page " << w.page << ": " << w.text;
            }
            if (w.text == "Notes:") {
                size_t j = i + 1;
                while (j < words.size() && words[j].text.rfind("bk", 0) != 0) ++j;
                ASSERT_LT(j, words.size());
                EXPECT_EQ(words[j].page, w.page) << name << ": the label is parted from " << words[j].text;
                EXPECT_NE(words[j].text.find("w1"), std::string::npos) << words[j].text;
            }
            if (w.text == "(continued)") continuedOn[std::stoi(words[i - 2].text)].insert(w.page);
            if (w.text.rfind("bk", 0) == 0) {
                const int book = std::stoi(w.text.substr(2));
                if (book != lastBook || w.page != lastPage) ++notesPages[book];
                lastBook = book;
                lastPage = w.page;
            }
        }
        EXPECT_GE(notesPages[1], 3) << name;  // the long notes went on over at least three pages
        for (const auto& [book, n] : notesPages)
            EXPECT_EQ(int(continuedOn[book].size()), n - 1) << name << ": book " << book;
        EXPECT_GT(pages, 6) << name;
    }
}

}  // namespace
}  // namespace quillery::reports
