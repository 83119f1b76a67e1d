// The settings-file side of every opening.
#include "catalogue/core/collection_setting.h"

#include <memory>

#include "state/desktop_settings.h"
#include "state/settings.h"

namespace quillery::catalogue {

RememberCollection rememberInSettings(state::ProgramState& program, std::string settingsFile,
                                      dialogs::DialogService& dialogs) {
    auto told = std::make_shared<bool>(false);
    return [&program, &dialogs, told, settingsFile = std::move(settingsFile)](const std::string& path) {
        program.collectionPath = path;
        profile::WriteStatus written = state::writeCollectionPath(program, settingsFile);
        if (written.ok()) written = state::rememberRecentCollection(settingsFile, path);
        if (written.ok() || *told) return;
        // Once: the opening goes on, and every later opening would fail the same way.
        *told = true;
        dialogs.message(
            dialogs::formMessage("%1.|The collection opened now is not remembered for the next start.",
                                 {state::settingsWriteText(written, dialogs.wording())},
                                 "Can't Write Settings", dialogs::Icon::Exclamation));
    };
}

}  // namespace quillery::catalogue
