// The custom report's layout. Positions in thousandths of an inch; bands relative to the page,
// controls relative to their band; every one-line band takes its natural height.
#include "reports/custom_report_layout.h"

#include <array>

#include "custom/fields/custom_fields.h"

namespace quillery::reports {

namespace {

using namespace reporting;

constexpr Box kCaptionBox{100, 63, 2656, 167};
constexpr Box kValueBox{1500, 63, 2656, 167};
constexpr FontDecl kCaptionFont = arial(8, kBold);
constexpr FontDecl kValueFont = arial(8);

constexpr ControlDecl kHeader[] = {
    fixedText("Quillery - Custom Report", {73, 0, 6000, kNatural}, arial(16, kBold, 0x000080),
              Justify::Centre),
};
constexpr BandDecl kHeaderBand{0, {1000, 300, 6000, kNatural}, kHeader};

constexpr ControlDecl kFooter[] = {
    fixedText("Page #", {5177, 21, kNatural, kNatural}, arial(8)),
    pageNumber("s5", {5552, 9, 375, 208}, arial(8), Justify::Right),
};
constexpr BandDecl kFooterBand{0, {1000, 10005, 6000, 167}, kFooter};

// One line per field of the custom field table: its caption and its value, in the band of its row.
constexpr auto kFieldLines = [] {
    std::array<std::array<ControlDecl, 2>, custom::kCustomFieldCount> lines{};
    for (size_t i = 0; i < lines.size(); ++i) {
        const custom::CustomField& f = custom::kCustomFields[i];
        lines[i] = {
            field(custom::kCaptionUse[f.caption] + 1, custom::captionPicture(f.caption), kCaptionBox,
                  kCaptionFont),
            field(f.column, f.picture, kValueBox, f.emphasised ? arial(8, kBold | kItalic) : kValueFont)};
    }
    return lines;
}();

constexpr ControlDecl kNotes[] = {
    fixedText("Notes:", kCaptionBox, kCaptionFont),
    textBox("MOV:CONTENTS", {400, 263, 5063, kNatural}, arial(8, kBold)),
};
// Atop each further page of notes that go on over several pages: whose notes they are.
constexpr ControlDecl kNotesContinued[] = {
    fieldWithSuffix("MOV:TITLE", "s45", " (continued)", {100, 63, 5363, 167}, arial(8, kBold | kItalic)),
};
constexpr ControlDecl kSeparator[] = {line({94, 9, 5792, 0})};

constexpr Box kNaturalBand{0, 0, kNatural, kNatural};
// The separating line, the field lines and the notes.
constexpr auto kDetails = [] {
    std::array<BandDecl, custom::kCustomFieldCount + 2> bands{};
    bands[0] = {kCustomLineBand, kNaturalBand, kSeparator};
    for (size_t i = 0; i < custom::kCustomFieldCount; ++i)
        bands[i + 1] = {custom::kCustomFields[i].band, kNaturalBand, kFieldLines[i]};
    bands.back() = {kCustomNotesBand, kNaturalBand, kNotes, kNotesContinued};
    return bands;
}();

}  // namespace

const ReportLayout kCustomReportLayout{
    .detailArea = {1000, 1000, 6000, 8000},
    .defaultFont = arial(8),
    .header = &kHeaderBand,
    .details = kDetails,
    .footer = &kFooterBand,
};

}  // namespace quillery::reports
