// Reading the window program's command line.
#include "app/command_line.h"

#include <set>
#include <string_view>

namespace quillery::app {

// Arguments are read from left to right and the first one that settles the matter returns at once:
// "x.qly --help" gives Help, while "a.qly b.qly --help" gives Wrong with "b.qly". The main program
// calls this twice, before QApplication exists on the filtered list and afterwards on what
// QApplication left in argv.
CommandLine readCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            // The marker itself is not stored. A second "--" is no longer special and becomes the
            // collection's name.
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            return {CommandLine::Action::Help, {}, {}};
        } else if (options && a == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if ((options && a.starts_with("-")) || !line.collection.empty() || a.empty()) {
            // Reached by an unknown option before "--", by a second file name and by an empty
            // argument, which would otherwise pass for no collection given. As `wrong` can
            // therefore be empty, callers must test `action`.
            return {CommandLine::Action::Wrong, {}, a};
        } else {
            line.collection = a;
        }
    }
    return line;
}

std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& args) {
    // The options QApplication takes out of argv, with and without a value of their own.
    static const std::set<std::string, std::less<>> withValue = {"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "geometry",
                                                                 "qwindowtitle",
                                                                 "title",
                                                                 "qwindowicon",
                                                                 "icon",
                                                                 "style",
                                                                 "stylesheet",
                                                                 "session",
                                                                 "display",
                                                                 "name",
                                                                 "visual",
                                                                 "ncols",
                                                                 "cmap",
                                                                 "qmljsdebugger"};
    // These match by whole name only, so "--reverse=1" is kept.
    static const std::set<std::string, std::less<>> alone = {"reverse", "widgetcount", "nograb",
                                                             "dograb",  "sync",        "testability"};
    std::vector<std::string> kept;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // The "--" is copied along with the rest, because readCommandLine needs it to take a
            // following "-odd.qly" as a file.
            kept.insert(kept.end(), args.begin() + long(i), args.end());
            break;
        }
        std::string_view name = a;
        // Drops one dash of two, so that "--style" and "-style" are looked up alike.
        if (name.starts_with("--")) name.remove_prefix(1);
        if (!name.starts_with("-")) {
            kept.push_back(a);
            continue;
        }
        // A lone "-" leaves an empty name here, which is in neither set, so it is kept and
        // readCommandLine refuses it.
        name.remove_prefix(1);
        const size_t equals = name.find('=');
        // For "-style=fusion" the part before "=" is "style"; the value sits in the same argument,
        // so `i` stays put.
        if (equals != std::string_view::npos && withValue.contains(name.substr(0, equals))) continue;
        if (withValue.contains(name)) {
            // With "-style fusion x.qly" this steps onto "fusion" and the loop goes on to "x.qly".
            // When the option comes last, `i` runs past the end, which the `<` of the loop test
            // allows for.
            ++i;  // its value
            continue;
        }
        // Unknown options stay as typed, dashes included, for readCommandLine to refuse by name.
        if (!alone.contains(name)) kept.push_back(a);
    }
    return kept;
}

std::string commandLineUsage() {
    return "Usage: quillery [FILE.qly]\nTry 'quillery --help' for more information.\n";
}

// The options and exit codes named here are set in readCommandLine and main; a change there needs
// one here.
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
