// The page choice: all pages, a range, and ranges that could only print nothing.
#include "reports/print_pages.h"

#include <gtest/gtest.h>

#include "platform/ui/script.h"
#include "platform/ui/test_app.h"

namespace quillery::reports {
namespace {

using ui::Script;
using ui::User;

// The tests reach the dialog's controls by these numbers. kRangeGroup is the one whose value tells
// which of the two choices is set: it reads 1 for all pages.
constexpr int kRangeGroup = 2, kAllPages = 3, kRange = 4, kFromPage = 5, kToPage = 7, kOk = 8, kCancel = 9,
              kStartLabel = 11;

class PrintPagesTest : public ::testing::Test {
  protected:
    void SetUp() override { testApp(); }
};

// Runs the dialog three times on one script: confirmed, cancelled and closed by its window.
// Closing has to count as cancelling, with print false.
TEST_F(PrintPagesTest, AllPagesIsTheChoiceAtFirstAndCancelPrintsNothing) {
    Script script;
    script.on("Choose Pages to Print", [](User& u) {
        EXPECT_EQ(u.focused(), kAllPages);
        EXPECT_FALSE(u.enabled(kFromPage));
        EXPECT_FALSE(u.enabled(kToPage));
        // nothing is printed yet: the button opens the preview, and says so
        EXPECT_EQ(u.text(kOk), "&Preview...");
        u.press(kOk);
    });
    // A -1 at both ends stands for all pages, so no real page number can be mistaken for it.
    EXPECT_EQ(printPages(script), (PageChoice{true, -1, -1}));
    script.on("Choose Pages to Print", [](User& u) { u.press(kCancel); });
    EXPECT_FALSE(printPages(script).print);
    script.on("Choose Pages to Print", [](User& u) { u.close(); });
    EXPECT_FALSE(printPages(script).print);
    EXPECT_TRUE(script.done());
}

// Return has to confirm the dialog from the choice button and from a page field alike, without a
// press on kOk.
TEST_F(PrintPagesTest, EnterPrintsFromTheChoiceAsFromAPageNumber) {
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.key(Qt::Key_Return, kAllPages); });
    EXPECT_EQ(printPages(script), (PageChoice{true, -1, -1}));
    // One call of printPages uses two steps here: the first chooses the range, which enables the
    // page fields, and the second types into them.
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "2");
        u.type(kToPage, "3");
        u.key(Qt::Key_Return, kToPage);
    });
    EXPECT_EQ(printPages(script), (PageChoice{true, 2, 3}));
    EXPECT_TRUE(script.done());
}

// Each refused range must bring up one message and then the same dialog again, where a good range
// is still accepted. The final choice therefore holds the second attempt, 2 to 5, and nothing of
// the first.
TEST_F(PrintPagesTest, ARangeIsTakenOnlyWhenItCanPrintAPage) {
    struct Case {
        const char* from;
        const char* to;
    };
    // Covers a zero or negative page at either end, and a range that runs backwards, such as 5 to
    // 3.
    const Case refused[] = {{"0", "0"}, {"5", "3"}, {"-2", "4"}, {"0", "3"}, {"3", "-1"}};
    for (const Case& c : refused) {
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
        // Captures by reference because the step types the pages of the current case; c outlives
        // it, as printPages runs within the same turn of the loop.
        script.on("Choose Pages to Print", [&](User& u) {
            EXPECT_TRUE(u.enabled(kFromPage));
            u.type(kFromPage, c.from);
            u.type(kToPage, c.to);
            u.press(kOk);
        });
        script.answerMessage(dialogs::kOk, "Choose Pages to Print");
        script.on("Choose Pages to Print", [](User& u) {
            EXPECT_EQ(u.focused(), kFromPage);  // still open, on the first page
            u.type(kFromPage, "2");
            u.type(kToPage, "5");
            u.press(kOk);
        });
        EXPECT_EQ(printPages(script), (PageChoice{true, 2, 5})) << c.from << ".." << c.to;
        EXPECT_EQ(script.messages().size(), 1u);
        EXPECT_TRUE(script.done());
    }
    // A range of one page is taken as it is, the first page too.
    for (int page : {1, 7}) {
        Script script;
        script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
        script.on("Choose Pages to Print", [&](User& u) {
            u.type(kFromPage, std::to_string(page));
            u.type(kToPage, std::to_string(page));
            u.press(kOk);
        });
        EXPECT_EQ(printPages(script), (PageChoice{true, page, page}));
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(script.done());
    }
}

