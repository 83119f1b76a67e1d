// The settings file's sections and entries, and the start-up and write-back of the settings held in
// ProgramState. The file is named by the caller (profile::settingsPath() in the program, a temporary
// file in tests); a missing file, section or entry reads as blank.
#pragma once

#include <string>

#include "platform/dialogs/wording.h"
#include "platform/filing/library_filing.h"
#include "platform/profile/write_status.h"
#include "state/program_state.h"

namespace quillery::state {

// Section and entry of caption n: "field1"/"f1" ... "field18"/"f18".
std::string captionSection(int n);
std::string captionEntry(int n);

// SETUPINITVARIABLES, once at start-up: sets the defaults DEF1 .. DEF18, DEFCURR "US", DEFDATE "mdy",
// DEFFONT "1", DEFFONTSIZE "1"; then each caption in turn from its entry, and FIELDCURR, FIELDDATE,
// FIELDFONT and FIELDFONTSIZE from theirs ("fieldcurr"/"fcurr", "fielddate"/"fdate",
// "fieldfont"/"ffont", "fieldfontsize"/"ffontsize"). A value is cut to its variable's width (9, 15 for
// caption 10, 20 for the four others); a variable left blank takes its default.
void setupInitVariables(ProgramState& state, const std::string& settingsFile);

// What went wrong writing the settings file, in `words`' language: the step with its file, and the
// system's reason as the C library gives it for that language.
std::string settingsWriteText(const profile::WriteStatus& written, const dialogs::Wording& words);

// Writes the 18 captions and the four pass-through settings (without trailing blanks, in that order)
// in one replacement of the file, as the custom field names window does on OK.
[[nodiscard]] profile::WriteStatus writeFieldSettings(const ProgramState& state,
                                                      const std::string& settingsFile);

// CINELOGFILE from entry "CinelogFile" of section "CurrentFile" (blank when missing; cut to 100).
void readCollectionPath(ProgramState& state, const std::string& settingsFile);
// Writes the collection path (without trailing blanks) to that entry, a relative one made whole
// against the working folder (kept relative only when the whole path would not fit in 100 bytes).
[[nodiscard]] profile::WriteStatus writeCollectionPath(const ProgramState& state,
                                                       const std::string& settingsFile);

// The Help menu's web addresses from section "Web", entries "HomePage" and "MakerPage"; blank when the
// installation names none.
void loadWebAddresses(ProgramState& state, const std::string& settingsFile);

// The filing order from entry "Order" of section "Filing": "library" (any letter case) is library
// filing; anything else, and no entry, the character codes of the keys. And the field that gives
// a title's language from entry "LanguageField": a text field's stored name in any letter case
// (kept upper case); a blank or unknown name, and no entry, is none.
void readFilingOrder(ProgramState& state, const std::string& settingsFile);
// Writes the filing order to that entry: "library" or "codes".
[[nodiscard]] profile::WriteStatus writeFilingOrder(const ProgramState& state,
                                                    const std::string& settingsFile);
// Writes the language field to its entry: the stored name, or blank for none.
[[nodiscard]] profile::WriteStatus writeLanguageField(const ProgramState& state,
                                                      const std::string& settingsFile);
// `name` as the language field is kept: a text field's stored name upper case, else blank.
std::string languageFieldNamed(std::string_view name);
// The filing the lists and reports use: the library filing of the user's locale (with the
// language field), or null for the character codes of the keys.
const filing::LibraryFiling* filingInForce(const ProgramState& state);

}  // namespace quillery::state
