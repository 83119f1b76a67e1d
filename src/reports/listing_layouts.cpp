// The layouts of the three full listings: the title list, every field with the notes, and title,
// author and notes. Positions in thousandths of an inch; bands relative to the page, controls
// relative to their band.
#include "reports/listing_layouts.h"

namespace quillery::reports {

namespace {

using namespace reporting;

constexpr FontDecl kTitle = arial(16, kBold | kItalic, 0x800000);
constexpr FontDecl kHeading = arial(9, kBold);
constexpr FontDecl kField = arial(9);
constexpr FontDecl kNotesLabel = arial(8, kBold | kItalic);
constexpr FontDecl kNotes = arial(8, kItalic);
constexpr const char* kCaption = "s20";

constexpr ControlDecl kFooter[] = {
    fixedText("Page #", {5177, 21, kNatural, kNatural}, arial(8)),
    pageNumber("s5", {5552, 10, 375, 208}, arial(9), Justify::Right),
};
constexpr BandDecl kFooterBand{0, {1000, 10005, 6000, 167}, kFooter};
// Every detail area ends above the footer (at 10000), so no line of a book prints over it.

// The top of each further page of a book whose band goes on over several pages.
constexpr ControlDecl kContinued[] = {
    line({10, 10, 5979, 0}),
    fieldWithSuffix("MOV:TITLE", "s45", " (continued)", {52, 52, 5900, 208}, kHeading),
};

// The title list: one title a line.
constexpr ControlDecl kTitleListHeader[] = {
    fixedText("Quillery sorted by -", {1104, 135, 2563, 313}, kTitle),
    field("FIELD1", kCaption, {3698, 146, 1198, 302}, kTitle),
    frame({10, 521, 5979, 271}),
    field("FIELD1", kCaption, {63, 563, kNatural, kNatural}, arial(10)),
};
constexpr ControlDecl kTitleListDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:TITLE", "s45", {52, 63, 3813, 208}, arial(10, kBold | kItalic)),
};
constexpr BandDecl kTitleListBands[] = {{-1, {0, 0, kNatural, 302}, kTitleListDetail}};
constexpr BandDecl kTitleListHeaderBand{0, {1000, 600, 6000, 833}, kTitleListHeader};

// Every field: five lines of three columns, the right column right-aligned at 5938, then the
// notes. Each heading names the field at the same place of the book's band. Every field and heading
// keeps inside its column: the left one ends at 2480, the middle one at 4683, and the right one
// starts at 4738.
constexpr int kRightEdge = 5938;
constexpr int kRightWidth = 1200;
constexpr Box right(int y) { return {kRightEdge - kRightWidth, y, kRightWidth, 198}; }
constexpr Box left(int y) { return {63, y, 2417, 198}; }
constexpr Box middle(int y, int width = 2100) { return {2583, y, width, 198}; }

constexpr ControlDecl kAllFieldsHeader[] = {
    fixedText("Quillery sorted by -", {1083, 135, 2615, 281}, kTitle),
    field("FIELD1", kCaption, {3708, 146, 1208, 323}, kTitle),
    frame({10, 542, 5979, 1052}),
    field("FIELD1", kCaption, left(563), kHeading),
    field("FIELD3", kCaption, middle(563), kHeading),
    field("FIELD8", kCaption, right(563), kHeading, Justify::Right),
    field("FIELD2", kCaption, left(750), kHeading),
    field("FIELD9", kCaption, middle(750), kHeading),
    field("FIELD11", kCaption, right(760), kHeading, Justify::Right),
    field("FIELD4", kCaption, left(938), kHeading),
    field("FIELD5", kCaption, middle(938), kHeading),
    field("FIELD15", kCaption, right(948), kHeading, Justify::Right),
    field("FIELD13", kCaption, left(1135), kHeading),
    field("FIELD17", kCaption, middle(1135), kHeading),
    field("FIELD16", kCaption, right(1135), kHeading, Justify::Right),
    field("FIELD10", "s15", left(1333), kHeading),
    field("FIELD18", kCaption, middle(1333), kHeading),
    field("FIELD14", kCaption, right(1333), kHeading, Justify::Right),
};
constexpr ControlDecl kAllFieldsDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:TITLE", "s45", {63, 73, 2417, 198}, kHeading),
    field("MOV:AUTHOR", "s35", middle(73), kField),
    field("MOV:VALUE", "N$9.2B", right(63), kField, Justify::Right),
    field("MOV:CATEGORY", "s30", {63, 250, 2406, 198}, kField),
    field("MOV:ISBN", "s35", middle(250), kField),
    field("MOV:PRINTDATE", "s20", right(250), kField, Justify::Right),
    field("MOV:LOCATION", "s18", left(427), kField),
    field("MOV:EDITION", "s35", {2583, 427, 1813, 198}, kField),
    field("MOV:RATING", "s35", right(427), kField, Justify::Right),
    field("MOV:CONDITION", "s18", left(594), kField),
    field("MOV:CUSTOM1", "s35", {2583, 594, 1823, 198}, kField),
    field("MOV:BUYDATE", "d1", right(594), kField, Justify::Right),
    field("MOV:COPYDATE", "s30", {63, 760, 2385, 198}, kField),
    field("MOV:CUSTOM2", "s35", {2583, 771, 1844, 198}, kField),
    field("MOV:BUYPRICE", "N$9.2B", right(760), kField, Justify::Right),
    fixedText("Notes:", {219, 969, kNatural, kNatural}, kNotesLabel),
    textBox("MOV:CONTENTS", {208, 1135, 5615, 84}, kNotes),
};
constexpr BandDecl kAllFieldsBands[] = {{-1, {0, 0, kNatural, 1219}, kAllFieldsDetail, kContinued}};
constexpr BandDecl kAllFieldsHeaderBand{0, {1000, 600, 6000, 1573}, kAllFieldsHeader};

