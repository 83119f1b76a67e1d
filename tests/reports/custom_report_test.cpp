// The custom report over small collections, read back from its PDF: which books it prints, in
// which order, with which lines.
#include "reports/custom_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "state/settings.h"

namespace quillery::reports {
namespace {

// Runs the custom report over small shelves and checks the text of the resulting PDF. A test first
// sets the sort caption, range bounds and ticked lines in m_state, then calls print(), which
// writes the books to disk, builds the report definition from that state, runs it and extracts the
// PDF's text. Settings made after print() have no effect on its result. titlesIn() turns the text
// into an ordered list of titles, and m_printed holds the count of books for checks the text
// cannot answer.
class CustomReport : public ::testing::Test {
  protected:
    void SetUp() override {
        testApp();
        // Fields are numbered from 1 and the caption table from 0. The captions must be in place
        // before a run because customKey picks the sort field by its caption.
        for (int n = 1; n <= state::kCaptionCount; ++n)
            m_state.setField(n, state::kDefaultCaptions[size_t(n - 1)]);
    }

    // Runs the report over `books` and returns its text; `printed` is the number of books printed.
    std::string print(const std::vector<Book>& books) {
        const std::string qly = m_folder.file("shelf.qly");
        writeShelf(qly, books);
        const ReportDefinition def = customReportDefinition(m_state);
        ReportResult r = runReport(def, qly, captionsOf(m_state), m_dialogs, ReportOptions{});
        // Stored before the early returns, so the count is right even when nothing was printed.
        m_printed = r.records;
        // An empty selection is a valid result and gives empty text; any other outcome but
        // Completed fails the test with the report's own message.
        if (r.outcome == ReportOutcome::NoRecords) return {};
        EXPECT_EQ(r.outcome, ReportOutcome::Completed) << r.message;
        // The expectation above does not stop the function, so missing pages are caught before
        // they are dereferenced.
        if (!r.pages) return {};
        const std::string pdf = m_folder.file("custom.pdf");
        EXPECT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
        std::string text = reporting::pdfLayoutText(pdf);
        // Setting this environment variable shows the extracted layout, which helps when a text
        // search fails.
        if (std::getenv("QUILLERY_SHOW_REPORT")) std::fprintf(stderr, "%s\n", text.c_str());
        return text;
    }

    // The titles of `all` that `text` holds, in the order it holds them.
    static std::vector<std::string> titlesIn(const std::string& text, const std::vector<std::string>& all) {
        std::vector<std::pair<size_t, std::string>> found;
        for (const std::string& t : all) {
            for (size_t at = text.find(t); at != std::string::npos; at = text.find(t, at + 1)) {
                // Only whole titles count: searching for "P" also hits the start of "Pamela",
                // where the next character is a letter, and that hit is dropped.
                const bool whole = (at == 0 || text[at - 1] == ' ') &&
                                   (at + t.size() == text.size() || text[at + t.size()] == '\n' ||
                                    text[at + t.size()] == ' ');
                if (whole) found.push_back({at, t});
            }
        }
        // Pairs compare by position first, so sorting puts the titles in reading order.
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }

