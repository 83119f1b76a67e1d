#include "platform/dialogs/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace quillery::dialogs;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown) {
    ScriptedDialogs d;
    d.answerMessage(kNo, "Invalid Key");
    d.answerFile(std::nullopt, "Open a Different Quillery File");
    EXPECT_EQ(d.message({"text", "Invalid Key", Icon::Exclamation, kYes | kNo, kYes}), kNo);
    EXPECT_FALSE(d.openFile({"Open a Different Quillery File", "Quillery|*.qly", ""}).has_value());
    // The file dialog above is not counted among the messages.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].text, "text");
    EXPECT_TRUE(d.scriptDone());
}

TEST(ScriptedDialogs, UnscriptedOrMismatchedDialogFailsAtOnce) {
    ScriptedDialogs d;
    EXPECT_THROW(d.message({"x", "Caption", Icon::None, kOk, kOk}), ScriptError);
    d.answerMessage(kOk, "Other");
    // An answer is queued this time, but for another caption, so it must not be used.
    EXPECT_THROW(d.message({"x", "Caption", Icon::None, kOk, kOk}), ScriptError);
    EXPECT_THROW(d.saveFile({"t", "", ""}), ScriptError);
}

TEST(ScriptedDialogs, HaltIsObservable) {
    ScriptedDialogs d;
    try {
        // Halting throws instead of ending the process; FAIL is reached only if the call returns.
        d.halt(0);
        FAIL();
    } catch (const Halted& h) {
        EXPECT_EQ(h.exitCode, 0);
    }
}
