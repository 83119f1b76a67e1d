// The fourteen short reports over one small collection: each lists exactly the books its filter
// passes, in the order of its key, under headings made from the captions.
#include "reports/short_reports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "reports/default_captions.h"
#include "reports/report_run.h"

namespace quillery::reports {
namespace {

// Five books and one deleted: each report passes a different few.
std::vector<Book> shelf() {
    // Emma fills the key of nearly each report, custom2 and the two given fields apart. A field
    // left unset matters as much as one set, since it can keep a book out of a report.
    Book emma{.title = "Emma",
              .author = "Austen, Jane",
              .category = "Novel",
              .location = "Shelf B",
              .printDate = "1816",
              .edition = "First",
              .isbn = "978-0141439587",
              .custom1 = "signed",
              .valueCents = 1000,
              .buyCents = 800,
              .lentTo = "Harriet",
              .dateLent = dateText(2024, 3, 7)};
    // Beowulf has givenTo and lentTo set but neither date, which tells the filters on names from
    // those on dates. Its price without a value must stay out of the value report's total.
    Book beowulf{.title = "Beowulf",
                 .category = "Poetry",
                 .custom2 = "vellum",
                 .buyCents = 100,
                 .givenTo = "Grendel",
                 .lentTo = "Wiglaf"};
    // The mirror case to Beowulf: a date given without a name. The location has 26 characters,
    // more than the location report prints.
    Book cranford{.title = "Cranford",
                  .author = "Gaskell, Elizabeth",
                  .location = "Attic box under the stairs",
                  .printDate = "1853",
                  .edition = "Second",
                  .isbn = "0140434488",
                  .valueCents = 250,
                  .dateGiven = dateText(2023, 12, 25)};
    Book adam{.title = "Adam Bede",
              .author = "Eliot, George",
              .category = "Novel",
              .location = "Shelf A",
              .edition = "Abridged",
              .givenTo = "Mary",
              .dateGiven = dateText(2022, 1, 2)};
    // Each key that the reports filter on is filled, so the deleted flag alone keeps this book
    // out.
    Book gone{.title = "Deleted Book",
              .author = "Nobody",
              .category = "Novel",
              .location = "Shelf C",
              .printDate = "1900",
              .edition = "Any",
              .isbn = "123",
              .custom1 = "x",
              .custom2 = "y",
              .valueCents = 500,
              .buyCents = 500,
              .givenTo = "Someone",
              .dateGiven = dateText(2020, 1, 1),
              .lentTo = "Someone",
              .dateLent = dateText(2020, 1, 1),
              .deleted = true};
    // The books are not stored in title order, so a list sorted by title cannot come from the file
    // as it stands.
    return {emma, beowulf, cranford, adam, gone};
}

// The deleted title is included so that each report is searched for it too. Titles are looked up
// as plain text in the whole report, so a title must not also occur in another book's fields.
const std::vector<std::string> kAllTitles = {"Emma", "Beowulf", "Cranford", "Adam Bede", "Deleted Book"};

struct Case {
    const char* report;
    std::vector<std::string> titles;    // the books listed, in order
    std::vector<std::string> headings;  // texts of the page header besides the title and author headings
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.report; }

class ShortReport : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { testApp(); }
};

// pdftotext -layout of the report over the shelf, with `captions`.
std::string reportText(const quillery::testing::TempFolder& folder, const char* name,
                       const Captions& captions, dialogs::ScriptedDialogs& dialogs,
                       std::string* valueLine = nullptr) {
    // Writes the shelf afresh, runs the report, makes a PDF and reads that back, so a test sees
    // what would be printed. ASSERT cannot be used in a function that returns a value; the early
    // returns of an empty text keep a null definition or null pages from being used.
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, shelf());
    const ReportDefinition* def = findReport(name);
    EXPECT_NE(def, nullptr) << name;
    if (!def) return {};
    ReportResult r = runReport(*def, qly, captions, dialogs, ReportOptions{});
    EXPECT_EQ(r.outcome, ReportOutcome::Completed) << r.message;
    EXPECT_EQ(collectionUsers(), 0);
    if (!r.pages) return {};
    const std::string pdf = folder.file(std::string(name) + ".pdf");
    EXPECT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
    (void)valueLine;
    return reporting::pdfLayoutText(pdf);
}

