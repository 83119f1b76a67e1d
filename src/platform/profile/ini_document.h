// A settings file held as its lines, exactly as read, so that changing one entry rewrites one line
// and leaves every other byte (comments, blank lines, other sections, order, line endings) as it was.
//
// The file is a sequence of lines ending in LF or CR LF. "[name]" starts a section; "entry=value"
// is an entry of the section above it; lines starting with ";" or "#", blank lines and any other
// lines are kept and otherwise ignored. Names compare without regard to case and blanks around
// names and values are not part of them; a value in double quotation marks ("  Value") is what is
// between them, so that blanks at its ends are kept. When a section or entry occurs more than once, the first
// occurrence in the file is the one read and written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::profile {

class IniDocument {
  public:
    // The document of a file's whole contents (an empty text for a file that does not exist).
    explicit IniDocument(std::string_view contents);

    // The value of `entry` in `section`, blanks around it and then one pair of enclosing quotation
    // marks removed; nullopt when there is none.
    std::optional<std::string> value(std::string_view section, std::string_view entry) const;

    // Sets `entry` in `section` to `value`: rewrites the value part of the entry's line, or adds the
    // entry after the last entry of the section (after its header when it has none), or adds the section with
    // the entry at the end of the file. A value with a blank at either end, or in quotation marks of
    // its own, is written in quotation marks, so that value() reads it back as it was given. New lines end
    // like the file's first line (LF in a new file). The caller has checked the names and the value
    // (validName, validValue).
    void set(std::string_view section, std::string_view entry, std::string_view value);

    // The whole contents, for writing back.
    std::string text() const;

    // A section name: not empty, no "]", no line break, no blanks at either end.
    static bool validSection(std::string_view name);
    // An entry name: not empty, no "=", no line break, no blanks at either end, not starting with
    // "[", ";" or "#".
    static bool validEntry(std::string_view name);
    // A value: no line break.
    static bool validValue(std::string_view value);

  private:
    struct Line {
        std::string body;  // without its line ending
        std::string end;   // "\n", "\r\n", or "" for a last line without one
    };

    // Index of the line holding `entry` in the first section where it occurs, or npos.
    size_t findEntry(std::string_view section, std::string_view entry) const;

    std::vector<Line> m_lines;
    std::string m_newline = "\n";
};

}  // namespace quillery::profile
