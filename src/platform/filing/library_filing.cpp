// Library filing on ICU's collators: the locale's collator with numbers by value for the order, a
// first-level copy of it for the letter bar and the bounds of ranges, and the article lists.
#include "platform/filing/library_filing.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quillery::filing {

namespace {

// Leading articles per language, lower-case; an elided one ends in its apostrophe and is followed
// at once by the word, the others by a blank.
struct Articles {
    const char* language;
    std::array<const char*, 14> words;
};

constexpr Articles kArticles[] = {
    {"en", {"the", "a", "an"}},
    {"fr", {"le", "la", "les", "l'", "l\u2019", "un", "une"}},
    {"de", {"der", "die", "das", "des", "dem", "den", "ein", "eine", "einer", "eines", "einem", "einen"}},
    {"es", {"el", "la", "los", "las", "un", "una", "unos", "unas"}},
    {"it", {"il", "lo", "la", "i", "gli", "le", "l'", "l\u2019", "un", "uno", "una", "un'", "un\u2019"}},
    {"nl", {"de", "het", "een", "'t", "\u2019t"}},
    {"pt", {"o", "a", "os", "as", "um", "uma", "uns", "umas"}},
};

const Articles& articlesOf(std::string_view language) {
    for (const Articles& a : kArticles)
        if (language == a.language) return a;
    return kArticles[0];
}

std::string_view rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool elided(std::string_view word) { return word.ends_with('\'') || word.ends_with("\u2019"); }

// `text` starts with `word` (ASCII letters in any case) and then goes on as a word after it does.
bool startsWithArticle(std::string_view text, std::string_view word) {
    if (text.size() <= word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto w = static_cast<unsigned char>(word[i]);
        if ((c < 0x80 ? static_cast<unsigned char>(std::tolower(c)) : c) != w) return false;
    }
    const char next = text[word.size()];
    return elided(word) ? next != ' ' : next == ' ';
}

// The language and ICU locale named by a locale of the environment ("fr_FR.UTF-8@euro" gives
// "fr" and "fr_FR"); C and POSIX name none.
std::pair<std::string, std::string> parseLocale(std::string_view name) {
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    if (name.empty() || name == "C" || name == "POSIX") return {"", ""};
    std::string language(name.substr(0, name.find('_')));
    return {language, std::string(name)};
}

void keyInto(const icu::Collator& c, const char16_t* s, int32_t length, std::string& out) {
    thread_local std::vector<uint8_t> buffer(256);
    int32_t n = c.getSortKey(s, length, buffer.data(), int32_t(buffer.size()));
    if (n > int32_t(buffer.size())) {
        buffer.resize(size_t(n));
        n = c.getSortKey(s, length, buffer.data(), n);
    }
    out.assign(reinterpret_cast<const char*>(buffer.data()), size_t(n));
}

void keyInto(const icu::Collator& c, const icu::UnicodeString& s, std::string& out) {
    keyInto(c, s.getBuffer(), s.length(), out);
}

// `utf8` in UTF-16, in a buffer of the thread's own that the next call reuses; a byte that is not
// UTF-8 becomes a replacement character.
std::u16string_view utf16(std::string_view utf8) {
    thread_local std::u16string buffer;
    buffer.resize(utf8.size() + 1);
    int32_t length = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(buffer.data()), int32_t(buffer.size()), &length,
                         utf8.data(), int32_t(utf8.size()), 0xFFFD, nullptr, &err);
    if (U_FAILURE(err)) length = 0;
    return {buffer.data(), size_t(length)};
}

}  // namespace

struct LibraryFiling::Collators {
    std::unique_ptr<icu::Collator> full;   // every level, numbers by value
    std::unique_ptr<icu::Collator> first;  // the first level only
};

