// The layouts of the fourteen sorted short reports: a one-line layout for the title and author
// reports, a two-line layout for the others (sort field and partner, then title and author).
// Positions in thousandths of an inch; bands relative to the page, controls relative to their band.
#include "reports/short_report_layouts.h"

#include <array>
#include <cstddef>
#include <span>

namespace quillery::reports {

namespace {

using namespace reporting;

// Builds constant tables of controls, groups them into header, detail and footer bands, and ties
// the bands together in one ReportLayout per report at the end. The two-line reports supply only
// their title row, sort field and partner; the helper templates add the frame, the rule and the
// title and author parts at compile time. Bands and layouts refer to the tables instead of being
// built at run time, so the tables must stay at namespace scope. The value report alone adds a
// second band, for its totals.
constexpr FontDecl kTitle = arial(16, kBold | kItalic, 0x800000);
constexpr FontDecl kHeading = arial(9, kBold);
constexpr FontDecl kBoldField = arial(9, kBold);
constexpr FontDecl kField = arial(9);
// Shared by the captions in the title rows and in the column headings, so a change here reaches
// both in every layout.
constexpr const char* kCaption = "s20";
// Left edge, top, width and height. The area ends at 2000 + 8000 = 10000, where the footer bands
// begin, so a taller area would run into the page number.
constexpr Box kDetailArea{1000, 2000, 6000, 8000};

// Page footers: the page number.
constexpr ControlDecl kFooter[] = {
    fixedText("Page #", {5177, 21, kNatural, kNatural}, arial(8)),
    pageNumber("s5", {5552, 10, 375, 208}, arial(9), Justify::Right),
};
// The three footer bands print the same controls and differ only in top and height. This one
// starts 5 below the end of the detail area and serves the layouts other than title and value.
constexpr BandDecl kFooterBand{0, {1000, 10005, 6000, 167}, kFooter};
constexpr BandDecl kShortFooterBand{0, {1000, 10000, 6000, 167}, kFooter};
// Used by the value report alone: it starts right at the end of the detail area and is 31 higher
// than the other two.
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
// The rule at the top of the band separates each book from the one above. The title's room ends at
// 52 + 3271 = 3323, short of the author at 3365; widening it by more than 42 would make the
// columns overlap.
constexpr ControlDecl kTitleDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:TITLE", "s45", {52, 31, 3271, 208}, arial(8, kBold)),
    field("MOV:AUTHOR", "s35", {3365, 31, 2240, 188}, arial(8)),
};
// The first member sets the kind of band: the bands printed for each book carry -1 here, while the
// value report's totals carry kValueTotalsBand.
constexpr BandDecl kTitleBands[] = {{-1, {0, 0, kNatural, 146}, kTitleDetail}};
// Ends at 604 + 906 = 1510, which leaves 490 free above the first book at 2000.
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
// The author's room ends at 52 + 2688 = 2740, exactly where the title starts, so neither column
// can grow without moving the other. The title ends at 5907, inside the band's width of 6000.
constexpr ControlDecl kAuthorDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:AUTHOR", "s35", {52, 52, 2688, 208}, kBoldField),
    field("MOV:TITLE", "s45", {2740, 52, 3167, 208}, kField),
};
constexpr BandDecl kAuthorBands[] = {{-1, {0, 0, kNatural, 240}, kAuthorDetail}};
// Higher than the title report's header because its title row and frame sit lower, but still clear
// of the detail area: 600 + 1063 = 1663.
constexpr BandDecl kAuthorHeaderBand{0, {1000, 600, 6000, 1063}, kAuthorHeader};

// The two-line layouts: the picture and title of each, then the same frame round the headings of
// its first line (the sort field and its partner) and of the title and author line; each book
// prints its sort field and partner, and under them the same title and author line.
constexpr Box kSortHeading{63, 875, kNatural, kNatural};
// Lies 10 higher than the sort heading and has a fixed height. Its left edge, 3344, is also that
// of the partner and author columns below, so the four must move together.
constexpr Box kPartnerHeading{3344, 865, kNatural, 208};
constexpr ControlDecl kTitleAuthorHeadings[] = {
    field("FIELD1", kCaption, {63, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3344, 1104, kNatural, 198}, kHeading),
};
// Placed at 281, below the sort field and partner at 52, so that both lines of a book fit into one
// band. The title ends at 63 + 3146 = 3209, before the author at 3344.
constexpr ControlDecl kTitleAuthorLine[] = {
    field("MOV:TITLE", "s45", {63, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3344, 281, 2688, 208}, kField),
};

