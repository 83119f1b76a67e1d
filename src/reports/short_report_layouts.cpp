// The layouts of the fourteen sorted short reports: a one-line layout for the title and author
// reports, a two-line layout for the others (sort field and partner, then title and author).
// Positions in thousandths of an inch; bands relative to the page, controls relative to their band.
#include "reports/short_report_layouts.h"

namespace quillery::reports {

namespace {

using namespace reporting;

constexpr FontDecl kTitle = arial(16, kBold | kItalic, 0x800000);
constexpr FontDecl kHeading = arial(9, kBold);
constexpr FontDecl kBoldField = arial(9, kBold);
constexpr FontDecl kField = arial(9);
constexpr const char* kCaption = "s20";
constexpr Box kDetailArea{1000, 2000, 6000, 8000};

// Page footers: the page number.
constexpr ControlDecl kFooter[] = {
    fixedText("Page #", {5177, 21, kNatural, kNatural}, arial(8)),
    pageNumber("s5", {5552, 10, 375, 208}, arial(9), Justify::Right),
};
constexpr BandDecl kFooterBand{0, {1000, 10005, 6000, 167}, kFooter};
constexpr BandDecl kShortFooterBand{0, {1000, 10000, 6000, 167}, kFooter};
constexpr BandDecl kValueFooterBand{0, {1000, 10000, 6000, 198}, kFooter};

// Title: one line per book.
constexpr ControlDecl kTitleHeader[] = {
    picture("BOOK.BMP", {677, 42, 646, 656}),
    fixedText("Quillery sorted by ", {1438, 240, 2531, 292}, kTitle),
    field("FIELD1", kCaption, {3969, 240, 1563, 323}, kTitle),
    frame({10, 708, 5979, 208}),
    field("FIELD1", kCaption, {73, 740, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3375, 740, kNatural, kNatural}, kHeading),
};
constexpr ControlDecl kTitleDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:TITLE", "s45", {52, 31, 3271, 208}, arial(8, kBold)),
    field("MOV:AUTHOR", "s35", {3365, 31, 2240, 188}, arial(8)),
};
constexpr BandDecl kTitleBands[] = {{-1, {0, 0, kNatural, 146}, kTitleDetail}};
constexpr BandDecl kTitleHeaderBand{0, {1000, 604, 6000, 906}, kTitleHeader};

// Author: one line per book.
constexpr ControlDecl kAuthorHeader[] = {
    picture("BOOK.BMP", {792, 94, 646, 656}),
    fixedText("Quillery - sorted by", {1510, 375, 2604, 281}, kTitle),
    field("FIELD3", kCaption, {4125, 375, 1177, 323}, kTitle),
    frame({10, 833, 5979, 260}),
    field("FIELD3", kCaption, {52, 875, kNatural, kNatural}, kHeading),
    field("FIELD1", kCaption, {2740, 875, kNatural, kNatural}, kHeading),
};
constexpr ControlDecl kAuthorDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:AUTHOR", "s35", {52, 52, 2688, 208}, kBoldField),
    field("MOV:TITLE", "s45", {2740, 52, 3167, 208}, kField),
};
constexpr BandDecl kAuthorBands[] = {{-1, {0, 0, kNatural, 240}, kAuthorDetail}};
constexpr BandDecl kAuthorHeaderBand{0, {1000, 600, 6000, 1063}, kAuthorHeader};

