// Start-up loading and write-back of the settings file's entries.
#include "state/settings.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/text/upper_case.h"
#include "platform/text/utf8.h"
#include "store/title_language.h"

namespace quillery::state {

// Carries settings between the settings file and ProgramState, and turns the outcome of a write
// into text to show. The writers take their values from the state, so it has to be loaded first,
// or the file's entries are replaced by whatever the state holds. settingsWriteText uses the
// status's own message when there is no form, and otherwise words the form with the path and the
// system error number.
std::string settingsWriteText(const profile::WriteStatus& written, const dialogs::Wording& words) {
    return written.form().empty()
               ? written.message()
               : words.failure(written.form(), {written.path()}, written.systemErrorNumber());
}

namespace {

// The four settings that are loaded and written back but used by nothing else.
struct PassThrough {
    const char* section;
    const char* entry;
    // Pointers to members, so one constant table serves whichever ProgramState is passed in.
    FixedString<20> ProgramState::*field;
    FixedString<20> ProgramState::*def;
};
// A row here is enough for loading and writing back; its default must also be set in
// setupInitVariables.
constexpr PassThrough kPassThrough[] = {
    {"fieldcurr", "fcurr", &ProgramState::fieldCurr, &ProgramState::defCurr},
    {"fielddate", "fdate", &ProgramState::fieldDate, &ProgramState::defDate},
    {"fieldfont", "ffont", &ProgramState::fieldFont, &ProgramState::defFont},
    {"fieldfontsize", "ffontsize", &ProgramState::fieldFontSize, &ProgramState::defFontSize},
};

}  // namespace

// Each caption has a section of its own: caption 3 is entry "f3" of section "field3".
std::string captionSection(int n) { return "field" + std::to_string(n); }
std::string captionEntry(int n) { return "f" + std::to_string(n); }

// The defaults are set before the file is read, because a blank entry falls back on them.
void setupInitVariables(ProgramState& state, const std::string& settingsFile) {
    for (int n = 1; n <= kCaptionCount; ++n) state.setDef(n, kDefaultCaptions[static_cast<size_t>(n - 1)]);
    state.defCurr = "US";
    state.defDate = "mdy";
    state.defFont = "1";
    state.defFontSize = "1";

    for (int n = 1; n <= kCaptionCount; ++n) {
        state.setField(n, profile::readEntry(settingsFile, captionSection(n), captionEntry(n)));
        // Tested after setField, on the trimmed text, so a caption of blanks alone also gets its
        // default.
        if (state.field(n).empty()) state.setField(n, state.def(n));
    }
    for (const PassThrough& p : kPassThrough) {
        // A reference, so that the assignments below change the state itself.
        FixedString<20>& field = state.*p.field;
        field = profile::readEntry(settingsFile, p.section, p.entry);
        if (field.blank()) field = state.*p.def;
    }
}

// Gathers 22 entries, the 18 captions and the four pass-through settings, and hands them over in a
// single write.
profile::WriteStatus writeFieldSettings(const ProgramState& state, const std::string& settingsFile) {
    std::vector<profile::Setting> settings;
    for (int n = 1; n <= kCaptionCount; ++n)
        settings.push_back({captionSection(n), captionEntry(n), std::string(state.field(n))});
    for (const PassThrough& p : kPassThrough)
        settings.push_back({p.section, p.entry, (state.*p.field).str()});
    return profile::writeEntries(settingsFile, settings);
}

void readCollectionPath(ProgramState& state, const std::string& settingsFile) {
    state.collectionPath = profile::readEntry(settingsFile, "CurrentFile", "CinelogFile");
}

profile::WriteStatus writeCollectionPath(const ProgramState& state, const std::string& settingsFile) {
    std::string path = state.collectionPath.str();
    // Whole, so that the next start finds the collection from any folder; a relative name means the
    // file in the folder the program was started in, which is the one opened.
    if (!path.empty() && path.front() != '/') {
        std::error_code ec;
        std::string whole = std::filesystem::absolute(path, ec).lexically_normal().string();
        // A whole path too long for collectionPath would be cut when read back and name another
        // file, so the path is then written as it stood, as it is when absolute() fails.
        if (!ec && text::charCount(whole) <= state.collectionPath.kWidth) path = std::move(whole);
    }
    return profile::writeEntry(settingsFile, "CurrentFile", "CinelogFile", path);
}

void loadWebAddresses(ProgramState& state, const std::string& settingsFile) {
    state.homePage = profile::readEntry(settingsFile, "Web", "HomePage");
    state.makerPage = profile::readEntry(settingsFile, "Web", "MakerPage");
}

void readFilingOrder(ProgramState& state, const std::string& settingsFile) {
    // Any word but "library", blank included, means filing by character codes.
    state.libraryFiling =
        text::equalIgnoringCase(profile::readEntry(settingsFile, "Filing", "Order"), "library");
    // Loaded even when library filing is off, so the chosen field is still there when it is
    // switched on.
    state.languageField = languageFieldNamed(profile::readEntry(settingsFile, "Filing", "LanguageField"));
}

// Brings a typed name to its stored form: " MOV:CUSTOM1 " becomes "CUSTOM1". A name that
// store::isLanguageField refuses gives an empty string.
std::string languageFieldNamed(std::string_view name) {
    name = text::rtrim(name);
    while (name.starts_with(' ')) name.remove_prefix(1);
    // The size test leaves a bare "MOV:" as it is instead of reducing it to an empty name.
    if (name.size() > 4 && text::equalIgnoringCase(name.substr(0, 4), "MOV:")) name.remove_prefix(4);
    if (!store::isLanguageField(name)) return {};
    std::string upper;
    // Only a to z change, whatever the locale; other bytes pass through.
    for (char c : name) upper += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return upper;
}

profile::WriteStatus writeLanguageField(const ProgramState& state, const std::string& settingsFile) {
    return profile::writeEntry(settingsFile, "Filing", "LanguageField", state.languageField);
}

profile::WriteStatus writeFilingOrder(const ProgramState& state, const std::string& settingsFile) {
    return profile::writeEntry(settingsFile, "Filing", "Order", state.libraryFiling ? "library" : "codes");
}

// Null stands for order by character codes, so callers must test for it. Otherwise the address is
// of an object the caller does not own.
const filing::LibraryFiling* filingInForce(const ProgramState& state) {
    return state.libraryFiling ? &filing::LibraryFiling::ofEnvironment(state.languageField) : nullptr;
}

}  // namespace quillery::state
