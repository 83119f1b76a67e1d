// The window that chooses the field naming a title's language.
#include "catalogue/language_field_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "custom/fields/custom_fields.h"
#include "platform/text/fixed_string.h"
#include "platform/ui/translation.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Lets the user pick, from a modal list, the field whose content names a title's language.
// offered() derives the candidates once from the custom report's field table;
// languageFieldChoices() gives out their stored names and chooseLanguageField() shows their
// captions, both in that one order. Row 0 of the list is the locale entry, so row n stands for
// choice n - 1, and both the selection on opening and the reading on OK rest on that shift.
enum : int { kPrompt = 1 };

constexpr ControlDecl kLanguageFieldControls[] = {
    {.number = kPrompt,
     .kind = Kind::Text,
     .at = {8, 8, 0, 0},
     .text = "The language of a title (for its leading article) is named by:"},
    {.number = kLanguageFieldList, .kind = Kind::List, .at = {8, 20, 190, 110}},
    {.number = kLanguageFieldOk,
     .kind = Kind::Button,
     .at = {88, 138, 50, 14},
     .text = "&OK",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kLanguageFieldCancel,
     .kind = Kind::Button,
     .at = {148, 138, 50, 14},
     .text = "&Cancel",
     .use = "?CANCEL"},
};

constexpr WindowDecl kLanguageFieldWindow{.title = kLanguageFieldTitle,
                                          .at = {0, 0, 206, 160},
                                          .icon = "book.ico",
                                          .flags = kCentre,
                                          .controls = kLanguageFieldControls};

// The text fields the custom report offers, but the title itself and the value (a number): their
// stored names and captions.
const std::vector<std::pair<std::string, int>>& offered() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. Only caption numbers are stored here, not the captions.
    static const std::vector<std::pair<std::string, int>> fields = [] {
        std::vector<std::pair<std::string, int>> found;
        for (const custom::CustomField& f : custom::kCustomFields) {
            // Cuts the first four characters off the column name; substr() throws for a column
            // shorter than that.
            std::string name(std::string_view(f.column).substr(4));
            for (char& c : name) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
            if (name != "TITLE" && name != "VALUE") found.emplace_back(std::move(name), f.caption);
        }
        return found;
    }();
    return fields;
}

}  // namespace

const std::vector<std::string>& languageFieldChoices() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, caption] : offered()) n.push_back(name);
        return n;
    }();
    return names;
}

std::optional<std::string> chooseLanguageField(const state::ProgramState& state) {
    const std::vector<std::string>& names = languageFieldChoices();
    std::vector<std::string> rows = {translated("(locale)").toStdString()};
    // The captions are read from the state at each opening, so a renamed field appears under its
    // present name.
    for (const auto& [name, caption] : offered()) rows.emplace_back(text::rtrim(state.field(caption)));
    Window w(kLanguageFieldWindow);
    w.open();
    w.setListSource(kLanguageFieldList, ListSource::over(rows, [](const std::string& r) { return r; }));
    const auto current = std::find(names.begin(), names.end(), state.languageField);
    // A name that is not among the choices selects row 0, the locale; one found at index 2 selects
    // row 3.
    w.selectRow(kLanguageFieldList, current == names.end() ? 0 : int(current - names.begin()) + 1);
    std::optional<std::string> chosen;
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kLanguageFieldOk) {
            const int row = w.selectedRow(kLanguageFieldList);
            // An empty string is an answer (the locale), unlike the nullopt left by Cancel. Row 3
            // gives names[2]; a negative row counts as row 0.
            chosen = row <= 0 ? std::string() : names[size_t(row - 1)];
        }
        if (e->control == kLanguageFieldOk || e->control == kLanguageFieldCancel) w.close();
    }
    return chosen;
}

}  // namespace quillery::catalogue
