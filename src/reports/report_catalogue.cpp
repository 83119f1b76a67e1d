// Every report procedure by its plain name, for the menus and quillery-cli.
#include "reports/full_listings.h"
#include "reports/label_sheets.h"
#include "reports/report_definition.h"
#include "reports/short_reports.h"

namespace quillery::reports {

namespace {

// Gathers the report definitions of the three groups into one list, in a fixed order, for lookup
// by name and for listing. The list holds pointers to the groups' own elements, so those have to
// outlive its use; it is built again on each call.
std::vector<const ReportDefinition*> allReports() {
    std::vector<const ReportDefinition*> all;
    for (const ReportDefinition& d : shortReports()) all.push_back(&d);
    for (const ReportDefinition& d : fullListings()) all.push_back(&d);
    for (const ReportDefinition& d : labelSheets()) all.push_back(&d);
    return all;
}

}  // namespace

const ReportDefinition* findReport(std::string_view name) {
    for (const ReportDefinition* d : allReports())
        if (d->name == name) return d;
    // An unknown name gives null, which the caller has to test; matching is exact, including
    // letter case.
    return nullptr;
}

std::vector<ReportEntry> reportList(const Captions& captions) {
    std::vector<ReportEntry> out;
    for (const ReportDefinition* d : allReports())
        out.push_back({d->name, d->menuItem, d->menuText ? d->menuText(captions) : std::string()});
    return out;
}

}  // namespace quillery::reports