// The controls of the pieces one after another.
template <size_t... N>
constexpr std::array<ControlDecl, (N + ...)> joined(const ControlDecl (&... pieces)[N]) {
    // The fold over the array sizes gives the length, so the result has no unused entries: pieces
    // of 3, 3 and 2 controls make an array of 8.
    std::array<ControlDecl, (N + ...)> all{};
    size_t i = 0;
    // The index is shared by all the calls, and the comma fold below makes them from left to
    // right, so the controls keep the order of the pieces.
    auto put = [&](const auto& piece) {
        for (const ControlDecl& c : piece) all[i++] = c;
    };
    (put(pieces), ...);
    // Returned by value: the result holds copies, so pieces written as temporary lists in the call
    // may end with it.
    return all;
}

// The title row is a template parameter because its length varies: three controls where the sort
// field has a caption, two where the title is one fixed text. It must come first: reportTitle()
// takes the first fixed text it meets, and in a header such as Given To's a heading placed earlier
// would be taken instead.
template <size_t N>
constexpr auto twoLineHeading(const ControlDecl (&top)[N], ControlDecl sort, ControlDecl partner) {
    return joined(top, {frame({21, 813, 5979, 521}), sort, partner}, kTitleAuthorHeadings);
}
// Five controls for every report: the rule, the sort field, its partner, the title and the author.
// The sort field's font comes from the caller, which passes the bold one to make it stand out.
constexpr auto twoLineDetail(ControlDecl sort, ControlDecl partner) {
    return joined({line({10, 10, 5979, 0}), sort, partner}, kTitleAuthorLine);
}
// The span refers to the caller's array without copying it. Pass a namespace-scope constant such
// as kLocationDetail, not the result of twoLineDetail() directly, which would be gone after the
// statement.
constexpr BandDecl twoLineBand(std::span<const ControlDecl> detail) {
    return {-1, {0, 0, kNatural, 469}, detail};
}
// The same holds for the heading array. Every two-line report, Category included, shares this top
// and height, so a change here moves all their headers at once.
constexpr BandDecl twoLineHeaderBand(std::span<const ControlDecl> heading) {
    return {0, {1000, 600, 6000, 1406}, heading};
}

// Category: the sort field alone on the first line, its headings and title and author line a
// little to the left of the others': it shares only their bands.
constexpr ControlDecl kCategoryHeader[] = {
    picture("BOOK.BMP", {646, 94, 646, 656}),
    fixedText("Quillery sorted by - ", {1479, 365, 2615, 271}, kTitle),
    field("FIELD2", kCaption, {4104, 375, 1250, 323}, kTitle),
    frame({21, 813, 5979, 521}),
    field("FIELD2", kCaption, {52, 875, kNatural, kNatural}, kHeading),
    field("FIELD1", kCaption, {52, 1104, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3354, 1104, kNatural, 198}, kHeading),
};
// Written out in full because twoLineDetail() requires a partner and places title and author at 63
// and 3344, while this report has no partner and uses 52 and 3354. Changes to kTitleAuthorLine
// therefore do not reach it.
constexpr ControlDecl kCategoryDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:CATEGORY", "s30", {52, 73, 2333, 198}, kBoldField),
    field("MOV:TITLE", "s45", {52, 281, 3146, 208}, kField),
    field("MOV:AUTHOR", "s35", {3354, 281, 2688, 208}, kField),
};
// An array even for a single band, because a layout takes a list of bands.
constexpr BandDecl kCategoryBands[] = {twoLineBand(kCategoryDetail)};
constexpr BandDecl kCategoryHeaderBand = twoLineHeaderBand(kCategoryHeader);

// Location
constexpr ControlDecl kLocationTop[] = {
    picture("BOOK.BMP", {708, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1542, 354, 2594, 302}, kTitle),
    field("FIELD4", kCaption, {4125, 365, 1177, 323}, kTitle),
};
// The caption number appears twice, here and in the title row above, and must agree with the MOV
// field printed below: FIELD4 heads MOV:LOCATION and FIELD2 heads MOV:CATEGORY. Nothing checks the
// pairing at compile time, since the names are plain strings.
constexpr auto kLocationHeader =
    twoLineHeading(kLocationTop, field("FIELD4", kCaption, kSortHeading, kHeading),
                   field("FIELD2", kCaption, kPartnerHeading, kHeading));