// Title, author and the notes.
constexpr ControlDecl kNotesHeader[] = {
    picture("BOOK.BMP", {750, 94, 646, 656}),
    fixedText("Quillery sorted by -", {1458, 385, 2573, 281}, kTitle),
    field("FIELD1", kCaption, {4042, 396, 1219, 323}, kTitle),
    frame({21, 802, 5979, 260}),
    field("FIELD1", kCaption, {52, 844, kNatural, kNatural}, kHeading),
    field("FIELD3", kCaption, {3354, 844, 813, 198}, kHeading),
};
constexpr ControlDecl kNotesDetail[] = {
    line({10, 10, 5979, 0}),
    field("MOV:TITLE", "s45", {52, 52, 3271, 208}, kHeading),
    field("MOV:AUTHOR", "s35", {3354, 52, 2635, 208}, kField),
    fixedText("Notes:", {219, 250, kNatural, kNatural}, kNotesLabel),
    textBox("MOV:CONTENTS", {208, 427, 5646, 94}, kNotes),
};
constexpr BandDecl kNotesBands[] = {{-1, {0, 0, kNatural, 521}, kNotesDetail, kContinued}};
constexpr BandDecl kNotesHeaderBand{0, {1000, 600, 6000, 1063}, kNotesHeader};

}  // namespace

const ReportLayout kTitleListLayout{
    {1000, 2000, 6000, 8000}, kField, &kTitleListHeaderBand, kTitleListBands, &kFooterBand};
const ReportLayout kAllFieldsLayout{
    {1000, 2500, 6000, 7500}, kField, &kAllFieldsHeaderBand, kAllFieldsBands, &kFooterBand};
const ReportLayout kNotesListingLayout{
    {1000, 2000, 6000, 8000}, kField, &kNotesHeaderBand, kNotesBands, &kFooterBand};

}  // namespace quillery::reports