LibraryFiling::LibraryFiling(std::string_view locale) : m_collators(std::make_unique<Collators>()) {
    auto [language, icuName] = parseLocale(locale);
    m_language = articlesOf(language).language;
    UErrorCode err = U_ZERO_ERROR;
    const icu::Locale where = icuName.empty() ? icu::Locale::getRoot() : icu::Locale(icuName.c_str());
    m_collators->full.reset(icu::Collator::createInstance(where, err));
    if (U_FAILURE(err) || !m_collators->full) {
        err = U_ZERO_ERROR;
        m_collators->full.reset(icu::Collator::createInstance(icu::Locale::getRoot(), err));
    }
    icu::Collator& full = *m_collators->full;
    full.setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, err);
    full.setStrength(icu::Collator::TERTIARY);
    m_collators->first.reset(full.clone());
    m_collators->first->setStrength(icu::Collator::PRIMARY);

    UVersionInfo v;
    full.getVersion(v);
    char digits[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(v, digits);
    m_version = (icuName.empty() ? std::string("root") : icuName) + " " + digits;

    for (int n = 0; n < 26; ++n) {
        keyInto(*m_collators->first, icu::UnicodeString(char16_t(u'a' + n)), m_letters[n]);
        if (!m_letters[n].empty()) m_letters[n].pop_back();  // the key's zero byte
    }
}

LibraryFiling::~LibraryFiling() = default;

const LibraryFiling& LibraryFiling::ofEnvironment() {
    static const LibraryFiling filing([] {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"})
            if (const char* v = std::getenv(name); v && *v) return std::string_view(v);
        return std::string_view();
    }());
    return filing;
}

std::string_view LibraryFiling::withoutArticle(std::string_view text) const {
    text = rtrim(text);
    for (const char* word : articlesOf(m_language).words) {
        if (!word) break;
        const std::string_view w(word);
        if (!startsWithArticle(text, w)) continue;
        std::string_view rest = text.substr(w.size());
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        // "The (Anonymous)" is the title key of a title that is nothing but an article
        if (!rest.empty() && !rest.starts_with('(')) return rest;
    }
    return text;
}

void LibraryFiling::prepared(std::string_view text, TextKind kind, std::string& joined) const {
    text = rtrim(text);
    std::string_view head, rest = text;
    if (kind == TextKind::Title) {
        rest = withoutArticle(text);
    } else if (kind == TextKind::AuthorKey) {
        if (size_t open = text.find(" ("); open != std::string_view::npos) {
            head = text.substr(0, open + 2);
            rest = withoutArticle(text.substr(open + 2));
        }
    }
    // A comma and the blanks after it file as one tab, the first of the blanks: a name that ends
    // at its comma comes before every longer name ("Garcia, Ana" before "Garcia Marquez").
    joined.clear();
    for (std::string_view part : {head, rest}) {
        for (size_t i = 0; i < part.size(); ++i) {
            if (part[i] != ',') {
                joined += part[i];
                continue;
            }
            joined += '\t';
            while (i + 1 < part.size() && part[i + 1] == ' ') ++i;
        }
    }
}

std::string LibraryFiling::key(std::string_view text, TextKind kind, bool firstLevel) const {
    if (rtrim(text).empty()) return std::string(1, '\0');
    thread_local std::string filed;
    prepared(text, kind, filed);
    const std::u16string_view s = utf16(filed);
    std::string out;
    keyInto(firstLevel ? *m_collators->first : *m_collators->full, s.data(), int32_t(s.size()), out);
    return out;
}

std::string LibraryFiling::sortKey(std::string_view text, TextKind kind) const {
    return key(text, kind, false);
}

int LibraryFiling::letterOfKey(std::string_view key) const {
    if (key.empty() || key[0] == '\0') return ' ' - 64;
    int letter = 0;
    while (letter < 26 && key >= std::string_view(m_letters[letter])) ++letter;
    return letter;
}

int LibraryFiling::compareToBound(std::string_view text, std::string_view bound, TextKind kind) const {
    std::string t = key(text, kind, true);
    std::string b = key(bound, TextKind::Plain, true);
    t.pop_back();
    b.pop_back();
    if (t.starts_with(b)) return 0;
    return t < b ? -1 : 1;
}

}  // namespace quillery::filing
