// Library filing on ICU's collators: the locale's collator with numbers by value for the order, a
// first-level copy of it for the letter bar and the bounds of ranges, and the article lists.
#include "platform/filing/library_filing.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "platform/filing/accent_fold.h"

namespace quillery::filing {

namespace {

// Leading articles per language, lower-case, in the order of Language after OfLocale; an elided
// one ends in its apostrophe and is followed at once by the word, the others by a blank.
struct Articles {
    const char* language;
    std::array<const char*, 14> words;
};

// Made part of the sort keys' stamp: a change to the lists or to how a title is filed changes
// where books file, so the keys kept under the old ones are made again.
constexpr const char* kRulesVersion = "articles 1, roman numerals 1";

constexpr Articles kArticles[] = {
    {"en", {"the", "a", "an"}},
    {"fr", {"le", "la", "les", "l'", "l\u2019", "un", "une"}},
    {"de", {"der", "die", "das", "des", "dem", "den", "ein", "eine", "einer", "eines", "einem", "einen"}},
    {"es", {"el", "la", "los", "las", "un", "una", "unos", "unas"}},
    {"it", {"il", "lo", "la", "i", "gli", "le", "l'", "l\u2019", "un", "uno", "una", "un'", "un\u2019"}},
    {"nl", {"de", "het", "een", "'t", "\u2019t"}},
    {"pt", {"o", "a", "os", "as", "um", "uma", "uns", "umas"}},
};

// The language of a locale's language code: English for one without an article list.
Language languageOfCode(std::string_view code) {
    for (size_t i = 0; i < std::size(kArticles); ++i)
        if (code == kArticles[i].language) return Language(i + 1);
    return Language::English;
}

const Articles& articlesOf(Language language) { return kArticles[size_t(language) - 1]; }

// The names a field may give a language by, folded (lower case, no accents): its two- and
// three-letter codes, its English name and its own.
struct LanguageNames {
    Language language;
    std::array<const char*, 6> names;
};

constexpr LanguageNames kLanguageNames[] = {
    {Language::English, {"en", "eng", "english"}},
    {Language::French, {"fr", "fre", "fra", "french", "francais"}},
    {Language::German, {"de", "ger", "deu", "german", "deutsch"}},
    {Language::Spanish, {"es", "spa", "spanish", "espanol", "castellano"}},
    {Language::Italian, {"it", "ita", "italian", "italiano"}},
    {Language::Dutch, {"nl", "dut", "nld", "dutch", "nederlands", "flemish"}},
    {Language::Portuguese, {"pt", "por", "portuguese", "portugues"}},
};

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

// Words after which a Roman numeral is a number: a volume, book, part or chapter in the languages
// of the article lists, lower case, without a full stop ("Vol." is "vol").
constexpr std::string_view kVolumeWords[] = {
    "volume", "vol",      "book",    "part",     "chapter",  "tome",      "livre", "partie", "band",
    "bd",     "teil",     "buch",    "tomo",     "libro",    "parte",     "deel",  "boek",   "volumen",
    "livro",  "capitulo", "kapitel", "chapitre", "capitolo", "hoofdstuk", "tomus",
};

// The value of `word` as a Roman numeral written the usual way (IV, not IIII; XC, not LXXXX), in
// upper case or, with `lowerToo`, all in lower case; 0 when it is none. With `small`, only
// numerals of I, V and X count (up to 39).
int romanValue(std::string_view word, bool lowerToo, bool small) {
    if (word.empty() || word.size() > 15) return 0;
    const bool lower = word[0] >= 'a' && word[0] <= 'z';
    if (lower && !lowerToo) return 0;
    auto digit = [&](char c) {
        if (lower) c = char(c - 'a' + 'A');
        switch (c) {
            case 'I':
                return 1;
            case 'V':
                return 5;
            case 'X':
                return 10;
            case 'L':
                return small ? 0 : 50;
            case 'C':
                return small ? 0 : 100;
            case 'D':
                return small ? 0 : 500;
            case 'M':
                return small ? 0 : 1000;
            default:
                return 0;
        }
    };
    int value = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (lower != (word[i] >= 'a' && word[i] <= 'z')) return 0;  // "Mix", "Di": words
        const int d = digit(word[i]);
        if (d == 0) return 0;
        const int next = i + 1 < word.size() ? digit(word[i + 1]) : 0;
        value += next > d ? -d : d;
    }
    if (value <= 0 || value > 3999) return 0;
    // Only the usual spelling of the value is a numeral: "VIVID" and "IIII" are not.
    static constexpr std::pair<int, const char*> kParts[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string usual;
    for (int left = value; const auto& [n, letters] : kParts)
        for (; left >= n; left -= n) usual += letters;
    if (usual.size() != word.size()) return 0;
    for (size_t i = 0; i < word.size(); ++i)
        if (usual[i] != (lower ? char(word[i] - 'a' + 'A') : word[i])) return 0;
    return value;
}

bool isVolumeWord(std::string_view word) {
    if (word.ends_with('.')) word.remove_suffix(1);
    for (std::string_view v : kVolumeWords) {
        if (v.size() != word.size()) continue;
        size_t i = 0;
        while (i < v.size() && std::tolower(static_cast<unsigned char>(word[i])) == v[i]) ++i;
        if (i == v.size()) return true;
    }
    return false;
}

// A name before a king's or a sequel's number: a capital and then small letters ("Henry", "Rocky",
// "Ramsès").
bool isName(std::string_view word) {
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'Z') return false;
    for (size_t i = 1; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (!(c >= 'a' && c <= 'z') && c < 0x80) return false;
    }
    return true;
}

// `title` with each Roman numeral that is plainly a number written in digits, for the numbers to
// file by value ("Volume IV" before "Volume X", "Henry V" before "Henry VIII"). A numeral is
// plainly a number after a volume word ("Volume XII", "Tome iv", "Part I: ..."; a lone I, V or X
// only at the end of the title or before punctuation, so "The Book I Read" keeps its "I"), and as
// the last word of a title after a name, when it is of I, V and X alone and not a lone I or X
// ("Henry VIII", "Rocky IV"; not "Who Am I" or "Malcolm X"). The last word of a title key is the
// one before its author in parentheses. False, and `out` untouched, when the title has none.
bool withRomanNumbers(std::string_view title, std::string& out) {
    bool changed = false;
    std::string_view previous;
    size_t at = 0;
    while (at < title.size()) {
        const size_t blank = std::min(title.find(' ', at), title.size());
        const std::string_view word = title.substr(at, blank - at);
        size_t nextWord = blank;
        while (nextWord < title.size() && title[nextWord] == ' ') ++nextWord;
        // A numeral may have punctuation after it: "Part II:", "Henry V)" (the end of an author key).
        size_t coreSize = word.size();
        while (coreSize > 0 && std::string_view(":;,.!?)").find(word[coreSize - 1]) != std::string_view::npos)
            --coreSize;
        const std::string_view core = word.substr(0, coreSize);
        const bool last = nextWord >= title.size() || title[nextWord] == '(';
        const bool endsThere = last || coreSize < word.size() || title[nextWord] == '-';
        int value = 0;
        if (core.empty() || std::string_view("IVXLCDMivxlcdm").find(core[0]) == std::string_view::npos) {
            // no numeral starts so
        } else if (isVolumeWord(previous)) {
            value = romanValue(core, true, false);
            if (core.size() == 1 &&
                (!endsThere || std::string_view("IVXivx").find(core[0]) == std::string_view::npos))
                value = 0;
        } else if (last && isName(previous) && core != "I" && core != "X") {
            value = romanValue(core, false, true);
        }
        if (value && !changed) {
            out.assign(title.substr(0, at));
            changed = true;
        }
        if (changed) {
            if (value) {
                out += std::to_string(value);
                out.append(word.substr(coreSize));
            } else {
                out.append(word);
            }
            out.append(title.substr(blank, nextWord - blank));
        }
        previous = word;
        at = nextWord;
    }
    return changed;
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

Language languageNamed(std::string_view value) {
    // Only the first word names the language: "pt-BR", "fr_CA", "French (Canada)".
    size_t from = 0;
    while (from < value.size() && (value[from] == ' ' || value[from] == '\t')) ++from;
    value.remove_prefix(from);
    if (value.empty()) return Language::OfLocale;
    thread_local std::string folded;
    AccentFold::instance().fold(value.substr(0, 64), folded);
    std::string word;
    size_t end = 0;
    for (; end < folded.size(); ++end) {
        const auto u = static_cast<unsigned char>(folded[end]);
        if (u >= 0x80 || !std::isalpha(u)) break;
        word += char(std::tolower(u));
    }
    // A region or a remark may follow the name, not more of a word ("en2").
    if (end < folded.size() && std::string_view(" \t-_(,;/").find(folded[end]) == std::string_view::npos)
        return Language::OfLocale;
    for (const LanguageNames& l : kLanguageNames)
        for (const char* name : l.names)
            if (name && word == name) return l.language;
    return Language::OfLocale;
}

struct LibraryFiling::Collators {
    std::unique_ptr<icu::Collator> full;   // every level, numbers by value
    std::unique_ptr<icu::Collator> first;  // the first level only
};

LibraryFiling::LibraryFiling(std::string_view locale) {
    auto [language, icuName] = parseLocale(locale);
    m_ownLanguage = languageOfCode(language);
    m_language = articlesOf(m_ownLanguage).language;
    auto collators = std::make_shared<Collators>();
    UErrorCode err = U_ZERO_ERROR;
    const icu::Locale where = icuName.empty() ? icu::Locale::getRoot() : icu::Locale(icuName.c_str());
    collators->full.reset(icu::Collator::createInstance(where, err));
    if (U_FAILURE(err) || !collators->full) {
        err = U_ZERO_ERROR;
        collators->full.reset(icu::Collator::createInstance(icu::Locale::getRoot(), err));
    }
    icu::Collator& full = *collators->full;
    full.setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, err);
    full.setStrength(icu::Collator::TERTIARY);
    collators->first.reset(full.clone());
    collators->first->setStrength(icu::Collator::PRIMARY);
    m_collators = std::move(collators);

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

LibraryFiling::LibraryFiling(const LibraryFiling& base, std::string_view languageField)
    : m_collators(base.m_collators),
      m_ownLanguage(base.m_ownLanguage),
      m_language(base.m_language),
      m_version(base.m_version),
      m_languageField(languageField) {
    std::copy(std::begin(base.m_letters), std::end(base.m_letters), std::begin(m_letters));
}

LibraryFiling::~LibraryFiling() = default;

const LibraryFiling& LibraryFiling::ofEnvironment(std::string_view languageField) {
    static const LibraryFiling filing([] {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"})
            if (const char* v = std::getenv(name); v && *v) return std::string_view(v);
        return std::string_view();
    }());
    if (languageField.empty()) return filing;
    // Never destroyed: lists, reports and the command line hold on to a filing to the end.
    static std::mutex guard;
    static auto* withField = new std::map<std::string, std::unique_ptr<LibraryFiling>, std::less<>>();
    const std::lock_guard lock(guard);
    auto found = withField->find(languageField);
    if (found == withField->end())
        found = withField
                    ->emplace(std::string(languageField),
                              std::unique_ptr<LibraryFiling>(new LibraryFiling(filing, languageField)))
                    .first;
    return *found->second;
}

std::string LibraryFiling::stamp() const {
    std::string s = m_version + "; " + kRulesVersion;
    if (!m_languageField.empty()) s += "; language of titles from " + m_languageField;
    return s;
}

std::string_view LibraryFiling::withoutArticle(std::string_view text, Language language) const {
    text = rtrim(text);
    for (const char* word : articlesOf(language == Language::OfLocale ? m_ownLanguage : language).words) {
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

void LibraryFiling::prepared(std::string_view text, TextKind kind, Language language,
                             std::string& joined) const {
    text = rtrim(text);
    std::string_view head, rest = text;
    if (kind == TextKind::Title) {
        rest = withoutArticle(text, language);
    } else if (kind == TextKind::AuthorKey) {
        if (size_t open = text.find(" ("); open != std::string_view::npos) {
            head = text.substr(0, open + 2);
            rest = withoutArticle(text.substr(open + 2), language);
        }
    }
    thread_local std::string numbered;
    if (kind != TextKind::Plain && withRomanNumbers(rest, numbered)) rest = numbered;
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

std::string LibraryFiling::key(std::string_view text, TextKind kind, bool firstLevel,
                               Language language) const {
    if (rtrim(text).empty()) return std::string(1, '\0');
    thread_local std::string filed;
    prepared(text, kind, language, filed);
    const std::u16string_view s = utf16(filed);
    std::string out;
    keyInto(firstLevel ? *m_collators->first : *m_collators->full, s.data(), int32_t(s.size()), out);
    return out;
}

std::string LibraryFiling::sortKey(std::string_view text, TextKind kind, Language language) const {
    return key(text, kind, false, language);
}

int LibraryFiling::letterOfKey(std::string_view key) const {
    if (key.empty() || key[0] == '\0') return ' ' - 64;
    int letter = 0;
    while (letter < 26 && key >= std::string_view(m_letters[letter])) ++letter;
    return letter;
}

int LibraryFiling::compareToBound(std::string_view text, std::string_view bound, TextKind kind,
                                  Language language) const {
    return compareKeyToBound(sortKey(text, kind, language), boundKey(bound, kind));
}

std::string LibraryFiling::boundKey(std::string_view bound, TextKind kind, Language language) const {
    std::string b = key(bound, kind, true, language);
    b.pop_back();  // its zero byte
    return b;
}

int LibraryFiling::compareKeyToBound(std::string_view sortKey, std::string_view boundKey) {
    // The levels of a key are parted by the byte 1, which no weight uses; a key of one level (a
    // blank text's, or one of ignorable characters only) ends at its zero byte.
    const size_t end = std::min(sortKey.find('\x01'), sortKey.find('\0'));
    const std::string_view first = sortKey.substr(0, end);
    if (first.starts_with(boundKey)) return 0;
    return first < boundKey ? -1 : 1;
}

}  // namespace quillery::filing
