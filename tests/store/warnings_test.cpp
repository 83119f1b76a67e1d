/*
 * Drives store::standardWarning, warningErrorText and checkError with scripted dialogs and
 * compares the boxes they show word for word. standardWarning is given no status, so its tests
 * first plant one as the thread's last error through failWith, and the texts must quote it. The
 * answer to each box is queued with answerMessage before the call that shows it. messages() keeps
 * growing over the life of one ScriptedDialogs, so the indexes used late in a test count the boxes
 * of its earlier calls.
 */
#include "store/warnings.h"

#include <gtest/gtest.h>

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/records/error.h"

using namespace quillery;
using dialogs::Halted;
using dialogs::ScriptedDialogs;

namespace {

// Makes `status` the thread's last error, as the store call that failed would have.
void failWith(const records::Status& status) { (void)records::noted(status); }

// Runs a warning that ends the program and returns the texts of its boxes.
std::vector<dialogs::MessageRequest> runHalting(int warning, const char* caption, const char* name) {
    // Declared outside the call that throws, so the boxes can still be read after Halted has been
    // caught.
    ScriptedDialogs d;
    // A halting warning shows two boxes in this order, its own and then "Halt", so both answers
    // must be queued before the call.
    d.answerMessage(dialogs::kOk, caption);
    d.answerMessage(dialogs::kOk, "Halt");
    EXPECT_THROW(store::standardWarning(d, warning, name), Halted);
    return d.messages();
}

}  // namespace

TEST(StandardWarning, HaltingWarningsShowExactTexts) {
    // Planted once for all four cases, so a warning must leave the last error as it found it: each
    // text expects "File Not Found (2)".
    failWith(records::Status::error(records::kFileNotFound));
    struct Case {
        int warning;
        const char* caption;
        const char* text;
        const char* halt;
    };
    const Case cases[] = {
        {1, "Invalid File",
         "Error: (File Not Found (2)) accessing /x/b.qly.  Press OK to end this application.",
         "Invalid File!"},
        {3, "Key Rebuild Error",
         "Error: (File Not Found (2)) repairing key for /x/b.qly.  Press OK to end this application.",
         "Error Rebuilding Key!"},
        {4, "File Creation Error",
         "Error: (File Not Found (2)) creating /x/b.qly.  Press OK to end this application.",
         "File Creation Error!"},
        {5, "File Creation Error",
         "Error: (File Not Found (2)) opening created file:/x/b.qly.  Press OK to end this application.",
         "File Creation Error!"},
    };
    for (const auto& c : cases) {
        // The cases share the same checks, so the trace adds the warning number to a failure.
        SCOPED_TRACE(c.warning);
        // The name carries three trailing blanks that the expected texts lack: "/x/b.qly   " must
        // come out as "accessing /x/b.qly." with the full stop right after it.
        auto shown = runHalting(c.warning, c.caption, "/x/b.qly   ");
        // Stops the test here when a box is missing, as shown[1] would otherwise read past the
        // end.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].icon, dialogs::Icon::Information);
        EXPECT_EQ(shown[1].text, c.halt);
        EXPECT_EQ(shown[1].caption, "Halt");
    }
}

