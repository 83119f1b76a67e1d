/*
 * Checks how settings pass between an ini file and ProgramState: captions, currency, date and font
 * settings, the collection path and the web addresses. A state is filled in steps, by
 * setupInitVariables and then by readCollectionPath and loadWebAddresses where those values
 * matter. The source is a missing file, a handwritten one, or one that the write functions have
 * changed. The last test needs no file and shows that numbered access and the named fields reach
 * the same captions.
 */
#include "state/settings.h"

#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "support/temp_folder.h"

using namespace quillery::state;
using quillery::testing::readFile;
using quillery::testing::TempFolder;
using quillery::testing::writeFile;

TEST(Settings, NoSettingsFileGivesTheDefaults) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    ProgramState state;
    setupInitVariables(state, ini);
    readCollectionPath(state, ini);
    loadWebAddresses(state, ini);
    for (int n = 1; n <= kCaptionCount; ++n) {
        // Captions are numbered from 1 and the array of defaults from 0, hence n - 1.
        EXPECT_EQ(state.field(n), kDefaultCaptions[static_cast<size_t>(n - 1)]) << n;
        EXPECT_EQ(state.def(n), state.field(n)) << n;
    }
    EXPECT_EQ(state.field3, "Author");
    EXPECT_EQ(state.field10, "Publish Date");
    EXPECT_EQ(state.field16, "Buy Date");
    EXPECT_EQ(state.fieldCurr, "US");
    EXPECT_EQ(state.fieldDate, "mdy");
    EXPECT_EQ(state.fieldFont, "1");
    EXPECT_EQ(state.fieldFontSize, "1");
    EXPECT_TRUE(state.collectionPath.blank());
    EXPECT_TRUE(state.homePage.empty() && state.makerPage.empty());
    // The single quotes are part of the title's text.
    EXPECT_EQ(state.titleString.str(), "'Quillery - Vellum'");
    EXPECT_TRUE(dir.names().empty());  // reading never creates the file
}

TEST(Settings, CaptionsComeFromTheFileCutToTheirWidth) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    // Every caption has a section of its own. The f12 literal is split after \x89 because a hex
    // escape takes in all hex digits that follow, and the d of "ditrices" would be read as one.
    writeFile(ini,
              "[field1]\nf1=Book Titles\n"                      // 12 characters: cut to 9
              "[FIELD3]\nF3=Writer\n"                           // names compare without case
              "[field2]\nf2=\n"                                 // blank: the default
              "[field4]\nf4=   \n"                              // only blanks: the default
              "[field10]\nf10=Date of the first publication\n"  // 30 characters: cut to 15
              "[field12]\nf12=\xC3\x89"
              "ditrices!\n"                        // 10 characters: cut to 9
              "[field13]\nf13=Prix pay\xC3\xA9\n"  // 9 characters, 10 bytes: whole
              "[field14]\nf14=\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xBA\xD0\xB0\n"
              "[fieldcurr]\nfcurr=EUR\n"
              "[fieldfont]\nffont=123456789012345678901234\n"
              "[CurrentFile]\nCinelogFile=/home/ann/Books/library.qly\n"
              "[Web]\nHomePage=https://quillery.example/\nMakerPage=https://maker.example/\n");
    ProgramState state;
    setupInitVariables(state, ini);
    readCollectionPath(state, ini);
    loadWebAddresses(state, ini);
    EXPECT_EQ(state.field(1), "Book Titl");
    EXPECT_EQ(state.field(2), "Category");
    EXPECT_EQ(state.field(3), "Writer");
    EXPECT_EQ(state.field(4), "Location");
    EXPECT_EQ(state.field(10), "Date of the fir");
    // Nine characters are ten bytes here, as the first letter takes two. A cut after nine bytes
    // would lose the final s.
    EXPECT_EQ(state.field(12),
              "\xC3\x89"
              "ditrices");
    EXPECT_EQ(state.field(13), "Prix pay\xC3\xA9");
    EXPECT_EQ(state.field(14), "\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xBA\xD0\xB0");  // a word of 5 letters
    EXPECT_EQ(state.fieldCurr, "EUR");
    // The file has no entry for this setting, so it keeps its default although the settings around
    // it were read.
    EXPECT_EQ(state.fieldDate, "mdy");
    // The entry has 24 digits and the first 20 are kept, a wider limit than the 9 or 15 characters
    // of the captions above.
    EXPECT_EQ(state.fieldFont, "12345678901234567890");
    EXPECT_EQ(state.collectionPath, "/home/ann/Books/library.qly");
    EXPECT_EQ(state.homePage, "https://quillery.example/");
    EXPECT_EQ(state.makerPage, "https://maker.example/");
}

