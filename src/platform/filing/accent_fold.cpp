// The fold table: the Latin, Greek and Cyrillic letters and the combining accents, through ICU's
// compatibility decomposition with the accents dropped ("ĳ" and "ﬁ" are two letters), and the letters that
// carry their stroke or ligature in themselves, which decompose to nothing.
#include "platform/filing/accent_fold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>

namespace quillery::filing {

namespace {

struct Range {
    char32_t first, last;
};

// Latin-1 to the end of Cyrillic, the Latin and Greek additions, the Latin ligatures.
constexpr Range kRanges[] = {{0x00C0, 0x052F}, {0x1E00, 0x1FFF}, {0xFB00, 0xFB06}};

// Letters without a decomposition that a reader still takes for a plain letter with a mark, or
// for two letters run together.
constexpr std::pair<char32_t, const char*> kOwnFolds[] = {
    {U'Ø', "O"}, {U'ø', "o"}, {U'Œ', "OE"}, {U'œ', "oe"}, {U'Æ', "AE"}, {U'æ', "ae"}, {U'ß', "ss"},
    {U'Đ', "D"}, {U'đ', "d"}, {U'Ł', "L"},  {U'ł', "l"},  {U'Ħ', "H"},  {U'ħ', "h"},  {U'ı', "i"},
    {U'Ŧ', "T"}, {U'ŧ', "t"}, {U'Ð', "D"},  {U'ð', "d"},  {U'Þ', "TH"}, {U'þ', "th"}, {U'ẞ', "SS"},
};

// The code point whose UTF-8 starts at `s[i]` and its length; {0, 1} for a byte that starts none.
std::pair<char32_t, size_t> decode(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return {0, 1};
    char32_t cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return {0, 1};
        cp = cp << 6 | (c & 0x3F);
    }
    return {cp, len};
}

}  // namespace

AccentFold::AccentFold() {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFKDInstance(err);
    for (const Range& r : kRanges) {
        for (char32_t cp = r.first; cp <= r.last; ++cp) {
            icu::UnicodeString d;
            if (!nfd || !nfd->getDecomposition(UChar32(cp), d)) {
                if (u_charType(UChar32(cp)) == U_NON_SPACING_MARK) m_folded[cp] = "";
                continue;
            }
            icu::UnicodeString plain;
            for (int32_t k = 0; k < d.length(); k = d.moveIndex32(k, 1)) {
                const UChar32 c = d.char32At(k);
                if (u_charType(c) != U_NON_SPACING_MARK) plain.append(c);
            }
            std::string out;
            plain.toUTF8String(out);
            m_folded[cp] = out;
        }
    }
    for (const auto& [cp, folded] : kOwnFolds) m_folded[cp] = folded;
}

const AccentFold& AccentFold::instance() {
    static const AccentFold fold;
    return fold;
}

void AccentFold::fold(std::string_view text, std::string& out, std::vector<size_t>* from) const {
    out.clear();
    if (from) from->clear();
    const bool ascii = std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    if (ascii) {
        out.assign(text);
        if (from)
            for (size_t i = 0; i <= text.size(); ++i) from->push_back(i);
        return;
    }
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto [cp, len] = decode(text, i);
        const auto folded = cp ? m_folded.find(cp) : m_folded.end();
        const std::string_view piece =
            folded != m_folded.end() ? std::string_view(folded->second) : text.substr(i, len);
        out.append(piece);
        if (from) from->insert(from->end(), piece.size(), i);
        i += len;
    }
    if (from) from->push_back(text.size());
}

}  // namespace quillery::filing
