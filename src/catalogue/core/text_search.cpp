// The search over record images and fields.
#include "catalogue/core/text_search.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/filing/accent_fold.h"
#include "platform/text/byte_scan.h"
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

// Folding: what ignoring case does to the text looked for and to the text searched, the
// length-keeping upper case. Every comparison of a search that ignores case goes through these
// two, so another way of folding is added here: the folding itself, and the characters that fold
// to a given one (what the quick test of a record looks for).
void fold(char* data, size_t size) { text::upperInPlace(data, size); }
std::vector<std::string> foldedFrom(std::string_view ch) { return text::charactersUpperCasedTo(ch); }

std::string folded(std::string_view s) {
    std::string out(s);
    fold(out.data(), out.size());
    return out;
}

// How often a byte turns up in a book's record image, roughly: blanks most of all, then the
// letters of English text, digits, the zero bytes of the numbers, capitals, the lead byte of the
// accented Latin letters, and least the other bytes of letters outside ASCII.
int byteFrequency(unsigned char b) {
    static constexpr int kLower[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2,  8, 40, 24,
                                       67, 75, 19, 1,  60,  63, 91, 28, 10, 24, 2, 20, 1};
    if (b == ' ') return 10000;
    if (b >= 'a' && b <= 'z') return kLower[b - 'a'] * 4;
    if (b >= 'A' && b <= 'Z') return kLower[b - 'A'] / 2 + 1;
    if (b >= '0' && b <= '9') return 40;
    if (b == 0) return 60;
    if (b == 0xC3) return 30;
    if (b < 0x80) return 10;
    return 2;
}

// The bytes at least one of which every occurrence of the character `ch` of the (folded) needle
// puts into the searched image, where the image is folded as the needle was: `ch` itself without
// folding, else the last byte of every character that folds to it (a byte of a character sits in
// the image as a byte of a character, or, when the image is not valid UTF-8 there, as itself). Empty
// when the needle's byte is not a whole character, or when finding them would cost too much.
std::string anchorBytes(std::string_view ch, bool ignoreCase) {
    if (!ignoreCase) return std::string(ch.substr(0, 1));
    std::string bytes;
    for (const std::string& c : foldedFrom(ch))
        if (bytes.find(c.back()) == std::string::npos) bytes += c.back();
    return bytes;
}

}  // namespace

TextSearch::TextSearch(std::string_view text, bool ignoreCase, bool ignoreAccents)
    : m_needle(ignoreCase ? folded(text::rtrim(text)) : std::string(text::rtrim(text))),
      m_ignoreCase(ignoreCase),
      m_ignoreAccents(ignoreAccents) {
    if (m_ignoreAccents) foldAccents(std::string(m_needle), m_needle);
    m_keep = longestBlankRun(m_needle) + 1;
    m_length = int(text::charCount(m_needle));
    // Without accents a record may hold the needle in letters none of whose bytes are in it.
    if (!m_ignoreAccents) chooseAnchor();
}

void TextSearch::foldAccents(std::string_view text, std::string& out, std::vector<size_t>* from) const {
    filing::AccentFold::instance().fold(text, out, from);
    if (m_ignoreCase) fold(out.data(), out.size());
}

void TextSearch::chooseAnchor() {
    // The character of the needle whose bytes are least often met: a record whose image holds none
    // of them cannot match and is passed over before its image is made. Without folding any byte
    // will do; with it, only whole characters, preferably of one or two bytes (a three-byte one
    // means folding 60,000 characters to find which fold to it, a four-byte one a million).
    int best = INT_MAX;
    std::string_view firstLong;  // the first three-byte character
    const std::string_view needle = m_needle;
    for (size_t i = 0; i < needle.size();) {
        size_t len = 1;
        if (m_ignoreCase)
            while (i + len < needle.size() && text::isUtf8Continuation(needle[i + len])) ++len;
        const std::string_view ch = needle.substr(i, len);
        i += len;
        if (m_ignoreCase && len == 3 && firstLong.empty()) firstLong = ch;
        if (m_ignoreCase && (len > 2 || (len == 1 && static_cast<unsigned char>(ch[0]) >= 0x80))) continue;
        const std::string bytes = anchorBytes(ch, m_ignoreCase);
        int cost = 0;
        for (char b : bytes) cost += byteFrequency(static_cast<unsigned char>(b));
        if (!bytes.empty() && cost < best) {
            best = cost;
            m_anchor = bytes;
            m_anchorAt = i - 1;
        }
    }
    if (m_anchor.empty() && !firstLong.empty()) {
        m_anchor = anchorBytes(firstLong, true);
        m_anchorAt = size_t(firstLong.data() - needle.data()) + firstLong.size() - 1;
    }
}

