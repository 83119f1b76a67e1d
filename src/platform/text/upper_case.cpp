// Length-keeping upper-casing: ASCII through a table, other characters through the C.UTF-8 locale's
// towupper, accepted only when the result encodes to the same number of bytes.
#include "platform/text/upper_case.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <cstring>

namespace quillery::text {
namespace {

locale_t utf8Locale() {
    static const locale_t loc = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (locale_t l = newlocale(LC_CTYPE_MASK, name, locale_t(0))) return l;
        }
        return locale_t(0);
    }();
    return loc;
}

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Upper-cases eight ASCII bytes at once: the high bit of each byte of `ge` says byte >= 'a', that of
// `gt` byte > 'z' (no carries cross bytes, as every byte is below 0x80); 0x20 off each lower-case one.
uint64_t upperAsciiWord(uint64_t w) {
    const uint64_t ge = w + kOnes * (0x80 - 'a');
    const uint64_t gt = w + kOnes * (0x80 - 'z' - 1);
    const uint64_t lower = ge & ~gt & kHighBits;
    return w ^ (lower >> 2);
}

size_t encodedLength(uint32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

// Decodes the sequence at data[i]; returns its length, or 0 when it is not valid UTF-8.
size_t decode(const unsigned char* p, size_t avail, uint32_t& cp) {
    unsigned char b = p[0];
    size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || len > avail) return 0;
    cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (p[k] & 0x3F);
    }
    if (encodedLength(cp) != len || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return len;
}

void encode(uint32_t cp, size_t len, unsigned char* out) {
    if (len == 2) {
        out[0] = static_cast<unsigned char>(0xC0 | cp >> 6);
    } else if (len == 3) {
        out[0] = static_cast<unsigned char>(0xE0 | cp >> 12);
    } else {
        out[0] = static_cast<unsigned char>(0xF0 | cp >> 18);
    }
    for (size_t k = 1; k < len; ++k)
        out[k] = static_cast<unsigned char>(0x80 | (cp >> (6 * (len - 1 - k)) & 0x3F));
}

// The length-keeping upper case of one decoded character of `len` bytes (itself when it has none).
uint32_t upperOf(uint32_t cp, size_t len, locale_t loc) {
    if (loc == locale_t(0)) return cp;
    auto up = static_cast<uint32_t>(towupper_l(static_cast<wint_t>(cp), loc));
    return encodedLength(up) == len ? up : cp;
}

// The upper case of every two-byte character (U+0080 to U+07FF, the Latin, Greek, Cyrillic,
// Armenian and Hebrew letters that most accented text is made of), looked up once: the locale's
// towupper is a call per character, too slow for a record image full of accented names.
struct TwoByteUpper {
    uint16_t upper[0x800];
    TwoByteUpper() {
        const locale_t loc = utf8Locale();
        for (uint32_t cp = 0; cp < 0x800; ++cp) upper[cp] = uint16_t(cp < 0x80 ? cp : upperOf(cp, 2, loc));
    }
};

const TwoByteUpper& twoByteUpper() {
    static const TwoByteUpper table;
    return table;
}

}  // namespace

void upperInPlace(char* data, size_t size) {
    auto* p = reinterpret_cast<unsigned char*>(data);
    // The locale and the table of two-byte letters at the first letter beyond ASCII: a program that
    // upper-cases only ASCII (names of fields and settings) never makes them.
    locale_t loc = locale_t(0);
    const uint16_t* upper2 = nullptr;
    size_t i = 0;
    while (i < size) {
        // Most of a record image is ASCII (blank padding above all): eight bytes at a time.
        if (size - i >= 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & kHighBits) == 0) {
                w = upperAsciiWord(w);
                std::memcpy(p + i, &w, 8);
                i += 8;
                continue;
            }
        }
        unsigned char b = p[i];
        if (b < 0x80) {
            if (b >= 'a' && b <= 'z') p[i] = static_cast<unsigned char>(b - 'a' + 'A');
            ++i;
            continue;
        }
        uint32_t cp = 0;
        size_t len = decode(p + i, size - i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        if (!upper2) {
            upper2 = twoByteUpper().upper;
            loc = utf8Locale();
        }
        const uint32_t up = len == 2 ? upper2[cp] : upperOf(cp, len, loc);
        if (up != cp) encode(up, len, p + i);
        i += len;
    }
}

std::string upperKeepingLength(std::string_view s) {
    std::string out(s);
    upperInPlace(out.data(), out.size());
    return out;
}

std::vector<std::string> charactersUpperCasedTo(std::string_view ch) {
    std::vector<std::string> found;
    if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80) {
        for (char c = 0; c >= 0; ++c)
            if ((c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) == ch[0]) found.emplace_back(1, c);
        return found;
    }
    uint32_t target = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(ch.data());
    const size_t len = ch.empty() ? 0 : decode(bytes, ch.size(), target);
    if (len == 0 || len != ch.size()) return found;
    const locale_t loc = utf8Locale();
    const uint32_t first = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    const uint32_t last = len == 2 ? 0x7FF : len == 3 ? 0xFFFF : 0x10FFFF;
    for (uint32_t cp = first; cp <= last; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if ((len == 2 ? twoByteUpper().upper[cp] : upperOf(cp, len, loc)) != target) continue;
        unsigned char out[4];
        encode(cp, len, out);
        found.emplace_back(reinterpret_cast<const char*>(out), len);
    }
    return found;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && upperKeepingLength(a) == upperKeepingLength(b);
}

}  // namespace quillery::text
