// The custom report's key, range filter and bands, chosen from the options.
#include "reports/custom_report.h"

#include "custom/fields/custom_fields.h"
#include "reports/custom_report_layout.h"
#include "reports/report_procedure.h"
#include "state/settings.h"
#include "store/book_record.h"

namespace quillery::reports {

namespace {

using state::ProgramState;

std::string customMenuText(const Captions&) { return "Custom Report"; }

}  // namespace

Captions captionsOf(const ProgramState& state) {
    Captions c;
    for (int n = 1; n <= state::kCaptionCount; ++n) c[size_t(n - 1)] = std::string(state.field(n));
    return c;
}

ReportDefinition customReportDefinition(ProgramState& state) {
    if (state.rangeLow.blank()) state.rangeLow = kDefaultRangeLow;
    if (state.rangeHigh.blank()) state.rangeHigh = kDefaultRangeHigh;

    ReportDefinition d;
    d.name = "custom";
    d.menuItem = "CUSTOMREPORT";
    d.menuText = customMenuText;
    d.layout = &kCustomReportLayout;
    if (const custom::CustomField* sort = custom::customFieldNamed(state, state.customKey.view())) {
        const std::string f = sort->column;
        d.key = sort->key;
        d.filing = state::filingInForce(state);
        const records::FileDecl& decl = store::bookFileDecl();
        const bool text =
            decl.fields[size_t(decl.fieldIndex(f.substr(4)))].type == records::FieldType::String;
        if (d.filing && text) {
            // A text field's range is filed too: "m" to "p" holds every value filed under M to P.
            d.filter = "MOV:Deleted = 0";
            d.filedRange = store::FiledRange{state.rangeLow.str(), state.rangeHigh.str()};
        } else {
            d.filter = "MOV:Deleted = 0 AND UPPER(" + f + ") >= UPPER(RangeLow) AND UPPER(" + f +
                       ") <= UPPER(RangeHigh)";
            d.variables.setText("RangeLow", state.rangeLow.str());
            d.variables.setText("RangeHigh", state.rangeHigh.str());
        }
    } else {
        // Stored order starts with the header record, a cleared record and no book; every book
        // has a title (an opening purges the records without one), so the title test leaves it out.
        d.key = -1;
        d.filter = "MOV:Deleted = 0 AND MOV:Title <> ''";
    }
    d.bands.clear();
    for (const custom::CustomField* f : custom::kFieldsByBand)
        if (state.*f->print != 0) d.bands.push_back(f->band);
    if (state.printBigReview != 0) d.bands.push_back(kCustomNotesBand);
    d.bands.push_back(kCustomLineBand);
    return d;
}

int customReport2(ProgramState& state, dialogs::DialogService& dialogs) {
    const ReportDefinition definition = customReportDefinition(state);
    state.globalResponse =
        runReportProcedure(definition, state.collectionPath.str(), captionsOf(state), dialogs);
    return state.globalResponse;
}

}  // namespace quillery::reports