// These warnings hand a result back instead of throwing: 1 for warning 30, 0 for 35 and 36. Each
// shows one box, with no "Halt" after it.
TEST(StandardWarning, ReturningWarnings) {
    failWith(records::Status::error(records::kInvalidLayout));
    ScriptedDialogs d;
    d.answerMessage(dialogs::kOk, "File Access Error");
    EXPECT_EQ(store::standardWarning(d, 30, "b.qly"), 1);
    EXPECT_EQ(d.messages()[0].text,
              "File (b.qly) could not be opened.  Error: Invalid Record Declaration (47).");
    d.answerMessage(dialogs::kOk, "Record Retrieval Error");
    EXPECT_EQ(store::standardWarning(d, 35, "b.qly"), 0);
    EXPECT_EQ(d.messages()[1].text,
              "Error: (Invalid Record Declaration (47)) attempting to access a record from the b.qly file.  "
              "Returning to previous window.");
    d.answerMessage(dialogs::kOk, "View Open Error");
    // Called without a file name, and the expected text names no file.
    EXPECT_EQ(store::standardWarning(d, 36), 0);
    EXPECT_EQ(
        d.messages()[2].text,
        "Error: (Invalid Record Declaration (47)) attempting to open the current VIEW. Filter and Range "
        "Limits ignored.");
    // A number with no warning of its own returns 0 and shows nothing: no answer is queued for it,
    // and the count stays at the three boxes from above.
    EXPECT_EQ(store::standardWarning(d, 99), 0);
    EXPECT_EQ(d.messages().size(), 3u);
}

TEST(StandardWarning, InvalidKeyAsksAndHaltsOnNo) {
    failWith(records::Status::error(records::kRebuildKey));
    ScriptedDialogs d;
    d.answerMessage(dialogs::kYes, "Invalid Key");
    // Yes returns 2 after the question alone, leaving one box in the list.
    EXPECT_EQ(store::standardWarning(d, 2, "/c/b.qly"), 2);
    EXPECT_EQ(d.messages()[0].text, "/c/b.qly key file is invalid.  Do you want to rebuild the key?");
    EXPECT_EQ(d.messages()[0].defaultButton, dialogs::kYes);
    EXPECT_EQ(d.messages()[0].icon, dialogs::Icon::Exclamation);
    // No needs a second answer, because the refusal leads on to the "Halt" box before Halted is
    // thrown. That box is the last of three by then, hence back().
    d.answerMessage(dialogs::kNo, "Invalid Key");
    d.answerMessage(dialogs::kOk, "Halt");
    EXPECT_THROW(store::standardWarning(d, 2, "/c/b.qly"), Halted);
    EXPECT_EQ(d.messages().back().text, "Invalid Key!");
}

TEST(StandardWarning, StoreFailureShowsTheStoresOwnMessageAndTextIsCut) {
    failWith(records::Status::fileSystem("13", "database or disk is full"));
    // The store's message comes first and its code follows in brackets, so "13" ends up as "(13)".
    EXPECT_EQ(store::warningErrorText(), "database or disk is full (13)");
    // This form takes the status as an argument and ignores the planted one. The 200 letters alone
    // exceed the limit, so the result must be exactly 150 long.
    EXPECT_EQ(store::warningErrorText(records::Status::fileSystem("1", std::string(200, 'x'))).size(), 150u);
}

TEST(CheckError, ShowsNothingOnSuccessAndTenBlanksOnFailure) {
    ScriptedDialogs d;
    // No answer is queued, as a successful status must not open a box. The status is passed in, so
    // these tests need no failWith.
    store::checkError(d, "Can't Create File", records::Status());
    EXPECT_TRUE(d.messages().empty());
    d.answerMessage(dialogs::kOk, "Can't Open New File");
    store::checkError(d, "Can't Open New File", records::Status::error(records::kFileNotFound));
    ASSERT_EQ(d.messages().size(), 1u);
    // The error's number is left out here, unlike the "File Not Found (2)" of the standard
    // warnings.
    EXPECT_EQ(d.messages()[0].text, "          File Not Found");
    EXPECT_EQ(d.messages()[0].icon, dialogs::Icon::Information);
}

TEST(CheckError, ShowsTheStoresOwnMessageForAFileSystemError) {
    ScriptedDialogs d;
    d.answerMessage(dialogs::kOk, "Can't Select Quillery");
    store::checkError(d, "Can't Select Quillery",
                      records::Status::fileSystem("11", "database disk image is malformed"));
    ASSERT_EQ(d.messages().size(), 1u);
    // A file system error does keep its code in brackets, after the same ten blanks.
    EXPECT_EQ(d.messages()[0].text, "          database disk image is malformed (11)");
}
