// The banded engine: the fill rule of the detail area, fields placed where the layout puts them,
// text boxes that grow and split across pages without losing a word, and the page range.
#include "platform/reporting/report.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/reporting/band_placement.h"
#include "platform/reporting/gui_app.h"
#include "platform/reporting/pdf_text.h"
#include "support/temp_folder.h"

namespace quillery::reporting {
namespace {

// Comes first in each test that builds a Report. The Placement tests are plain arithmetic and go
// without it.
void app() { ensureGuiApp(); }

// Values by name, set by the test between prints.
class Values : public ValueSource {
  public:
    // Read afresh on each value() call, so assigning a new map changes what an existing handle
    // yields.
    std::map<std::string, text::PictureValue> values;
    // Gives a name its handle at the first request and the same one ever after. A name without a
    // value gets one too, so a handle may be taken before the test sets the value.
    int find(std::string_view name) const override {
        auto it = m_names.find(std::string(name));
        if (it != m_names.end()) return it->second;
        int h = int(m_names.size());
        m_names.emplace(std::string(name), h);
        m_handles.push_back(std::string(name));
        return h;
    }
    // The handle must come from find(), as it indexes m_handles unchecked. A name absent from the
    // current map gives an empty PictureValue, as NOTES does while a test sets only TITLE and
    // VALUE.
    text::PictureValue value(int handle) const override {
        auto it = values.find(m_handles[size_t(handle)]);
        return it == values.end() ? text::PictureValue() : it->second;
    }

