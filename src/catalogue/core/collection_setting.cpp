// The settings-file side of every opening.
#include "catalogue/core/collection_setting.h"

#include "app/settings.h"

namespace quillery::catalogue {

RememberCollection rememberInSettings(app::ProgramState& program, std::string settingsFile) {
    return [&program, settingsFile = std::move(settingsFile)](const std::string& path) {
        program.collectionPath = path;
        (void)app::writeCollectionPath(program, settingsFile).ok();
    };
}

}  // namespace quillery::catalogue
