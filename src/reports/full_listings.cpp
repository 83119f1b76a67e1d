// The title list, the all-fields listing and the notes listing.
#include "reports/full_listings.h"

#include "platform/text/fixed_string.h"
#include "reports/listing_layouts.h"
#include "store/book_record.h"

namespace quillery::reports {

namespace {

// Defines the three listings that print live books in title order, differing in name, menu item,
// menu text and layout. The menu texts are functions of the captions, so they follow the user's
// first caption at the time they are called, trimmed of trailing blanks.
std::string caption1(const Captions& c) { return std::string(text::rtrim(c[0])); }
std::string titleListMenu(const Captions& c) { return "Print " + caption1(c) + " List"; }
std::string allFieldsMenu(const Captions& c) {
    return "Print Sorted by " + caption1(c) + " - All Fields Included";
}
std::string notesMenu(const Captions& c) { return "Print Sorted by " + caption1(c) + " - Notes Included"; }

}  // namespace

ReportDefinition titleOrderListing(const char* name, const char* item, std::string (*menu)(const Captions&),
                                   const reporting::ReportLayout& layout) {
    ReportDefinition d;
    d.name = name;
    d.menuItem = item;
    d.menuText = menu;
    // Only the address is kept, so the layout must outlive the definition.
    d.layout = &layout;
    d.key = store::kTitleKeyKey;
    d.filter = "MOV:Deleted = 0";
    return d;
}

const std::vector<ReportDefinition>& fullListings() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<ReportDefinition> reports = {
        titleOrderListing("title-list", "PRINTTITLELIST", titleListMenu, kTitleListLayout),
        titleOrderListing("all-fields", "TITLEREPORT", allFieldsMenu, kAllFieldsLayout),
        titleOrderListing("notes", "TITLEREVIEWREPORT", notesMenu, kNotesListingLayout),
    };
    return reports;
}

}  // namespace quillery::reports
