// BibTeX: entries "@book{key, field = {value}, …}" with values in braces, in quotation marks, bare
// numbers or @string abbreviations, joined by "#". Every entry becomes a book, whatever its type;
// the type and the citation key go to Notes. The usual TeX accents and escapes become the
// characters they stand for ({\"u} gives ü), and grouping braces go.
#include <cctype>
#include <map>

#include "exchange/migrate/catalogue_format.h"

namespace quillery::migrate {

namespace {

// Turns bibliography text into books in one forward pass. recognises judges a file by its first
// meaningful line; read gives the text to a Parser, whose scanning helpers share the cursor m_i
// and only move it forward. run walks the entries, readValue joins the pieces of a value and
// expands abbreviations, and detex cleans the joined text before it goes into the book. An
// abbreviation must therefore be defined before the entry that uses it. The parser adds fields
// under lower-case names, apart from its own "Entry Type" and "Key", and the table spells them the
// same way.
const MappingRow kBibtex[] = {
    {"title", BookField::Title, Rule::Text, {}, false, "Title"},
    {"author", BookField::Author, Rule::List, " and ", false, "Author"},
    {"publisher", BookField::Publisher, Rule::Text, {}, false, "Publisher"},
    {"year", BookField::CopyDate, Rule::Text, {}, false, "Year"},
    {"edition", BookField::Edition, Rule::Text, {}, false, "Edition"},
    {"isbn", BookField::Isbn, Rule::Isbn, {}, false, "ISBN"},
    {"pages", BookField::Length, Rule::Text, {}, false, "Pages"},
    {"keywords", BookField::Category, Rule::List, ",", false, "Keywords"},
    {"Entry Type", BookField::Notes},
    {"Key", BookField::Notes},
    {"editor", BookField::Notes, Rule::Text, {}, false, "Editor"},
    {"address", BookField::Notes, Rule::Text, {}, false, "Address"},
    {"series", BookField::Notes, Rule::Text, {}, false, "Series"},
    {"volume", BookField::Notes, Rule::Text, {}, false, "Volume"},
    {"note", BookField::Notes, Rule::Text, {}, false, "Note"},
    {"abstract", BookField::Notes, Rule::Text, {}, false, "Abstract"},
};

// TeX accent commands and the combining marks they put on the letter after them.
struct Accent {
    char command;
    const char* mark;  // UTF-8 of the combining character
};
const Accent kAccents[] = {
    {'\'', "\xCC\x81"}, {'`', "\xCC\x80"}, {'^', "\xCC\x82"}, {'"', "\xCC\x88"},
    {'~', "\xCC\x83"},  {'=', "\xCC\x84"}, {'.', "\xCC\x87"}, {'c', "\xCC\xA7"},
    {'v', "\xCC\x8C"},  {'u', "\xCC\x86"}, {'H', "\xCC\x8B"}, {'k', "\xCC\xA8"},
};
// Letters that TeX names by a command of their own.
const std::pair<const char*, const char*> kLetters[] = {
    {"ss", "ß"}, {"ae", "æ"}, {"AE", "Æ"}, {"oe", "œ"}, {"OE", "Œ"}, {"aa", "å"},
    {"AA", "Å"}, {"o", "ø"},  {"O", "Ø"},  {"l", "ł"},  {"L", "Ł"},  {"i", "ı"},
};

// The precomposed form of a letter with a combining mark, for the common Latin letters; the letter
// and the mark when there is none.
std::string compose(const std::string& letter, const char* mark);

// Holds a view of the text and references to the path and the wording, so all three must outlive
// it; read uses it as a temporary within one call.
class Parser {
  public:
    Parser(std::string_view text, const std::string& path, const dialogs::Wording& words)
        : m_s(text), m_path(path), m_words(words) {}

