// The letter value of a list key.
#include "catalogue/core/letter_value.h"

#include "catalogue/core/text_search.h"

namespace quillery::catalogue {

int letterValue(std::string_view key) {
    if (key.empty()) return ' ' - 64;
    // The first character, which may take several bytes.
    size_t len = 1;
    auto lead = static_cast<unsigned char>(key[0]);
    if (lead >= 0xC2) len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::string up = upperCase(key.substr(0, len < key.size() ? len : key.size()));
    char32_t cp = static_cast<unsigned char>(up[0]);
    if (cp >= 0xC0 && up.size() >= 2) {
        size_t n = cp >= 0xF0 ? 4 : cp >= 0xE0 ? 3 : 2;
        cp &= 0x7F >> n;
        for (size_t k = 1; k < n && k < up.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(up[k]) & 0x3F);
    }
    return int(cp) - 64;
}

}  // namespace quillery::catalogue
