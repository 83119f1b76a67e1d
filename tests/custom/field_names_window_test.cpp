// The field names window, opened from the catalogue window's Customize menu as the user does.
#include "custom/field_names_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/profile/profile.h"
#include "state/settings.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::custom;
using ui::Script;
using ui::User;

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The settings file as the field names window leaves it: without the two sections every run of the
// catalogue window writes, the collections opened last and the window's place.
std::string captionSettings(const std::string& path) {
    std::istringstream in(fileText(path));
    std::string kept, line;
    bool skipping = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[')
            skipping = line.rfind("[RecentFiles]", 0) == 0 || line.rfind("[Window]", 0) == 0;
        if (!skipping) kept += line + (in.eof() ? "" : "\n");
    }
    return kept;
}

class FieldNamesTest : public CatalogueWindowTest {
  protected:
    void SetUp() override {
        CatalogueWindowTest::SetUp();
        makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
        m_title = titleFor("Example.qly");
    }

    // The catalogue window's step that opens the field names window from its menu item.
    void openFromMenu(Script& script) {
        script.on(m_title, [](User& u) {
            EXPECT_TRUE(u.enabled(kCustomFields));
            EXPECT_EQ(u.text(kCustomFields), "Set up Custom Field Names");
            u.choose(kCustomFields);
        });
    }
    void closeCatalogue(Script& script) {
        script.on(m_title, [](User& u) { u.choose(kFileExit); });
    }

    std::string m_title;
};

}  // namespace

TEST_F(FieldNamesTest, ShowsDefaultsBesideTheNamesInForce) {
    std::ofstream(m_options.settingsFile) << "[field3]\nf3=Writer\n";
    Script script;
    openFromMenu(script);
    script.on("Set Field Names", [](User& u) {
        EXPECT_EQ(u.text(kHeading), "Set Field Names");
        EXPECT_EQ(u.text(kLeftDefaultHeading), "Default Name");
        EXPECT_EQ(u.text(kRightCustomHeading), "Custom Name");
        EXPECT_EQ(u.text(defaultOf(3)), "Author");
        EXPECT_EQ(u.text(nameOf(3)), "Writer");
        EXPECT_EQ(u.text(defaultOf(10)), "Publish Date");
        EXPECT_EQ(u.text(nameOf(18)), "Custom2");
        EXPECT_EQ(u.text(kOkButton), "OK");
        EXPECT_EQ(u.text(kResetButton), "Reset to Defaults");
        EXPECT_EQ(u.text(kCancelButton), "Cancel");
        // An entry takes as much as its caption holds: 9 characters, 15 for caption 10.
        u.type(nameOf(1), "Titles of books");
        EXPECT_EQ(u.text(nameOf(1)), "Titles of");
        u.type(nameOf(10), "Date of the first printing");
        EXPECT_EQ(u.text(nameOf(10)), "Date of the fir");
        u.press(kCancelButton);
    });
    closeCatalogue(script);
    run(script);
    EXPECT_TRUE(script.done());
}

// A name's width counts characters of any script, a character outside the Basic Multilingual Plane
// once; what is typed beyond it is cut off whole characters.
TEST_F(FieldNamesTest, NamesInOtherAlphabetsKeepTheirWidthInCharacters) {
    struct Case {
        int caption;
        std::string typed, kept;
    };
    std::string books;
    for (int i = 0; i < 10; ++i) books += "\xf0\x9f\x93\x9a";
    const Case cases[] = {
        {4, "Положение", "Положение"},                  // 9 letters in 18 bytes
        {5, "Положением", "Положение"},                 // 10 letters: the tenth goes
        {10, "Ημερομηνία έκδοσης", "Ημερομηνία έκδο"},  // caption 10 takes 15
        {12, "出版社名", "出版社名"},
        {13, books, books.substr(0, 36)},  // 10 characters of 4 bytes: 9 kept
    };
    Script script;
    openFromMenu(script);
    script.on("Set Field Names", [&cases](User& u) {
        for (const Case& c : cases) {
            u.type(nameOf(c.caption), c.typed);
            EXPECT_EQ(u.text(nameOf(c.caption)), c.kept) << "caption " << c.caption;
        }
        u.press(kOkButton);
    });
    closeCatalogue(script);
    run(script);
    EXPECT_TRUE(script.done());
    const std::string file = fileText(m_options.settingsFile);
    for (const Case& c : cases) {
        const std::string entry = "f" + std::to_string(c.caption) + "=" + c.kept;
        const size_t at = file.find(entry);
        ASSERT_NE(at, std::string::npos) << entry << "\n" << file;
        EXPECT_TRUE(file[at + entry.size()] == '\r' || file[at + entry.size()] == '\n') << file;
    }
}

