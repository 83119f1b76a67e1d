// The report frame's paths: nothing to print, the page choice cancelled, Cancel half-way, a read
// error half-way, two runs in a row, the progress divisor, and page ranges sound and unsound.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/records/keyed_file.h"
#include "platform/reporting/pdf_text.h"
#include "platform/ui/test_app.h"
#include "reports/book_shelf.h"
#include "reports/default_captions.h"
#include "reports/report_definition.h"
#include "reports/report_run.h"
#include "support/file_fault.h"
#include "support/small_disk.h"

namespace quillery::reports {
namespace {

// Drives reports over generated collections and checks how a run's end shows in its ReportResult,
// in the scripted messages and in collectionUsers(). A run worked by hand goes through start(),
// setPageRange(), runSlice() until it returns false, and finish(); abandon() ends it before any
// page is made, cancel() between slices. runReport() does the whole path in one call and takes its
// range from ReportOptions. The user count is shared by all runs in the process, so a test that
// left a collection open would upset the counts of later ones.
const Captions kCaptions = defaultCaptions();

// Titles are padded to five digits so that their text order is the order of their numbers; the
// page and record counts expected below depend on it.
std::vector<Book> numberedBooks(int n, bool notes = false) {
    std::vector<Book> books;
    for (int i = 1; i <= n; ++i) {
        char title[32];
        std::snprintf(title, sizeof title, "Book %05d", i);
        // With notes on, the 21 characters of "Notes of Book 00001. " are repeated until the text
        // reaches 3000, which takes 143 rounds and gives 3003 bytes. Without notes the text stays
        // empty.
        std::string text;
        while (notes && text.size() < 3000) text += "Notes of " + std::string(title) + ". ";
        books.push_back({.title = title, .author = "Author", .notes = text});
    }
    return books;
}

// A new fixture is built for each test, so each one has its own folder and its own record of
// messages. SetUp() readies the application before the test body creates a run.
class ReportFrame : public ::testing::Test {
  protected:
    void SetUp() override { testApp(); }
    const ReportDefinition& title() const { return *findReport("title"); }
    quillery::testing::TempFolder folder{"reports"};
    dialogs::ScriptedDialogs dialogs;
};

TEST_F(ReportFrame, NoBookPassesTheFilterNothingIsShownAndTheFileIsReleased) {
    const std::string qly = folder.file("empty.qly");
    writeShelf(qly, {{.title = "Gone", .deleted = true}});
    ReportRun run(title(), qly, kCaptions, dialogs);
    EXPECT_FALSE(run.start());
    // Asked before finish(): a start() that finds nothing must let go of the file itself.
    EXPECT_EQ(collectionUsers(), 0);
    ReportResult r = run.finish();
    EXPECT_EQ(r.outcome, ReportOutcome::NoRecords);
    EXPECT_EQ(r.pages, nullptr);
    EXPECT_EQ(globalResponse(r), 2);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ReportFrame, CancelInThePageChoiceGeneratesNoPageAndReleasesTheFile) {
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(10));
    ReportRun run(title(), qly, kCaptions, dialogs);
    ASSERT_TRUE(run.start());
    EXPECT_EQ(collectionUsers(), 1);
    run.abandon();
    // abandon() releases the file at once, without waiting for finish().
    EXPECT_EQ(collectionUsers(), 0);
    ReportResult r = run.finish();
    EXPECT_EQ(r.outcome, ReportOutcome::Abandoned);
    EXPECT_EQ(r.pages, nullptr);
    // Leaving at the page choice answers 0, unlike a cancelled or empty report, which answers 2.
    EXPECT_EQ(globalResponse(r), 0);
}

TEST_F(ReportFrame, TheFirstReadCountsAndThePercentageIsOfTheBooksTheViewCanDeliver) {
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(2000));
    ReportRun run(title(), qly, kCaptions, dialogs);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.setPageRange(-1, -1));
    // A time budget of zero still does one batch of 26 records, so a slice makes progress however
    // short it is.
    EXPECT_TRUE(run.runSlice(std::chrono::milliseconds(0)));  // one batch
    EXPECT_EQ(run.recordsProcessed(), 26);
    EXPECT_EQ(run.recordsToProcess(), 2001);  // the books and the header record
    // 26 * 100 / 2001 is about 1.3, shown as 1.
    EXPECT_EQ(run.percent(), 1);              // not 5: 26 of 2000 books are about one percent
    EXPECT_EQ(percentText(run.percent()), "  1% Completed");
    EXPECT_EQ(percentText(40), " 40% Completed");
    while (run.runSlice(std::chrono::milliseconds(20))) {
    }
    // 2000 of 2001 would come to just under 100 percent, so the end of the run has to set the full
    // figure itself.
    EXPECT_EQ(run.percent(), 100);  // done, though the divisor (2001) is an upper bound
    ReportResult r = run.finish();
    ASSERT_EQ(r.outcome, ReportOutcome::Completed);
    EXPECT_EQ(r.records, 2000);
    // 37 full pages hold 1998 books, and the last two go on page 38.
    EXPECT_EQ(r.totalPages, 38);  // 54 books a page
    EXPECT_EQ(r.pages->count(), 38);
    EXPECT_EQ(globalResponse(r), 1);
}