TEST(Settings, WritingKeepsEveryOtherLineAndTheCurrency) {
    TempFolder dir;
    const std::string ini = dir.file("quillery.ini");
    // The CR LF line ends, the comments, the blank line and the [Printer] section have no place in
    // ProgramState. A write that rebuilt the file from the state would lose them.
    const std::string before =
        "; Quillery settings, edited by hand\r\n"
        "[fieldcurr]\r\n"
        "fcurr=EUR\r\n"
        "\r\n"
        "[CurrentFile]\r\n"
        "CinelogFile=C:\\old.qly\r\n"
        "[Printer]\r\n"
        "Paper=A4 ; not ours\r\n";
    writeFile(ini, before);

    ProgramState state;
    setupInitVariables(state, ini);
    state.collectionPath = "/home/ann/books.qly";
    ASSERT_TRUE(writeCollectionPath(state, ini).ok());
    std::string expected = before;
    // The old path is 10 characters long, since the doubled backslash in the literal stands for
    // one. Only the value is swapped; the entry's name and its line end stay.
    expected.replace(expected.find("C:\\old.qly"), 10, "/home/ann/books.qly");
    EXPECT_EQ(readFile(ini), expected);

    // The field names window's OK writes every caption and the four settings it was given.
    state.field3 = "Writer";
    ASSERT_TRUE(writeFieldSettings(state, ini).ok());
    const std::string after = readFile(ini);
    // EUR was loaded into the state before this write, so the currency line stays as it was. The
    // captions were not in the file yet, so their entries may only follow the old text.
    EXPECT_EQ(after.substr(0, expected.size()), expected);  // all that was there stays, byte for byte
    // A fresh state is loaded, so the values below must come from the file and not from the state
    // that wrote it.
    ProgramState again;
    setupInitVariables(again, ini);
    readCollectionPath(again, ini);
    EXPECT_EQ(again.fieldCurr, "EUR");
    EXPECT_EQ(again.field3, "Writer");
    EXPECT_EQ(again.field10, "Publish Date");
    EXPECT_EQ(again.collectionPath, "/home/ann/books.qly");
    // The check of again.field10 would pass even if f10 had never been written, because the
    // default is the same text. Reading the entry directly shows that a caption still at its
    // default is written too.
    EXPECT_EQ(quillery::profile::readEntry(ini, "field10", "f10"), "Publish Date");
}

TEST(ProgramState, NumberedCaptionsMatchTheNamedOnes) {
    ProgramState state;
    state.setField(10, "A very long caption indeed");
    state.setField(1, "A very long caption indeed");
    // 0 and 19 lie just outside the numbered captions: setting them does nothing, and reading them
    // gives an empty string.
    state.setField(0, "ignored");
    state.setField(19, "ignored");
    EXPECT_EQ(state.field10, "A very long cap");
    EXPECT_EQ(state.field1, "A very lo");
    EXPECT_EQ(state.field(0), "");
    EXPECT_EQ(state.field(19), "");
    state.field18 = "Signed";
    EXPECT_EQ(state.field(18), "Signed");
    EXPECT_EQ(ProgramState::fieldWidth(10), 15u);
    EXPECT_EQ(ProgramState::fieldWidth(9), 9u);
}
