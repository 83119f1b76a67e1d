// Upper-casing that keeps positions, and the search over record images and fields.
#include "catalogue/core/text_search.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <cstring>

#include "platform/text/fixed_string.h"

namespace quillery::catalogue {

namespace {

locale_t utf8Locale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t(nullptr));
    }();
    return loc;
}

// Decodes one UTF-8 sequence at s[i]; returns its length (0 when it is not a valid sequence).
int decode(std::string_view s, size_t i, char32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    int len = c >= 0xF0 ? (c < 0xF5 ? 4 : 0) : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (len == 0 || i + size_t(len) > s.size()) return 0;
    char32_t v = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char d = b(i + size_t(k));
        if ((d & 0xC0) != 0x80) return 0;
        v = v << 6 | (d & 0x3F);
    }
    // Reject overlong forms and surrogates.
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    cp = v;
    return len;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6);
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | cp >> 12);
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | cp >> 18);
        out += char(0x80 | (cp >> 12 & 0x3F));
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

inline char asciiUpper(char c) {
    auto u = static_cast<unsigned char>(c);
    return char(u - ((unsigned char)(u - 'a') < 26u ? 32 : 0));
}

// Offset of the first byte >= 0x80 in s[from..], or s.size().
size_t nextHighByte(std::string_view s, size_t from) {
    size_t i = from;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (w & 0x8080808080808080ull) break;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return i;
    return s.size();
}

}  // namespace

void upperCase(std::string_view in, std::string& out) {
    out.resize(in.size());
    // The common case, plain ASCII, in one pass the compiler can vectorise.
    for (size_t i = 0; i < in.size(); ++i) out[i] = asciiUpper(in[i]);
    size_t high = nextHighByte(in, 0);
    if (high == in.size()) return;
    // From the first non-ASCII byte on, the length can change (U+0131 has a one-byte capital).
    out.resize(high);
    size_t i = high;
    while (i < in.size()) {
        size_t next = nextHighByte(in, i);
        for (; i < next; ++i) out += asciiUpper(in[i]);
        if (i == in.size()) break;
        char32_t cp = 0;
        int len = decode(in, i, cp);
        if (len == 0) {
            out += in[i];
            ++i;
            continue;
        }
        encode(char32_t(towupper_l(wint_t(cp), utf8Locale())), out);
        i += size_t(len);
    }
}

std::string upperCase(std::string_view in) {
    std::string out;
    upperCase(in, out);
    return out;
}

int characterCount(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        char32_t cp;
        int len = static_cast<unsigned char>(s[i]) < 0x80 ? 1 : decode(s, i, cp);
        i += len > 0 ? size_t(len) : 1;
    }
    return n;
}

TextSearch::TextSearch(std::string_view text, bool ignoreCase)
    : m_needle(ignoreCase ? upperCase(text::rtrim(text)) : std::string(text::rtrim(text))),
      m_ignoreCase(ignoreCase),
      m_length(characterCount(m_needle)) {}

const char* TextSearch::search(std::string_view haystack) const {
    if (m_needle.empty()) return nullptr;
    if (m_ignoreCase) {
        upperCase(haystack, m_scratch);
        haystack = m_scratch;
    }
    const void* p = memmem(haystack.data(), haystack.size(), m_needle.data(), m_needle.size());
    return static_cast<const char*>(p);
}

bool TextSearch::occursIn(std::string_view haystack) const { return search(haystack) != nullptr; }

std::optional<int> TextSearch::positionIn(std::string_view field) const {
    const char* p = search(field);
    if (!p) return std::nullopt;
    std::string_view searched = m_ignoreCase ? std::string_view(m_scratch) : field;
    // Upper-casing maps characters one to one, so the count before the match is the same in both.
    return characterCount(searched.substr(0, size_t(p - searched.data())));
}

}  // namespace quillery::catalogue
