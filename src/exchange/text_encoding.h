// The two character sets a comma-delimited file may arrive in: UTF-8 (what we write) and
// Windows-1252 (what older Windows programs write). A file is checked whole and read one way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillery::exchange {

enum class Encoding { Utf8, Windows1252 };

// Checks a byte stream fed in pieces for well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF). A sequence may be split between two pieces.
class Utf8Validator {
public:
    // False from the first malformed byte on; the validator then stays false.
    bool feed(const char* data, size_t size);
    // True when everything fed was well-formed and no sequence was left unfinished.
    bool finish() const { return m_ok && m_need == 0; }

private:
    bool m_ok = true;
    int m_need = 0;       // continuation bytes still to come
    uint8_t m_lo = 0x80;  // allowed range of the next continuation byte
    uint8_t m_hi = 0xBF;
};

// Appends the UTF-8 form of the Windows-1252 bytes `data[0..size)` to `out`, which must have room
// for 3 * size bytes; returns the number of bytes written. The five byte values that Windows-1252
// leaves unassigned become the control characters of the same number.
size_t windows1252ToUtf8(const char* data, size_t size, char* out);

}  // namespace quillery::exchange
