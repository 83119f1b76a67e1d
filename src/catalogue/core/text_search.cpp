// The search over record images and fields.
#include "catalogue/core/text_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/fixed_string.h"
#include "platform/text/upper_case.h"
#include "platform/text/utf8.h"

namespace quillery::catalogue {

namespace {

constexpr uint64_t kEightBlanks = 0x2020202020202020ULL;

// Copies `in` to `out` with every run of more than `keep` blanks cut to `keep` blanks. A text of
// `keep` bytes that does not end in a blank occurs in the copy exactly when it occurs in `in`: an
// occurrence can only take the tail of a longer run, and at most keep - 1 blanks of it. A record
// image is mostly padding, so the copy is a small part of it.
void squeezeBlanks(std::string_view in, size_t keep, std::string& out) {
    out.clear();
    const char* d = in.data();
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        if (d[i] != ' ') {
            const void* blank = std::memchr(d + i, ' ', n - i);
            size_t j = blank ? size_t(static_cast<const char*>(blank) - d) : n;
            out.append(d + i, j - i);
            i = j;
            continue;
        }
        size_t j = i;
        for (uint64_t w; j + 8 <= n && (std::memcpy(&w, d + j, 8), w == kEightBlanks);) j += 8;
        while (j < n && d[j] == ' ') ++j;
        out.append(j - i < keep ? j - i : keep, ' ');
        i = j;
    }
}

size_t longestBlankRun(std::string_view s) {
    size_t longest = 0, run = 0;
    for (char c : s) {
        run = c == ' ' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

TextSearch::TextSearch(std::string_view text, bool ignoreCase)
    : m_needle(ignoreCase ? text::upperKeepingLength(text::rtrim(text)) : std::string(text::rtrim(text))),
      m_ignoreCase(ignoreCase),
      m_keep(longestBlankRun(m_needle) + 1),
      m_length(int(text::charCount(m_needle))) {}

size_t TextSearch::search(std::string_view haystack) const {
    if (m_needle.empty()) return std::string_view::npos;
    if (m_ignoreCase) {
        m_scratch.assign(haystack);
        text::upperInPlace(m_scratch.data(), m_scratch.size());
        haystack = m_scratch;
    }
    const void* p = memmem(haystack.data(), haystack.size(), m_needle.data(), m_needle.size());
    return p ? size_t(static_cast<const char*>(p) - haystack.data()) : std::string_view::npos;
}

bool TextSearch::occursIn(std::string_view haystack) const {
    if (m_needle.empty()) return false;
    if (!m_ignoreCase)
        return memmem(haystack.data(), haystack.size(), m_needle.data(), m_needle.size()) != nullptr;
    // Upper-casing only what can take part in a match: the padding squeezed out first.
    squeezeBlanks(haystack, m_needle.size(), m_scratch);
    text::upperInPlace(m_scratch.data(), m_scratch.size());
    return memmem(m_scratch.data(), m_scratch.size(), m_needle.data(), m_needle.size()) != nullptr;
}

bool TextSearch::occursInRecord(const records::StoredRecord& record, std::string& image) const {
    if (m_needle.empty()) return false;
    const std::string_view squeezed = record.squeezedImage(m_keep, image);
    if (m_ignoreCase) text::upperInPlace(image.data(), squeezed.size());
    return memmem(squeezed.data(), squeezed.size(), m_needle.data(), m_needle.size()) != nullptr;
}

std::optional<int> TextSearch::positionIn(std::string_view field) const {
    size_t at = search(field);
    if (at == std::string_view::npos) return std::nullopt;
    return int(text::charIndex(field, at));
}

}  // namespace quillery::catalogue