    // Returns an empty string once the whole text is read, or the message for the first syntax
    // error. Books finished before the error stay in `out`; the broken entry is not added.
    std::string run(SourceCatalogue& out) {
        while (skipTo('@')) {
            ++m_i;
            const std::string type = lower(identifier());
            skipBlank();
            // An @ with no bracket after its word is ordinary text between entries. The cursor is
            // already past it, so the search goes on from there.
            if (m_i >= m_s.size() || (m_s[m_i] != '{' && m_s[m_i] != '(')) continue;
            // An entry may stand in parentheses instead of braces, and then only a parenthesis
            // ends it.
            const char close = m_s[m_i] == '{' ? '}' : ')';
            ++m_i;
            if (type == "comment" || type == "preamble") {
                skipGroup();
                continue;
            }
            SourceBook book;
            // An @string has no citation key: its first name follows the bracket directly, so
            // reading a key here would swallow the definition.
            if (type != "string") {
                skipBlank();
                const size_t keyStart = m_i;
                while (m_i < m_s.size() && m_s[m_i] != ',' && m_s[m_i] != close) ++m_i;
                book.add("Entry Type", type);
                book.add("Key", std::string(trimmed(m_s.substr(keyStart, m_i - keyStart))));
                // The comma is optional, since an entry may consist of its key alone.
                if (m_i < m_s.size() && m_s[m_i] == ',') ++m_i;
            }
            // Taken before the fields are read, so that an entry left open is reported near its
            // start and not at the end of the text.
            const size_t entryLine = line();
            while (true) {
                skipBlank();
                if (m_i >= m_s.size()) return broken(int64_t(entryLine), "the entry is not closed");
                if (m_s[m_i] == close) {
                    ++m_i;
                    break;
                }
                // Commas are skipped wherever a field could start, which allows one after the last
                // field and several in a row.
                if (m_s[m_i] == ',') {
                    ++m_i;
                    continue;
                }
                const std::string field = identifier();
                skipBlank();
                if (field.empty() || m_i >= m_s.size() || m_s[m_i] != '=')
                    return broken(int64_t(line()), "a field name and \"=\" were expected");
                ++m_i;
                std::string value;
                if (!readValue(value)) return broken(int64_t(line()), "a value is not closed");
                // Abbreviations are stored with their TeX intact, because detex runs on the whole
                // joined value where they are used. A later definition of the same name replaces
                // the earlier one.
                if (type == "string")
                    m_macros[lower(field)] = value;
                else
                    book.add(lower(field), detex(value));
            }
            if (type != "string") out.books.push_back(std::move(book));
        }
        return {};
    }

