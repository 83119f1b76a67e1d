// UTF-8 checking and Windows-1252 conversion for the comma-delimited reader.
#include "exchange/text_encoding.h"

#include <algorithm>
#include <cstring>

namespace quillery::exchange {

namespace {

// Whether `b` starts a well-formed UTF-8 character of more than one byte: `need` gets the number of
// bytes that follow it, `lo` and `hi` the range the first of them must lie in (the others lie in
// 0x80 to 0xBF), which keeps out overlong forms, surrogates and code points past 0x10FFFF.
bool startsCharacter(uint8_t b, int& need, uint8_t& lo, uint8_t& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Utf8Validator::feed(const char* data, size_t size) {
    if (!m_ok) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(data);
    const uint8_t* end = p + size;
    while (p < end) {
        if (m_need == 0) {
            // Plain ASCII, eight bytes at a time.
            while (end - p >= 8) {
                uint64_t word;
                std::memcpy(&word, p, 8);
                if (word & 0x8080808080808080ULL) break;
                p += 8;
            }
            if (p == end) break;
            const uint8_t b = *p++;
            if (b < 0x80) continue;
            if (!startsCharacter(b, m_need, m_lo, m_hi)) {
                m_ok = false;
                return false;
            }
        } else {
            const uint8_t b = *p++;
            if (b < m_lo || b > m_hi) {
                m_ok = false;
                return false;
            }
            m_lo = 0x80;
            m_hi = 0xBF;
            --m_need;
        }
    }
    return true;
}

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of 0xA0 to 0xFF equals its code point.
constexpr uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

size_t windows1252ToUtf8(const char* data, size_t size, char* out) {
    char* o = out;
    for (size_t i = 0; i < size; ++i) {
        const auto b = static_cast<uint8_t>(data[i]);
        if (b < 0x80) {
            *o++ = char(b);
            continue;
        }
        const unsigned cp = b < 0xA0 ? kHigh[b - 0x80] : b;
        if (cp < 0x800) {
            *o++ = char(0xC0 | (cp >> 6));
            *o++ = char(0x80 | (cp & 0x3F));
        } else {
            *o++ = char(0xE0 | (cp >> 12));
            *o++ = char(0x80 | ((cp >> 6) & 0x3F));
            *o++ = char(0x80 | (cp & 0x3F));
        }
    }
    return size_t(o - out);
}

namespace {

// The length of the well-formed UTF-8 character at `p` (`size` bytes available): 1 to 4; 0 when the
// byte at `p` starts none; -1 when the bytes so far are a good start cut off by the end of `size`.
int characterLength(const unsigned char* p, size_t size) {
    const unsigned char b = p[0];
    if (b < 0x80) return 1;
    int need;
    uint8_t lo, hi;
    if (!startsCharacter(b, need, lo, hi)) return 0;
    for (int i = 1; i <= need; ++i) {
        if (size_t(i) >= size) return -1;
        if (p[i] < lo || p[i] > hi) return 0;
        lo = 0x80;
        hi = 0xBF;
    }
    return need + 1;
}

}  // namespace

void MixedDecoder::noteConversion(const unsigned char* at) {
    if (m_counting) m_line += std::count(m_countedTo, at, static_cast<unsigned char>('\n'));
    m_counting = true;
    m_countedTo = at;
    if (m_line != m_lastConvertedLine) {
        ++m_convertedLines;
        m_lastConvertedLine = m_line;
    }
}

size_t MixedDecoder::decode(const char* data, size_t size, char* out, bool last, size_t& used) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (m_counting) m_countedTo = p;
    char* o = out;
    size_t i = 0;
    while (i < size) {
        // Plain ASCII, eight bytes at a time.
        while (size - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL) break;
            std::memcpy(o, &word, 8);
            o += 8;
            i += 8;
        }
        if (i == size) break;
        const int n = characterLength(p + i, size - i);
        if (n > 0) {
            std::memcpy(o, p + i, size_t(n));
            o += n;
            i += size_t(n);
        } else if (n < 0 && !last) {
            break;  // the rest of this character comes with the next piece
        } else {
            noteConversion(p + i);
            o += windows1252ToUtf8(reinterpret_cast<const char*>(p + i), 1, o);
            ++i;
        }
    }
    if (m_counting) m_line += std::count(m_countedTo, p + i, static_cast<unsigned char>('\n'));
    used = i;
    return size_t(o - out);
}

}  // namespace quillery::exchange
