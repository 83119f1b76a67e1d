// The letter value of a list key.
#include "catalogue/core/letter_value.h"

#include "platform/text/upper_case.h"

namespace quillery::catalogue {

int letterValue(std::string_view key) {
    if (key.empty()) return ' ' - 64;
    // The first character, which may take several bytes.
    auto lead = static_cast<unsigned char>(key[0]);
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (len > key.size()) len = 1;
    std::string up = text::upperKeepingLength(key.substr(0, len));
    char32_t cp = static_cast<unsigned char>(up[0]);
    if (len > 1) {
        cp &= 0x7F >> len;
        for (size_t k = 1; k < len; ++k) cp = cp << 6 | (static_cast<unsigned char>(up[k]) & 0x3F);
    }
    return int(cp) - 64;
}

}  // namespace quillery::catalogue
