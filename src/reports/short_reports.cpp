// The family of sorted short reports. Each lists the live books whose sort field is not blank, in
// the order of that field's key.
#include "reports/short_reports.h"

#include "platform/text/fixed_string.h"
#include "reports/short_report_layouts.h"
#include "store/book_record.h"

namespace quillery::reports {

namespace {

using store::BookKey;

template <int N>
std::string sortedBy(const Captions& c) {
    return "Print Sorted by " + std::string(text::rtrim(c[N - 1])) + " - Short Report";
}

ReportDefinition shortReport(const char* name, const char* item, std::string (*menu)(const Captions&),
                             const reporting::ReportLayout& layout, BookKey key, const char* field,
                             int closing = 0) {
    ReportDefinition d;
    d.name = name;
    d.menuItem = item;
    d.menuText = menu;
    d.layout = &layout;
    d.key = key;
    d.filter = std::string("MOV:Deleted = 0 AND ") + field + " <> ''";
    d.closingBand = closing;
    return d;
}

std::string givenToMenu(const Captions&) { return "Print Sorted by Given To - Short Report"; }
std::string givenDateMenu(const Captions&) { return "Print Sorted by Given Date - Short Report"; }
std::string lentToMenu(const Captions&) { return "Print Sorted by Lent To - Short Report"; }
std::string lentDateMenu(const Captions&) { return "Print Sorted by Lent Date - Short Report"; }

}  // namespace

const std::vector<ReportDefinition>& shortReports() {
    // The two "given" reports pass the books whose partner field is filled in: the Given To list
    // holds the books with a date given, in the order of recipient (a date without a recipient
    // first, under a blank name), and the Date Given list the books with a recipient, in the order
    // of date (a recipient without a date first).
    static const std::vector<ReportDefinition> reports = {
        shortReport("title", "JUSTTITLEREPORT", sortedBy<1>, kTitleShortLayout, store::kTitleKeyKey,
                    "MOV:TITLE"),
        shortReport("author", "JUSTAUTHORREPORT", sortedBy<3>, kAuthorShortLayout, store::kAuthorKeyKey,
                    "MOV:AUTHOR"),
        shortReport("category", "JUSTCATEGORYREPORT", sortedBy<2>, kCategoryShortLayout, store::kCategoryKey,
                    "MOV:CATEGORY"),
        shortReport("location", "JUSTLOCATIONREPORT", sortedBy<4>, kLocationShortLayout, store::kLocationKey,
                    "MOV:LOCATION"),
        shortReport("print-date", "JUSTPRINTDATEREPORT", sortedBy<11>, kPrintDateShortLayout,
                    store::kPrintDateKey, "MOV:PRINTDATE"),
        shortReport("edition", "JUSTEDITIONREPORT", sortedBy<5>, kEditionShortLayout, store::kEditionKey,
                    "MOV:EDITION"),
        shortReport("isbn", "JUSTISBNREPORT", sortedBy<9>, kIsbnShortLayout, store::kIsbnKey, "MOV:ISBN"),
        shortReport("custom1", "JUSTCUSTOM1REPORT", sortedBy<17>, kCustom1ShortLayout, store::kCustom1Key,
                    "MOV:CUSTOM1"),
        shortReport("custom2", "JUSTCUSTOM2REPORT", sortedBy<18>, kCustom2ShortLayout, store::kCustom2Key,
                    "MOV:CUSTOM2"),
        shortReport("value", "JUSTVALUEREPORT", sortedBy<8>, kValueShortLayout, store::kValueKey, "MOV:VALUE",
                    kValueTotalsBand),
        shortReport("given-to", "JUSTGIVENTOREPORT", givenToMenu, kGivenToShortLayout, store::kGivenToKey,
                    "MOV:DATEGIVEN"),
        shortReport("date-given", "JUSTGIVENDATEREPORT", givenDateMenu, kDateGivenShortLayout,
                    store::kDateGivenKey, "MOV:GIVENTO"),
        shortReport("lent-to", "JUSTLENTTOREPORT", lentToMenu, kLentToShortLayout, store::kLentToKey,
                    "MOV:LENTTO"),
        shortReport("lent-date", "JUSTLENTDATEREPORT", lentDateMenu, kLentDateShortLayout,
                    store::kDateLentKey, "MOV:DATELENT"),
    };
    return reports;
}

}  // namespace quillery::reports
