// Customize, Filing Order, Language of Titles From: which field of a book, if any, names the
// language of its title, so that library filing sets aside that language's articles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/program_state.h"

namespace quillery::catalogue {

// The window, its title and the numbers of the controls a scripted user reads and presses.
inline constexpr const char* kLanguageFieldTitle = "Language of Titles";
enum LanguageFieldControl : int {
    kLanguageFieldList = 2,  // "(locale)", then the text fields by their captions
    kLanguageFieldOk = 3,
    kLanguageFieldCancel = 4,
};

// The fields offered, by their stored names ("CUSTOM1"), in the order of the list after its
// first row.
const std::vector<std::string>& languageFieldChoices();

// Shows the window with the field now in force selected. The stored name of the field chosen, or
// "" for the locale's language; nothing when the user cancelled.
std::optional<std::string> chooseLanguageField(const state::ProgramState& state);

}  // namespace quillery::catalogue