  private:
    static std::string lower(std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // The result is a view into the argument's characters, so it must be copied before they go
    // away.
    static std::string_view trimmed(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }

    // The message for what is wrong at `line`.
    std::string broken(int64_t line, const char* what) const {
        return lineErrorMessage(m_path, line, m_words.say(what, {}), m_words);
    }
    // Counts from 1: with three line feeds before the cursor the result is 4.
    size_t line() const {
        size_t n = 1;
        for (size_t k = 0; k < m_i && k < m_s.size(); ++k) n += m_s[k] == '\n';
        return n;
    }
    bool skipTo(char c) {
        while (m_i < m_s.size() && m_s[m_i] != c) ++m_i;
        return m_i < m_s.size();
    }
    void skipBlank() {
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i]))) ++m_i;
    }
    // Returns an empty string, with only blanks passed, when no name starts here; callers treat
    // that as a syntax error or as no entry. Digits count, so a bare number such as 1999 is read
    // by this too.
    std::string identifier() {
        skipBlank();
        const size_t start = m_i;
        while (m_i < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_i])) ||
                                    std::string_view("_-:.+/").find(m_s[m_i]) != std::string_view::npos))
            ++m_i;
        return std::string(m_s.substr(start, m_i - start));
    }
    void skipGroup() {
        // The opening bracket has already been consumed by run, so the depth starts at 1.
        int depth = 1;
        while (m_i < m_s.size() && depth > 0) {
            if (m_s[m_i] == '{' || m_s[m_i] == '(') ++depth;
            if (m_s[m_i] == '}' || m_s[m_i] == ')') --depth;
            ++m_i;
        }
    }
    // Braced text to its closing brace, the braces inside kept.
    bool braced(std::string& out) {
        int depth = 1;
        // Steps over the opening brace, which the caller has seen but not consumed.
        ++m_i;
        while (m_i < m_s.size()) {
            const char c = m_s[m_i++];
            if (c == '{') ++depth;
            // Returns before the copy below, so the outermost closing brace is left out: {The
            // {TeX}book} gives The {TeX}book, and detex removes the inner pair later.
            if (c == '}' && --depth == 0) return true;
            out.push_back(c);
        }
        return false;
    }
    // Appends each piece to `value` until no # follows: jan # " 1999" gives January 1999. Returns
    // false when the text ends inside a value or no piece can be read.
    bool readValue(std::string& value) {
        while (true) {
            skipBlank();
            if (m_i >= m_s.size()) return false;
            const char c = m_s[m_i];
            if (c == '{') {
                if (!braced(value)) return false;
            } else if (c == '"') {
                ++m_i;
                int depth = 0;
                // A quotation mark inside braces belongs to the text: in "G{\"o}del" the depth is
                // 1 at the inner mark, so the value runs on to the last one.
                while (m_i < m_s.size() && !(m_s[m_i] == '"' && depth == 0)) {
                    if (m_s[m_i] == '{') ++depth;
                    if (m_s[m_i] == '}') --depth;
                    value.push_back(m_s[m_i++]);
                }
                if (m_i >= m_s.size()) return false;
                ++m_i;
            } else {
                const std::string word = identifier();
                if (word.empty()) return false;
                auto it = m_macros.find(lower(word));
                // A word that is no known abbreviation stands for itself, which is how bare
                // numbers come through.
                value += it != m_macros.end() ? it->second : word;
            }
            skipBlank();
            if (m_i < m_s.size() && m_s[m_i] == '#') {
                ++m_i;
                continue;
            }
            return true;
        }
    }

    // Works on the joined value, with `i` on the character being handled. Branches that consume
    // more leave `i` on the last character used, because the loop then steps past it.
    static std::string detex(const std::string& v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) {
            const char c = v[i];
            if (c == '{' || c == '}') continue;
            // TeX's unbreakable space becomes a plain blank.
            if (c == '~') {
                out.push_back(' ');
                continue;
            }
            // A backslash at the very end has no command after it and is copied as it is. Line
            // breaks and tabs become blanks here, so the squeezing below has only one kind to look
            // for.
            if (c != '\\' || i + 1 >= v.size()) {
                out.push_back(std::isspace(static_cast<unsigned char>(c)) ? ' ' : c);
                continue;
            }
            const char cmd = v[i + 1];
            // Handled before anything else about commands, and the escaped character is skipped
            // with its backslash; otherwise the brace of \{ would be dropped as a grouping brace.
            if (std::string_view("&%$#_{}").find(cmd) != std::string_view::npos) {
                out.push_back(cmd);
                ++i;
                continue;
            }
            const Accent* accent = nullptr;
            for (const Accent& a : kAccents)
                if (a.command == cmd) accent = &a;
            // A letter command: \ss, \o, \c{c}, \v{s}; an accent letter followed by more letters is a
            // word command (\url, \emph) whose braces alone go.
            size_t j = i + 1;
            while (j < v.size() && std::isalpha(static_cast<unsigned char>(v[j]))) ++j;
            // Empty when the command is a sign, as in \'e; the accent is then known from `cmd`
            // alone.
            const std::string word = v.substr(i + 1, j - i - 1);
            bool letter = false;
            for (const auto& [name, utf8] : kLetters)
                if (word == name) {
                    out += utf8;
                    // In Stra{\ss}e the backslash is at 5 and `j` stops at 8, so `i` becomes 7 and
                    // the loop goes on at the closing brace, giving Straße.
                    i = j - 1;
                    letter = true;
                    break;
                }
            if (letter) continue;
            // The length tells \c{c} from \cite: both begin with an accent letter, but the second
            // is a word command.
            if (accent && (word.size() <= 1)) {
                // The accented letter: after the command, past a blank or a brace.
                size_t k = i + 2;
                while (k < v.size() && (v[k] == '{' || v[k] == ' ')) ++k;
                if (k < v.size()) {
                    std::string base(1, v[k]);
                    // TeX puts accents over the dotless \i and \j. The plain letter is taken as
                    // the base, so that \'{\i} finds the entry for í.
                    if (v[k] == '\\' && k + 1 < v.size() && (v[k + 1] == 'i' || v[k + 1] == 'j')) {
                        base = std::string(1, v[k + 1]);
                        ++k;
                    }
                    out += compose(base, accent->mark);
                    i = k;
                    continue;
                }
            }
            // Any other command: dropped, its argument kept.
            i = j - 1;
        }
        // Runs of blanks become one.
        std::string squeezed;
        for (char c : out)
            if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed.push_back(c);
        // The trimmed view points into `squeezed`, a local, so it is copied into a string before
        // returning.
        return std::string(trimmed(squeezed));
    }

    std::string_view m_s;
    const std::string& m_path;
    const dialogs::Wording& m_words;
    size_t m_i = 0;
    // The month names are there from the start, so jan works without a definition; an @string of
    // the same name overrides it.
    std::map<std::string, std::string> m_macros{
        {"jan", "January"},   {"feb", "February"}, {"mar", "March"},    {"apr", "April"},
        {"may", "May"},       {"jun", "June"},     {"jul", "July"},     {"aug", "August"},
        {"sep", "September"}, {"oct", "October"},  {"nov", "November"}, {"dec", "December"},
    };
};

