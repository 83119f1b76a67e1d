// The two character sets a comma-delimited file may arrive in: UTF-8 (what we write) and
// Windows-1252 (what older Windows programs write). A file is read character by character: what is
// well-formed UTF-8 is taken as it is, and only a byte that is not is read as Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillery::exchange {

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

// Turns a byte stream, given in pieces, into UTF-8: every well-formed UTF-8 character is copied,
// every other byte is read as one Windows-1252 character. Counts the lines (ended by line feeds)
// that held a converted byte.
class MixedDecoder {
  public:
    // Decodes the piece `data[0..size)` into `out`, which must have room for 3 * size bytes, and
    // returns the number of bytes written. `used` is set to the bytes decoded: all of them when
    // `last` (nothing follows), else the piece may end in the first bytes of a character (at most
    // three), which the caller puts in front of the next piece.
    size_t decode(const char* data, size_t size, char* out, bool last, size_t& used);
    // Lines in which at least one byte was converted so far.
    int64_t convertedLines() const { return m_convertedLines; }

  private:
    void noteConversion(const unsigned char* at);

    int64_t m_convertedLines = 0;
    // Lines are counted only from the first conversion on: the line feeds between m_countedTo (in
    // the piece being decoded) and the last converted byte tell whether it shares its line.
    bool m_counting = false;
    const unsigned char* m_countedTo = nullptr;
    int64_t m_line = 0;
    int64_t m_lastConvertedLine = -1;
};

}  // namespace quillery::exchange
