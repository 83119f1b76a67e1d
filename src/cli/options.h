// The options of a command as a table, and the one loop that reads a command's arguments by it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "platform/filing/library_filing.h"

namespace quillery::cli {

// One option of a command. A switch is given alone ("--quiet"); an option with a value takes the
// argument after it, whatever that is ("--pdf OUT.pdf", "--from -3"). `take` gets that value
// (empty for a switch) and returns false when it refuses it, after saying why on standard error.
struct Option {
    std::string_view name;
    bool takesValue;
    std::function<bool(const std::string& value)> take;
};

// A switch that sets `on`, and an option whose value goes into `value` as it is.
Option switchOption(std::string_view name, bool& on);
Option textOption(std::string_view name, std::string& value);

// The filing order of the lists and sorted reports, as the settings file has it (Customize, Filing
// Order and Language of Titles) until the options say otherwise.
struct FilingChoice {
    bool library = false;
    std::string languageField;  // a text field's stored name, upper case; blank for none
    // The library filing of the user's locale with that language field, or null (the character
    // codes of the keys).
    const filing::LibraryFiling* filing() const;
};
FilingChoice filingOfSettings();
// --filing library|codes: library filing or the character codes. Another value is refused with a
// message.
Option filingOption(FilingChoice& choice);
// --language-field NAME: the field whose value names a title's language under library filing, by
// its stored name in any letter case (custom1), or none. Another value is refused with a message.
Option languageFieldOption(FilingChoice& choice);

// Reads `args` in order: each option of `options`, and every other argument, which may not start
// with "-", into the first of `operands` that is still empty. False (the command's status 2, the
// message already given) at the first argument that is neither: an unknown option, an option
// whose value is missing, one operand too many; or at the first value an option refuses. Nothing
// after that argument is read.
bool readOptions(const Args& args, std::span<const Option> options, std::span<std::string* const> operands);

}  // namespace quillery::cli