TEST_F(FieldNamesTest, RenamedCaptionShowsInThePromptTheReportMenuAndTheSortFields) {
    Script script;
    openFromMenu(script);
    script.on("Set Field Names", [](User& u) {
        u.type(nameOf(3), "Writer");
        u.type(nameOf(14), "Paid");
        u.press(kOkButton);
    });
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(captionOf(kFieldAuthor)), "Writer:");
        EXPECT_EQ(u.text(captionOf(kFieldBuyPrice)), "Paid:");
        EXPECT_EQ(u.text(kJustAuthorReport), "Print Sorted by Writer - Short Report");
        EXPECT_EQ(u.text(kJustTitleReport), "Print Sorted by Title - Short Report");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    // The sort fields of the custom report: ascending, the buy price never among them.
    EXPECT_EQ(m_state.fieldQueue,
              (std::vector<std::string>{"Category", "Condition", "Custom1", "Custom2", "Edition", "ISBN",
                                        "Length", "Location", "PrintDate", "Publish Date", "Publisher",
                                        "Rating", "Review", "Title", "Value", "Writer"}));
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "field3", "f3"), "Writer");
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "field14", "f14"), "Paid");
}

TEST_F(FieldNamesTest, ResetThenOkWritesTheDefaultsInOrderAndKeepsEveryOtherLine) {
    const std::string before =
        "; my notes\r\n[Web]\r\nHomePage=http://example.org\r\n[field3]\r\nf3=Writer\r\n"
        "[CurrentFile]\r\nCinelogFile=Example.qly\r\n";
    std::ofstream(m_options.settingsFile, std::ios::binary) << before;
    Script script;
    openFromMenu(script);
    // Every name renamed first, so that a name the reset leaves out shows.
    script.on("Set Field Names", [](User& u) {
        for (int n = 1; n <= state::kCaptionCount; ++n) u.type(nameOf(n), "Name" + std::to_string(n));
        u.press(kResetButton);
    });
    script.on("Set Field Names", [](User& u) {
        EXPECT_EQ(u.text(nameOf(3)), "Author");
        EXPECT_EQ(u.text(nameOf(5)), "Edition");
        for (int n = 1; n <= state::kCaptionCount; ++n)
            EXPECT_EQ(u.text(nameOf(n)), state::kDefaultCaptions[size_t(n - 1)]) << "caption " << n;
        u.press(kOkButton);
    });
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(captionOf(kFieldAuthor)), "Author:");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());

    // The opening names the collection whole.
    std::string want =
        "; my notes\r\n[Web]\r\nHomePage=http://example.org\r\n[field3]\r\nf3=Author\r\n"
        "[CurrentFile]\r\nCinelogFile=" +
        (m_dir / "Example.qly").string() + "\r\n";
    for (int n = 1; n <= 18; ++n) {
        if (n == 3) continue;
        want += "[field" + std::to_string(n) + "]\r\nf" + std::to_string(n) + "=" +
                std::string(state::kDefaultCaptions[size_t(n - 1)]) + "\r\n";
    }
    want +=
        "[fieldcurr]\r\nfcurr=US\r\n[fielddate]\r\nfdate=mdy\r\n[fieldfont]\r\nffont=1\r\n"
        "[fieldfontsize]\r\nffontsize=1\r\n";
    EXPECT_EQ(captionSettings(m_options.settingsFile), want);
}

TEST_F(FieldNamesTest, ResetThenCancelShowsTheDefaultsUntilTheEndAndLeavesTheFile) {
    std::ofstream(m_options.settingsFile) << "[field3]\nf3=Writer\n[field1]\nf1=Name\n";
    std::string before;
    Script script;
    script.on(m_title, [&](User& u) {
        before = captionSettings(m_options.settingsFile);
        u.choose(kCustomFields);
    });
    script.on("Set Field Names", [](User& u) {
        u.press(kResetButton);
        u.press(kCancelButton);
    });
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(captionOf(kFieldAuthor)), "Author:");
        EXPECT_EQ(u.text(kJustAuthorReport), "Print Sorted by Author - Short Report");
        EXPECT_EQ(u.text(kPrintTitleList), "Print Title List");
    });
    // Opened again in the same run, the window shows the names in force.
    openFromMenu(script);
    script.on("Set Field Names", [](User& u) {
        EXPECT_EQ(u.text(nameOf(3)), "Author");
        u.close();
    });
    closeCatalogue(script);
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captionSettings(m_options.settingsFile), before);

    // The next start shows the names of the file again.
    Script again;
    // The next start opens the collection by the whole path the first one remembered.
    again.on(titleFor((m_dir / "Example.qly").string()), [](User& u) {
        EXPECT_EQ(u.text(captionOf(kFieldAuthor)), "Writer:");
        u.choose(kFileExit);
    });
    state::ProgramState fresh;
    catalogue::catalogueWindow(fresh, again, m_options);
    EXPECT_TRUE(again.done());
}

