// One-entry access to settings files, on IniDocument and atomic replacement.
#include "platform/profile/profile.h"

#include "platform/profile/atomic_file.h"
#include "platform/profile/ini_document.h"

namespace quillery::profile {
namespace {

// Reads and writes single settings by loading the whole file, working on it as an IniDocument and,
// for writes, replacing the file as a whole. writeEntry() is writeEntries() with a list of one.
// Each write goes through checkSetting() first, because IniDocument::set() does not check what it
// is given. No document is kept between calls, so each call sees the file as it then is.
WriteStatus checkSetting(std::string_view section, std::string_view entry, std::string_view value) {
    if (!IniDocument::validSection(section))
        return WriteStatus::failure(WriteError::BadName,
                                    "Cannot write a section named \"" + std::string(section) + "\"");
    if (!IniDocument::validEntry(entry))
        return WriteStatus::failure(WriteError::BadName,
                                    "Cannot write an entry named \"" + std::string(entry) + "\"");
    if (!IniDocument::validValue(value))
        return WriteStatus::failure(WriteError::BadValue, "A setting cannot hold a line break");
    return WriteStatus::success();
}

}  // namespace

std::string readEntry(const std::string& file, std::string_view section, std::string_view entry) {
    bool missing = false;
    std::optional<std::string> contents = readWholeFile(file, missing);
    // A file that cannot be read gives the same empty string as an entry that is not set.
    if (!contents) return {};
    return IniDocument(*contents).value(section, entry).value_or(std::string());
}

WriteStatus writeEntry(const std::string& file, std::string_view section, std::string_view entry,
                       std::string_view value) {
    return writeEntries(file, {Setting{std::string(section), std::string(entry), std::string(value)}});
}

WriteStatus writeEntries(const std::string& file, const std::vector<Setting>& settings) {
    // The whole list is checked before the file is touched, so one bad setting means none is
    // written.
    for (const Setting& s : settings) {
        if (WriteStatus st = checkSetting(s.section, s.entry, s.value); !st.ok()) return st;
    }
    bool missing = false;
    std::optional<std::string> contents = readWholeFile(file, missing);
    // A missing file starts as an empty document. Any other read failure has to stop here, or the
    // replacement would hold only the new settings and lose the old contents.
    if (!contents && !missing)
        return WriteStatus::systemFailure(WriteError::ReadFailed, "Cannot read %1", file, 0);
    IniDocument doc(contents.value_or(std::string()));
    // Applied in order, so the last of several values for the same entry stands.
    for (const Setting& s : settings) doc.set(s.section, s.entry, s.value);
    return replaceFileAtomically(file, doc.text());
}

}  // namespace quillery::profile
