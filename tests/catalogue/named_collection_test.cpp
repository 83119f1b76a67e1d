// A collection named on the command line ("quillery FILE.qly", as the desktop entry starts the
// program): opened at start-up as File, Open opens it, remembered, and reported the same way when it
// cannot be opened.
#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/profile/profile.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

// Runs the catalogue window from scripted steps to check that a path in m_options.collection wins
// over the collection the settings file remembers, and is then remembered there itself. The steps
// look at the window while run is under way; the settings and the script's messages are read after
// it returns. m_state and the settings file outlive a run, so what one run leaves there can steer
// the next unless it is reset.
TEST_F(CatalogueWindowTest, NamedCollectionOpensInsteadOfTheLastOneAndIsRemembered) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    const std::string named = (m_dir / "shelf two.qly").string();
    makeCollection(named, {{"Dune", "Herbert", "SF"}, {"Walden", "Thoreau", "Essays"}});
    for (const bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first run" : "after a run on Example.qly");
        // With no settings file the first pass has no last collection to go by; the second gets
        // one naming Example.qly, which the named path must override.
        std::filesystem::remove(m_options.settingsFile);
        if (!firstRun) std::ofstream(m_options.settingsFile) << "[CurrentFile]\nCinelogFile=Example.qly\n";
        m_state = state::ProgramState();
        m_options.collection = named;
        Script script;
        script.on(titleFor(named), [](User& u) {
            EXPECT_EQ(u.window().text(kFieldTitle), "Dune");
            EXPECT_EQ(u.window().text(kTotalEntries), "2");
            u.choose(kFileExit);
        });
        run(script);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(profile::readEntry(m_options.settingsFile, "CurrentFile", "CinelogFile"), named);
    }
    EXPECT_FALSE(std::filesystem::exists("Newfile.qly"));

    // The next start without a name opens it again.
    m_state = state::ProgramState();
    // The settings file stays as the last pass left it, so the path stored there is what leads
    // back to shelf two.qly.
    m_options.collection.clear();
    Script again;
    again.on(titleFor(named), [](User& u) { u.close(); });
    run(again);
    EXPECT_TRUE(again.done());
}

TEST_F(CatalogueWindowTest, NamedCollectionThatCannotBeOpenedIsReportedAsFileOpenReportsIt) {
    makeCollection("Example.qly", {{"Emma", "Austen", ""}});
    std::ofstream("notes.qly") << "not a collection\n";
    const std::string bad = (m_dir / "notes.qly").string();

    Script byMenu;
    byMenu.answerFile(bad, "Open a Different Quillery File");
    byMenu.answerMessage(dialogs::kOk, "Can't Open Quillery");
    byMenu.on(titleFor("Example.qly"), [](User& u) { u.choose(kFileOpen); });
    // The failed open leaves the window titled with the bad file, not back on Example.qly; the
    // start-up run below must end the same way.
    byMenu.on(titleFor(bad), [](User& u) { u.choose(kFileExit); });
    run(byMenu);
    ASSERT_TRUE(byMenu.done());

    m_state = state::ProgramState();
    m_options.collection = bad;
    Script named;
    named.answerMessage(dialogs::kOk, "Can't Open Quillery");
    named.on(titleFor(bad), [](User& u) {
        EXPECT_EQ(u.window().text(kTotalEntries), "0");
        u.choose(kFileExit);
    });
    run(named);
    EXPECT_TRUE(named.done());
    ASSERT_EQ(byMenu.messages().size(), 1u);
    ASSERT_EQ(named.messages().size(), 1u);
    EXPECT_EQ(named.messages()[0].text, byMenu.messages()[0].text);
    // Equal texts would also pass if both runs gave the same wrong reason, so the reason itself is
    // pinned.
    EXPECT_NE(named.messages()[0].text.find("Invalid Record Declaration (47)"), std::string::npos);
    EXPECT_EQ(profile::readEntry(m_options.settingsFile, "CurrentFile", "CinelogFile"), bad);
}
