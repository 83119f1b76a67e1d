// The settings file's location by the XDG base directory rules.
#include "platform/profile/settings_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quillery::profile {

// Builds the path anew from the environment on each call, with the user database as last resort,
// and creates nothing on disk.
std::string settingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // An empty or relative HOME falls through to the user database.
        if (home && home[0] == '/') {
            base = home;
        } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
            base = pw->pw_dir;
        }
        base += "/.config";
    }
    return base + "/quillery/quillery.ini";
}

}  // namespace quillery::profile
