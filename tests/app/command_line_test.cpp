/*
 * Checks, in two tables of cases, which action and collection an argument list gives, and what is
 * left of a list once the toolkit's options are taken out. Both work on plain vectors of strings,
 * so no window or toolkit is started. Each case is traced by its joined arguments, so a failure
 * names its list.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using quillery::app::CommandLine;
using quillery::app::readCommandLine;

TEST(CommandLine, ACollectionOrHelpOrVersionAndNothingElse) {
    using A = CommandLine::Action;
    struct Case {
        std::vector<std::string> args;
        A action;
        std::string collection;
    };
    // After "--" an argument is a file name even with a dash in front: "-- --help" runs with the
    // collection "--help". The collection stays empty when the action is not Run, even for
    // "Books.qly -h".
    const Case cases[] = {
        {{}, A::Run, ""},
        {{"/home/reader/Books.qly"}, A::Run, "/home/reader/Books.qly"},
        {{"--", "-odd name.qly"}, A::Run, "-odd name.qly"},
        {{"--help"}, A::Help, ""},
        {{"Books.qly", "-h"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"--", "--help"}, A::Run, "--help"},
        {{"--bogus"}, A::Wrong, ""},
        {{"-x", "Books.qly"}, A::Wrong, ""},
        {{"a.qly", "b.qly"}, A::Wrong, ""},
        {{""}, A::Wrong, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const CommandLine got = readCommandLine(c.args);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.collection, c.collection);
    }
    EXPECT_TRUE(quillery::app::commandLineHelp().starts_with("Usage: quillery [FILE.qly]\n"));
    EXPECT_TRUE(quillery::app::commandLineUsage().starts_with("Usage: quillery [FILE.qly]\n"));
}

TEST(CommandLine, TheToolkitsOptionsAndTheirValuesAreSetAside) {
    using V = std::vector<std::string>;
    struct Case {
        V args, kept;
    };
    // An option's value goes with it, as the next argument or joined by "=". "-reverse" takes
    // none, so the "--help" after it stays.
    const Case cases[] = {
        {{"-platform", "offscreen", "Books.qly"}, {"Books.qly"}},
        {{"--platform", "xcb", "-style=fusion", "-reverse", "--help"}, {"--help"}},
        {{"-stylesheet", "a.qss", "-geometry", "800x600", "-qmljsdebugger=port:1"}, {}},
        {{"--bogus", "-platformx"}, {"--bogus", "-platformx"}},
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(quillery::app::withoutToolkitOptions(c.args), c.kept);
    }
}