TEST_F(FieldNamesTest, BlankNameIsWrittenEmptyAndComesBackAsTheDefaultAtTheNextStart) {
    Script script;
    openFromMenu(script);
    script.on("Set Field Names", [](User& u) {
        u.type(nameOf(1), "");
        u.press(kOkButton);
    });
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(kFirstCaption), ":");
        EXPECT_EQ(u.text(kJustTitleReport), "Print Sorted by  - Short Report");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    EXPECT_NE(fileText(m_options.settingsFile).find("[field1]\nf1=\n"), std::string::npos);

    Script again;
    // The next start opens the collection by the whole path the first one remembered.
    again.on(titleFor((m_dir / "Example.qly").string()), [](User& u) {
        EXPECT_EQ(u.text(kFirstCaption), "Title:");
        u.choose(kFileExit);
    });
    state::ProgramState fresh;
    catalogue::catalogueWindow(fresh, again, m_options);
    EXPECT_TRUE(again.done());
}

TEST_F(FieldNamesTest, SettingsFileThatCannotBeWrittenIsSaidAndTheNamesStayInForce) {
    std::ofstream(m_dir / "not-a-folder") << "x";
    m_options.settingsFile = (m_dir / "not-a-folder" / "quillery.ini").string();
    Script script;
    // The opening at start-up cannot remember the collection either, and says so once.
    script.answerMessage(dialogs::kOk, "Can't Write Settings");
    openFromMenu(script);
    script.on("Set Field Names", [](User& u) {
        u.type(nameOf(3), "Writer");
        u.press(kOkButton);
    });
    script.answerMessage(dialogs::kOk, "Set Field Names");
    script.on(m_title, [](User& u) {
        EXPECT_EQ(u.text(captionOf(kFieldAuthor)), "Writer:");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_NE(script.messages()[1].text.find("could not be saved"), std::string::npos);
}

// A line break pasted into a name is refused at once, as any value its entry cannot hold; OK then
// writes the other names, says which one kept its old name, and a name's leading blanks are kept
// in the file for the next start.
TEST_F(FieldNamesTest, PastedLineBreakIsRefusedAndOkWritesTheOtherNames) {
    Script script;
    openFromMenu(script);
    script.on("Set Field Names", [&](User& u) {
        for (int n = 1; n <= state::kCaptionCount; ++n)
            if (n != 8) u.type(nameOf(n), (n == 4 ? "  Shelf" : "Name" + std::to_string(n)));
        QApplication::clipboard()->setText("Shelf\nNo");
        u.enter(nameOf(8));  // the name selected, as the Tab key selects it
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        u.enter(nameOf(9));
    });
    script.on("Set Field Names", [&](User& u) {
        EXPECT_EQ(script.beeps(), 1);
        EXPECT_EQ(u.window().refusal(nameOf(8)).note(), "Value holds one line of text");
        EXPECT_EQ(u.focused(), nameOf(8));
        u.press(kOkButton);
    });
    script.answerMessage(dialogs::kOk, "Set Field Names");
    closeCatalogue(script);
    run(script);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text,
              "Value cannot hold \"Shelf\nNo\": it holds one line of text.|The other names are saved; this "
              "one stays \"Value\".");
    for (int n = 1; n <= state::kCaptionCount; ++n) {
        const std::string want = n == 8 ? "Value" : n == 4 ? "  Shelf" : "Name" + std::to_string(n);
        EXPECT_EQ(
            profile::readEntry(m_options.settingsFile, state::captionSection(n), state::captionEntry(n)),
            want.substr(0, n == 10 ? 15 : 9))
            << "caption " << n;
    }
    state::ProgramState fresh;
    state::setupInitVariables(fresh, m_options.settingsFile);
    EXPECT_EQ(std::string(fresh.field(4)), "  Shelf");
}
