// The six label sheets. The label band's x and y are its offset inside its cell, and the cells
// fill the detail area across, then down (platform/reporting/band_placement.h); each cell prints on
// the label of the stock in the same column and row, and nothing of it outside that label.
#include "reports/label_layouts.h"

namespace quillery::reports {

namespace {

using namespace reporting;

// The stocks as they are cut (thousandths of an inch): one label's width and height, labels across
// and down, the top left label's corner on the sheet, and the distance from one label to the next.
// The note cards have no stock of their own here: they print where the layout puts them.
constexpr LabelStock k5160Stock{2625, 1000, 3, 10, 156, 500, 2781, 1000};
constexpr LabelStock k5371Stock{3500, 2000, 2, 5, 750, 500, 3500, 2000};
constexpr LabelStock k5196Stock{2750, 2750, 3, 3, 125, 500, 2750, 3000};
constexpr LabelStock k5167Stock{1750, 500, 4, 20, 281, 500, 2062.5, 500};
constexpr LabelStock k5066Stock{3437.5, 667, 2, 15, 531, 500, 4000, 667};

constexpr FontDecl kTitle9 = arial(9, kBold | kItalic);
constexpr FontDecl kPlain9 = arial(9);
constexpr FontDecl kDefault = arial(8);

constexpr ControlDecl k5160[] = {
    field("MOV:LENGTH", "s15", {78, 29, 85, 12}),
    field("MOV:TITLE", "s45", {73, 135, 2573, 198}, kTitle9),
    field("MOV:AUTHOR", "s80", {73, 365, 2583, 198}, kPlain9),
    field("MOV:LOCATION", "s80", {73, 698, 2594, 198}, kPlain9),
};
constexpr BandDecl k5160Band[] = {{-1, {0, 0, 2802, 1000}, k5160}};

constexpr ControlDecl k5371[] = {
    field("MOV:TITLE", "s45", {219, 385, 3010, 198}, kTitle9),
    field("MOV:AUTHOR", "s80", {219, 760, 3052, 198}, kPlain9),
    field("MOV:LOCATION", "s80", {219, 1563, 3010, 198}, kPlain9),
};
constexpr BandDecl k5371Band[] = {{-1, {10, 10, 3500, 2000}, k5371}};

constexpr ControlDecl k5196[] = {
    field("MOV:TITLE", "s45", {125, 896, kNatural, kNatural}, kTitle9),
    field("MOV:AUTHOR", "s80", {125, 1406, 2510, 198}, kPlain9),
    field("MOV:LOCATION", "s80", {125, 2458, 2500, 198}, kPlain9),
};
constexpr BandDecl k5196Band[] = {{-1, {10, 10, 2750, 3000}, k5196}};

constexpr ControlDecl k5315[] = {
    field("MOV:TITLE", "s45", {302, 302, 3708, 177}, arial(10, kBold | kItalic)),
    field("MOV:AUTHOR", "s80", {302, 604, 4354, 208}, arial(10)),
    field("MOV:LOCATION", "s80", {302, 896, 4344, 208}, arial(10)),
};
constexpr BandDecl k5315Band[] = {{-1, {21, 10, 5000, 4250}, k5315}};

constexpr ControlDecl k5167[] = {
    field("MOV:TITLE", "s45", {83, 73, 1760, 177}, arial(8, kBold | kItalic)),
    field("MOV:AUTHOR", "s80", {83, 281, 1740, 188}, arial(8)),
};
constexpr BandDecl k5167Band[] = {{-1, {0, 0, 2063, 500}, k5167}};

constexpr ControlDecl k5066[] = {
    field("MOV:TITLE", "s100", {104, 21, 2740, 198}, arial(9, kItalic)),
    field("MOV:AUTHOR", "s80", {104, 177, 2719, 198}, kPlain9),
    field("MOV:LOCATION", "s80", {104, 333, 2750, 198}, kPlain9, Justify::Right),
};
constexpr BandDecl k5066Band[] = {{-1, {0, 0, 4000, 667}, k5066}};

}  // namespace

const ReportLayout kAddressLabels5160{
    {150, 500, 8500, 11000}, kDefault, nullptr, k5160Band, nullptr, &k5160Stock};
const ReportLayout kBusinessCards5371{
    {750, 500, 8500, 11000}, kDefault, nullptr, k5371Band, nullptr, &k5371Stock};
const ReportLayout kDisketteLabels5196{
    {130, 500, 8500, 11000}, kDefault, nullptr, k5196Band, nullptr, &k5196Stock};
const ReportLayout kNoteCards5315{{250, 250, 8500, 11000}, kDefault, nullptr, k5315Band, nullptr};
const ReportLayout kReturnAddressLabels5167{
    {280, 500, 8500, 11000}, kDefault, nullptr, k5167Band, nullptr, &k5167Stock};
const ReportLayout kFileFolderLabels5066{
    {750, 660, 8500, 11000}, kDefault, nullptr, k5066Band, nullptr, &k5066Stock};

}  // namespace quillery::reports
