// quillery-cli's usage, --help and --version as a user meets them, and exit status 2 for every
// wrong call.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"

namespace {

// The usage lines that `quillery-cli --help` lists under "Commands:".
std::vector<std::string> commandUsages() {
    std::vector<std::string> usages;
    std::istringstream in(runCli({"--help"}).out);
    std::string line;
    // Set by the heading and cleared by the next empty line, so that two-space lines of other
    // sections, such as the options, are not taken for commands.
    bool inCommands = false;
    while (std::getline(in, line)) {
        // Only an indent of exactly two spaces marks a usage; deeper lines are passed over.
        // Reading line[2] is defined even when the line is just two spaces, since index size() of
        // a std::string yields a null character.
        if (line == "Commands:")
            inCommands = true;
        else if (line.empty())
            inCommands = false;
        else if (inCommands && line.starts_with("  ") && line[2] != ' ')
            usages.push_back(line.substr(2));
    }
    return usages;
}

TEST(CliHelp, HelpVersionAndEachCommandsHelpInTheUsualForm) {
    const CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: quillery-cli COMMAND [ARGUMENTS]\n")) << help.out;
    EXPECT_NE(help.out.find("\nOptions:\n"), std::string::npos);
    EXPECT_NE(help.out.find("\nExit status:\n  0  success\n"), std::string::npos);
    EXPECT_EQ(runCli({"-h"}).out, help.out);

    const CliResult version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The newline after the version makes the match cover the whole first line, so a suffix on the
    // number would fail.
    EXPECT_TRUE(version.out.starts_with(std::string("quillery-cli ") + QUILLERY_VERSION + "\n"))
        << version.out;
    EXPECT_NE(version.out.find("GNU GPL version 3 or later"), std::string::npos) << version.out;

    const auto usages = commandUsages();
    // A fatal check, because an empty list would let the loop below pass without testing one
    // command. It is a lower limit, so a further command needs no change here.
    ASSERT_GE(usages.size(), 6u) << help.out;
    for (const std::string& usage : usages) {
        const std::string name = usage.substr(0, usage.find(' '));
        SCOPED_TRACE(name);
        // --help wins wherever it stands among the arguments, and runs nothing.
        for (const auto& args : {std::vector<std::string>{name, "--help"}, {name, "no-such.qly", "-h"}}) {
            const CliResult r = runCli(args);
            EXPECT_EQ(r.status, 0);
            // The overall help and the command's own help must give the same usage text, so a
            // change to one alone fails here.
            EXPECT_TRUE(r.out.starts_with("Usage: quillery-cli " + usage + "\n")) << r.out;
            EXPECT_NE(r.out.find("\nOptions:\n"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("  -h, --help"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("\nExit status:\n"), std::string::npos) << r.out;
        }
        // Every option of the usage line is explained.
        for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
            // An option ends at a space or a closing bracket: "create FILE.qly [--force]" gives
            // "--force". With neither after it, npos - at is still longer than the rest, and
            // substr stops at the end.
            const std::string option = usage.substr(at, usage.find_first_of(" ]", at) - at);
            // The newline, the indent and the space after the option demand an entry of its own; a
            // longer option with the same beginning does not count.
            EXPECT_NE(runCli({name, "--help"}).out.find("\n  " + option + " "), std::string::npos) << option;
        }
    }
}

// Every way of calling a command is in the overall help, not only each command's first form.
TEST(CliHelp, HelpListsEveryCommandForm) {
    const std::string help = runCli({"--help"}).out;
    for (const char* form :
         {"import FILE.csv [--to FILE.qly]", "import FILE --from FORMAT [--to NEW.qly] [--dry-run]",
          "report NAME FILE.qly --pdf OUT.pdf", "report --list\n",
          "report custom FILE.qly --pdf OUT.pdf [--fields NAME,...] [--notes] [--sort CAPTION]",
          "[--from VALUE] [--to VALUE]"})
        EXPECT_NE(help.find(form), std::string::npos) << form << "\n" << help;
}

TEST(CliHelp, WrongCallsPrintTheUsageAndExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string says;  // the start of the output
    };
    // An absent or unknown command gets the general usage, with the unknown word named first; a
    // known command with wrong arguments gets its own usage line.
    const Case cases[] = {
        {{}, "Usage:\n  quillery-cli create FILE.qly [--force]\n"},
        {{"--bogus"}, "quillery-cli: unknown command '--bogus'\nUsage:\n"},
        {{"shelve", "a.qly"}, "quillery-cli: unknown command 'shelve'\nUsage:\n"},
        {{"create"}, "Usage: quillery-cli create FILE.qly [--force]\nTry 'quillery-cli create --help'"},
        {{"create", "--bogus"}, "Usage: quillery-cli create FILE.qly [--force]\n"},
        {{"check", "a.qly", "--bogus"}, "Usage: quillery-cli check FILE.qly [--repair]\n"},
        {{"check", "--bogus", "a.qly"}, "Usage: quillery-cli check "},
        {{"list", "--bogus"}, "Usage: quillery-cli list "},
        {{"find", "text"}, "Usage: quillery-cli find "},
        {{"find", "text", "--bogus"}, "Usage: quillery-cli find "},
        {{"export", "a.qly", "--to"}, "Usage: quillery-cli export "},
        {{"import", "a.csv", "b.csv"}, "Usage: quillery-cli import "},
        {{"import", "--quiet"}, "Usage: quillery-cli import "},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        // Only the start is compared, so an entry may stop mid-line, as "Usage: quillery-cli check
        // " does, and leave the rest open.
        EXPECT_TRUE(r.out.starts_with(c.says)) << r.out;
    }
}

}  // namespace
