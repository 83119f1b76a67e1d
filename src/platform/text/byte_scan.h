// Looking for any of a few bytes in a text, sixteen bytes at a time: the quick test a search makes
// before it looks at a record closely, and the places where it then looks.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillery::text {

// The position of the first byte of `s` from `from` on that is one of `bytes` (a handful at most),
// or npos.
inline size_t findAnyByte(std::string_view s, size_t from, std::string_view bytes) {
    if (from >= s.size() || bytes.empty()) return std::string_view::npos;
    if (bytes.size() == 1) {
        const void* hit = std::memchr(s.data() + from, bytes[0], s.size() - from);
        return hit ? size_t(static_cast<const char*>(hit) - s.data()) : std::string_view::npos;
    }
    size_t i = from;
#if defined(__SSE2__)
    __m128i wanted[8];
    const size_t kinds = bytes.size() < 8 ? bytes.size() : 8;
    for (size_t k = 0; k < kinds; ++k) wanted[k] = _mm_set1_epi8(bytes[k]);
    if (kinds == bytes.size()) {
        for (; i + 16 <= s.size(); i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
            __m128i hit = _mm_cmpeq_epi8(chunk, wanted[0]);
            for (size_t k = 1; k < kinds; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, wanted[k]));
            if (const int mask = _mm_movemask_epi8(hit)) return i + size_t(__builtin_ctz(unsigned(mask)));
        }
    }
#endif
    for (; i < s.size(); ++i)
        for (char b : bytes)
            if (s[i] == b) return i;
    return std::string_view::npos;
}

// The position of the first occurrence of `needle` in `s`, or npos: found where its byte at `at`
// (best the rarest of its bytes) is, by comparing the rest there.
inline size_t findThrough(std::string_view s, std::string_view needle, size_t at) {
    if (at >= needle.size()) return needle.empty() ? 0 : std::string_view::npos;
    for (size_t from = at; from < s.size();) {
        const void* hit = std::memchr(s.data() + from, needle[at], s.size() - from);
        if (!hit) break;
        const size_t start = size_t(static_cast<const char*>(hit) - s.data()) - at;
        if (start + needle.size() > s.size()) break;
        if (std::memcmp(s.data() + start, needle.data(), needle.size()) == 0) return start;
        from = start + at + 1;
    }
    return std::string_view::npos;
}

// True when any byte of `bytes` occurs in `s`.
inline bool containsAnyByte(std::string_view s, std::string_view bytes) {
    return findAnyByte(s, 0, bytes) != std::string_view::npos;
}

}  // namespace quillery::text
