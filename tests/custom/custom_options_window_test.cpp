// The custom report options window, opened from the catalogue window's Reports menu.
#include "custom/custom_options_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/reporting/pdf_text.h"
#include "reports/report_preview_decl.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::custom;
using ui::Script;
using ui::User;

namespace {

// Title under which the scripts wait for the options window, so a step queued under it acts there
// and one queued under the fixture's m_title acts in the catalogue window.
constexpr const char* kOptions = "Set Custom Report Options";

// Records in the file, whatever their state: a reload purges deleted and superseded ones.
int64_t recordsInFile(const std::string& path) {
    store::BookRecord rec;
    records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    f.setName(path);
    // Read-only and denying nothing, because the tests call this while the catalogue window still
    // has the same collection open. A failed open gives -1, which can't pass for a count.
    if (f.open(records::kReadOnly | records::kDenyNone) != 0) return -1;
    // The count includes the file's header record: two books, one of them deleted but not yet
    // purged, give 3.
    return f.records();
}

// The rows a combo box of the window offers, read from its drop-down.
std::vector<std::string> dropDown(ui::Window& w, int control) {
    const ui::Rect at = w.geometry(control);
    // A combo box is found by its place, not by a name: the control's rectangle is converted to
    // pixels and compared with the top left corner of the Qt widgets. Qt gives that corner
    // relative to the parent widget, so the match needs the box to lie directly in the window.
    for (QComboBox* cb : w.widget()->findChildren<QComboBox*>()) {
        if (cb->geometry().topLeft() != QPoint(w.toPixelsX(at.x), w.toPixelsY(at.y))) continue;
        std::vector<std::string> rows;
        for (int i = 0; i < cb->count(); ++i) rows.push_back(cb->itemText(i).toStdString());
        return rows;
    }
    // A marker row instead of an empty list, so that a box that wasn't found can't satisfy a test
    // that expects an empty drop-down.
    return {{"<no combo box>"}};
}

// Gives the zero-based row of the first exact, case-sensitive match, or -1 if no row has the
// value.
int rowOf(const std::vector<std::string>& rows, const std::string& value) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == value) return int(i);
    return -1;
}

// Adds the options window's helpers to the catalogue fixture. The tests queue their steps in a
// Script and then run it. A step that picks a sort field or range value leaves the checks of its
// effect to the next step for the same window, once the window has handled the pick.
class CustomOptionsTest : public CatalogueWindowTest {
  protected:
    void SetUp() override {
        CatalogueWindowTest::SetUp();
        // The title is worked out once because every test here names its collection Example.qly; a
        // test using another name would need its own title.
        m_title = titleFor("Example.qly");
    }

    // Picks the sort field `caption` from the drop-down of the sort field control.
    static void pickSortField(User& u, const std::string& caption) {
        // The row is looked up by caption because the rows are in caption order: a field renamed
        // in the settings moves, as "Author" does from the top to the bottom when it becomes
        // "Writer".
        const int row = rowOf(dropDown(u.window(), kCustomKey), caption);
        // A failed ASSERT leaves only this helper, with nothing picked; the step that called it
        // carries on.
        ASSERT_GE(row, 0) << caption;
        u.pick(kCustomKey, row);
    }

    std::string m_title;
};

}  // namespace

