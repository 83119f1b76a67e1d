// Reading the window program's command line.
#include "app/command_line.h"

namespace quillery::app {

CommandLine readCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            return {CommandLine::Action::Help, {}, {}};
        } else if (options && a == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if ((options && a.starts_with("-")) || !line.collection.empty() || a.empty()) {
            return {CommandLine::Action::Wrong, {}, a};
        } else {
            line.collection = a;
        }
    }
    return line;
}

std::string commandLineUsage() {
    return "Usage: quillery [FILE.qly]\nTry 'quillery --help' for more information.\n";
}

std::string commandLineHelp() {
    return "Usage: quillery [FILE.qly]\n"
           "\n"
           "Quillery, the catalogue of a private book collection.\n"
           "\n"
           "With FILE.qly the catalogue window opens that collection, as File, Open Quillery File\n"
           "does, and remembers it for the next start. Without it the window opens the collection\n"
           "used last; on the first run \"Example.qly\" from the current folder, or a new\n"
           "\"Newfile.qly\" there.\n"
           "\n"
           "Options:\n"
           "  -h, --help  show this help\n"
           "  --version   show the version\n"
           "\n"
           "Exit status:\n"
           "  0  the window was closed\n"
           "  2  wrong arguments; the usage is printed\n";
}

}  // namespace quillery::app