  private:
    // Each name maps to its index in m_handles: the map's size before the insert equals the place
    // push_back fills, so both must grow together. They are mutable because find() is const.
    mutable std::map<std::string, int> m_names;
    mutable std::vector<std::string> m_handles;
};

// Labels of one stock placed one after another: where each lands and on which page.
struct Stock {
    // Becomes part of the test's name, so only letters and digits will do.
    const char* name;
    // Only the width and height count here, since spots are measured from the area's own corner.
    Box area;
    Box band;
    // More than page 1 holds, yet few enough that page 2 takes the rest.
    int labels;
    int firstPage;  // labels on page 1
    // Labels in a full row; label i is expected in column i % across of row i / across.
    int across;
};

class Placement : public ::testing::TestWithParam<Stock> {};

// Places the labels one by one and compares each spot on page 1 with plain row and column
// arithmetic, then checks how many that page took.
TEST_P(Placement, FillsAcrossThenDownAndStartsANewPageWhenARowDoesNotFit) {
    const Stock& s = GetParam();
    BandPlacement p(s.area.width, s.area.height);
    // A cell runs from its spot to the far edge of the band, so the band's offset counts.
    // BusinessCards5371 gives 3510 by 2010: two across take 7020 of 8500, five down take 10050 of
    // 11000, hence ten on page 1.
    const int cw = s.band.x + s.band.width, ch = s.band.y + s.band.height;
    int page = 1, onFirst = 0;
    for (int i = 0; i < s.labels; ++i) {
        BandPlacement::Spot spot = p.place(cw, ch);
        // The flag comes with the label that opens the page, so the page is raised before that
        // label is counted.
        if (spot.newPage) ++page;
        if (page == 1) {
            ++onFirst;
            EXPECT_EQ(spot.x, (i % s.across) * cw) << "label " << i + 1;
            EXPECT_EQ(spot.y, (i / s.across) * ch) << "label " << i + 1;
        }
    }
    EXPECT_EQ(onFirst, s.firstPage);
    EXPECT_EQ(page, 2);
}

// A cell that ends exactly on the edge still fits: ReturnAddress5167 has 22 rows of 500 in 11000,
// and with four across that makes 88.
INSTANTIATE_TEST_SUITE_P(
    LabelStocks, Placement,
    ::testing::Values(Stock{"Address5160", {150, 500, 8500, 11000}, {0, 0, 2802, 1000}, 35, 33, 3},
                      Stock{"BusinessCards5371", {750, 500, 8500, 11000}, {10, 10, 3500, 2000}, 11, 10, 2},
                      Stock{"Diskette5196", {130, 500, 8500, 11000}, {10, 10, 2750, 3000}, 10, 9, 3},
                      Stock{"NoteCards5315", {250, 250, 8500, 11000}, {21, 10, 5000, 4250}, 3, 2, 1},
                      Stock{"ReturnAddress5167", {280, 500, 8500, 11000}, {0, 0, 2063, 500}, 90, 88, 4},
                      Stock{"FileFolder5066", {750, 660, 8500, 11000}, {0, 0, 4000, 667}, 33, 32, 2},
                      Stock{"FullWidthBands", {1000, 2000, 6000, 8000}, {0, 0, 6000, 469}, 18, 17, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, AToleranceOfOneThousandthAcrossAndDown) {
    BandPlacement p(3000, 2000);
    EXPECT_FALSE(p.place(1000, 1000).newPage);
    EXPECT_EQ(p.place(1000, 1000).x, 1000);
    EXPECT_EQ(p.place(1001, 1000).x, 2000);       // 3001 fits in 3000 + 1
    BandPlacement::Spot s = p.place(1000, 1001);  // a new row; 1000 + 1001 fits in 2000 + 1
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 1000);
    EXPECT_FALSE(s.newPage);
    s = p.place(1000, 1001);
    EXPECT_EQ(s.x, 1000);
    s = p.place(2001,
                1);  // not across (3001 + 1); the row's tallest cell is 1001: a row at 2001 does not fit
    EXPECT_TRUE(s.newPage);
    EXPECT_EQ(s.y, 0);
}

// The first three cells fill the width of 3000, so the fourth has to open a row, and its top shows
// which height the row kept.
TEST(Placement, ARowIsAsTallAsItsTallestCellWhereverItStands) {
    BandPlacement p(3000, 3000);
    (void)p.place(1000, 800);
    (void)p.place(1000, 1500);
    (void)p.place(1000, 300);  // the last cell of the row is its shortest
    EXPECT_EQ(p.nextRowTop(), 1500);
    BandPlacement::Spot s = p.place(1000, 1000);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 1500);
    EXPECT_FALSE(s.newPage);
    // a row that would fit below the short cells but not below the tall one starts a new page
    (void)p.place(2000, 300);
    // The row at 1500 holds cells of 1000 and 300, so the next row starts at 2500 and 2500 + 600
    // passes 3000. Measured from the short cell it would be 1800 + 600, which fits.
    s = p.place(1000, 600);
    EXPECT_TRUE(s.newPage);
}

constexpr ControlDecl kHeader[] = {
    fixedText("Shelf List", {0, 0, kNatural, kNatural}, arial(14, kBold)),
};
// The number's right edge is at 500 + 375 = 875 within the band, which the first Report test
// relies on.
constexpr ControlDecl kFooter[] = {
    fixedText("Page", {0, 0, kNatural, kNatural}, arial(8)),
    pageNumber("s5", {500, 0, 375, 208}, arial(9), Justify::Right),
};
constexpr ControlDecl kBook[] = {
    line({10, 10, 5979, 0}),
    field("TITLE", "s45", {52, 31, 3271, 208}, arial(9, kBold)),
    field("VALUE", "N$9.2B", {3365, 31, 1000, 208}, arial(9), Justify::Right),
};
// The caption at 500 stands below the declared end of the box, 250 + 200 = 450, so it has to move
// down when the box grows.
constexpr ControlDecl kNotes[] = {
    field("TITLE", "s45", {0, 0, 3000, 208}, arial(9, kBold)),
    textBox("NOTES", {0, 250, 6000, 200}, arial(10)),
    fixedText("End of notes", {0, 500, kNatural, kNatural}, arial(8)),
};
constexpr ControlDecl kTotal[] = {
    sum("VALUE", "N$9.2B", {3365, 50, 1000, 208}, arial(9, kBold), Justify::Right),
};
// The first member is the number a test passes to print(). The height of 250 for band -1 matters
// to the page range test: 9000 / 250 = 36 books fill a page exactly.
constexpr BandDecl kBands[] = {
    {-1, {0, 0, kNatural, 250}, kBook},
    {-2, {0, 0, kNatural, 520}, kNotes},
    {9, {0, 0, kNatural, 300}, kTotal},
};
// Both page bands stay clear of the detail area, which runs from 1000 to 10000: the header ends at
// 500 + 400 = 900 and the footer starts at 10300.
constexpr BandDecl kHeaderBand{0, {1000, 500, 6000, 400}, kHeader};
constexpr BandDecl kFooterBand{0, {6000, 10300, 1000, 200}, kFooter};
constexpr ReportLayout kShelfList{{1000, 1000, 6000, 9000}, arial(9), &kHeaderBand, kBands, &kFooterBand};

// Returns the first match on the page, or null, so callers assert before they dereference. The
// pointer refers into `words` and lasts only as long as that vector. Text with a blank in it comes
// as separate words and must be sought by one of them.
const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, int page = 1) {
    for (const PdfWord& w : words)
        if (w.text == text && w.page == page) return &w;
    return nullptr;
}

TEST(Report, FieldsLandWhereTheLayoutPutsThemAndSumsAddUpThePrintedBands) {
    app();
    Values v;
    Report r(kShelfList, v);
    v.values = {{"TITLE", "Middlemarch"}, {"VALUE", text::Decimal::fromCents(1250).value()}};
    ASSERT_TRUE(r.print(-1).ok);
    // The values are replaced between prints, so the total below can only come right if the sum
    // was gathered as each band was printed.
    v.values = {{"TITLE", "Cranford"}, {"VALUE", text::Decimal::fromCents(800).value()}};
    ASSERT_TRUE(r.print(-1).ok);
    ASSERT_TRUE(r.print(9).ok);
    ASSERT_TRUE(r.end().ok);
    const quillery::testing::TempFolder folder{"report"};
    const std::string pdf = folder.file("fields.pdf");
    ASSERT_TRUE(writePdf(r.pages(), 1, 1, pdf).ok);
    auto words = pdfWords(pdf);
    // points = thousandths * 72 / 1000; text tops within a few hundredths of an inch
    const PdfWord* first = findWord(words, "Middlemarch");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->xMin, (1000 + 52) * 0.072, 1.5);
    EXPECT_NEAR(first->yMin, (1000 + 31) * 0.072, 2.5);
    const PdfWord* second = findWord(words, "Cranford");
    ASSERT_NE(second, nullptr);
    // One band of 250 further down than the first book: 1281 * 0.072 = 92.2 points.
    EXPECT_NEAR(second->yMin, (1000 + 250 + 31) * 0.072, 2.5);
    // right-justified: the value ends at the right edge of its rectangle
    const PdfWord* value = findWord(words, "$12.50");
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->xMax, (1000 + 3365 + 1000) * 0.072, 1.5);
    const PdfWord* total = findWord(words, "$20.50");  // the totals band does not count itself
    ASSERT_NE(total, nullptr);
    // Two books of 250 stand above the totals band, and the sum sits 50 inside it: 1550 * 0.072 =
    // 111.6 points.
    EXPECT_NEAR(total->yMin, (1000 + 500 + 50) * 0.072, 2.5);
    const PdfWord* header = findWord(words, "Shelf");
    ASSERT_NE(header, nullptr);
    // The header's corner at 1000, 500 is 72 and 36 points.
    EXPECT_NEAR(header->xMin, 72.0, 1.5);
    EXPECT_NEAR(header->yMin, 36.0, 3.0);
    const PdfWord* pageNo = findWord(words, "1");
    ASSERT_NE(pageNo, nullptr);
    EXPECT_NEAR(pageNo->xMax, (6000 + 875) * 0.072, 1.5);
}