TEST_F(CustomOptionsTest, ShowsTheCaptionsBesideTheirBoxesAndTheSortFieldsInOrder) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    // The stream is a temporary, so the settings are flushed and closed at the end of this
    // statement, before the windows are run. The sections' numbers aren't the offsets used below:
    // field3 shows at offset 1 and field10 at offset 12.
    std::ofstream(m_options.settingsFile) << "[field3]\nf3=Writer\n[field10]\nf10=First printed\n";
    Script script;
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(kCustomReport), "Custom Report");
        EXPECT_TRUE(u.enabled(kCustomReport));
        u.choose(kCustomReport);
    });
    script.on(kOptions, [](User& u) {
        ui::Window& w = u.window();
        EXPECT_EQ(w.text(kOptionsHeading), "Select Options for Printing");
        EXPECT_EQ(w.text(kFieldsHeading), "Select Fields to print:");
        EXPECT_EQ(w.text(kFirstFieldName + 0), "Title");
        EXPECT_EQ(w.text(kFirstFieldName + 1), "Writer");
        EXPECT_EQ(w.text(kFirstFieldName + 4), "Category");
        EXPECT_EQ(w.text(kFirstFieldName + 12), "First printed");
        EXPECT_EQ(w.text(kFirstFieldName + 15), "Custom2");
        EXPECT_EQ(w.text(kPrintBigReview), "Notes Text");
        EXPECT_EQ(w.text(kSortByLabel), "Sort By:");
        EXPECT_EQ(w.text(kRangeHeading), "Select printing Range");
        EXPECT_EQ(w.text(kFromLabel), "Print from:");
        EXPECT_EQ(w.text(kToLabel), "To:");
        EXPECT_EQ(w.text(kPrint2), "Print");
        EXPECT_EQ(w.text(kOptionsCancel), "Cancel");
        // The sixteen print flags follow one another from kFirstPrintFlag, so offsets 0 to 15
        // reach them all.
        for (int i = 0; i < 16; ++i) EXPECT_FALSE(w.isChecked(kFirstPrintFlag + i)) << i;
        // The rows are sorted by the captions as shown, after renaming: "First printed" stands
        // between "Edition" and "ISBN", and "Writer" comes last.
        EXPECT_EQ(dropDown(w, kCustomKey),
                  (std::vector<std::string>{"Category", "Condition", "Custom1", "Custom2", "Edition",
                                            "First printed", "ISBN", "Length", "Location", "PrintDate",
                                            "Publisher", "Rating", "Review", "Title", "Value", "Writer"}));
        EXPECT_EQ(u.text(kCustomKey), "");
        u.press(kOptionsCancel);
    });
    script.on(m_title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CustomOptionsTest, SortFieldFillsBothRangesWithTheDistinctValuesOfLiveBooksInCodeOrder) {
    // The fourth number is the value in hundredths: 1250 is offered as "12.5" and 1200 as "12".
    // Repeated titles, authors and values are there to be merged, and Zebra's empty author to be
    // left out.
    makeCollection("Example.qly", {{"Aardvark", "Zola", "", 100},
                                   {"Beowulf", "Anon", "", 1250},
                                   {"Dune", "Herbert", "", 1200},
                                   {"Dune", "Herbert", "", 0},
                                   {"Emma", "Austen", "", 1250},
                                   {"emma", "Austen", "", 1999},
                                   {"Zebra", "", "", 0}});
    Script script;
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Aardvark");
        // Deleting moves the window on to the next book, which the following step relies on when
        // it renames "Beowulf".
        u.choose(kBookDelete);  // "Aardvark" and "Zola" only in a deleted book
    });
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Beowulf");
        u.type(kFieldTitle, "Grendel");  // "Beowulf" only in a superseded version
    });
    script.on(m_title, [](User& u) { u.choose(kBookSave); });
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [](User& u) { pickSortField(u, "Title"); });
    script.on(kOptions, [this](User& u) {
        // Code order puts capitals before small letters, so "emma" follows "Zebra" and stays apart
        // from "Emma". The two books called "Dune" give one row.
        const std::vector<std::string> titles{"Dune", "Emma", "Grendel", "Zebra", "emma"};
        EXPECT_EQ(m_state.customQueue, titles);
        EXPECT_EQ(dropDown(u.window(), kRangeLow), titles);
        EXPECT_EQ(dropDown(u.window(), kRangeHigh), titles);
        pickSortField(u, "Author");
    });
    script.on(kOptions, [](User& u) {
        EXPECT_EQ(dropDown(u.window(), kRangeLow), (std::vector<std::string>{"Anon", "Austen", "Herbert"}));
        pickSortField(u, "Value");
    });
    script.on(kOptions, [](User& u) {
        // The 100 of the deleted "Aardvark" is missing, while the two books at 1250 share "12.5"
        // and the two at 0 share "0".
        EXPECT_EQ(dropDown(u.window(), kRangeHigh), (std::vector<std::string>{"0", "12", "12.5", "19.99"}));
        u.type(kCustomKey, "Nothing");  // a name no field has: no values
    });
    script.on(kOptions, [](User& u) {
        EXPECT_TRUE(dropDown(u.window(), kRangeLow).empty());
        u.press(kOptionsCancel);
    });
    script.on(m_title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CustomOptionsTest, ReopeningKeepsTheTicksAndSortFieldAndBlanksTheRange) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}, {"Dune", "Herbert", ""}});
    Script script;
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [](User& u) {
        u.press(kFirstPrintFlag + 0);  // title
        u.press(kFirstPrintFlag + 7);  // ISBN
        u.press(kPrintBigReview);
        pickSortField(u, "Author");
    });
    script.on(kOptions, [](User& u) {
        u.type(kRangeLow, "A");
        // Row 1 is "Herbert", since the author list built by the previous step is "Austen",
        // "Herbert".
        u.pick(kRangeHigh, 1);
    });
    script.on(kOptions, [this](User& u) {
        EXPECT_EQ(m_state.rangeLow.str(), "A");
        EXPECT_EQ(m_state.rangeHigh.str(), "Herbert");
        u.press(kOptionsCancel);
    });
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [this](User& u) {
        ui::Window& w = u.window();
        EXPECT_TRUE(w.isChecked(kFirstPrintFlag + 0));
        EXPECT_TRUE(w.isChecked(kFirstPrintFlag + 7));
        EXPECT_FALSE(w.isChecked(kFirstPrintFlag + 1));
        EXPECT_TRUE(w.isChecked(kPrintBigReview));
        EXPECT_EQ(u.text(kCustomKey), "Author");
        EXPECT_EQ(u.text(kRangeLow), "");
        EXPECT_EQ(u.text(kRangeHigh), "");
        EXPECT_TRUE(m_state.rangeLow.blank());
        // The value list of the last build is offered until the sort field control is touched.
        EXPECT_EQ(dropDown(w, kRangeLow), (std::vector<std::string>{"Austen", "Herbert"}));
        // A second press unticks the flag. It is followed by Cancel to show that Cancel doesn't
        // take back changes to the ticks: printIsbn ends as 0 below.
        u.press(kFirstPrintFlag + 7);
        u.press(kOptionsCancel);
    });
    script.on(m_title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(m_state.printTitle, 1);
    EXPECT_EQ(m_state.printIsbn, 0);
    EXPECT_EQ(m_state.printBigReview, 1);
    EXPECT_EQ(m_state.customKey.str(), "Author");
}

