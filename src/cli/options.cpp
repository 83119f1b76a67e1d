// The argument loop of the commands that read their options by a table.
#include "cli/options.h"

#include <algorithm>
#include <cstdio>

#include "platform/profile/settings_path.h"
#include "state/settings.h"

namespace quillery::cli {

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

Option filingOption(const filing::LibraryFiling*& filing) {
    return {"--filing", true, [&filing](const std::string& v) {
                if (v == "library" || v == "codes") {
                    filing = v == "library" ? &filing::LibraryFiling::ofEnvironment() : nullptr;
                    return true;
                }
                std::fprintf(stderr, "--filing takes library or codes, not \"%s\"\n", v.c_str());
                return false;
            }};
}

const filing::LibraryFiling* filingOfSettings() {
    state::ProgramState state;
    state::readFilingOrder(state, profile::settingsPath());
    return state::filingInForce(state);
}

bool readOptions(const Args& args, std::span<const Option> options, std::span<std::string* const> operands) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto option =
            std::find_if(options.begin(), options.end(), [&a](const Option& o) { return o.name == a; });
        if (option != options.end()) {
            if (option->takesValue && i + 1 == args.size()) return false;
            if (!option->take(option->takesValue ? args[++i] : std::string())) return false;
            continue;
        }
        if (a.starts_with("-")) return false;
        const auto free =
            std::find_if(operands.begin(), operands.end(), [](const std::string* s) { return s->empty(); });
        if (free == operands.end()) return false;
        **free = a;
    }
    return true;
}

}  // namespace quillery::cli