// Numbered words let a test see a lost, repeated or swapped one. A line break replaces the blank
// after every 97th word, so long notes hold both wrapped and forced line ends; 60 words have no
// forced one.
std::string longNotes(int words) {
    std::ostringstream s;
    for (int i = 1; i <= words; ++i) {
        s << "word" << i;
        s << (i % 97 == 0 ? "\n" : " ");
    }
    return s.str();
}

TEST(Report, ATextBoxLongerThanAPageGrowsAndGoesOnOverThePagesWithNothingLost) {
    app();
    Values v;
    Report r(kShelfList, v);
    v.values = {{"TITLE", "Before"}, {"VALUE", text::Decimal()}};
    ASSERT_TRUE(r.print(-1).ok);
    const int n = 1200;  // about 10,000 characters: more than two pages of notes
    v.values = {{"TITLE", "Clarissa"}, {"NOTES", longNotes(n)}};
    ASSERT_TRUE(r.print(-2).ok);
    v.values = {{"TITLE", "After"}, {"VALUE", text::Decimal()}};
    ASSERT_TRUE(r.print(-1).ok);
    ASSERT_TRUE(r.end().ok);
    ASSERT_GE(r.pages().count(), 3);
    const quillery::testing::TempFolder folder{"report"};
    const std::string pdf = folder.file("notes.pdf");
    ASSERT_TRUE(writePdf(r.pages(), 1, r.pages().count(), pdf).ok);
    auto words = pdfWords(pdf);
    int next = 1, lastPage = 1;
    double lastY = 0;
    for (const PdfWord& w : words) {
        // Titles, captions and page numbers are passed over; only the words of the notes begin
        // this way.
        if (w.text.rfind("word", 0) != 0) continue;
        ASSERT_EQ(w.text, "word" + std::to_string(next)) << "a word of the notes is missing or out of order";
        // in the detail area of its page, never below it
        EXPECT_LE(w.yMax, (1000 + 9000) * 0.072 + 1.0);
        EXPECT_GE(w.yMin, 1000 * 0.072 - 1.0);
        // Heights start again at the top of each page, so they are compared only within one. Words
        // on the same line share a height, hence the half point of slack.
        if (w.page == lastPage) {
            EXPECT_GE(w.yMin, lastY - 0.5);
        }
        lastPage = w.page;
        lastY = w.yMin;
        ++next;
    }
    // The loop can't notice words missing at the very end; this count does.
    EXPECT_EQ(next, n + 1);
    // the notes start below the first book, on page 1; what follows the box comes after its last line
    EXPECT_EQ(findWord(words, "word1", 1) != nullptr, true);
    // Searched by hand because findWord needs the page, and the caption's page is what is being
    // tested.
    const PdfWord* end = nullptr;
    for (const PdfWord& w : words)
        if (w.text == "End") end = &w;
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->page, lastPage);
    EXPECT_GT(end->yMin, lastY);
}

