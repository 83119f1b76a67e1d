// File, Open Recent: one item per collection opened last that is still there, latest first, each
// naming its whole path. The list itself lives in the settings file (state/desktop_settings.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace quillery::catalogue {

class RecentMenu {
  public:
    // `window` is the catalogue window holding the Open Recent menu; both must outlive this.
    RecentMenu(ui::Window& window, std::string settingsFile);

    // Makes the items again from the settings file: a collection whose file is gone is left out,
    // and the menu is disabled while no item is left.
    void refresh();
    // The collection of item `control`; nullopt when `control` is no item of the menu.
    std::optional<std::string> chosen(int control) const;

  private:
    ui::Window& m_window;
    std::string m_settingsFile;
    std::vector<std::string> m_shown;  // item i is control kRecentFirst + i
};

}  // namespace quillery::catalogue
