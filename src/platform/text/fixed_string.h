// Fixed-width, blank-padded text fields as they sit inside a record image. A FixedString<N> is exactly
// N bytes with no terminator, so a struct of them lays out a record byte for byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quillery::text {

// Removes trailing blanks (spaces only; a field is padded with spaces). The long note fields are
// mostly padding, so blanks are passed over 32, then eight at a time.
inline std::string_view rtrim(std::string_view s) {
    static constexpr char kBlank32[33] = "                                ";
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    size_t n = s.size();
    while (n >= 32 && std::memcmp(s.data() + n - 32, kBlank32, 32) == 0) n -= 32;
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

// Copies as much of `value` as fits into `dst[0..width)` (cut at a character boundary) and pads
// the rest with blanks.
inline void assignFixed(char* dst, size_t width, std::string_view value) {
    std::string_view cut = utf8Prefix(value, width);
    std::memcpy(dst, cut.data(), cut.size());
    std::memset(dst + cut.size(), ' ', width - cut.size());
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
    static constexpr size_t kWidth = N;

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
    void clear() { std::memset(m_data, ' ', N); }

    // The whole field, trailing blanks included.
    std::string_view view() const { return {m_data, N}; }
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
    char m_data[N];
};

}  // namespace quillery::text
