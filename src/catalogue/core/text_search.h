// Looking for a piece of text in a book: in the whole record image (which books a search finds)
// and in one field (where the window highlights it). Upper-casing is Unicode's simple mapping,
// one character for one character, so character positions stay where they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillery::catalogue {

// Upper-cases the UTF-8 text `in` into `out`. Bytes that are not part of valid UTF-8 (the numbers
// inside a record image) are copied unchanged, so `out` has as many characters as `in`.
void upperCase(std::string_view in, std::string& out);
std::string upperCase(std::string_view in);

// Number of characters (code points; an invalid byte counts as one) in `s`.
int characterCount(std::string_view s);

class TextSearch {
public:
    // `text` without its trailing blanks is what is looked for; leading blanks take part.
    // With `ignoreCase` both it and the searched text are upper-cased first.
    TextSearch(std::string_view text, bool ignoreCase);

    // True when the search text is empty (nothing to look for).
    bool empty() const { return m_needle.empty(); }
    // The text looked for, upper-cased when the case is ignored.
    const std::string& needle() const { return m_needle; }
    bool ignoreCase() const { return m_ignoreCase; }
    // Length of the text looked for, in characters.
    int length() const { return m_length; }

    // True when the text occurs anywhere in `haystack`.
    bool occursIn(std::string_view haystack) const;
    // Character position of its first occurrence in `field`, or nullopt.
    std::optional<int> positionIn(std::string_view field) const;

private:
    const char* search(std::string_view haystack) const;

    std::string m_needle;
    bool m_ignoreCase;
    int m_length;
    mutable std::string m_scratch;  // the upper-cased haystack, reused from call to call
};

}  // namespace quillery::catalogue
