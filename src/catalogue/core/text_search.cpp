// The search over record images and fields.
#include "catalogue/core/text_search.h"

#include <cstring>

#include "platform/text/fixed_string.h"
#include "platform/text/upper_case.h"
#include "platform/text/utf8.h"

namespace quillery::catalogue {

TextSearch::TextSearch(std::string_view text, bool ignoreCase)
    : m_needle(ignoreCase ? text::upperKeepingLength(text::rtrim(text)) : std::string(text::rtrim(text))),
      m_ignoreCase(ignoreCase),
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

bool TextSearch::occursIn(std::string_view haystack) const { return search(haystack) != std::string_view::npos; }

std::optional<int> TextSearch::positionIn(std::string_view field) const {
    size_t at = search(field);
    if (at == std::string_view::npos) return std::nullopt;
    return int(text::charIndex(field, at));
}

}  // namespace quillery::catalogue
