// The Open Recent menu's items, made at run time from the settings file.
#include "catalogue/recent_menu.h"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_window_decl.h"
#include "state/desktop_settings.h"

namespace quillery::catalogue {

RecentMenu::RecentMenu(ui::Window& window, std::string settingsFile)
    : m_window(window), m_settingsFile(std::move(settingsFile)) {}

void RecentMenu::refresh() {
    for (size_t i = 0; i < m_shown.size(); ++i) m_window.destroy(kRecentFirst + int(i));
    m_shown.clear();
    for (const std::string& path : state::readRecentCollections(m_settingsFile)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        m_shown.push_back(path);
    }
    for (size_t i = 0; i < m_shown.size(); ++i) {
        // "&1 /home/reader/Books.qly": the number is the item's letter, the path is shown as it is.
        std::string text = "&" + std::to_string(i + 1) + " ";
        for (char ch : m_shown[i]) text += ch == '&' ? std::string("&&") : std::string(1, ch);
        ui::ControlDecl item;
        item.number = kRecentFirst + int(i);
        item.kind = ui::Kind::MenuItem;
        item.parent = kRecentMenu;
        item.text = text.c_str();  // copied by create()
        item.use = "?RECENTFILE";
        m_window.create(item);
    }
    m_window.setEnabled(kRecentMenu, !m_shown.empty());
}

std::optional<std::string> RecentMenu::chosen(int control) const {
    const int i = control - kRecentFirst;
    if (i < 0 || i >= int(m_shown.size())) return std::nullopt;
    return m_shown[size_t(i)];
}

}  // namespace quillery::catalogue