// The left edges 63 and 3344 are those of kSortHeading and kPartnerHeading, which keeps values
// under their headings.
constexpr auto kLocationDetail =
    twoLineDetail(field("MOV:LOCATION", "s18", {63, 52, kNatural, kNatural}, kBoldField),
                  field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kLocationBands[] = {twoLineBand(kLocationDetail)};
constexpr BandDecl kLocationHeaderBand = twoLineHeaderBand(kLocationHeader);

// PrintDate
constexpr ControlDecl kPrintDateTop[] = {
    picture("BOOK.BMP", {490, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1323, 354, 2604, 302}, kTitle),
    field("FIELD11", kCaption, {3927, 365, 1198, 323}, kTitle),
};
// Category is the partner here as well, so FIELD2 stays and only the sort caption differs from the
// location report.
constexpr auto kPrintDateHeader =
    twoLineHeading(kPrintDateTop, field("FIELD11", kCaption, kSortHeading, kHeading),
                   field("FIELD2", kCaption, kPartnerHeading, kHeading));
// The print date goes through a text picture, unlike the given and lent dates further down, which
// use "d1".
constexpr auto kPrintDateDetail =
    twoLineDetail(field("MOV:PRINTDATE", "s20", {63, 52, kNatural, kNatural}, kBoldField),
                  field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kPrintDateBands[] = {twoLineBand(kPrintDateDetail)};
constexpr BandDecl kPrintDateHeaderBand = twoLineHeaderBand(kPrintDateHeader);

// Edition
constexpr ControlDecl kEditionTop[] = {
    picture("BOOK.BMP", {625, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1458, 354, 2635, 271}, kTitle),
    field("FIELD5", kCaption, {4063, 365, 1323, 323}, kTitle),
};
constexpr auto kEditionHeader = twoLineHeading(kEditionTop, field("FIELD5", kCaption, kSortHeading, kHeading),
                                               field("FIELD2", kCaption, kPartnerHeading, kHeading));
// The sort field's room ends at 63 + 2719 = 2782, well before the partner at 3344.
constexpr auto kEditionDetail = twoLineDetail(field("MOV:EDITION", "s35", {63, 52, 2719, 198}, kBoldField),
                                              field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kEditionBands[] = {twoLineBand(kEditionDetail)};
constexpr BandDecl kEditionHeaderBand = twoLineHeaderBand(kEditionHeader);

// Isbn
constexpr ControlDecl kIsbnTop[] = {
    picture("BOOK.BMP", {677, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1510, 354, 2688, 302}, kTitle),
    field("FIELD9", kCaption, {4104, 365, 1219, 323}, kTitle),
};
constexpr auto kIsbnHeader = twoLineHeading(kIsbnTop, field("FIELD9", kCaption, kSortHeading, kHeading),
                                            field("FIELD2", kCaption, kPartnerHeading, kHeading));
// Wider than the other sort fields: 63 + 3231 = 3294 leaves only 50 before the category.
constexpr auto kIsbnDetail = twoLineDetail(field("MOV:ISBN", "s35", {63, 52, 3231, 198}, kBoldField),
                                           field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kIsbnBands[] = {twoLineBand(kIsbnDetail)};
constexpr BandDecl kIsbnHeaderBand = twoLineHeaderBand(kIsbnHeader);

// Custom1
constexpr ControlDecl kCustom1Top[] = {
    picture("BOOK.BMP", {615, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1448, 354, 2646, 271}, kTitle),
    field("FIELD17", kCaption, {4073, 365, 1323, 292}, kTitle),
};
// The custom fields have captions of their own, FIELD17 and FIELD18, so the title and the heading
// follow whatever name is in force for them.
constexpr auto kCustom1Header =
    twoLineHeading(kCustom1Top, field("FIELD17", kCaption, kSortHeading, kHeading),
                   field("FIELD2", kCaption, kPartnerHeading, kHeading));
constexpr auto kCustom1Detail = twoLineDetail(field("MOV:CUSTOM1", "s35", {63, 52, 2719, 198}, kBoldField),
                                              field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kCustom1Bands[] = {twoLineBand(kCustom1Detail)};
constexpr BandDecl kCustom1HeaderBand = twoLineHeaderBand(kCustom1Header);

// Custom2
constexpr ControlDecl kCustom2Top[] = {
    picture("BOOK.BMP", {625, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1458, 354, 2594, 271}, kTitle),
    field("FIELD18", kCaption, {4063, 365, 1323, 323}, kTitle),
};
constexpr auto kCustom2Header =
    twoLineHeading(kCustom2Top, field("FIELD18", kCaption, kSortHeading, kHeading),
                   field("FIELD2", kCaption, kPartnerHeading, kHeading));
// Same boxes and pictures as for the first custom field; a change to one is likely wanted in the
// other.
constexpr auto kCustom2Detail = twoLineDetail(field("MOV:CUSTOM2", "s35", {63, 52, 2719, 198}, kBoldField),
                                              field("MOV:CATEGORY", "s30", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kCustom2Bands[] = {twoLineBand(kCustom2Detail)};
constexpr BandDecl kCustom2HeaderBand = twoLineHeaderBand(kCustom2Header);

// Value
constexpr ControlDecl kValueTop[] = {
    picture("BOOK.BMP", {729, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1490, 375, 2594, 292}, kTitle),
    field("FIELD8", kCaption, {4073, 385, 1208, 323}, kTitle),
};
// The partner is the purchase price and not the category, so its heading is FIELD14 instead of
// FIELD2.
constexpr auto kValueHeader = twoLineHeading(kValueTop, field("FIELD8", kCaption, kSortHeading, kHeading),
                                             field("FIELD14", kCaption, kPartnerHeading, kHeading));
// Both amounts use the picture that the totals use, so a total reads like the figures it adds up.
constexpr auto kValueDetail = twoLineDetail(field("MOV:VALUE", "N$9.2B", {63, 52, 2719, 198}, kBoldField),
                                            field("MOV:BUYPRICE", "N$9.2B", {3344, 52, 2333, 198}, kField));
// Not handed to the layout itself: kValueAllBands takes its one band and adds the totals.
constexpr BandDecl kValueBands[] = {twoLineBand(kValueDetail)};
constexpr BandDecl kValueHeaderBand = twoLineHeaderBand(kValueHeader);

// GivenTo
constexpr ControlDecl kGivenToTop[] = {
    picture("BOOK.BMP", {667, 94, 646, 656}),
    fixedText("Quillery sorted by - Given To", {1510, 344, 3656, 281}, kTitle),
};
// Fixed texts instead of captions: these headings stay the same whatever captions are in force.
// The title row is a single text too, so reportTitle() returns "Quillery sorted by - Given To"
// unchanged.
constexpr auto kGivenToHeader = twoLineHeading(kGivenToTop, fixedText("Given To", kSortHeading, kHeading),
                                               fixedText("Date Given", kPartnerHeading, kHeading));
constexpr auto kGivenToDetail = twoLineDetail(field("MOV:GIVENTO", "s35", {63, 52, 2719, 198}, kBoldField),
                                              field("MOV:DATEGIVEN", "d1", {3344, 52, 2594, 198}, kField));
constexpr BandDecl kGivenToBands[] = {twoLineBand(kGivenToDetail)};
constexpr BandDecl kGivenToHeaderBand = twoLineHeaderBand(kGivenToHeader);

// DateGiven
constexpr ControlDecl kDateGivenTop[] = {
    picture("BOOK.BMP", {667, 94, 646, 656}),
    fixedText("Quillery sorted by - Date Given", {1500, 354, 3833, 292}, kTitle),
};
// The given-to report with its two fields exchanged; the headings and the detail fields below must
// be exchanged together, or each value stands under the other's heading.
constexpr auto kDateGivenHeader =
    twoLineHeading(kDateGivenTop, fixedText("Date Given", kSortHeading, kHeading),
                   fixedText("Given To", kPartnerHeading, kHeading));
// The date takes the bold font here because the font goes with the sort position, not with the
// field.
constexpr auto kDateGivenDetail = twoLineDetail(field("MOV:DATEGIVEN", "d1", {63, 52, 2719, 198}, kBoldField),
                                                field("MOV:GIVENTO", "s35", {3344, 52, 2594, 198}, kField));
constexpr BandDecl kDateGivenBands[] = {twoLineBand(kDateGivenDetail)};
constexpr BandDecl kDateGivenHeaderBand = twoLineHeaderBand(kDateGivenHeader);

// LentTo
constexpr ControlDecl kLentToTop[] = {
    picture("BOOK.BMP", {854, 94, 646, 656}),
    fixedText("Quillery sorted by - Lent To", {1688, 354, 3542, 292}, kTitle),
};
constexpr auto kLentToHeader = twoLineHeading(kLentToTop, fixedText("Lent To", kSortHeading, kHeading),
                                              fixedText("Date Lent", kPartnerHeading, kHeading));
// The partner's room is 2333 wide and ends at 5677; the date-lent report gives its partner, a
// name, 2594.
constexpr auto kLentToDetail = twoLineDetail(field("MOV:LENTTO", "s35", {63, 52, 2719, 198}, kBoldField),
                                             field("MOV:DATELENT", "d1", {3344, 52, 2333, 198}, kField));
constexpr BandDecl kLentToBands[] = {twoLineBand(kLentToDetail)};
constexpr BandDecl kLentToHeaderBand = twoLineHeaderBand(kLentToHeader);

// LentDate
constexpr ControlDecl kLentDateTop[] = {
    picture("BOOK.BMP", {771, 94, 646, 656}),
    fixedText("Quillery sorted by - Date Lent", {1531, 385, 3781, 271}, kTitle),
};
constexpr auto kLentDateHeader = twoLineHeading(kLentDateTop, fixedText("Date Lent", kSortHeading, kHeading),
                                                fixedText("Lent To", kPartnerHeading, kHeading));
// The mirror of the lent-to detail: the same two fields and pictures, with the date first and
// bold.
constexpr auto kLentDateDetail = twoLineDetail(field("MOV:DATELENT", "d1", {63, 52, 2719, 198}, kBoldField),
                                               field("MOV:LENTTO", "s35", {3344, 52, 2594, 198}, kField));
constexpr BandDecl kLentDateBands[] = {twoLineBand(kLentDateDetail)};
constexpr BandDecl kLentDateHeaderBand = twoLineHeaderBand(kLentDateHeader);

// The value report's totals, printed once after the last book. Each label ends a little before its total's
// room, which takes a total of $100,000 or more (ten characters) at its full width.
constexpr FontDecl kTotals = arial(9, kBold);
// Both labels end at 4890 (3421 + 1469 and 2838 + 2052), which lines them up on the right and
// leaves 61 and 47 before the amounts. The sums name the same fields as the detail band, so a
// field changed there must be changed here.
constexpr ControlDecl kValueTotals[] = {
    fixedText("Total Value of Collection:", {3421, 94, 1469, 208}, kTotals),
    sum("MOV:VALUE", "N$9.2B", {4951, 94, 685, 167}, kTotals, Justify::Right),
    fixedText("Total Purchase Price of Collection:", {2838, 271, 2052, 198}, kTotals),
    sum("MOV:BUYPRICE", "N$9.2B", {4937, 271, 678, 167}, kTotals, Justify::Right),
};
// The detail band is copied from kValueBands, so its height and controls are set in one place. The
// copy still refers to the same kValueDetail array.
constexpr BandDecl kValueAllBands[] = {
    kValueBands[0],
    {kValueTotalsBand, {0, 0, kNatural, 510}, kValueTotals},
};

}  // namespace

// A const at namespace scope is private to its source file unless an extern declaration comes
// first, so a new layout needs one in the header included above. The members are the detail area,
// a font, the page header, the bands and the page footer.
const ReportLayout kTitleShortLayout{kDetailArea, kField, &kTitleHeaderBand, kTitleBands, &kShortFooterBand};
const ReportLayout kAuthorShortLayout{kDetailArea, kField, &kAuthorHeaderBand, kAuthorBands, &kFooterBand};
// The header and footer are passed as addresses, so those bands must outlive the layout; as
// namespace-scope constants they do.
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
// Takes kValueAllBands; with kValueBands the report would still compile and print, but without its
// totals.
const ReportLayout kValueShortLayout{kDetailArea, kField, &kValueHeaderBand, kValueAllBands,
                                     &kValueFooterBand};
const ReportLayout kGivenToShortLayout{kDetailArea, kField, &kGivenToHeaderBand, kGivenToBands, &kFooterBand};
const ReportLayout kDateGivenShortLayout{kDetailArea, kField, &kDateGivenHeaderBand, kDateGivenBands,
                                         &kFooterBand};
const ReportLayout kLentToShortLayout{kDetailArea, kField, &kLentToHeaderBand, kLentToBands, &kFooterBand};
// Header and bands must come from the same report: all these layouts have the same types, so a
// mixed pair would compile and print wrong headings.
const ReportLayout kLentDateShortLayout{kDetailArea, kField, &kLentDateHeaderBand, kLentDateBands,
                                        &kFooterBand};

}  // namespace quillery::reports
