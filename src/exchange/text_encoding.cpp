// UTF-8 checking and Windows-1252 conversion for the comma-delimited reader.
#include "exchange/text_encoding.h"

#include <cstring>

namespace quillery::exchange {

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
            m_lo = 0x80;
            m_hi = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                m_need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_need = 2;
                if (b == 0xE0) m_lo = 0xA0;
                if (b == 0xED) m_hi = 0x9F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_need = 3;
                if (b == 0xF0) m_lo = 0x90;
                if (b == 0xF4) m_hi = 0x8F;
            } else {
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

}  // namespace quillery::exchange