TEST_F(ReportFrame, CancelHalfWayDiscardsThePages) {
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(500));
    ReportRun run(title(), qly, kCaptions, dialogs);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.setPageRange(-1, -1));
    // One batch of 26 out of 500 books leaves the run unfinished, so the cancel below really falls
    // half-way.
    EXPECT_TRUE(run.runSlice(std::chrono::milliseconds(0)));
    run.cancel();
    // After cancel() the next slice reports that there is nothing more to do, which is what ends a
    // caller's loop.
    EXPECT_FALSE(run.runSlice(std::chrono::milliseconds(20)));
    ReportResult r = run.finish();
    EXPECT_EQ(r.outcome, ReportOutcome::Cancelled);
    EXPECT_EQ(r.pages, nullptr);
    EXPECT_EQ(globalResponse(r), 2);
    EXPECT_EQ(collectionUsers(), 0);
}

TEST_F(ReportFrame, AReadErrorHalfWayWarnsAndKeepsThePagesSoFar) {
    const std::string qly = folder.file("damaged.qly");
    writeShelf(qly, numberedBooks(3000, true));
    {
        // Damage the page of the file that holds the notes of book 2200 (away from the records an opening
        // samples).
        std::fstream f(qly, std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The sentence is looked for twice in a row because only the notes repeat it; the title
        // alone could match elsewhere in the file.
        const size_t at = bytes.find("Notes of Book 02200. Notes of Book 02200.");
        ASSERT_NE(at, std::string::npos);
        const size_t pageSize = 4096;
        f.clear();
        // Rounds down to the start of the page: an offset of 10000 gives 10000 / 4096 * 4096 =
        // 8192. The seek is also needed to change from reading to writing on one stream. The
        // stream closes with this block, so the damage is in the file before the report opens it.
        f.seekp(std::streamoff(at / pageSize * pageSize));
        const std::string junk(pageSize, '\xff');
        f.write(junk.data(), std::streamsize(junk.size()));
    }
    // The answer must be queued before the run, since runReport() shows the message before it
    // returns.
    dialogs.answerMessage(dialogs::kOk, "Record Retrieval Error");
    ReportResult r = runReport(title(), qly, kCaptions, dialogs, ReportOptions{});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text.rfind("Error: (", 0), 0u);
    EXPECT_NE(dialogs.messages()[0].text.find(
                  ") attempting to access a record from the Cinelog file.  Returning to "
                  "previous window."),
              std::string::npos);
    EXPECT_EQ(r.warning, 35);
    // A read error does not make the outcome Failed: the run counts as completed, and the warning
    // carries the error.
    ASSERT_EQ(r.outcome, ReportOutcome::Completed);
    // The report reads in title order, so books 1 to 2199 come before the damaged one.
    EXPECT_EQ(r.records, 2199);
    ASSERT_NE(r.pages, nullptr);
    EXPECT_GE(r.pages->count(), 1);
    // The kept pages must be usable, not merely present, so they are written out and read back.
    const std::string pdf = folder.file("so-far.pdf");
    EXPECT_TRUE(reporting::writePdf(*r.pages, 1, r.pages->count(), pdf).ok);
    EXPECT_NE(reporting::pdfLayoutText(pdf).find("Book 00001"), std::string::npos);
    EXPECT_EQ(collectionUsers(), 0);
}