// The text with every run of blanks made one blank: pdftotext spaces words by their positions.
std::string oneBlank(const std::string& text) {
    // Keeps the first blank of a run and drops the rest: three blanks between two words become
    // one. Line breaks are kept, so a pattern can still ask for a text alone on its line.
    std::string out;
    for (char ch : text)
        if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
    return out;
}

TEST_P(ShortReport, ListsTheBooksItsFilterPassesInKeyOrderUnderTheCaptions) {
    const Case& c = GetParam();
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    const std::string text = reportText(folder, c.report, defaultCaptions(), dialogs);
    EXPECT_TRUE(dialogs.messages().empty());
    size_t at = 0;
    for (const std::string& t : c.titles) {
        // The search starts after the end of the title before it, so a title that is there but too
        // early counts as missing. In the author report Adam Bede has to follow Emma, and Cranford
        // has to follow Adam Bede.
        size_t found = text.find(t, at);
        ASSERT_NE(found, std::string::npos) << t << " missing or out of order in\n" << text;
        at = found + t.size();
    }
    for (const std::string& t : kAllTitles) {
        if (std::find(c.titles.begin(), c.titles.end(), t) == c.titles.end()) {
            EXPECT_EQ(text.find(t), std::string::npos) << t << " should not be listed in\n" << text;
        }
    }
    for (const std::string& h : c.headings)
        EXPECT_NE(oneBlank(text).find(h), std::string::npos) << h << " in\n" << text;
    EXPECT_NE(text.find("Page #"), std::string::npos);
}

