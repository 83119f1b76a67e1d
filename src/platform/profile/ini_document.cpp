// Line-preserving INI editing; see ini_document.h for the file's shape.
#include "platform/profile/ini_document.h"

#include "platform/text/upper_case.h"

namespace quillery::profile {
namespace {

// Parses a settings text into lines, finds and edits entries among them, and joins them again. The
// constructor splits the text; findEntry() and set() run classify() over the lines afresh each
// time, so no index has to be kept in step with edits. value() and set() both locate an entry
// through findEntry(), and text() puts bodies and endings back together. A byte order mark stays
// in the first line's body, so each reader of that line steps over it first.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// What a line is: a section header (name set), an entry (key set), or anything else.
struct Parsed {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string_view name;  // section name or entry key
    size_t valueStart = 0;  // for an entry: where the value starts in the line
};

// The name comes back trimmed, but valueStart counts from the start of the untrimmed `body`, so
// that set() can cut the line there: "lang = en" gives the name "lang" and valueStart 7. The views
// point into the caller's text and last no longer than it.
Parsed classify(std::string_view body) {
    Parsed p;
    std::string_view t = trim(body);
    if (t.empty() || t.front() == ';' || t.front() == '#') return p;
    if (t.front() == '[') {
        size_t close = t.find(']');
        // A "[" without its "]" makes the line neither header nor entry, even if it holds "=".
        if (close == std::string_view::npos) return p;
        p.kind = Parsed::Section;
        // Whatever follows the "]" is ignored: "[ Main ] x" is the section "Main".
        p.name = trim(t.substr(1, close - 1));
        return p;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Parsed::Entry;
    p.name = trim(body.substr(0, eq));
    size_t v = eq + 1;
    while (v < body.size() && (body[v] == ' ' || body[v] == '\t')) ++v;
    p.valueStart = v;
    return p;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A value with blanks at an end would lose them on reading, and one in quotation marks its marks:
// such a value is written in quotation marks, which reading takes off again.
bool needsQuotes(std::string_view v) {
    // The value "a" with its own marks is written as ""a"", and unquoted() takes off just the
    // outer pair.
    return !v.empty() && (isBlank(v.front()) || isBlank(v.back()) ||
                          (v.size() >= 2 && v.front() == '"' && v.back() == '"'));
}

std::string_view unquoted(std::string_view v) {
    // The length check keeps a single quotation mark from counting as both ends of a pair.
    return v.size() >= 2 && v.front() == '"' && v.back() == '"' ? v.substr(1, v.size() - 2) : v;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniDocument::IniDocument(std::string_view contents) {
    bool first = true;
    while (!contents.empty()) {
        size_t nl = contents.find('\n');
        Line line;
        if (nl == std::string_view::npos) {
            line.body = std::string(contents);
            contents = {};
        } else {
            line.body = std::string(contents.substr(0, nl));
            line.end = "\n";
            contents.remove_prefix(nl + 1);
            // The CR moves from the body to the ending, so bodies compare and grow without it
            // while text() still writes it back.
            if (!line.body.empty() && line.body.back() == '\r') {
                line.body.pop_back();
                line.end = "\r\n";
            }
            // Only the first line decides the ending of added lines, even where the file mixes
            // both kinds. A text without any line break leaves the default LF.
            if (first) m_newline = line.end;
            first = false;
        }
        m_lines.push_back(std::move(line));
    }
}

// The section test is made anew at every header, so a later section of the same name is searched
// too when the first one lacks the entry.
size_t IniDocument::findEntry(std::string_view section, std::string_view entry) const {
    bool inSection = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view body = m_lines[i].body;
        // With the mark left on, a "[" at the start of the file would not be the first character
        // and the header would be missed.
        if (i == 0 && body.starts_with(kBom)) body.remove_prefix(kBom.size());
        Parsed p = classify(body);
        if (p.kind == Parsed::Section)
            inSection = text::equalIgnoringCase(p.name, section);
        else if (p.kind == Parsed::Entry && inSection && text::equalIgnoringCase(p.name, entry))
            return i;
    }
    return std::string::npos;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view entry) const {
    size_t i = findEntry(section, entry);
    if (i == std::string::npos) return std::nullopt;
    std::string_view body = m_lines[i].body;
    if (i == 0 && body.starts_with(kBom)) body.remove_prefix(kBom.size());
    // Blanks go first, then the marks: for `x = " a " ` the trailing blank would otherwise hide
    // the closing mark, and the blanks inside the marks have to survive.
    return std::string(unquoted(trim(body.substr(classify(body).valueStart))));
}

void IniDocument::set(std::string_view section, std::string_view entry, std::string_view value) {
    const std::string written = needsQuotes(value) ? "\"" + std::string(value) + "\"" : std::string(value);
    if (size_t i = findEntry(section, entry); i != std::string::npos) {
        std::string& body = m_lines[i].body;
        size_t bom = (i == 0 && std::string_view(body).starts_with(kBom)) ? kBom.size() : 0;
        Parsed p = classify(std::string_view(body).substr(bom));
        // Keeps the key, the "=" and the blanks after it as the user wrote them. valueStart was
        // counted without the mark, so its length is added back: with a mark of 3 bytes, "lang =
        // en" is cut at 10.
        body.resize(bom + p.valueStart);
        body += written;
        return;
    }
    Line entryLine{std::string(entry) + "=" + written, m_newline};
    // The header or last entry of the first section of that name, if there is one: comments and blank
    // lines after it belong to what follows.
    size_t insertAfter = std::string::npos;
    bool inSection = false;
    bool seen = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view body = m_lines[i].body;
        if (i == 0 && body.starts_with(kBom)) body.remove_prefix(kBom.size());
        Parsed p = classify(body);
        if (p.kind == Parsed::Section) {
            // Stops at the header after the matching section, so a new entry goes into the first
            // section of that name.
            if (inSection) break;
            inSection = !seen && text::equalIgnoringCase(p.name, section);
            seen = seen || inSection;
        }
        if (inSection && p.kind != Parsed::Other) insertAfter = i;
    }
    // A last line without an ending gets one, or the added line would run on from it.
    if (!m_lines.empty() && m_lines.back().end.empty()) m_lines.back().end = m_newline;
    if (insertAfter != std::string::npos) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAfter) + 1, std::move(entryLine));
        return;
    }
    m_lines.push_back({"[" + std::string(section) + "]", m_newline});
    m_lines.push_back(std::move(entryLine));
}

std::string IniDocument::text() const {
    std::string out;
    for (const Line& l : m_lines) {
        out += l.body;
        out += l.end;
    }
    return out;
}

bool IniDocument::validSection(std::string_view name) {
    // classify() ends the name at the first "]" and trims it, so names breaking these rules would
    // not be found again after writing.
    return !name.empty() && trim(name) == name && name.find(']') == std::string_view::npos &&
           !hasLineBreak(name);
}

bool IniDocument::validEntry(std::string_view name) {
    // The first "=" ends the name on reading, and a leading "[", ";" or "#" would turn the entry
    // into a header or a comment.
    return !name.empty() && trim(name) == name && name.find('=') == std::string_view::npos &&
           !hasLineBreak(name) && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

// The rest of a broken value would be read as lines of its own, possibly as further entries or
// headers.
bool IniDocument::validValue(std::string_view value) { return !hasLineBreak(value); }

}  // namespace quillery::profile