TEST_F(ReportFrame, TwoReportsInARowWhileTheCatalogueHoldsTheFileOpen) {
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(30));
    auto buf = std::make_unique<store::BookRecord>();
    // The file works on the record image inside buf through a span, which owns nothing; buf is
    // declared first so that it outlives the file.
    records::KeyedFile window(store::bookFileDecl(), std::span<char>(buf->image(), store::kRecordSize));
    window.setName(qly);
    ASSERT_EQ(window.open(), 0);
    for (const char* name : {"title", "author"}) {
        ReportResult r = runReport(*findReport(name), qly, kCaptions, dialogs, ReportOptions{});
        EXPECT_EQ(r.outcome, ReportOutcome::Completed) << name;
        EXPECT_EQ(r.records, 30);
        // The count covers the reports' use of the collection and not the window's own open file,
        // so it is zero here while the window stays open.
        EXPECT_EQ(collectionUsers(), 0);
    }
    EXPECT_TRUE(window.isOpen());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(PageRange, RangesThatMakeNoSenseAreNamedBeforeAnythingIsGenerated) {
    struct Case {
        int from, to;
        bool sound;
    };
    // Only -1 leaves an end open; other negative numbers and 0 are refused at either end. A single
    // page, such as 1 to 1, is a sound range.
    for (Case c :
         {Case{-1, -1, true}, Case{1, 1, true}, Case{2, 5, true}, Case{3, -1, true}, Case{-1, 4, true},
          Case{0, 3, false}, Case{3, 0, false}, Case{5, 2, false}, Case{-4, 2, false}, Case{2, -7, false}}) {
        EXPECT_EQ(pageRangeProblem(c.from, c.to).empty(), c.sound) << c.from << " to " << c.to;
    }
    EXPECT_EQ(pageRangeProblem(5, 2), "The first page (5) comes after the last page (2)");
    // an open end (-1) is never named as a page
    EXPECT_EQ(pageRangeProblem(0, -1), "Page numbers start at 1: there is no page 0");
    EXPECT_EQ(pageRangeProblem(-1, 0), "Page numbers start at 1: there is no page 0");
    EXPECT_EQ(pageRangeProblem(2, -7), "Page numbers start at 1: there is no page -7");
}

TEST_F(ReportFrame, ARangeIsGeneratedAloneAndARangePastTheEndIsSaidSo) {
    testApp();
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(150));  // three pages of 54
    ReportOptions two;
    two.fromPage = 2;
    two.toPage = 2;
    ReportResult r = runReport(title(), qly, kCaptions, dialogs, two);
    ASSERT_EQ(r.outcome, ReportOutcome::Completed);
    EXPECT_EQ(r.pages->count(), 1);
    EXPECT_EQ(r.firstPage, 2);
    EXPECT_EQ(r.lastPage, 2);
    const std::string pdf = folder.file("two.pdf");
    // The page set is numbered from 1 whatever the range was: report page 2 is the set's first and
    // only page.
    ASSERT_TRUE(reporting::writePdf(*r.pages, 1, 1, pdf).ok);
    const std::string text = reporting::pdfLayoutText(pdf);
    // Page 2 holds books 55 to 108. The neighbours 54 and 109 are checked as well, so a range
    // shifted by one book would show.
    EXPECT_NE(text.find("Book 00055"), std::string::npos);
    EXPECT_NE(text.find("Book 00108"), std::string::npos);
    EXPECT_EQ(text.find("Book 00054"), std::string::npos);
    EXPECT_EQ(text.find("Book 00109"), std::string::npos);

    ReportOptions past;
    past.fromPage = 7;
    past.toPage = 9;
    r = runReport(title(), qly, kCaptions, dialogs, past);
    EXPECT_EQ(r.outcome, ReportOutcome::NoPagesInRange);
    // The message gives the report's real length, so the run must have counted its pages although
    // none fell in the range.
    EXPECT_EQ(r.message, "The report has 3 pages: there is no page 7 to print");
    EXPECT_EQ(r.pages, nullptr);

    ReportOptions backwards;
    backwards.fromPage = 3;
    backwards.toPage = 1;
    r = runReport(title(), qly, kCaptions, dialogs, backwards);
    // A range that makes no sense is Failed, while a sound one beyond the end is NoPagesInRange.
    EXPECT_EQ(r.outcome, ReportOutcome::Failed);
    EXPECT_EQ(r.message, "The first page (3) comes after the last page (1)");
    EXPECT_EQ(collectionUsers(), 0);
    ReportRun run(title(), qly, kCaptions, dialogs);
    ASSERT_TRUE(run.start());
    // Worked by hand, the run refuses the range by returning false and stays open, so it still has
    // to be abandoned.
    EXPECT_FALSE(run.setPageRange(0, 2));
    run.abandon();
}