std::string compose(const std::string& letter, const char* mark) {
    // Latin-1 and Latin Extended-A letters by base and mark.
    static const std::map<std::string, const char*> kComposed = {
        {"a\xCC\x81", "á"}, {"e\xCC\x81", "é"}, {"i\xCC\x81", "í"}, {"o\xCC\x81", "ó"}, {"u\xCC\x81", "ú"},
        {"y\xCC\x81", "ý"}, {"A\xCC\x81", "Á"}, {"E\xCC\x81", "É"}, {"I\xCC\x81", "Í"}, {"O\xCC\x81", "Ó"},
        {"U\xCC\x81", "Ú"}, {"c\xCC\x81", "ć"}, {"n\xCC\x81", "ń"}, {"s\xCC\x81", "ś"}, {"z\xCC\x81", "ź"},
        {"a\xCC\x80", "à"}, {"e\xCC\x80", "è"}, {"i\xCC\x80", "ì"}, {"o\xCC\x80", "ò"}, {"u\xCC\x80", "ù"},
        {"A\xCC\x80", "À"}, {"E\xCC\x80", "È"}, {"a\xCC\x82", "â"}, {"e\xCC\x82", "ê"}, {"i\xCC\x82", "î"},
        {"o\xCC\x82", "ô"}, {"u\xCC\x82", "û"}, {"a\xCC\x88", "ä"}, {"e\xCC\x88", "ë"}, {"i\xCC\x88", "ï"},
        {"o\xCC\x88", "ö"}, {"u\xCC\x88", "ü"}, {"y\xCC\x88", "ÿ"}, {"A\xCC\x88", "Ä"}, {"O\xCC\x88", "Ö"},
        {"U\xCC\x88", "Ü"}, {"a\xCC\x83", "ã"}, {"n\xCC\x83", "ñ"}, {"o\xCC\x83", "õ"}, {"N\xCC\x83", "Ñ"},
        {"c\xCC\xA7", "ç"}, {"C\xCC\xA7", "Ç"}, {"c\xCC\x8C", "č"}, {"s\xCC\x8C", "š"}, {"z\xCC\x8C", "ž"},
        {"r\xCC\x8C", "ř"}, {"e\xCC\x8C", "ě"}, {"C\xCC\x8C", "Č"}, {"S\xCC\x8C", "Š"}, {"Z\xCC\x8C", "Ž"},
        {"o\xCC\x8B", "ő"}, {"u\xCC\x8B", "ű"}, {"a\xCC\xA8", "ą"}, {"e\xCC\xA8", "ę"}, {"g\xCC\x86", "ğ"},
        {"z\xCC\x87", "ż"},
    };
    // The mark follows its letter, as Unicode orders combining characters. A pair missing from the
    // table is returned in this form, which is still valid text for the accented letter.
    const std::string key = letter + mark;
    auto it = kComposed.find(key);
    return it != kComposed.end() ? std::string(it->second) : key;
}

// Cheap enough to try on any file, as it stops at the first line that is neither blank nor a
// comment, whichever way that line decides.
bool recognises(const SourceFile& file) {
    if (file.archive) return false;
    // The first line that is neither blank nor a % comment starts an entry.
    std::string_view s = file.text;
    while (!s.empty()) {
        const size_t end = s.find('\n');
        std::string_view line = s.substr(0, end);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
        if (!line.empty() && line.front() != '%') {
            if (line.front() != '@') return false;
            const size_t brace = line.find_first_of("{(");
            // Something must stand between the @ and the bracket: @book{ has its brace at 5 and
            // passes, @{ has it at 1 and does not.
            return brace != std::string_view::npos && brace > 1;
        }
        // The last line had no line feed, so nothing is left to look at.
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return false;
}

std::string read(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words) {
    return Parser(file.text, file.path, words).run(out);
}

}  // namespace

// recognises, read and the table are local to this file and are reached from outside through this
// object.
const CatalogueFormat kBibtexFormat{"bibtex", "BibTeX bibliography", recognises, read, kBibtex};

}  // namespace quillery::migrate
