// Folding of titles and authors for matching: case, Latin accents and punctuation left out.
#include "isbn/title_fold.h"

#include "platform/text/upper_case.h"

namespace quillery::isbn {

namespace {

// The base letters of U+00C0 to U+017F, upper-cased; null for the two signs among them (× and ÷).
constexpr const char* kLatinBase[0x180 - 0xC0] = {
    "A", "A",     "A",  "A",  "A", "A",     "AE", "C",  "E",  "E", "E", "E", "I",  "I",  "I", "I", "D", "N",
    "O", "O",     "O",  "O",  "O", nullptr, "O",  "U",  "U",  "U", "U", "Y", "TH", "SS", "A", "A", "A", "A",
    "A", "A",     "AE", "C",  "E", "E",     "E",  "E",  "I",  "I", "I", "I", "D",  "N",  "O", "O", "O", "O",
    "O", nullptr, "O",  "U",  "U", "U",     "U",  "Y",  "TH", "Y", "A", "A", "A",  "A",  "A", "A", "C", "C",
    "C", "C",     "C",  "C",  "C", "C",     "D",  "D",  "D",  "D", "E", "E", "E",  "E",  "E", "E", "E", "E",
    "E", "E",     "G",  "G",  "G", "G",     "G",  "G",  "G",  "G", "H", "H", "H",  "H",  "I", "I", "I", "I",
    "I", "I",     "I",  "I",  "I", "I",     "IJ", "IJ", "J",  "J", "K", "K", "K",  "L",  "L", "L", "L", "L",
    "L", "L",     "L",  "L",  "L", "N",     "N",  "N",  "N",  "N", "N", "N", "NG", "NG", "O", "O", "O", "O",
    "O", "O",     "OE", "OE", "R", "R",     "R",  "R",  "R",  "R", "S", "S", "S",  "S",  "S", "S", "S", "S",
    "T", "T",     "T",  "T",  "T", "T",     "U",  "U",  "U",  "U", "U", "U", "U",  "U",  "U", "U", "U", "U",
    "W", "W",     "Y",  "Y",  "Y", "Z",     "Z",  "Z",  "Z",  "Z", "Z", "S"};

// The code point of the UTF-8 sequence at `s[i]` and its length; a byte that starts no valid
// sequence is its own "character" with code point -1.
struct Char {
    long code;
    size_t length;
};

Char decode(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return {-1, 1};
    long code = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return {-1, 1};
        code = code << 6 | (c & 0x3F);
    }
    return {code, n};
}

bool isApostrophe(long c) { return c == '\'' || c == 0x2018 || c == 0x2019 || c == 0x02BC; }

// Punctuation, symbols and spacing that separate words: ASCII's, Latin-1's and the general
// punctuation block's (dashes, quotation marks, ellipsis, the thin spaces).
bool isSeparator(long c) {
    if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) || c == 0x3000;
}

}  // namespace

std::string folded(std::string_view text) {
    const std::string upper = text::upperKeepingLength(text);
    std::string out;
    out.reserve(upper.size());
    bool gap = false;
    for (size_t i = 0; i < upper.size();) {
        const Char ch = decode(upper, i);
        const std::string_view bytes = std::string_view(upper).substr(i, ch.length);
        i += ch.length;
        if (isApostrophe(ch.code)) continue;
        if (ch.code >= 0 && isSeparator(ch.code)) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        if (ch.code >= 0xC0 && ch.code < 0x180 && kLatinBase[ch.code - 0xC0])
            out += kLatinBase[ch.code - 0xC0];
        else
            out += bytes;
    }
    return out;
}

std::string titleAuthorKey(std::string_view title, std::string_view author) {
    std::string t = folded(title);
    if (t.empty()) return t;
    // A blank never ends a folded text, and "|" never occurs in one: the pair cannot be confused.
    return t + " |" + folded(author);
}

}  // namespace quillery::isbn