// A page folder that runs out of room ends the report with the room it needs there and where to find
// more; nothing of its pages is left behind. On a small tmpfs when the test may mount one, and
// always through the file layer failing the fifth page.
TEST_F(ReportFrame, APageFolderOutOfRoomSaysHowMuchTheReportNeedsAndLeavesNothing) {
    const std::string qly = folder.file("shelf.qly");
    writeShelf(qly, numberedBooks(400, true));  // a page of notes a book, 1 KB and more each
    const std::string full = folder.file("full"), roomy = folder.file("roomy");
    std::filesystem::create_directory(roomy);
    const quillery::testing::SmallDisk disk(full, 64);
    // temp is a reference, so the folder names it is bound to must outlive the list of cases.
    struct Case {
        const char* how;
        const std::string& temp;
        int failingWrite;  // of the file layer; 0 for none
    };
    std::vector<Case> cases = {{"file layer", roomy, 5}};
    // Without the right to mount, only the file layer case runs.
    if (disk.mounted()) cases.push_back({"small tmpfs", full, 0});
    const char* before = std::getenv("TMPDIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ::setenv("TMPDIR", c.temp.c_str(), 1);
        // Held in an optional so that the fault exists only for the case that asks for it; on the
        // small disk the lack of room is real.
        std::optional<quillery::testing::FileFault> fault;
        if (c.failingWrite) fault.emplace(files::Fault::Write, c.failingWrite, ENOSPC);
        ReportResult r = runReport(*findReport("all-fields"), qly, kCaptions, dialogs, {});
        // Ends the fault before the checks and the next case, whose writes it could otherwise
        // fail.
        fault.reset();
        EXPECT_EQ(r.outcome, ReportOutcome::Failed);
        EXPECT_EQ(r.pages, nullptr);
        std::smatch m;
        // The match must cover the whole message, with the size and the folder captured for the
        // checks below.
        ASSERT_TRUE(std::regex_match(r.message, m,
                                     std::regex("The report needs about ([0-9]+) MB in (.*) for its pages; "
                                                "free some room there or set TMPDIR to a folder with more.")))
            << r.message;
        // The message names the folder with its links resolved, so the expected path is resolved
        // too.
        EXPECT_EQ(m[2], std::filesystem::canonical(c.temp).string());
        EXPECT_GE(std::stoi(m[1]), 1);
        EXPECT_TRUE(quillery::testing::namesIn(c.temp).empty());
        EXPECT_EQ(collectionUsers(), 0);
    }
    before ? ::setenv("TMPDIR", before, 1) : ::unsetenv("TMPDIR");
    // the collection is as it was: the same report with room to spare lists every book
    ReportResult r = runReport(*findReport("all-fields"), qly, kCaptions, dialogs, {});
    ASSERT_EQ(r.outcome, ReportOutcome::Completed);
    EXPECT_EQ(r.records, 400);
}

TEST(RoomText, MegabytesThenGigabytes) {
    // Sizes in megabytes are rounded up, so one byte over 1 MB reads as 2 MB, and even zero bytes
    // read as 1 MB. Gigabytes keep one decimal when there is one to show: 6.6 GB, but 12 GB.
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "1 MB"},
        {1024 * 1024 + 1, "2 MB"},
        {700ull << 20, "700 MB"},
        {(66ull << 30) / 10, "6.6 GB"},
        {12ull << 30, "12 GB"},
    };
    for (const auto& c : cases) EXPECT_EQ(roomText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace quillery::reports