// Three heights are compared in turn: the last word lies below the declared box, the caption below
// that word, and the next band below the caption.
TEST(Report, ATextBoxThatFitsGrowsItsBandAndMovesWhatIsBelowIt) {
    app();
    Values v;
    Report r(kShelfList, v);
    v.values = {{"TITLE", "Short"}, {"NOTES", longNotes(60)}};
    ASSERT_TRUE(r.print(-2).ok);
    v.values = {{"TITLE", "Next"}, {"VALUE", text::Decimal()}};
    ASSERT_TRUE(r.print(-1).ok);
    ASSERT_TRUE(r.end().ok);
    const quillery::testing::TempFolder folder{"report"};
    const std::string pdf = folder.file("grow.pdf");
    ASSERT_TRUE(writePdf(r.pages(), 1, 1, pdf).ok);
    auto words = pdfWords(pdf);
    const PdfWord* lastWord = findWord(words, "word60");
    const PdfWord* end = findWord(words, "End");
    const PdfWord* next = findWord(words, "Next");
    ASSERT_TRUE(lastWord && end && next);
    EXPECT_GT(lastWord->yMin, (1000 + 250 + 200) * 0.072);  // more than the declared 200
    EXPECT_GT(end->yMin, lastWord->yMin);
    EXPECT_GT(next->yMin, end->yMin);
}

TEST(Report, OnlyThePagesOfTheRangeAreRecordedAndLayingOutStopsAfterIt) {
    app();
    Values v;
    Report r(kShelfList, v);
    r.setPageRange(2, 3);
    int printed = 0;
    // The limit of 200 only keeps the loop finite should beyondRange() never turn true.
    for (int i = 0; i < 200 && !r.beyondRange(); ++i, ++printed) {  // 36 books a page
        v.values = {{"TITLE", "Book" + std::to_string(i + 1)}, {"VALUE", text::Decimal()}};
        ASSERT_TRUE(r.print(-1).ok);
    }
    ASSERT_TRUE(r.end().ok);
    // 108 books fill pages 1 to 3, and the 109th is the one that opens page 4.
    EXPECT_EQ(printed, 36 * 3 + 1);  // the first book of page 4 ends it
    // Only report pages 2 and 3 are kept, and writePdf below counts them as 1 and 2.
    EXPECT_EQ(r.pages().count(), 2);
    const quillery::testing::TempFolder folder{"report"};
    const std::string pdf = folder.file("range.pdf");
    ASSERT_TRUE(writePdf(r.pages(), 1, 2, pdf).ok);
    std::string text = pdfLayoutText(pdf);
    EXPECT_EQ(text.find("Book36 "), std::string::npos);
    EXPECT_NE(text.find("Book37"), std::string::npos);
    EXPECT_NE(text.find("Book108"), std::string::npos);
    EXPECT_EQ(text.find("Book109"), std::string::npos);
    auto words = pdfWords(pdf);
    EXPECT_NE(findWord(words, "2", 1), nullptr);  // page numbers are those of the report
    EXPECT_NE(findWord(words, "3", 2), nullptr);
}

