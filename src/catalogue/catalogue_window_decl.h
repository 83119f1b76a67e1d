// The catalogue window's declaration: menus, tool buttons, the tab sheet with its list and letter
// bar, the book's captions and edit fields, each with its fixed control number.
#pragma once

#include "catalogue/core/controls.h"
#include "platform/ui/control_decl.h"

namespace quillery::catalogue {

// Menus and their items.
enum CatalogueMenu : int {
    kFileMenu = 1,
    kFileNew,
    kFileOpen,
    kFileSaveAs,
    kConvertToCsv,
    kConvertFromCsv,
    kFileExit,
    kBookMenu = 8,
    kBookNew,
    kBookDuplicate,
    kBookDelete,
    kBookSave,
    kBookUndo,
    kBookFind,
    kGraphicsMenu = 15,
    kGraphicView,
    kGraphicNew,
    kReportsMenu = 22,
    kCustomReport = 23,
    kPrintTitleList,
    kJustTitleReport,
    kJustAuthorReport,
    kJustCategoryReport,
    kJustLocationReport,
    kJustPrintDateReport,
    kJustEditionReport,
    kJustIsbnReport,
    kJustCustom1Report,
    kJustCustom2Report,
    kJustValueReport,
    kTitleReport,
    kTitleReviewReport,
    kJustGivenToReport,
    kJustGivenDateReport,
    kJustLentToReport,
    kJustLentDateReport,  // 23 .. 40
    kLabelsMenu = 700,
    kAvery5160,
    kBusinessCards5371,
    kDiskette5196,
    kNoteCard5315,
    kReturnAddress5167,
    kFileFolder5066,
    kCustomizeMenu = 710,
    kCustomFields,
    kHelpMenu = 720,
    kHelpContents,
    kHelpSearch,
    kQuilleryHome,
    kPellmark,
    kHelpAbout,
    kImportOtherCatalogue = 730,
    // Beyond the menus as first laid out: "do I own it already?"
    kAddByIsbn = 731,     // Book, Add by ISBN...
    kCheckIsbn,           // Book, Check ISBN...
    kPossibleDuplicates,  // Reports, Possible Duplicates
    kBarcodeLabels,       // Labels, ISBN Barcodes on Labels (a check mark)
    kRecentMenu = 742,    // File, Open Recent: the collections opened last
    kRecentFirst,         // its items, made at run time: 743 .. 750
    kFilingMenu = 760,    // Customize, Filing Order: the two orders, the one in force checked
    kFilingCodes,         // "By character codes"
    kFilingLibrary,       // "Library filing"
    kFilingLanguage,      // "Language of Titles From...": the field naming a title's language
};

// Tool buttons, their labels and the other controls of the window.
enum CatalogueControl : int {
    kLetterA = 548,  // ?A .. ?Z are 548 .. 573
    kNewButton = 574,
    kDuplicateButton,
    kDeleteButton,
    kSaveButton,
    kUndoButton,
    kFindButton,
    kCommentButton,
    kLibraryButton,  // 574 .. 581
    kAddPic = 582,   // the eight labels under the buttons, 582 .. 589
    kImage = 590,
    kImageButton,
    kAddButton,
    kPanelUse = 594,
    kTotMov = 596,
    kTotalEntries = 597,
    kFirstCaption = 598,  // ?FC of field row r is 598 + 2r, its edit field 599 + 2r
    kStatusLine = 740,    // the status line: quiet notes such as the ISBN field's
};

// The window's declaration (title set at run time from the collection's path).
const ui::WindowDecl& catalogueWindowDecl();

// The caption control in front of edit field `field` (?FC.. of ?MOV:..).
constexpr int captionOf(int field) { return field - 1; }

// The caption number n (1 .. 18, as FC1 .. FC18) of the edit field in window row r (0 .. 17).
int captionNumberOfRow(int row);

}  // namespace quillery::catalogue