    quillery::testing::TempFolder m_folder{"reports"};
    dialogs::ScriptedDialogs m_dialogs;
    state::ProgramState m_state;
    int64_t m_printed = 0;
};

TEST_F(CustomReport, IsbnWithBlankBoundsPrintsFromZeroToTwelveZInIsbnOrder) {
    m_state.customKey = "ISBN";
    m_state.printTitle = 1;
    m_state.printIsbn = 1;
    const std::string text = print({{.title = "No Number"},
                                    {.title = "Letters", .isbn = "abc-7"},
                                    {.title = "Modern", .isbn = "978-0141439587"},
                                    {.title = "Dashed", .isbn = "-12"},
                                    {.title = "Old", .isbn = "0140434488"}});
    // The run writes the bounds it used for blank ones back into the state.
    EXPECT_EQ(m_state.rangeLow.str(), "0");
    EXPECT_EQ(m_state.rangeHigh.str(), "zzzzzzzzzzzz");
    // A blank ISBN and "-12" sort below "0" and drop out. Digits come before letters, so
    // "0140434488" leads, then "978-0141439587", then "abc-7".
    EXPECT_EQ(titlesIn(text, {"No Number", "Letters", "Modern", "Dashed", "Old"}),
              (std::vector<std::string>{"Old", "Modern", "Letters"}));
    EXPECT_NE(text.find("978-0141439587"), std::string::npos);
    EXPECT_NE(text.find("Quillery - Custom Report"), std::string::npos);
    EXPECT_NE(text.find("Page #"), std::string::npos);
}

TEST_F(CustomReport, RangeOfTitlesIgnoresLetterCaseAndEndsAtTheUpperBoundItself) {
    m_state.customKey = "Title";
    m_state.printTitle = 1;
    // "P" equals the upper bound when case is ignored and is printed; "Pamela" is longer, so it
    // lies above "p" and is not.
    m_state.rangeLow = "m";
    m_state.rangeHigh = "p";
    const std::vector<std::string> all{"Lolita", "mary barton", "Middlemarch", "north and south", "Orlando",
                                       "P",      "Pamela",      "quo vadis",   "Deleted Middle"};
    std::vector<Book> books;
    for (const std::string& t : all) books.push_back({.title = t, .deleted = t == "Deleted Middle"});
    // "Deleted Middle" would fall outside m to p anyway. The new title lies inside the range, so
    // only the deleted mark can keep this book out.
    books.back().title = "Mid Deleted";
    const std::string text = print(books);
    EXPECT_EQ(titlesIn(text, {"Lolita", "mary barton", "Middlemarch", "north and south", "Orlando", "P",
                              "Pamela", "quo vadis", "Mid Deleted"}),
              (std::vector<std::string>{"mary barton", "Middlemarch", "north and south", "Orlando", "P"}));
    EXPECT_EQ(m_printed, 5);
}

TEST_F(CustomReport, ThirteenZLieAboveTheDefaultUpperBound) {
    m_state.customKey = "Title";
    m_state.printTitle = 1;
    // Ignoring case, twelve z's equal the default upper bound and a thirteenth goes past it. The
    // different letter cases keep the two text searches below from matching each other's title.
    const std::string text = print({{.title = std::string(13, 'Z')}, {.title = std::string(12, 'z')}});
    EXPECT_EQ(m_printed, 1);
    EXPECT_NE(text.find(std::string(12, 'z')), std::string::npos);
    EXPECT_EQ(text.find(std::string(13, 'Z')), std::string::npos);
}

TEST_F(CustomReport, NothingTickedPrintsOnlyTheSeparatingLineOfEachBook) {
    m_state.customKey = "Title";
    const std::string text =
        print({{.title = "Emma", .author = "Austen"}, {.title = "Dune", .notes = "Spice"}});
    // Both books count as printed although none of their fields appear.
    EXPECT_EQ(m_printed, 2);
    EXPECT_EQ(text.find("Emma"), std::string::npos);
    EXPECT_EQ(text.find("Title"), std::string::npos);
    EXPECT_EQ(text.find("Notes:"), std::string::npos);
    EXPECT_NE(text.find("Quillery - Custom Report"), std::string::npos);
}

TEST_F(CustomReport, NotesTickedPrintsEveryBooksNotesWrappedAndWhole) {
    // This tick prints the notes; the title stays unticked.
    m_state.printBigReview = 1;
    std::string notes;
    for (int i = 0; i < 120; ++i) notes += "word" + std::to_string(i) + " ";
    const std::string text = print({{.title = "Emma", .notes = notes}, {.title = "Dune"}});
    size_t notesLines = 0;
    for (size_t at = text.find("Notes:"); at != std::string::npos; at = text.find("Notes:", at + 1))
        ++notesLines;
    // Two labels for two books: the one without notes gets its label as well.
    EXPECT_EQ(notesLines, 2u);
    EXPECT_NE(text.find("word0 "), std::string::npos);
    // Finding the last word shows that the end of the notes is not cut off.
    EXPECT_NE(text.find("word119"), std::string::npos);
    // Wrapped at the width of the box: the words are on several lines.
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 5);
}

// The notes band is as tall as its text: what follows the last line of notes (the separating line,
// then the next book's title) comes right below it, whatever the number of lines.
TEST_F(CustomReport, TheNotesBandIsAsTallAsItsText) {
    m_state.printTitle = 1;
    m_state.printBigReview = 1;
    auto lines = [](int n) {
        std::string notes;
        // The words carry the book's line count and the line number, as in "line8x2", so each can
        // be found by itself. The last line ends in a newline too, which must not add an empty row
        // to the band.
        for (int i = 1; i <= n; ++i) notes += "line" + std::to_string(n) + "x" + std::to_string(i) + "\n";
        return notes;
    };
    (void)print(
        {{.title = "Alpha", .notes = lines(8)}, {.title = "Beta", .notes = lines(15)}, {.title = "Gamma"}});
    std::map<std::string, reporting::PdfWord> at;
    // emplace keeps the first place where a word occurs.
    for (const auto& w : reporting::pdfWords(m_folder.file("custom.pdf"))) at.emplace(w.text, w);
    // Checked up front because operator[] would quietly add an empty word for a missing one, and
    // the distances would then be meaningless.
    ASSERT_TRUE(at.count("line8x8") && at.count("line15x15") && at.count("Beta") && at.count("Gamma"));
    // The line height is measured from two neighbouring lines of the PDF, so the test does not
    // depend on a font size.
    const double line = at["line8x2"].yMin - at["line8x1"].yMin;
    EXPECT_GT(line, 5.0);
    for (const auto& [last, next] : {std::pair{"line8x8", "Beta"}, std::pair{"line15x15", "Gamma"}}) {
        // Heights can only be compared within one page.
        EXPECT_EQ(at[last].page, at[next].page);
        EXPECT_GT(at[next].yMin, at[last].yMax);
        // From the bottom of the last note to the top of the next title there is less than one
        // line, so no empty row fits between them.
        EXPECT_LT(at[next].yMin - at[last].yMax, line) << last << " to " << next;
    }
}

TEST_F(CustomReport, WithoutSortFieldEveryLiveBookPrintsInStoredOrderWhateverTheRange) {
    m_state.printTitle = 1;
    // None of the titles lies between x and y, so a range that was applied would leave nothing to
    // print.
    m_state.rangeLow = "x";
    m_state.rangeHigh = "y";
    const std::string text = print(
        {{.title = "Walden"}, {.title = "Emma"}, {.title = "Gone", .deleted = true}, {.title = "Beowulf"}});
    EXPECT_EQ(titlesIn(text, {"Walden", "Emma", "Gone", "Beowulf"}),
              (std::vector<std::string>{"Walden", "Emma", "Beowulf"}));
    EXPECT_EQ(m_printed, 3);  // the header record is no book
}

TEST_F(CustomReport, EqualCaptionsSortByTheEarlierFieldOfTheTable) {
    // Two fields now share one caption, which makes the sort key ambiguous.
    m_state.setField(3, "Shelf");
    m_state.setField(4, "Shelf");
    m_state.customKey = "Shelf";
    m_state.printTitle = 1;
    const std::string text = print({{.title = "One", .author = "Zola", .location = "A"},
                                    {.title = "Two", .author = "Austen", .location = "Z"}});
    // By author, Austen puts "Two" first; by location, A would put "One" first. The order
    // therefore shows which field was used.
    EXPECT_EQ(titlesIn(text, {"One", "Two"}), (std::vector<std::string>{"Two", "One"}));
}

TEST_F(CustomReport, TickedLinesPrintInTheOrderOfTheBandTableUnderTheirCaptions) {
    // Pointers to members let one loop tick all the lines.
    for (const auto& f : {&state::ProgramState::printTitle, &state::ProgramState::printAuthor,
                          &state::ProgramState::printLocation, &state::ProgramState::printEdition,
                          &state::ProgramState::printCategory, &state::ProgramState::printCondition,
                          &state::ProgramState::printPublisher, &state::ProgramState::printRating,
                          &state::ProgramState::printReview, &state::ProgramState::printPrintDate,
                          &state::ProgramState::printValue, &state::ProgramState::printLength,
                          &state::ProgramState::printIsbn, &state::ProgramState::printCopyDate,
                          &state::ProgramState::printCustom1, &state::ProgramState::printCustom2})
        m_state.*f = 1;
    // Changing one caption shows that the headings come from the state and not from the built-in
    // table.
    m_state.setField(10, "First printed");
    const std::string text =
        print({{.title = "Emma", .author = "Austen", .isbn = "978-1", .valueCents = 1250}});
    const std::vector<std::string> order{
        "Title",  "Author",    "Location", "Edition", "Category", "Condition",     "Publisher", "Rating",
        "Review", "PrintDate", "Value",    "Length",  "ISBN",     "First printed", "Custom1",   "Custom2"};
    size_t at = 0;
    for (const std::string& caption : order) {
        // Each search starts after the previous caption, so one that is printed too early is not
        // found and fails like a missing one.
        const size_t found = text.find(caption, at);
        ASSERT_NE(found, std::string::npos) << caption << " missing or out of order in\n" << text;
        at = found + caption.size();
    }
    // The value is stored in cents: 1250 prints as $12.50.
    EXPECT_NE(text.find("$12.50"), std::string::npos);
}

}  // namespace
}  // namespace quillery::reports
