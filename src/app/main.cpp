// The program entry: the Qt application, the dialog service, and the catalogue window until it closes.
#include <QApplication>

#include "app/program_state.h"
#include "catalogue/catalogue_window.h"
#include "platform/profile/settings_path.h"
#include "platform/ui/help_window.h"
#include "platform/ui/qt_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillery");
    quillery::ui::setHelpFile("Book.hlp");
    quillery::ui::QtDialogs dialogs;
    quillery::app::ProgramState state;
    quillery::catalogue::CatalogueWindowOptions options;
    options.settingsFile = quillery::profile::settingsPath();
    quillery::catalogue::catalogueWindow(state, dialogs, options);
    return 0;
}
