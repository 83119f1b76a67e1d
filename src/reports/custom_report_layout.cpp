// The custom report's layout. Positions in thousandths of an inch; bands relative to the page,
// controls relative to their band; every one-line band takes its natural height.
#include "reports/custom_report_layout.h"

#include <array>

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

// One line of a field: its caption and its value.
constexpr std::array<ControlDecl, 2> fieldLine(const char* caption, const char* captionPicture,
                                               const char* variable, const char* picture,
                                               FontDecl font = kValueFont) {
    return {field(caption, captionPicture, kCaptionBox, kCaptionFont),
            field(variable, picture, kValueBox, font)};
}
constexpr auto kTitleLine = fieldLine("FIELD1", "s9", "MOV:TITLE", "s45", arial(8, kBold | kItalic));
constexpr auto kAuthorLine = fieldLine("FIELD3", "s9", "MOV:AUTHOR", "s35");
constexpr auto kCategoryLine = fieldLine("FIELD2", "s9", "MOV:CATEGORY", "s24");
constexpr auto kConditionLine = fieldLine("FIELD13", "s9", "MOV:CONDITION", "s35");
constexpr auto kPublisherLine = fieldLine("FIELD12", "s9", "MOV:PUBLISHER", "s35");
constexpr auto kRatingLine = fieldLine("FIELD15", "s9", "MOV:RATING", "s15");
constexpr auto kReviewLine = fieldLine("FIELD6", "s9", "MOV:REVIEW", "s10");
constexpr auto kPrintDateLine = fieldLine("FIELD11", "s9", "MOV:PRINTDATE", "s15");
constexpr auto kValueLine = fieldLine("FIELD8", "s9", "MOV:VALUE", "N$9.2B");
constexpr auto kLengthLine = fieldLine("FIELD7", "s9", "MOV:LENGTH", "s15");
constexpr auto kIsbnLine = fieldLine("FIELD9", "s9", "MOV:ISBN", "s18");
constexpr auto kCopyDateLine = fieldLine("FIELD10", "s15", "MOV:COPYDATE", "s15");
constexpr auto kCustom1Line = fieldLine("FIELD17", "s9", "MOV:CUSTOM1", "s20");
constexpr auto kCustom2Line = fieldLine("FIELD18", "s9", "MOV:CUSTOM2", "s20");
constexpr auto kLocationLine = fieldLine("FIELD4", "s9", "MOV:LOCATION", "s35");
constexpr auto kEditionLine = fieldLine("FIELD5", "s9", "MOV:EDITION", "s35");

constexpr ControlDecl kNotes[] = {
    fixedText("Notes:", kCaptionBox, kCaptionFont),
    textBox("MOV:CONTENTS", {400, 263, 5063, kNatural}, arial(8, kBold)),
};
constexpr ControlDecl kSeparator[] = {line({94, 9, 5792, 0})};

constexpr Box kNaturalBand{0, 0, kNatural, kNatural};
constexpr BandDecl kDetails[] = {
    {kCustomLineBand, kNaturalBand, kSeparator},
    {-2, kNaturalBand, kTitleLine},
    {-3, kNaturalBand, kAuthorLine},
    {-4, kNaturalBand, kCategoryLine},
    {-5, kNaturalBand, kConditionLine},
    {-6, kNaturalBand, kPublisherLine},
    {-7, kNaturalBand, kRatingLine},
    {-8, kNaturalBand, kReviewLine},
    {-9, kNaturalBand, kPrintDateLine},
    {-10, kNaturalBand, kValueLine},
    {-11, kNaturalBand, kLengthLine},
    {-12, kNaturalBand, kIsbnLine},
    {-13, kNaturalBand, kCopyDateLine},
    {-14, kNaturalBand, kCustom1Line},
    {-15, kNaturalBand, kCustom2Line},
    {-16, kNaturalBand, kLocationLine},
    {-17, kNaturalBand, kEditionLine},
    {kCustomNotesBand, kNaturalBand, kNotes},
};

}  // namespace

const ReportLayout kCustomReportLayout{
    .detailArea = {1000, 1000, 6000, 8000},
    .defaultFont = arial(8),
    .header = &kHeaderBand,
    .details = kDetails,
    .footer = &kFooterBand,
};

}  // namespace quillery::reports
