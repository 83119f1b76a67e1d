// quillery-cli report custom: the custom report with the choices the options window offers given
// as options, written into a PDF file.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/report_output.h"
#include "custom/fields/custom_fields.h"
#include "platform/profile/settings_path.h"
#include "platform/text/utf8.h"
#include "reports/custom_report.h"
#include "state/program_state.h"
#include "state/settings.h"

namespace quillery::cli {

namespace {

using state::ProgramState;

// What `part` gives for each field of the table, in table order, separated by ", ".
template <class Part>
std::string listOfFields(Part part) {
    std::string list;
    for (const custom::CustomField& f : custom::kCustomFields)
        list += (list.empty() ? "" : ", ") + std::string(part(f));
    return list;
}

// Ticks every field of the comma-separated `list`; false, naming it, at the first unknown name.
bool tickFields(ProgramState& state, std::string_view list) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (name.empty()) continue;
        const custom::CustomField* field = custom::customFieldCalled(name);
        if (!field) {
            std::fprintf(stderr, "There is no field called %.*s; the fields are %s\n", int(name.size()),
                         name.data(),
                         listOfFields([](const custom::CustomField& f) { return f.name; }).c_str());
            return false;
        }
        state.*field->print = 1;
    }
    return true;
}

// The sort field by its caption. A caption no field has would print in stored order: from a shell
// that is a typing slip.
bool setSortField(ProgramState& state, const std::string& caption) {
    state.customKey = caption;
    if (custom::customFieldNamed(state, caption)) return true;
    const std::string captions =
        listOfFields([&state](const custom::CustomField& f) { return state.field(f.caption); });
    std::fprintf(stderr, "No field is called %s; the captions to sort by are %s\n", caption.c_str(),
                 captions.c_str());
    return false;
}

// A bound of the range: at most the 100 characters the report keeps, never cut.
bool setBound(text::FixedString<100>& bound, const std::string& value, const char* option) {
    if (text::charCount(value) > bound.kWidth) {
        std::fprintf(stderr, "%s: a value of at most 100 characters\n", option);
        return false;
    }
    bound = value;
    return true;
}

}  // namespace

int runCustomReport(const Args& args) {
    ProgramState state;
    state::setupInitVariables(state, profile::settingsPath());
    std::string path;
    PdfOutput out;
    reports::ReportOptions options;
    FilingChoice filing = filingOfSettings();
    const Option table[] = {
        filingOption(filing),
        languageFieldOption(filing),
        switchOption("--quiet", out.quiet),
        switchOption("--force", out.force),
        textOption("--pdf", out.pdf),
        {"--fields", true, [&](const std::string& v) { return tickFields(state, v); }},
        {"--notes", false,
         [&](const std::string&) {
             state.printBigReview = 1;
             return true;
         }},
        {"--sort", true, [&](const std::string& v) { return setSortField(state, v); }},
        {"--from", true, [&](const std::string& v) { return setBound(state.rangeLow, v, "--from"); }},
        {"--to", true, [&](const std::string& v) { return setBound(state.rangeHigh, v, "--to"); }},
        {"--paper", true, [&](const std::string& v) { return takePaper(v, options.paper); }},
    };
    std::string* const operands[] = {&path};
    if (!readOptions(args, table, operands) || path.empty() || out.pdf.empty()) return 2;
    state.libraryFiling = filing.library;
    state.languageField = filing.languageField;
    const reports::ReportDefinition definition = reports::customReportDefinition(state);
    return reportToPdf(definition, path, reports::captionsOf(state), options, out);
}

}  // namespace quillery::cli
