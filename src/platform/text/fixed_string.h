// Fixed-width, blank-padded text fields as they sit inside a record image. A FixedString<N> holds N
// characters (code points of UTF-8 text): it is exactly N * kCharBytes bytes with no terminator, room
// for N characters of any script, so a struct of them lays out a record byte for byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillery::text {

// The most bytes one character takes in UTF-8: a text field keeps this many bytes per character.
inline constexpr size_t kCharBytes = 4;

// Removes trailing blanks (spaces only; a field is padded with spaces). The long note fields are
// mostly padding (52,000 bytes of a record), so blanks are passed over 64, then eight at a time.
inline std::string_view rtrim(std::string_view s) {
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    size_t n = s.size();
#if defined(__SSE2__)
    const __m128i blanks = _mm_set1_epi8(' ');
    while (n >= 64) {
        const auto* p = reinterpret_cast<const __m128i*>(s.data() + n - 64);
        const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(p), blanks),
                                                         _mm_cmpeq_epi8(_mm_loadu_si128(p + 1), blanks)),
                                           _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(p + 2), blanks),
                                                         _mm_cmpeq_epi8(_mm_loadu_si128(p + 3), blanks)));
        if (_mm_movemask_epi8(same) != 0xFFFF) break;
        n -= 64;
    }
#endif
    while (n >= 8) {
        uint64_t word;
        std::memcpy(&word, s.data() + n - 8, 8);
        if (word != kBlanks) break;
        n -= 8;
    }
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

// The longest prefix of `s` that is at most `width` bytes and does not end inside a UTF-8 sequence.
// Not an error if `s` is not valid UTF-8: then it only avoids splitting what looks like a sequence.
inline std::string_view utf8Prefix(std::string_view s, size_t width) {
    if (s.size() <= width) return s;
    size_t n = width;
    // Back up over continuation bytes; then check whether the lead byte's sequence fits.
    size_t lead = n;
    while (lead > 0 && (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80) --lead;
    if (lead < n || (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) n = lead;
    return s.substr(0, n);
}

// The longest prefix of `s` of at most `chars` characters and at most `bytes` bytes that does not end
// inside a UTF-8 sequence: what a text field of `chars` characters keeps of it. Only text that is not
// valid UTF-8 can reach the byte bound first.
inline std::string_view fitChars(std::string_view s, size_t chars, size_t bytes) {
    // A text of no more bytes than characters allowed fits whole: a character is at least a byte.
    if (s.size() <= chars && s.size() <= bytes) return s;
    return utf8Prefix(firstChars(s, chars), bytes);
}

// Copies the first `chars` characters of `value` into the field of `chars` characters at `dst`
// (chars * kCharBytes bytes) and pads the rest with blanks.
inline void assignFixed(char* dst, size_t chars, std::string_view value) {
    const size_t bytes = chars * kCharBytes;
    std::string_view cut = fitChars(value, chars, bytes);
    // An empty view may have no data at all, and a field of no characters no bytes: copy nothing.
    if (!cut.empty()) std::memcpy(dst, cut.data(), cut.size());
    std::memset(dst + cut.size(), ' ', bytes - cut.size());
}

// Compares two texts as fixed-width fields do: trailing blanks do not count; otherwise exact,
// case-sensitive, in byte order (which is code point order for UTF-8).
inline int compareFixed(std::string_view a, std::string_view b) {
    a = rtrim(a);
    b = rtrim(b);
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <size_t N>
class FixedString {
  public:
    static constexpr size_t kWidth = N;  // in characters
    static constexpr size_t kBytes = N * kCharBytes;

    FixedString() { clear(); }
    FixedString(std::string_view v) { assign(v); }  // NOLINT: implicit on purpose, like a field assignment
    FixedString& operator=(std::string_view v) {
        assign(v);
        return *this;
    }
    template <size_t M>
    FixedString& operator=(const FixedString<M>& other) {
        assign(other.view());
        return *this;
    }

    void assign(std::string_view v) { assignFixed(m_data, N, v); }
    void clear() { std::memset(m_data, ' ', kBytes); }

    // The whole field, trailing blanks included.
    std::string_view view() const { return {m_data, kBytes}; }
    // The field without trailing blanks.
    std::string_view trimmed() const { return rtrim(view()); }
    std::string str() const { return std::string(trimmed()); }
    bool blank() const { return trimmed().empty(); }

    char* data() { return m_data; }
    const char* data() const { return m_data; }

    friend bool operator==(const FixedString& a, std::string_view b) {
        return compareFixed(a.view(), b) == 0;
    }
    template <size_t M>
    friend bool operator==(const FixedString& a, const FixedString<M>& b) {
        return compareFixed(a.view(), b.view()) == 0;
    }
    template <size_t M>
    friend auto operator<=>(const FixedString& a, const FixedString<M>& b) {
        return compareFixed(a.view(), b.view()) <=> 0;
    }

  private:
    char m_data[kBytes];
};

}  // namespace quillery::text
