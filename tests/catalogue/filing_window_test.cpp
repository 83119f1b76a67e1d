// Customize, Filing Order in the window: the choice lists again, lights its menu item, moves the
// letter bar's jumps and is kept in the settings file for the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

TEST_F(CatalogueWindowTest, FilingOrderListsAgainAndIsKeptInTheSettings) {
    ::setenv("LC_ALL", "C", 1);
    makeCollection("Example.qly", {{"Zorba the Greek", "Kazantzakis", ""},
                                   {"apple pie", "Baker", ""},
                                   {"Émile", "Rousseau", ""},
                                   {"The Hobbit", "Tolkien", ""},
                                   {"Œuvres", "Rimbaud", ""}});
    const std::string title = titleFor("Example.qly");
    Script script;
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingCodes));
        EXPECT_FALSE(u.window().isChecked(kFilingLibrary));
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");  // capitals first, accents after z
        u.press(kLetterA + 20);                        // U: the first key from U on
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Zorba the Greek");
        u.choose(kFilingLibrary);
    });
    script.on(title, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingLibrary));
        EXPECT_FALSE(u.window().isChecked(kFilingCodes));
        EXPECT_EQ(u.text(kFieldTitle), "apple pie");
        EXPECT_EQ(u.selectedRow(kBookList), 0);
        u.pick(kBookList, 2);
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");  // filed under H, shown as it is
        u.press(kLetterA + 14);                        // O
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Œuvres");
        u.press(kLetterA + 4);  // E
    });
    script.on(title, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "Émile");
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
    std::stringstream settings;
    settings << std::ifstream(m_options.settingsFile).rdbuf();
    EXPECT_NE(settings.str().find("[Filing]\nOrder=library"), std::string::npos) << settings.str();

    // The next start files as the settings say, until the user goes back.
    const std::string remembered = titleFor((m_dir / "Example.qly").string());
    Script again;
    again.on(remembered, [](User& u) {
        EXPECT_TRUE(u.window().isChecked(kFilingLibrary));
        EXPECT_EQ(u.text(kFieldTitle), "apple pie");
        u.choose(kFilingCodes);
    });
    again.on(remembered, [](User& u) {
        EXPECT_EQ(u.text(kFieldTitle), "The Hobbit");
        u.choose(kFileExit);
    });
    run(again);
    EXPECT_TRUE(again.done());
    ::unsetenv("LC_ALL");
}
