// Character counting over UTF-8 text held in byte strings. A character is counted at its lead byte, so
// a stray continuation byte of invalid text belongs to the character before it; nothing here fails.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillery::text {

inline bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters in `s`.
inline size_t charCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !isUtf8Continuation(c);
    return n;
}

// The first `count` characters of `s` (all of it when it is shorter).
inline std::string_view firstChars(std::string_view s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isUtf8Continuation(s[i]) && seen++ == count) return s.substr(0, i);
    }
    return s;
}

// The character position of byte position `bytePos` in `s`: the number of characters that start
// before it. A position past the end counts the whole text.
inline size_t charIndex(std::string_view s, size_t bytePos) { return charCount(s.substr(0, bytePos)); }

// The position of byte position `bytePos` in UTF-16 code units, as text widgets count: characters
// outside the Basic Multilingual Plane (four-byte sequences) count twice.
inline size_t utf16Index(std::string_view s, size_t bytePos) {
    s = s.substr(0, bytePos);
    size_t n = 0;
    for (char c : s) {
        auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace quillery::text
