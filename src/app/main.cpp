// The program entry: the command line, the Qt application, the dialog service, and the catalogue
// window until it closes.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "catalogue/catalogue_window.h"
#include "platform/profile/settings_path.h"
#include "platform/reporting/page_folders.h"
#include "platform/ui/help_window.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/translation.h"
#include "state/licence.h"
#include "state/program_state.h"

namespace {

std::vector<std::string> arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

int wrongCall(const quillery::app::CommandLine& line) {
    std::fprintf(stderr, "quillery: unknown option or extra argument '%s'\n%s", line.wrong.c_str(),
                 quillery::app::commandLineUsage().c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using quillery::app::CommandLine;
    // The command line is judged before the toolkit starts, so that --help, --version and a wrong
    // call work without a display.
    const CommandLine early =
        quillery::app::readCommandLine(quillery::app::withoutToolkitOptions(arguments(argc, argv)));
    if (early.action == CommandLine::Action::Help) {
        std::fputs(quillery::app::commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (early.action == CommandLine::Action::Version) {
        std::printf("quillery %s\n%s", QUILLERY_VERSION, quillery::state::kLicenceNotice);
        return 0;
    }
    if (early.action == CommandLine::Action::Wrong) return wrongCall(early);
    // Ended from outside (a logout, kill, Ctrl+C in its terminal), the window leaves no report's
    // pages behind: a preview's folder goes with it.
    quillery::reporting::removePageFoldersOnTermination();
    QApplication app(argc, argv);  // takes the toolkit's own options (-platform, -style) out of argv
    const CommandLine line = quillery::app::readCommandLine(arguments(argc, argv));
    if (line.action != CommandLine::Action::Run) return wrongCall(line);
    QApplication::setApplicationName("Quillery");
    quillery::ui::loadTranslations();
    quillery::ui::setHelpFile("Book.hlp");
    quillery::ui::QtDialogs dialogs;
    quillery::state::ProgramState state;
    quillery::catalogue::CatalogueWindowOptions options;
    options.settingsFile = quillery::profile::settingsPath();
    // Remembered whole, so that the next start finds it from any folder, as a file chosen in the
    // open dialog is.
    if (!line.collection.empty()) options.collection = std::filesystem::absolute(line.collection).string();
    quillery::catalogue::catalogueWindow(state, dialogs, options);
    return 0;
}