// A band taller than a page, begun where its caption still fits but its first line no longer does:
// the caption goes to the next page with the line, and every further page starts with the band's
// continued controls.
constexpr ControlDecl kFiller[] = {line({0, 0, 6000, 0})};
constexpr ControlDecl kCaptioned[] = {
    fixedText("Notes:", {0, 0, kNatural, kNatural}, arial(9, kBold)),
    textBox("NOTES", {0, 200, 6000, kNatural}, arial(10)),
};
constexpr ControlDecl kCaptionedContinued[] = {
    fieldWithSuffix("TITLE", "s45", " (continued)", {0, 0, 4000, 208}, arial(9, kBold)),
};
// The filler leaves 9000 - 8850 = 150 on page 1, while the text box starts 200 below the top of
// its band, so its first line can't stand there.
constexpr BandDecl kSplitBands[] = {
    {-1, {0, 0, kNatural, 8850}, kFiller},
    {-2, {0, 0, kNatural, kNatural}, kCaptioned, kCaptionedContinued},
};
// With no header or footer, every word in the PDF comes from the two bands.
constexpr ReportLayout kSplitList{{1000, 1000, 6000, 9000}, arial(9), nullptr, kSplitBands, nullptr};

TEST(Report, ASplitBandKeepsItsCaptionWithItsFirstLineAndNamesItselfOnEachFurtherPage) {
    app();
    Values v;
    Report r(kSplitList, v);
    ASSERT_TRUE(r.print(-1).ok);
    std::string notes;
    // One word to a line makes 200 lines, enough to run past page 3.
    for (int i = 1; i <= 200; ++i) notes += "word" + std::to_string(i) + "\n";
    v.values = {{"TITLE", "Clarissa"}, {"NOTES", notes}};
    ASSERT_TRUE(r.print(-2).ok);
    ASSERT_TRUE(r.end().ok);
    const quillery::testing::TempFolder folder{"report"};
    const std::string pdf = folder.file("split.pdf");
    ASSERT_TRUE(writePdf(r.pages(), 1, r.pages().count(), pdf).ok);
    auto words = pdfWords(pdf);
    const PdfWord* caption = nullptr;
    const PdfWord* first = nullptr;
    std::map<int, const PdfWord*> firstWordOn;
    for (const PdfWord& w : words) {
        if (w.text == "Notes:") caption = &w;
        if (w.text == "word1") first = &w;
        // Keeps the first word of the notes on each page, which the continued heading must stand
        // above.
        if (w.text.rfind("word", 0) == 0 && !firstWordOn.count(w.page)) firstWordOn[w.page] = &w;
    }
    ASSERT_TRUE(caption && first);
    EXPECT_EQ(caption->page, 2);
    EXPECT_EQ(first->page, 2);
    // Page 1 holds the filler and page 2 the caption, so at least two further pages are left for
    // the loop to check.
    ASSERT_GE(r.pages().count(), 4);
    for (int p = 3; p <= r.pages().count(); ++p) {
        const PdfWord* heading = findWord(words, "(continued)", p);
        ASSERT_NE(heading, nullptr) << "page " << p;
        ASSERT_NE(findWord(words, "Clarissa", p), nullptr);
        EXPECT_LT(heading->yMax, firstWordOn[p]->yMin) << "page " << p;
    }
    // The page where the band begins shows its caption, not the continued heading.
    EXPECT_EQ(findWord(words, "(continued)", 2), nullptr);
}

}  // namespace
}  // namespace quillery::reporting
