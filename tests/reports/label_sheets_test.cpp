// The label sheets read back from their PDFs: labels across, then down, where the stock has them,
// never below the bottom of the paper, titles cut to their picture, and a partly used first sheet.
#include "reports/label_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "reports/default_captions.h"
#include "reports/report_run.h"

namespace quillery::reports {
namespace {

const Captions kCaptions = defaultCaptions();
constexpr reporting::PaperSize kLegal{8500, 14000};

std::vector<Book> labelBooks(int n) {
    std::vector<Book> books;
    for (int i = 1; i <= n; ++i) {
        char title[16];
        std::snprintf(title, sizeof title, "Label%03d", i);
        books.push_back({.title = title, .author = "Author", .location = "Shelf"});
    }
    books.push_back({.title = "Label999", .deleted = true});
    return books;
}

struct Sheet {
    std::vector<reporting::PdfWord> titles;  // the words "LabelNNN" in label order
    int pages = 0;
    int onPage(int p) const {
        int n = 0;
        for (const auto& w : titles) n += w.page == p;
        return n;
    }
};

class LabelSheets : public ::testing::Test {
  protected:
    void SetUp() override { testApp(); }

    Sheet print(const char* name, int books, ReportOptions options = {}) {
        const std::string qly = folder.file(std::string(name) + ".qly");
        writeShelf(qly, labelBooks(books));
        ReportResult r = runReport(*findReport(name), qly, kCaptions, dialogs, options);
        EXPECT_EQ(r.outcome, ReportOutcome::Completed) << r.message;
        Sheet s;
        if (!r.pages) return s;
        const std::string pdf = folder.file(std::string(name) + ".pdf");
        EXPECT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
        s.pages = r.pages->count();
        for (const auto& w : reporting::pdfWords(pdf)) {
            if (w.text.rfind("Label", 0) == 0) s.titles.push_back(w);
            // nothing below the bottom edge of the paper
            EXPECT_LE(w.yMax, options.paper.heightMils * 0.072 + 0.5) << w.text;
        }
        // in the order of the books (the order pdftotext gives follows its own idea of columns)
        std::sort(s.titles.begin(), s.titles.end(),
                  [](const auto& a, const auto& b) { return a.text < b.text; });
        return s;
    }

    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
};

TEST_F(LabelSheets, AddressLabelsFillThreeAcrossThenDown) {
    Sheet s = print("labels-5160", 35);
    ASSERT_EQ(s.titles.size(), 35u);
    // label 4 is the first of row 2: its cell at 150, 1500; the title 73, 135 inside it
    EXPECT_EQ(s.titles[3].text, "Label004");
    EXPECT_NEAR(s.titles[3].xMin, (150 + 73) * 0.072, 1.5);
    EXPECT_NEAR(s.titles[3].yMin, (1500 + 135) * 0.072, 2.5);
    EXPECT_NEAR(s.titles[2].xMin, (150 + 2 * 2802 + 73) * 0.072, 1.5);
}

// A sheet holds the labels its stock has, whatever the paper: no row of cells below the stock's
// last row of labels, and none off the bottom of the paper.
TEST_F(LabelSheets, ASheetHoldsTheLabelsOfItsStockOnAnyPaper) {
    ReportOptions legal;
    legal.paper = kLegal;
    for (const ReportOptions& paper : {ReportOptions{}, legal}) {
        Sheet s = print("labels-5160", 35, paper);
        EXPECT_EQ(s.onPage(1), 30);
        EXPECT_EQ(s.onPage(2), 5);
        Sheet r = print("labels-5167", 90, paper);
        EXPECT_EQ(r.onPage(1), 80);  // twenty rows of four
        EXPECT_EQ(r.onPage(2), 10);
    }
}

TEST_F(LabelSheets, NoteCardsTwoASheetOneBelowTheOther) {
    Sheet s = print("labels-5315", 3);
    ASSERT_EQ(s.titles.size(), 3u);
    EXPECT_EQ(s.onPage(1), 2);
    EXPECT_NEAR(s.titles[0].xMin, s.titles[1].xMin, 0.5);
    EXPECT_NEAR(s.titles[1].yMin - s.titles[0].yMin, 4260 * 0.072, 1.0);
}

// The picture cuts a title to 45 characters (100 on file folders), and the rectangle of the field
// to the whole words that fit in its width.
TEST_F(LabelSheets, ALongTitlePrintsItsFirstFortyFiveCharactersExceptOnFileFolders) {
    const std::string title60 = "Abcdefghi Bcdefghij Cdefghijk Defghijkl Efghijklm Fghijklmno";
    ASSERT_EQ(title60.size(), 60u);
    for (const char* name :
         {"labels-5160", "labels-5371", "labels-5196", "labels-5315", "labels-5167", "labels-5066"}) {
        const std::string qly = folder.file(std::string(name) + "-long.qly");
        writeShelf(qly, {{.title = title60, .author = "A"}});
        ReportResult r = runReport(*findReport(name), qly, kCaptions, dialogs, ReportOptions{});
        ASSERT_EQ(r.outcome, ReportOutcome::Completed);
        const std::string pdf = folder.file(std::string(name) + "-long.pdf");
        ASSERT_TRUE(reporting::writePdf(*r.pages, 1, 1, pdf).ok);
        std::string text;
        for (const auto& w : reporting::pdfWords(pdf))
            if (w.text != "A") text += (text.empty() ? "" : " ") + w.text;
        const size_t limit = std::string(name) == "labels-5066" ? 60 : 45;
        EXPECT_EQ(title60.substr(0, limit).rfind(text, 0), 0u) << name << ": " << text;
        EXPECT_GT(text.size(), 18u) << name;
        EXPECT_TRUE(text.size() == limit || title60[text.size()] == ' ') << name << ": " << text;
        if (limit == 60) {
            EXPECT_GT(text.size(), 45u) << text;
        }
    }
}

TEST_F(LabelSheets, StartingAtLabelFiveLeavesTheFirstFourOfTheSheetEmpty) {
    ReportOptions options;
    options.firstLabel = 5;
    Sheet s = print("labels-5160", 3, options);
    ASSERT_EQ(s.titles.size(), 3u);
    EXPECT_EQ(s.titles[0].text, "Label001");
    // label 5: row 2, column 2
    EXPECT_NEAR(s.titles[0].xMin, (150 + 2802 + 73) * 0.072, 1.5);
    EXPECT_NEAR(s.titles[0].yMin, (1500 + 135) * 0.072, 2.5);

    // the last label of the sheet: one book on it, the next at the top left of a new sheet
    options.firstLabel = 30;
    s = print("labels-5160", 2, options);
    ASSERT_EQ(s.titles.size(), 2u);
    EXPECT_EQ(s.titles[0].page, 1);
    EXPECT_NEAR(s.titles[0].xMin, (150 + 2 * 2802 + 73) * 0.072, 1.5);
    EXPECT_NEAR(s.titles[0].yMin, (500 + 9 * 1000 + 135) * 0.072, 2.5);
    EXPECT_EQ(s.titles[1].page, 2);
    EXPECT_NEAR(s.titles[1].xMin, (150 + 73) * 0.072, 1.5);
    EXPECT_NEAR(s.titles[1].yMin, (500 + 135) * 0.072, 2.5);

    options.firstLabel = 31;
    const std::string qly = folder.file("past.qly");
    writeShelf(qly, labelBooks(3));
    ReportResult r = runReport(*findReport("labels-5160"), qly, kCaptions, dialogs, options);
    EXPECT_EQ(r.outcome, ReportOutcome::Failed);
    EXPECT_EQ(r.message, "A sheet holds labels 1 to 30: there is no label 31");
    options.firstLabel = 81;
    r = runReport(*findReport("labels-5167"), qly, kCaptions, dialogs, options);
    EXPECT_EQ(r.outcome, ReportOutcome::Failed);
    EXPECT_EQ(r.message, "A sheet holds labels 1 to 80: there is no label 81");
    r = runReport(*findReport("title"), qly, kCaptions, dialogs, options);
    EXPECT_EQ(r.outcome, ReportOutcome::Failed);
    EXPECT_EQ(collectionUsers(), 0);
}

// The stocks as they are cut, in thousandths of an inch: label size, labels across and down, the
// top left label's corner and the distance from a label to the next.
struct StockFigures {
    const char* report;
    double width, height;
    int across, down;
    double x, y, pitchX, pitchY;
};
constexpr StockFigures kStocks[] = {
    {"labels-5160", 2625, 1000, 3, 10, 156, 500, 2781, 1000},
    {"labels-5167", 1750, 500, 4, 20, 281, 500, 2062.5, 500},
    {"labels-5196", 2750, 2750, 3, 3, 125, 500, 2750, 3000},
    {"labels-5371", 3500, 2000, 2, 5, 750, 500, 3500, 2000},
    {"labels-5066", 3437.5, 667, 2, 15, 531, 500, 4000, 667},
};

// Books whose every line is too long for any label: 45 to 100 characters, accents, capital W's.
std::vector<Book> longBooks(int n) {
    static const char* kTitles[] = {
        "WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWW",
        "Wuthering Heights: Wanderings Through the Wild West Riding of Yorkshire and Beyond",
        "Élégie pour Œdipe à Wrocław: Wspomnienia z Wędrówek po Wielkopolsce",
        "Wa We Wi Wo Wu Wy Wá Wé Wí Wó Wú Wý Wä Wë Wï Wö Wü Wÿ Wå Wø Wœ Wæ Ww",
    };
    static const char* kAuthors[] = {
        "Wilhelmina Wáwrzyniec-Wędrowska von Württemberg-Hohenzollern-Sigmaringen",
        "WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWW",
    };
    static const char* kLocations[] = {
        "West Wing, Wall of Windows, Bookcase W, Shelf 7, behind the Würzburg atlases and the old maps",
        "Wohnzimmer, Westwand, Wandregal über dem Wäschekorb, ganz oben",
        "W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W",
    };
    std::vector<Book> books;
    for (int i = 0; i < n; ++i) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%03d ", i);
        books.push_back({.title = prefix + std::string(kTitles[i % 4]),
                         .author = kAuthors[i % 2],
                         .location = kLocations[i % 3],
                         .length = "199 pages long"});
    }
    return books;
}

// Every word of a sheet of long texts lies wholly on one physical label of the stock, and the
// sheet holds the stock's number of labels; the tiny length field of the address labels shows
// what fits of it whole, which is nothing, never a stray digit.
TEST_F(LabelSheets, LongTextsStayOnTheirLabelsAndEachSheetHoldsTheStocksCount) {
    constexpr double kPoints = 0.072, kSlack = 0.3;
    for (const StockFigures& stock : kStocks) {
        const int perSheet = stock.across * stock.down;
        const std::string qly = folder.file(std::string(stock.report) + "-wide.qly");
        writeShelf(qly, longBooks(perSheet + 2));
        ReportResult r = runReport(*findReport(stock.report), qly, kCaptions, dialogs, ReportOptions{});
        ASSERT_EQ(r.outcome, ReportOutcome::Completed) << stock.report;
        ASSERT_EQ(r.pages->count(), 2) << stock.report;
        const std::string pdf = folder.file(std::string(stock.report) + "-wide.pdf");
        ASSERT_TRUE(reporting::writePdf(*r.pages, 1, 2, pdf).ok);
        std::set<std::pair<int, int>> used;  // (page, label)
        for (const auto& w : reporting::pdfWords(pdf)) {
            const int column = int((w.xMin / kPoints - stock.x) / stock.pitchX);
            const int row = int((w.yMin / kPoints - stock.y) / stock.pitchY);
            const double left = (stock.x + column * stock.pitchX) * kPoints;
            const double top = (stock.y + row * stock.pitchY) * kPoints;
            const bool inside = column >= 0 && column < stock.across && row >= 0 && row < stock.down &&
                                w.xMin >= left - kSlack && w.xMax <= left + stock.width * kPoints + kSlack &&
                                w.yMin >= top - kSlack && w.yMax <= top + stock.height * kPoints + kSlack;
            EXPECT_TRUE(inside) << stock.report << " page " << w.page << ": \"" << w.text << "\" at "
                                << w.xMin << ".." << w.xMax << ", " << w.yMin << ".." << w.yMax;
            used.insert({w.page, row * stock.across + column});
            EXPECT_TRUE(w.text != "1" && w.text != "19" && w.text != "199" && w.text != "pages")
                << stock.report << ": " << w.text;
        }
        int first = 0, second = 0;
        for (const auto& [page, label] : used) (page == 1 ? first : second) += 1;
        EXPECT_EQ(first, perSheet) << stock.report;
        EXPECT_EQ(second, 2) << stock.report;
    }
}

}  // namespace
}  // namespace quillery::reports