bool TextSearch::foldedMatchAt(std::string_view image, size_t start, std::string& window) const {
    // Folding is done character by character, and a character is at most four bytes: folding from
    // three bytes before the start to three after the end folds every character that reaches into
    // the match as folding the whole image would (the first byte that does not continue a sequence
    // is where a character begins either way).
    const size_t from = start >= 3 ? start - 3 : 0;
    const size_t to = std::min(image.size(), start + m_needle.size() + 3);
    window.assign(image.data() + from, to - from);
    fold(window.data(), window.size());
    return std::memcmp(window.data() + (start - from), m_needle.data(), m_needle.size()) == 0;
}

bool TextSearch::foldedOccursIn(char* data, size_t size) const {
    const size_t length = m_needle.size();
    if (m_anchor.empty()) {
        fold(data, size);
        return memmem(data, size, m_needle.data(), length) != nullptr;
    }
    // Only where an anchor byte sits can the folded needle begin, the anchor's distance before it.
    const std::string_view image(data, size);
    if (size < length) return false;
    thread_local std::string window;
    for (size_t at = text::findAnyByte(image, m_anchorAt, m_anchor); at != std::string_view::npos;
         at = text::findAnyByte(image, at + 1, m_anchor)) {
        const size_t start = at - m_anchorAt;
        if (start + length > size) return false;
        if (foldedMatchAt(image, start, window)) return true;
    }
    return false;
}

size_t TextSearch::search(std::string_view haystack) const {
    if (m_needle.empty()) return std::string_view::npos;
    if (m_ignoreAccents) {
        foldAccents(haystack, m_scratch);
        haystack = m_scratch;
    } else if (m_ignoreCase) {
        m_scratch.assign(haystack);
        fold(m_scratch.data(), m_scratch.size());
        haystack = m_scratch;
    }
    const void* p = memmem(haystack.data(), haystack.size(), m_needle.data(), m_needle.size());
    return p ? size_t(static_cast<const char*>(p) - haystack.data()) : std::string_view::npos;
}

bool TextSearch::occursIn(std::string_view haystack) const {
    if (m_needle.empty()) return false;
    if (m_ignoreAccents) return search(haystack) != std::string_view::npos;
    if (!m_ignoreCase)
        return memmem(haystack.data(), haystack.size(), m_needle.data(), m_needle.size()) != nullptr;
    // Upper-casing only what can take part in a match: the padding squeezed out first.
    squeezeBlanks(haystack, m_needle.size(), m_scratch);
    fold(m_scratch.data(), m_scratch.size());
    return memmem(m_scratch.data(), m_scratch.size(), m_needle.data(), m_needle.size()) != nullptr;
}

bool TextSearch::occursInRecord(const records::StoredRecord& record, std::string& image) const {
    if (m_needle.empty()) return false;
    if (!m_anchor.empty() && !record.imageMayHoldAnyOf(m_anchor)) return false;
    // The text as it is, neither upper-cased nor without accents, can be looked for in the stored
    // record first.
    if (!m_ignoreCase && !m_ignoreAccents && m_needle.front() != ' ' &&
        !record.imageMayHold(m_needle, m_keep, m_anchorAt))
        return false;
    const std::string_view squeezed = record.squeezedImage(m_keep, image);
    if (m_ignoreAccents) {
        thread_local std::string plain;
        foldAccents(squeezed, plain);
        return memmem(plain.data(), plain.size(), m_needle.data(), m_needle.size()) != nullptr;
    }
    if (m_ignoreCase) return foldedOccursIn(image.data(), squeezed.size());
    // The needle as it is: looked for where its rarest byte is.
    return text::findThrough(squeezed, m_needle, m_anchor.empty() ? 0 : m_anchorAt) != std::string_view::npos;
}

std::optional<int> TextSearch::positionIn(std::string_view field) const {
    if (auto m = matchIn(field)) return m->start;
    return std::nullopt;
}

std::optional<TextSearch::Match> TextSearch::matchIn(std::string_view field) const {
    if (!m_ignoreAccents) {
        size_t at = search(field);
        if (at == std::string_view::npos) return std::nullopt;
        return Match{int(text::charIndex(field, at)), m_length};
    }
    if (m_needle.empty()) return std::nullopt;
    std::string plain;
    std::vector<size_t> from;
    foldAccents(field, plain, &from);
    const void* p = memmem(plain.data(), plain.size(), m_needle.data(), m_needle.size());
    if (!p) return std::nullopt;
    const size_t at = size_t(static_cast<const char*>(p) - plain.data());
    // The match ends with the whole of the character its last byte came from.
    size_t end = at + m_needle.size();
    while (end < plain.size() && from[end] == from[end - 1]) ++end;
    const int start = int(text::charIndex(field, from[at]));
    return Match{start, int(text::charIndex(field, from[end])) - start};
}

}  // namespace quillery::catalogue
