// The label sheets: the same key, filter and band, each its own sheet layout.
#include "reports/label_sheets.h"

#include "reports/full_listings.h"
#include "reports/label_layouts.h"

namespace quillery::reports {

namespace {

// Builds the six label sheets from the title-order listing, changing only the layout and the label
// mark. A definition takes its menu text from a plain function of the captions, so this template
// makes one such function for each fixed text and ignores the captions.
template <const char* Text>
std::string fixedMenu(const Captions&) {
    return Text;
}

// The texts are named arrays because a string literal cannot be a template argument for a pointer.
constexpr char k5160Menu[] = "Print Address Labels (1\" x 2.63\")";
constexpr char k5371Menu[] = "Print Business Cards (2\" x 3.5\")";
constexpr char k5196Menu[] = "Print Diskette Labels (2.75\" x 2.75\")";
constexpr char k5315Menu[] = "Print Note Cards (3.75\" x 5\")";
constexpr char k5167Menu[] = "Print Return Address Labels (.5\" x 1.75\")";
constexpr char k5066Menu[] = "Print File Folder Labels (.5\" x 3\")";

ReportDefinition sheet(const char* name, const char* item, std::string (*menu)(const Captions&),
                       const reporting::ReportLayout& layout) {
    ReportDefinition d = titleOrderListing(name, item, menu, layout);
    // BarcodeSheet::make refuses a definition without this mark.
    d.labels = true;
    return d;
}

}  // namespace

const std::vector<ReportDefinition>& labelSheets() {
    // BarcodeSheet::make looks up the barcode's room by these names, so a renamed sheet would be
    // refused as too small.
    static const std::vector<ReportDefinition> reports = {
        sheet("labels-5160", "AVERY5160", fixedMenu<k5160Menu>, kAddressLabels5160),
        sheet("labels-5371", "BUSINESSCARDS5371", fixedMenu<k5371Menu>, kBusinessCards5371),
        sheet("labels-5196", "DISKETTE5196", fixedMenu<k5196Menu>, kDisketteLabels5196),
        sheet("labels-5315", "NOTECARD5315", fixedMenu<k5315Menu>, kNoteCards5315),
        sheet("labels-5167", "RETURNADDRESS5167", fixedMenu<k5167Menu>, kReturnAddressLabels5167),
        sheet("labels-5066", "FILEFOLDER5066", fixedMenu<k5066Menu>, kFileFolderLabels5066),
    };
    return reports;
}

}  // namespace quillery::reports
