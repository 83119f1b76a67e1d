// Where the program's one settings file lives: "quillery.ini" in the user's configuration folder.
#pragma once

#include <string>

namespace quillery::profile {

// $XDG_CONFIG_HOME/quillery/quillery.ini when XDG_CONFIG_HOME is an absolute path, otherwise
// ~/.config/quillery/quillery.ini (the home folder from $HOME, else from the user database). The
// folder need not exist: writeEntry creates it on the first write.
std::string settingsPath();

}  // namespace quillery::profile