TEST_F(CustomOptionsTest, CancelDoesNotReloadTheCollection) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}, {"Dune", "Herbert", ""}});
    Script script;
    script.on(m_title, [](User& u) { u.choose(kBookDelete); });
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [](User& u) { u.press(kOptionsCancel); });
    script.on(m_title, [this](User& u) {
        // Cancel leaves this flag at 1 and Print leaves it at 0, as the print test checks.
        EXPECT_EQ(m_state.cancelPrint, 1);
        // The deleted book is still in the file: a reload would have purged it.
        EXPECT_EQ(recordsInFile("Example.qly"), 3);
        // The window counts only the live book, although the file still holds the header and both
        // books.
        EXPECT_EQ(u.text(kTotalEntries), "1");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CustomOptionsTest, LongValueIsPickedWholeThoughOnlyEightyCharactersCanBeTyped) {
    // 85 letters and the 9 characters of " and more" make 94, well past the 80 that typing allows.
    const std::string longTitle = std::string(85, 'L') + " and more";
    makeCollection("Example.qly", {{longTitle, "Austen", ""}});
    Script script;
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [](User& u) { pickSortField(u, "Title"); });
    script.on(kOptions, [](User& u) {
        u.pick(kRangeHigh, 0);
        u.type(kRangeLow, std::string(90, 'a'));
    });
    // Captures longTitle by reference, which is sound because the script runs before the test's
    // locals go out of scope.
    script.on(kOptions, [&](User& u) {
        EXPECT_EQ(m_state.rangeHigh.str(), longTitle);
        // Typing 90 characters keeps the first 80, while the picked title above arrives with all
        // 94.
        EXPECT_EQ(m_state.rangeLow.str(), std::string(80, 'a'));
        u.press(kOptionsCancel);
    });
    script.on(m_title, [](User& u) { u.choose(kFileExit); });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST_F(CustomOptionsTest, PrintRunsTheReportOfTheChoicesAndTheCollectionIsOpenedAgain) {
    ::setenv("CUPS_SERVER", "/nonexistent/quillery-cups.sock", 1);  // no printer on this desktop
    constexpr int kChoosePrint = 8;                                 // "Print" of the page choice
    makeCollection("Example.qly", {{"Emma", "Austen", ""},
                                   {"Dune", "Herbert", ""},
                                   {"Walden", "Thoreau", ""},
                                   {"Beowulf", "Anon", ""}});
    std::ofstream(m_options.settingsFile) << "[field3]\nf3=Writer\n";
    const std::string pdf = (m_dir / "custom.pdf").string();
    Script script;
    script.on(m_title, [](User& u) { u.choose(kBookDelete); });  // Beowulf
    script.on(m_title, [](User& u) { u.choose(kCustomReport); });
    script.on(kOptions, [](User& u) {
        EXPECT_TRUE(u.enabled(kPrint2));
        u.press(kFirstPrintFlag + 0);
        u.press(kFirstPrintFlag + 1);
        pickSortField(u, "Title");
    });
    script.on(kOptions, [](User& u) {
        // With Beowulf deleted the list is "Dune", "Emma", "Walden", so row 0 is the lower bound
        // wanted.
        u.pick(kRangeLow, 0);  // Dune
        // The small letter matters: by character code "Walden" would come before "f" and be
        // printed. Its absence from the report shows that the range ignores case, unlike the order
        // of the drop-down.
        u.type(kRangeHigh, "f");
        u.press(kPrint2);
    });
    script.on("Choose Pages to Print", [](User& u) { u.press(kChoosePrint); });
    script.on("Report Preview", [](User& u) { u.choose(reports::kPreviewPrint); });
    // Printing from the preview asks a question and then for a file name. Both answers are queued
    // before the run, and the file named here is the one read back afterwards.
    script.answerMessage(dialogs::kYes, "Print the Report");
    script.answerFile(pdf, "Save the Report as a PDF File");
    script.on(m_title, [this](User& u) {
        EXPECT_EQ(m_state.cancelPrint, 0);
        // Three live books and the header make 4; with the deleted book still in the file it would
        // be 5.
        EXPECT_EQ(recordsInFile("Example.qly"), 4);  // opened again: the deleted book purged
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    const std::string text = reporting::pdfLayoutText(pdf);
    const size_t dune = text.find("Dune"), emma = text.find("Emma");
    // Both titles must be found before their positions are compared: npos is the largest size_t,
    // so a missing "Emma" would otherwise pass as coming after "Dune".
    ASSERT_NE(dune, std::string::npos) << text;
    ASSERT_NE(emma, std::string::npos) << text;
    EXPECT_LT(dune, emma);
    EXPECT_EQ(text.find("Walden"), std::string::npos) << text;
    EXPECT_NE(text.find("Writer"), std::string::npos) << text;  // the renamed caption heads its line
    EXPECT_NE(text.find("Herbert"), std::string::npos) << text;
}