// Category: the sort field alone on the first line.
constexpr ControlDecl kCategoryHeader[] = {
    picture("BOOK.BMP", {646, 94, 646, 656}),
    fixedText("Quillery sorted by - ", {1479, 365, 2615, 271}, kTitle),
    field("FIELD2", kCaption, {4104, 375, 1250, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD2", kCaption, {52, 875, kNatural, kNatural}, kHeading),
    field("FIELD1", kCaption, {52, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3354, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kCategoryDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:CATEGORY", "s30", {52, 73, 2333, 198}, kBoldField),
    field("MOV:TITLE", "s45", {52, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3354, 281, 2688, 208}, kField),
};
constexpr BandDecl kCategoryBands[] = {{-1, {0, 0, kNatural, 469}, kCategoryDetail}};
constexpr BandDecl kCategoryHeaderBand{0, {1000, 600, 6000, 1406}, kCategoryHeader};

// The two-line layouts: heading geometry, sort field and partner of each.
// Location
constexpr ControlDecl kLocationHeader[] = {
    picture("BOOK.BMP", {708, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1542, 354, 2594, 302}, kTitle),
    field("FIELD4", kCaption, {4125, 365, 1177, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD4", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kLocationDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:LOCATION", "s18", {63, 52, kNatural, kNatural}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kLocationBands[] = {{-1, {0, 0, kNatural, 469}, kLocationDetail}};
constexpr BandDecl kLocationHeaderBand{0, {1000, 600, 6000, 1406}, kLocationHeader};

// PrintDate
constexpr ControlDecl kPrintDateHeader[] = {
    picture("BOOK.BMP", {490, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1323, 354, 2604, 302}, kTitle),
    field("FIELD11", kCaption, {3927, 365, 1198, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD11", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kPrintDateDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:PRINTDATE", "s20", {63, 52, kNatural, kNatural}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kPrintDateBands[] = {{-1, {0, 0, kNatural, 469}, kPrintDateDetail}};
constexpr BandDecl kPrintDateHeaderBand{0, {1000, 600, 6000, 1406}, kPrintDateHeader};

// Edition
constexpr ControlDecl kEditionHeader[] = {
    picture("BOOK.BMP", {625, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1458, 354, 2635, 271}, kTitle),
    field("FIELD5", kCaption, {4063, 365, 1323, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD5", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kEditionDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:EDITION", "s35", {63, 52, 2719, 198}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kEditionBands[] = {{-1, {0, 0, kNatural, 469}, kEditionDetail}};
constexpr BandDecl kEditionHeaderBand{0, {1000, 600, 6000, 1406}, kEditionHeader};

// Isbn
constexpr ControlDecl kIsbnHeader[] = {
    picture("BOOK.BMP", {677, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1510, 354, 2688, 302}, kTitle),
    field("FIELD9", kCaption, {4104, 365, 1219, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD9", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kIsbnDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:ISBN", "s35", {63, 52, kNatural, kNatural}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kIsbnBands[] = {{-1, {0, 0, kNatural, 469}, kIsbnDetail}};
constexpr BandDecl kIsbnHeaderBand{0, {1000, 600, 6000, 1406}, kIsbnHeader};

// Custom1
constexpr ControlDecl kCustom1Header[] = {
    picture("BOOK.BMP", {615, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1448, 354, 2646, 271}, kTitle),
    field("FIELD17", kCaption, {4073, 365, 1323, 292}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD17", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kCustom1Detail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:CUSTOM1", "s35", {63, 52, 2719, 198}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kCustom1Bands[] = {{-1, {0, 0, kNatural, 469}, kCustom1Detail}};
constexpr BandDecl kCustom1HeaderBand{0, {1000, 600, 6000, 1406}, kCustom1Header};

// Custom2
constexpr ControlDecl kCustom2Header[] = {
    picture("BOOK.BMP", {625, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1458, 354, 2594, 271}, kTitle),
    field("FIELD18", kCaption, {4063, 365, 1323, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD18", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD2", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kCustom2Detail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:CUSTOM2", "s35", {63, 52, 2719, 198}, kBoldField),
    field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kCustom2Bands[] = {{-1, {0, 0, kNatural, 469}, kCustom2Detail}};
constexpr BandDecl kCustom2HeaderBand{0, {1000, 600, 6000, 1406}, kCustom2Header};

// Value
constexpr ControlDecl kValueHeader[] = {
    picture("BOOK.BMP", {729, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1490, 375, 2594, 292}, kTitle),
    field("FIELD8", kCaption, {4073, 385, 1208, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD8", kCaption, {63, 875, kNatural, kNatural}, kHeading),
    field("FIELD14", kCaption, {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kValueDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:VALUE", "N$9.2B", {63, 52, 2719, 198}, kBoldField),
    field("MOV:BUYPRICE", "N$9.2B", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kValueBands[] = {{-1, {0, 0, kNatural, 469}, kValueDetail}};
constexpr BandDecl kValueHeaderBand{0, {1000, 600, 6000, 1406}, kValueHeader};

// GivenTo
constexpr ControlDecl kGivenToHeader[] = {
    picture("BOOK.BMP", {667, 94, 646, 656}),
    fixedText("Quillery sorted by - Given To", {1510, 344, 3656, 281}, kTitle),
    frame({21, 813, 5979, 521}),
    fixedText("Given To", {63, 875, kNatural, kNatural}, kHeading),
    fixedText("Date Given", {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kGivenToDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:GIVENTO", "s35", {63, 52, 2719, 198}, kBoldField),
    field("MOV:DATEGIVEN", "d1", {3344, 52, 2594, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kGivenToBands[] = {{-1, {0, 0, kNatural, 469}, kGivenToDetail}};
constexpr BandDecl kGivenToHeaderBand{0, {1000, 600, 6000, 1406}, kGivenToHeader};

// DateGiven
constexpr ControlDecl kDateGivenHeader[] = {
    picture("BOOK.BMP", {667, 94, 646, 656}),
    fixedText("Quillery sorted by - Date Given", {1500, 354, 3833, 292}, kTitle),
    frame({21, 813, 5979, 521}),
    fixedText("Date Given", {63, 875, kNatural, kNatural}, kHeading),
    fixedText("Given To", {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kDateGivenDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:DATEGIVEN", "d1", {63, 52, 2719, 198}, kBoldField),
    field("MOV:GIVENTO", "s35", {3344, 52, 2594, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kDateGivenBands[] = {{-1, {0, 0, kNatural, 469}, kDateGivenDetail}};
constexpr BandDecl kDateGivenHeaderBand{0, {1000, 600, 6000, 1406}, kDateGivenHeader};

// LentTo
constexpr ControlDecl kLentToHeader[] = {
    picture("BOOK.BMP", {854, 94, 646, 656}),
    fixedText("Quillery sorted by - Lent To", {1688, 354, 3542, 292}, kTitle),
    frame({21, 813, 5979, 521}),
    fixedText("Lent To", {63, 875, kNatural, kNatural}, kHeading),
    fixedText("Date Lent", {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kLentToDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:LENTTO", "s35", {63, 52, 2719, 198}, kBoldField),
    field("MOV:DATELENT", "d1", {3344, 52, 2333, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kLentToBands[] = {{-1, {0, 0, kNatural, 469}, kLentToDetail}};
constexpr BandDecl kLentToHeaderBand{0, {1000, 600, 6000, 1406}, kLentToHeader};

// LentDate
constexpr ControlDecl kLentDateHeader[] = {
    picture("BOOK.BMP", {771, 94, 646, 656}),
    fixedText("Quillery sorted by - Date Lent", {1531, 385, 3781, 271}, kTitle),
    frame({21, 813, 5979, 521}),
    fixedText("Date Lent", {63, 875, kNatural, kNatural}, kHeading),
    fixedText("Lent To", {3344, 865, kNatural, 208}, kHeading),
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
constexpr ControlDecl kLentDateDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:DATELENT", "d1", {63, 52, 2719, 198}, kBoldField),
    field("MOV:LENTTO", "s35", {3344, 52, 2594, 198}, kField),
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};
constexpr BandDecl kLentDateBands[] = {{-1, {0, 0, kNatural, 469}, kLentDateDetail}};
constexpr BandDecl kLentDateHeaderBand{0, {1000, 600, 6000, 1406}, kLentDateHeader};

// The value report's totals, printed once after the last book.
constexpr FontDecl kTotals = arial(9, kBold);
constexpr ControlDecl kValueTotals[] = {
    fixedText("Total Value of Collection:", {3521, 94, 1469, 208}, kTotals),
    sum("MOV:VALUE", "N$9.2B", {5021, 94, 615, 167}, kTotals, Justify::Right),
    fixedText("Total Purchase Price of Collection:", {2938, 271, 2052, 198}, kTotals),
    sum("MOV:BUYPRICE", "N$9.2B", {5000, 271, 615, 167}, kTotals, Justify::Right),
};
constexpr BandDecl kValueAllBands[] = {
    kValueBands[0],
    {kValueTotalsBand, {0, 0, kNatural, 510}, kValueTotals},
};

}  // namespace

const ReportLayout kTitleShortLayout{kDetailArea, kField, &kTitleHeaderBand, kTitleBands, &kShortFooterBand};
const ReportLayout kAuthorShortLayout{kDetailArea, kField, &kAuthorHeaderBand, kAuthorBands, &kFooterBand};
const ReportLayout kCategoryShortLayout{kDetailArea, kField, &kCategoryHeaderBand, kCategoryBands,
                                        &kFooterBand};
const ReportLayout kLocationShortLayout{kDetailArea, kField, &kLocationHeaderBand, kLocationBands,
                                        &kFooterBand};
const ReportLayout kPrintDateShortLayout{kDetailArea, kField, &kPrintDateHeaderBand, kPrintDateBands,
                                         &kFooterBand};
const ReportLayout kEditionShortLayout{kDetailArea, kField, &kEditionHeaderBand, kEditionBands, &kFooterBand};
const ReportLayout kIsbnShortLayout{kDetailArea, kField, &kIsbnHeaderBand, kIsbnBands, &kFooterBand};
const ReportLayout kCustom1ShortLayout{kDetailArea, kField, &kCustom1HeaderBand, kCustom1Bands, &kFooterBand};
const ReportLayout kCustom2ShortLayout{kDetailArea, kField, &kCustom2HeaderBand, kCustom2Bands, &kFooterBand};
const ReportLayout kValueShortLayout{kDetailArea, kField, &kValueHeaderBand, kValueAllBands,
                                     &kValueFooterBand};
const ReportLayout kGivenToShortLayout{kDetailArea, kField, &kGivenToHeaderBand, kGivenToBands, &kFooterBand};
const ReportLayout kDateGivenShortLayout{kDetailArea, kField, &kDateGivenHeaderBand, kDateGivenBands,
                                         &kFooterBand};
const ReportLayout kLentToShortLayout{kDetailArea, kField, &kLentToHeaderBand, kLentToBands, &kFooterBand};
const ReportLayout kLentDateShortLayout{kDetailArea, kField, &kLentDateHeaderBand, kLentDateBands,
                                        &kFooterBand};

}  // namespace quillery::reports