// The range typed here, 9 to 4, would be refused if it were still in force. Going back to all
// pages must drop it, so kOk brings no message and the result is -1, -1.
TEST_F(PrintPagesTest, BackToAllPagesDisablesTheRange) {
    Script script;
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "9");
        u.type(kToPage, "4");
        u.press(kAllPages);
    });
    script.on("Choose Pages to Print", [](User& u) {
        EXPECT_EQ(u.window().value(kRangeGroup), 1);
        EXPECT_FALSE(u.enabled(kFromPage));
        u.press(kOk);
    });
    EXPECT_EQ(printPages(script), (PageChoice{true, -1, -1}));
    EXPECT_TRUE(script.messages().empty());
}

// The optional second argument of printPages is the number of labels on a sheet. Without it the
// start label stays hidden and firstLabel is 1; with 30 the field is shown and starts at 1.
TEST_F(PrintPagesTest, OnlyALabelSheetAsksForTheLabelToStartAt) {
    Script script;
    script.on("Choose Pages to Print", [](User& u) {
        EXPECT_FALSE(u.visible(kStartLabel));
        u.press(kOk);
    });
    EXPECT_EQ(printPages(script).firstLabel, 1);
    script.on("Choose Pages to Print", [](User& u) {
        EXPECT_TRUE(u.visible(kStartLabel));
        const std::string shown = u.text(kStartLabel);
        // The field may pad its number with blanks on the left, so "  1" is compared as "1". If it
        // held blanks only, find_first_not_of would give npos and substr would throw, which also
        // fails the test.
        EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), "1");
        u.press(kOk);
    });
    // The fourth value is the label to start at; the two -1 still mean all pages.
    EXPECT_EQ(printPages(script, 30), (PageChoice{true, -1, -1, 1}));
    EXPECT_TRUE(script.done());
}

// On a sheet of 30, labels 0 and -3 lie below the first and 31 is one past the last. The
// correction to 30 shows that the upper bound itself is allowed.
TEST_F(PrintPagesTest, AStartLabelIsTakenOnlyWhenTheSheetHasIt) {
    for (const char* refused : {"0", "31", "-3"}) {
        Script script;
        script.on("Choose Pages to Print", [&](User& u) {
            u.type(kStartLabel, refused);
            u.press(kOk);
        });
        script.answerMessage(dialogs::kOk, "Choose Pages to Print");
        script.on("Choose Pages to Print", [](User& u) {
            EXPECT_EQ(u.focused(), kStartLabel);  // still open, on the label
            u.type(kStartLabel, "30");
            u.press(kOk);
        });
        EXPECT_EQ(printPages(script, 30), (PageChoice{true, -1, -1, 30})) << refused;
        // An ASSERT, because the next line reads messages()[0], which must exist.
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].text.find("labels 1 to 30"), std::string::npos);
        EXPECT_TRUE(script.done());
    }
    // with a page range too
    Script script;
    // The range and the start label are independent: pages 1 to 2 and label 5 come back together,
    // confirmed by Return in the label field.
    script.on("Choose Pages to Print", [](User& u) { u.press(kRange); });
    script.on("Choose Pages to Print", [](User& u) {
        u.type(kFromPage, "1");
        u.type(kToPage, "2");
        u.type(kStartLabel, "5");
        u.key(Qt::Key_Return, kStartLabel);
    });
    EXPECT_EQ(printPages(script, 30), (PageChoice{true, 1, 2, 5}));
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace quillery::reports