// given-to passes books with a date given and sorts by name: Cranford, without a name, comes
// before Adam Bede, given to Mary. date-given passes books with a name and sorts by date: Beowulf,
// undated, comes before Adam Bede. lent-to goes by the borrower's name and takes Beowulf without a
// date, while lent-date needs the date. The category report sorts by title within a category.
INSTANTIATE_TEST_SUITE_P(
    Shelf, ShortReport,
    ::testing::Values(
        Case{"title", {"Adam Bede", "Beowulf", "Cranford", "Emma"}, {"Quillery sorted by Title", "Author"}},
        Case{"author", {"Emma", "Adam Bede", "Cranford"}, {"Quillery - sorted by Author", "Austen, Jane"}},
        Case{"category",
             {"Adam Bede", "Emma", "Beowulf"},
             {"Quillery sorted by - Category", "Novel", "Poetry"}},
        Case{"location", {"Cranford", "Adam Bede", "Emma"}, {"Quillery sorted by - Location", "Category"}},
        Case{"print-date", {"Emma", "Cranford"}, {"Quillery sorted by - PrintDate", "1816", "1853"}},
        Case{"edition", {"Adam Bede", "Emma", "Cranford"}, {"Quillery sorted by - Edition", "Abridged"}},
        Case{"isbn", {"Cranford", "Emma"}, {"Quillery sorted by - ISBN", "0140434488"}},
        Case{"custom1", {"Emma"}, {"Quillery sorted by - Custom1", "signed"}},
        Case{"custom2", {"Beowulf"}, {"Quillery sorted by - Custom2", "vellum"}},
        Case{"value", {"Cranford", "Emma"}, {"Quillery sorted by - Value", "Buy Price", "$12.50", "$8.00"}},
        Case{"given-to",
             {"Cranford", "Adam Bede"},
             {"Quillery sorted by - Given To", "Date Given", "Mary", "12/25/23"}},
        Case{"date-given",
             {"Beowulf", "Adam Bede"},
             {"Quillery sorted by - Date Given", "1/02/22", "Grendel"}},
        Case{"lent-to", {"Emma", "Beowulf"}, {"Quillery sorted by - Lent To", "Harriet", "Wiglaf"}},
        Case{"lent-date", {"Emma"}, {"Quillery sorted by - Date Lent", "3/07/24"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so given-to
        // becomes given_to.
        std::string n = info.param.report;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

TEST(ShortReports, CaptionTwoSetToGenreTitlesAndHeadsTheCategoryReport) {
    testApp();
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    Captions captions = defaultCaptions();
    captions[1] = "Genre";
    const std::string text = reportText(folder, "category", captions, dialogs);
    EXPECT_NE(oneBlank(text).find("Quillery sorted by - Genre"), std::string::npos) << text;
    // The caption must also stand alone on a line as a heading, not just within the title.
    EXPECT_NE(oneBlank(text).find("\nGenre\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Category"), std::string::npos);
    auto list = reportList(captions);
    auto it =
        std::find_if(list.begin(), list.end(), [](const ReportEntry& e) { return e.name == "category"; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->menuText, "Print Sorted by Genre - Short Report");
    // The caption changes the text the user reads; the item's identifier stays as it was.
    EXPECT_EQ(it->menuItem, "JUSTCATEGORYREPORT");
}

TEST(ShortReports, ValueReportTotalsThePrintedBooksAndLeavesAZeroPriceBlank) {
    testApp();
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    const std::string text = reportText(folder, "value", defaultCaptions(), dialogs);
    // Cranford: value $2.50, price 0.00 shown blank; Emma: $10.00 and $8.00; Beowulf (value 0) is
    // left out and its price is not counted.
    std::string cranfordLine, emmaLine;
    size_t pos = 0;
    std::vector<std::string> lines;
    while (pos < text.size()) {
        size_t e = text.find('\n', pos);
        // On a last line without a break e is npos; substr cuts the huge length down to what is
        // left, and pos is then set to the end.
        lines.push_back(text.substr(pos, e - pos));
        pos = e == std::string::npos ? text.size() : e + 1;
    }
    std::vector<std::string> amountLines;
    for (const std::string& l : lines)
        if (l.find('$') != std::string::npos) amountLines.push_back(l);
    // Two books and two totals carry a dollar sign, in that order down the page, and the indexes
    // below rely on it.
    ASSERT_EQ(amountLines.size(), 4u) << text;
    EXPECT_NE(amountLines[0].find("$2.50"), std::string::npos);
    EXPECT_EQ(amountLines[0].find("$0.00"), std::string::npos);
    EXPECT_EQ(std::count(amountLines[0].begin(), amountLines[0].end(), '$'), 1);
    EXPECT_NE(amountLines[1].find("$10.00"), std::string::npos);
    EXPECT_NE(amountLines[1].find("$8.00"), std::string::npos);
    EXPECT_NE(amountLines[2].find("Total Value of Collection:"), std::string::npos);
    EXPECT_NE(amountLines[2].find("$12.50"), std::string::npos);
    EXPECT_NE(amountLines[3].find("Total Purchase Price of Collection:"), std::string::npos);
    // Beowulf's $1.00 would make this $9.00.
    EXPECT_NE(amountLines[3].find("$8.00"), std::string::npos);
}

// Amounts stand right-aligned on their decimal points in both columns, and totals of $100,000 or
// more (ten characters) are shown whole, inside their rectangles and clear of their labels.
TEST(ShortReports, AmountsLineUpOnTheirDecimalPointsAndLargeTotalsStandClearOfTheirLabels) {
    testApp();
    quillery::testing::TempFolder folder{"reports"};
    const std::string qly = folder.file("dear.qly");
    // Both columns hold the same five amounts in a different order: 99999.99 + 99999.99 + 2.50 +
    // 10.00 + 1234.56 = 201247.04. One text therefore finds both totals. The single amounts run
    // from five to nine characters.
    writeShelf(qly, {Book{.title = "Folio", .valueCents = 9999999, .buyCents = 250},
                     Book{.title = "Quarto", .valueCents = 9999999, .buyCents = 9999999},
                     Book{.title = "Cranford", .valueCents = 250, .buyCents = 123456},
                     Book{.title = "Emma", .valueCents = 1000, .buyCents = 1000},
                     Book{.title = "Ivanhoe", .valueCents = 123456, .buyCents = 9999999}});
    dialogs::ScriptedDialogs dialogs;
    ReportResult r = runReport(*findReport("value"), qly, defaultCaptions(), dialogs, ReportOptions{});
    ASSERT_EQ(r.outcome, ReportOutcome::Completed) << r.message;
    const std::string pdf = folder.file("dear.pdf");
    ASSERT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
    const auto words = reporting::pdfWords(pdf);
    std::vector<double> valueEnds, priceEnds, labelEnds, totalStarts;
    for (const reporting::PdfWord& w : words) {
        if (w.text == "Collection:") labelEnds.push_back(w.xMax);
        // Word positions are in points, 72 to the inch, so 0.072 turns thousandths of an inch into
        // points. An amount that starts left of 3000 * 0.072 = 216 goes to the value column, the
        // others to the price column. The two totals are left out.
        if (w.text != "$201247.04" && w.text.starts_with("$"))
            (w.xMin < 3000 * 0.072 ? valueEnds : priceEnds).push_back(w.xMax);
        if (w.text == "$201247.04") {
            totalStarts.push_back(w.xMin);
            // 6636 * 0.072 is about 477.8 points, the right edge a total may reach, with 1.5
            // points of slack.
            EXPECT_LE(w.xMax, (1000 + 5021 + 615) * 0.072 + 1.5);
        }
    }
    ASSERT_EQ(valueEnds.size(), 5u);
    ASSERT_EQ(priceEnds.size(), 5u);
    // The amounts have two decimals, so equal right ends put the points in line.
    for (const auto* column : {&valueEnds, &priceEnds})
        for (double end : *column) EXPECT_NEAR(end, column->front(), 0.2);
    ASSERT_EQ(labelEnds.size(), 2u);
    // A total that touched its label would come back joined to it as one word and match neither
    // text, so the count would fall below two.
    ASSERT_EQ(totalStarts.size(), 2u) << "a total ran into its label";
    for (size_t i = 0; i < 2; ++i) EXPECT_GT(totalStarts[i] - labelEnds[i], 2.0);
}

TEST(ShortReports, ALocationLongerThanEighteenCharactersPrintsItsFirstEighteen) {
    testApp();
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
    const std::string text = reportText(folder, "location", defaultCaptions(), dialogs);
    EXPECT_NE(text.find("Attic box under th"), std::string::npos) << text;
    // The first search would also succeed on a longer text; this one, a character longer, shows
    // that the cut comes after "th".
    EXPECT_EQ(text.find("Attic box under the"), std::string::npos);
}

TEST(ShortReports, EveryReportHasAPlainNameAndItsMenuItem) {
    auto list = reportList(defaultCaptions());
    // The indexes below touch the edges of the 23 entries: 13 ends the fourteen short reports, 14
    // follows them and 22 is the last of all.
    ASSERT_EQ(list.size(), 14u + 3u + 6u);
    EXPECT_EQ(list[0].name, "title");
    EXPECT_EQ(list[0].menuText, "Print Sorted by Title - Short Report");
    EXPECT_EQ(list[13].name, "lent-date");
    // The menu says Lent Date where the page header says Date Lent; both are expected.
    EXPECT_EQ(list[13].menuText, "Print Sorted by Lent Date - Short Report");
    EXPECT_EQ(list[14].menuText, "Print Title List");
    EXPECT_EQ(list[22].name, "labels-5066");
    EXPECT_EQ(list[22].menuText, "Print File Folder Labels (.5\" x 3\")");
    for (const ReportEntry& e : list) EXPECT_NE(findReport(e.name), nullptr);
    // An unknown name gives null, so a name that may not exist has to be checked before the
    // definition is used.
    EXPECT_EQ(findReport("nonsense"), nullptr);
}

}  // namespace
}  // namespace quillery::reports
