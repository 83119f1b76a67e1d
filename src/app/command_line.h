// The window program's command line: "quillery [FILE.qly]", as a file manager or a desktop entry
// passes a collection to it, and the usual --help and --version.
#pragma once

#include <string>
#include <vector>

namespace quillery::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Wrong } action = Action::Run;
    std::string collection;  // FILE.qly as given; empty: the start-up opens the collection used last
    std::string wrong;       // for Wrong: what was not understood
};

// Reads the arguments after the program's name (the toolkit's own options already taken out).
// "--" ends the options, so that "quillery -- -odd.qly" names a file.
CommandLine readCommandLine(const std::vector<std::string>& args);

// The arguments without the toolkit's own options ("-platform offscreen", "-style=fusion",
// "--reverse", ...) and their values, so that the command line can be judged before the toolkit
// starts, and a wrong option is refused even where no display could be opened.
std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& args);

// quillery --help: usage line, what the program does with and without FILE.qly, options, exit status.
std::string commandLineHelp();
// The usage line and a pointer to --help, for a wrong call.
std::string commandLineUsage();

}  // namespace quillery::app
