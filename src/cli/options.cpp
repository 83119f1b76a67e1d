// The argument loop of the commands that read their options by a table.
#include "cli/options.h"

#include <algorithm>
#include <cstdio>

#include "platform/profile/settings_path.h"
#include "state/settings.h"

namespace quillery::cli {

// The option keeps a reference to the caller's variable, not a copy, so that variable must outlive
// the option. The same holds for the other options made here.
Option switchOption(std::string_view name, bool& on) {
    return {name, false, [&on](const std::string&) {
                on = true;
                return true;
            }};
}

Option textOption(std::string_view name, std::string& value) {
    return {name, true, [&value](const std::string& v) {
                value = v;
                return true;
            }};
}

const filing::LibraryFiling* FilingChoice::filing() const {
    state::ProgramState state;
    state.libraryFiling = library;
    state.languageField = languageField;
    return state::filingInForce(state);
}

// Commands call this before reading their arguments, so an option replaces only its own half:
// "--language-field category" leaves the library or codes choice as the settings have it.
FilingChoice filingOfSettings() {
    state::ProgramState state;
    state::readFilingOrder(state, profile::settingsPath());
    return {state.libraryFiling, state.languageField};
}

Option filingOption(FilingChoice& choice) {
    return {"--filing", true, [&choice](const std::string& v) {
                if (v == "library" || v == "codes") {
                    choice.library = v == "library";
                    return true;
                }
                std::fprintf(stderr, "--filing takes library or codes, not \"%s\"\n", v.c_str());
                return false;
            }};
}

Option languageFieldOption(FilingChoice& choice) {
    return {"--language-field", true, [&choice](const std::string& v) {
                choice.languageField = state::languageFieldNamed(v);
                // A blank field comes back both for "none" and for a name that is not accepted, so
                // the argument itself has to tell the two apart.
                if (!choice.languageField.empty() || v == "none") return true;
                std::fprintf(stderr,
                             "--language-field takes a text field of the book other than the title "
                             "(custom1, custom2, category, ...) or none, not \"%s\"\n",
                             v.c_str());
                return false;
            }};
}

bool readOptions(const Args& args, std::span<const Option> options, std::span<std::string* const> operands) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Names match whole: "--filing=library" equals no option and is refused below for its
        // dash.
        const auto option =
            std::find_if(options.begin(), options.end(), [&a](const Option& o) { return o.name == a; });
        if (option != options.end()) {
            if (option->takesValue && i + 1 == args.size()) return false;
            // Stepping i past the value keeps it from being read again as an option or operand, so
            // a value may start with a dash.
            if (!option->take(option->takesValue ? args[++i] : std::string())) return false;
            continue;
        }
        if (a.starts_with("-")) return false;
        // Being empty is what marks an operand as free, so callers must pass empty strings. An
        // empty argument leaves its place free for the next one.
        const auto free =
            std::find_if(operands.begin(), operands.end(), [](const std::string* s) { return s->empty(); });
        if (free == operands.end()) return false;
        **free = a;
    }
    // True does not mean that every operand was given; the caller checks that, as runList does
    // with path.empty().
    return true;
}

}  // namespace quillery::cli
