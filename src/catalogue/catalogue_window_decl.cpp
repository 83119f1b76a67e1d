// The catalogue window as data: one constexpr table, made when the program is compiled from the
// menus as written out below and the rows that repeat (letters, tool buttons, captions and fields).
#include "catalogue/catalogue_window_decl.h"

#include <array>
#include <cstddef>

namespace quillery::catalogue {

using ui::ControlDecl;
using ui::Kind;
using ui::Rect;

namespace {

// Used only for the labels that declareToolButtons puts under the tool buttons.
constexpr unsigned kDarkBlue = 0x000080;

// One book field with its caption. The box in `at` is the edit field's own; declareFieldRows works
// out the caption's place from it. The caption number is not the row's position, because rows
// follow the window and captions follow their own numbering: row 3 is "?MOV:REVIEW" with caption
// 6, and row 4 is "?MOV:LOCATION" with caption 4.
struct FieldRow {
    int caption;      // n of FCn
    const char* use;  // "?MOV:TITLE"
    Kind kind;
    const char* picture;
    Rect at;
};

// The book's fields in window order; row r has caption control 598 + 2r and field 599 + 2r.
constexpr FieldRow kFieldRows[] = {
    {1, "?MOV:TITLE", Kind::Entry, "s100", {239, 63, 150, 12}},
    {2, "?MOV:CATEGORY", Kind::Combo, "s80", {239, 80, 100, 12}},
    {3, "?MOV:AUTHOR", Kind::Combo, "s80", {239, 96, 70, 12}},
    {6, "?MOV:REVIEW", Kind::Entry, "s15", {355, 96, 50, 12}},
    {4, "?MOV:LOCATION", Kind::Entry, "s80", {239, 113, 70, 12}},
    {7, "?MOV:LENGTH", Kind::Entry, "s25", {355, 113, 50, 12}},
    {5, "?MOV:EDITION", Kind::Entry, "s80", {239, 130, 70, 12}},
    {8, "?MOV:VALUE", Kind::Entry, "N$9.2B", {355, 130, 50, 12}},
    {9, "?MOV:ISBN", Kind::Entry, "s50", {239, 147, 70, 12}},
    {10, "?MOV:COPYDATE", Kind::Entry, "s50", {375, 147, 30, 12}},
    {11, "?MOV:PRINTDATE", Kind::Entry, "s50", {239, 164, 70, 12}},
    {17, "?MOV:CUSTOM1", Kind::Entry, "s50", {355, 164, 50, 12}},
    {12, "?MOV:PUBLISHER", Kind::Entry, "s80", {239, 181, 70, 12}},
    {18, "?MOV:CUSTOM2", Kind::Entry, "s50", {355, 181, 50, 12}},
    {13, "?MOV:CONDITION", Kind::Entry, "s80", {239, 197, 70, 12}},
    {14, "?MOV:BUYPRICE", Kind::Entry, "N$9.2B", {355, 197, 50, 12}},
    {15, "?MOV:RATING", Kind::Entry, "s80", {239, 214, 70, 12}},
    {16, "?MOV:BUYDATE", Kind::Entry, "d1", {355, 214, 50, 12}},
};

// Indexed directly by a caption number from 1 to 18. The empty entry at 0 only fills the place no
// caption uses, so FieldRow::caption needs no subtraction.
constexpr const char* kCaptionUse[] = {"",      "?FC1",  "?FC2",  "?FC3",  "?FC4",  "?FC5",  "?FC6",
                                       "?FC7",  "?FC8",  "?FC9",  "?FC10", "?FC11", "?FC12", "?FC13",
                                       "?FC14", "?FC15", "?FC16", "?FC17", "?FC18"};

// Indexed by letter, 0 for A to 25 for Z, in step with kLetterIcon and kLetterName; all three must
// keep the same order and length. The names are written out because they do not all follow from
// the letter: entry 10 is "?KA", not "?K".
constexpr const char* kLetterUse[] = {"?A", "?B",  "?C", "?D", "?E", "?F", "?G", "?H", "?I",
                                      "?J", "?KA", "?L", "?M", "?N", "?O", "?P", "?Q", "?R",
                                      "?S", "?T",  "?U", "?V", "?W", "?X", "?Y", "?Z"};
// The first entry is "LA.ICO" while the others are the bare letter, so the file name cannot be
// built from the letter either.
constexpr const char* kLetterIcon[] = {"LA.ICO", "B.ICO", "C.ICO", "D.ICO", "E.ICO", "F.ICO", "G.ICO",
                                       "H.ICO",  "I.ICO", "J.ICO", "K.ICO", "L.ICO", "M.ICO", "N.ICO",
                                       "O.ICO",  "P.ICO", "Q.ICO", "R.ICO", "S.ICO", "T.ICO", "U.ICO",
                                       "V.ICO",  "W.ICO", "X.ICO", "Y.ICO", "Z.ICO"};
// What a screen reader says for each letter button.
constexpr const char* kLetterName[] = {
    "Books starting with A", "Books starting with B", "Books starting with C", "Books starting with D",
    "Books starting with E", "Books starting with F", "Books starting with G", "Books starting with H",
    "Books starting with I", "Books starting with J", "Books starting with K", "Books starting with L",
    "Books starting with M", "Books starting with N", "Books starting with O", "Books starting with P",
    "Books starting with Q", "Books starting with R", "Books starting with S", "Books starting with T",
    "Books starting with U", "Books starting with V", "Books starting with W", "Books starting with X",
    "Books starting with Y", "Books starting with Z"};

// A parent of 0, the default, makes a menu of the menu bar. Open Recent and Filing Order pass the
// number of another menu instead and so become submenus of it.
constexpr ControlDecl menu(int number, const char* text, const char* use, int parent = 0) {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::Menu;
    d.parent = parent;
    d.text = text;
    d.use = use;
    return d;
}

// The key shown to the user and the key that works are two separate strings. The part of `text`
// after the tab is only what the menu shows ("Ctrl N"), while `shortcut` holds the key itself
// ("Ctrl+N"), so a change of key must be made in both. One item may have several keys, parted by a
// semicolon, as Undo has "Ctrl+U; Ctrl+Z".
constexpr ControlDecl item(int number, int parent, const char* text, const char* use,
                           const char* shortcut = "") {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::MenuItem;
    d.parent = parent;
    d.text = text;
    d.use = use;
    d.shortcut = shortcut;
    return d;
}

// The flag says only that the item can carry a check mark. Whether the mark is on is not part of
// this constant table and has to be set while the program runs.
constexpr ControlDecl checkItem(int number, int parent, const char* text, const char* use) {
    ControlDecl d = item(number, parent, text, use);
    d.flags = ui::kCheckable;
    return d;
}

// A separator has no text and no use name, but it still takes a control number of its own. Those
// in kMenus run from 800 to 816 without following the menu order (813 is in Book, 803 in
// Graphics), so a new one needs a number not yet used, not the next one after its neighbour.
constexpr ControlDecl separator(int number, int parent) {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::Separator;
    d.parent = parent;
    return d;
}

// Starting point for everything that is not a menu. It leaves parent, flags, icon, tip, name,
// picture and value at their defaults, and callers set those they need on the returned copy before
// passing it to `add`.
constexpr ControlDecl control(int number, Kind kind, Rect at, const char* text, const char* use) {
    ControlDecl d;
    d.number = number;
    d.kind = kind;
    d.at = at;
    d.text = text;
    d.use = use;
    return d;
}

// The menus, in order.
constexpr ControlDecl kMenus[] = {
    // File
    menu(kFileMenu, "&File", "?FILE"),
    item(kFileNew, kFileMenu, "&New Quillery File...", "?FILENEW"),
    item(kFileOpen, kFileMenu, "&Open Quillery File ...", "?FILEOPEN"),
    menu(kRecentMenu, "Open &Recent", "?FILERECENT", kFileMenu),
    item(kFileSaveAs, kFileMenu, "&Save Quillery File As ...", "?FILESAVEAS"),
    separator(800, kFileMenu),
    item(kConvertToCsv, kFileMenu, "Convert To .CSV (comma-delimited) File...", "?CONVERTTOCSV"),
    item(kConvertFromCsv, kFileMenu, "Convert From .CSV (comma-delimited) File...", "?CONVERTFROMCSV"),
    item(kImportOtherCatalogue, kFileMenu, "Import From Another Catalogue...", "?IMPORTOTHER"),
    separator(801, kFileMenu),
    separator(802, kFileMenu),
    item(kFileExit, kFileMenu, "E&xit", "?FILEEXIT", "Ctrl+Q"),
    // Book
    menu(kBookMenu, "&Book", "?FILM"),
    item(kBookNew, kBookMenu, "&New\tCtrl N", "?FILMNEW", "Ctrl+N"),
    item(kBookDuplicate, kBookMenu, "Duplicate\tCtrl M", "?FILMDUPLICATE", "Ctrl+M"),
    item(kBookDelete, kBookMenu, "&Delete\tCtrl D", "?FILMDELETE", "Ctrl+D"),
    item(kBookSave, kBookMenu, "&Save\tCtrl S", "?FILMSAVE", "Ctrl+S"),
    item(kBookUndo, kBookMenu, "&Undo\tCtrl U", "?FILMUNDO", "Ctrl+U; Ctrl+Z"),
    item(kBookFind, kBookMenu, "&Find\tCtrl F", "?FILMFIND", "Ctrl+F"),
    separator(813, kBookMenu),
    item(kAddByIsbn, kBookMenu, "Add by &ISBN...\tCtrl B", "?ADDBYISBN", "Ctrl+B"),
    item(kCheckIsbn, kBookMenu, "Check IS&BN...", "?CHECKISBN"),
    // Graphics
    menu(kGraphicsMenu, "&Graphics", "?GRAPHICS"),
    item(kGraphicView, kGraphicsMenu, "View Graphic\tCtrl I", "?GRAPHICVIEW", "Ctrl+I"),
    separator(803, kGraphicsMenu),
    item(kGraphicNew, kGraphicsMenu, "New &Graphic\tCtrl G", "?GRAPHICNEW", "Ctrl+G"),
    // Labels
    menu(kLabelsMenu, "&Labels", "?LABELS"),
    item(kAvery5160, kLabelsMenu, "Print Address Labels (1\" x 2.63\")", "?AVERY5160"),
    item(kBusinessCards5371, kLabelsMenu, "Print Business Cards (2\" x 3.5\")", "?BUSINESSCARDS5371"),
    item(kDiskette5196, kLabelsMenu, "Print Diskette Labels (2.75\" x 2.75\")", "?DISKETTE5196"),
    item(kNoteCard5315, kLabelsMenu, "Print Note Cards (3.75\" x 5\")", "?NOTECARD5315"),
    item(kReturnAddress5167, kLabelsMenu, "Print Return Address Labels (.5\" x 1.75\")",
         "?RETURNADDRESS5167"),
    item(kFileFolder5066, kLabelsMenu, "Print File Folder Labels (.5\" x 3\")", "?FILEFOLDER5066"),
    separator(815, kLabelsMenu),
    checkItem(kBarcodeLabels, kLabelsMenu, "ISBN &Barcodes on Labels", "?BARCODELABELS"),
    // Reports
    menu(kReportsMenu, "&Reports", "?REPORTS"),
    item(kCustomReport, kReportsMenu, "Custom Report", "?CUSTOMREPORT"),
    separator(804, kReportsMenu),
    item(kPrintTitleList, kReportsMenu, "Print Title List", "?PRINTTITLELIST"),
    separator(805, kReportsMenu),
    item(kJustTitleReport, kReportsMenu, "Print Sorted by Title - Short Report", "?JUSTTITLEREPORT"),
    item(kJustAuthorReport, kReportsMenu, "Print Sorted by Author - Short Report", "?JUSTAUTHORREPORT"),
    item(kJustCategoryReport, kReportsMenu, "Print Sorted by Category - Short Report", "?JUSTCATEGORYREPORT"),
    item(kJustLocationReport, kReportsMenu, "Print Sorted by Location - Short Report", "?JUSTLOCATIONREPORT"),
    item(kJustPrintDateReport, kReportsMenu, "Print Sorted by Print Date - Short Report",
         "?JUSTPRINTDATEREPORT"),
    item(kJustEditionReport, kReportsMenu, "Print Sorted by Edition - Short Report", "?JUSTEDITIONREPORT"),
    item(kJustIsbnReport, kReportsMenu, "Print Sorted by ISBN - Short Report", "?JUSTISBNREPORT"),
    item(kJustCustom1Report, kReportsMenu, "Print Sorted by Custom1 - Short Report", "?JUSTCUSTOM1REPORT"),
    item(kJustCustom2Report, kReportsMenu, "Print Sorted by Custom2 - Short Report", "?JUSTCUSTOM2REPORT"),
    separator(806, kReportsMenu),
    item(kJustValueReport, kReportsMenu, "Print Sorted by Value - Short Report", "?JUSTVALUEREPORT"),
    separator(807, kReportsMenu),
    item(kTitleReport, kReportsMenu, "Print Sorted by Title - All Fields Included", "?TITLEREPORT"),
    item(kTitleReviewReport, kReportsMenu, "Print Sorted by Title - Notes Included", "?TITLEREVIEWREPORT"),
    separator(808, kReportsMenu),
    item(kJustGivenToReport, kReportsMenu, "Print Sorted by Given To - Short Report", "?JUSTGIVENTOREPORT"),
    item(kJustGivenDateReport, kReportsMenu, "Print Sorted by Given Date - Short Report",
         "?JUSTGIVENDATEREPORT"),
    separator(809, kReportsMenu),
    item(kJustLentToReport, kReportsMenu, "Print Sorted by Lent To - Short Report", "?JUSTLENTTOREPORT"),
    item(kJustLentDateReport, kReportsMenu, "Print Sorted by Lent Date - Short Report",
         "?JUSTLENTDATEREPORT"),
    separator(814, kReportsMenu),
    item(kPossibleDuplicates, kReportsMenu, "Possible Duplicates", "?POSSIBLEDUPLICATES"),
    // Customize
    menu(kCustomizeMenu, "&Customize", "?CUSTOMIZE"),
    item(kCustomFields, kCustomizeMenu, "Set up Custom Field Names", "?CUSTOMFIELDS"),
    menu(kFilingMenu, "&Filing Order", "?FILINGORDER", kCustomizeMenu),
    checkItem(kFilingCodes, kFilingMenu, "By character codes", "?FILINGCODES"),
    checkItem(kFilingLibrary, kFilingMenu, "Library filing", "?FILINGLIBRARY"),
    separator(816, kFilingMenu),
    item(kFilingLanguage, kFilingMenu, "Language of Titles From...", "?FILINGLANGUAGE"),
    // Help
    menu(kHelpMenu, "&Help", "?HELP"),
    item(kHelpContents, kHelpMenu, "How to Use Quillery ...", "?HELPCONTENTS", "F1"),
    item(kHelpSearch, kHelpMenu, "Search Quillery Help...", "?HELPSEARCH"),
    separator(810, kHelpMenu),
    item(kQuilleryHome, kHelpMenu, "&Go to Quillery Home Page...", "?QUILLERY"),
    separator(811, kHelpMenu),
    item(kPellmark, kHelpMenu, "&Go to Pellmark...", "?PELLMARK"),
    separator(812, kHelpMenu),
    item(kHelpAbout, kHelpMenu, "About Quillery ...", "?HELPABOUT"),
};

// The letter bar under the list: an option group of 26 letters, A to Z.
template <class Add>
constexpr void declareLetterBar(Add&& add) {
    // The group's box covers its letters exactly: 26 letters of 13 units make 338, from x 9 to
    // 347. The last letter starts at 9 + 13 * 25 = 334 and ends at 347 too.
    add(control(kLetter, Kind::Option, {9, 235, 13 * 26, 13}, "", "?LETTER"));
    for (int n = 0; n < 26; ++n) {
        // Control numbers follow the alphabet from 548, so K (n = 10) is 558 and Z is 573. The
        // tool buttons start at 574, which leaves no room for a 27th letter.
        ControlDecl r = control(kLetterA + n, Kind::Radio, {9 + 13 * n, 235, 13, 13}, "", kLetterUse[n]);
        // Ties the radio button to the option group, whose value is the one bound to the state's
        // letter in CatalogueWindowView::bindFields.
        r.parent = kLetter;
        r.icon = kLetterIcon[n];
        r.name = kLetterName[n];
        // Values start at 1 for A and end at 26 for Z, so a group value of 0 matches none of the
        // letters.
        r.value = n + 1;
        r.flags = ui::kNoFocus;
        add(r);
    }
}

// One button across the top and the label below it, which is a control of its own with its own use
// name. Only x varies from button to button; height, width and y are fixed in declareToolButtons.
struct ToolButton {
    int number;
    int x;
    const char* icon;
    const char* tip;
    const char* use;
    const char* label;
    const char* labelUse;
};

// Each button carries its own number, but its label is numbered by the position of the row, so
// moving a row changes the label's number and not the button's. The x values go up by 25, the
// width of a button, so the buttons stand edge to edge from 205 to 405.
constexpr ToolButton kToolButtons[] = {
    {kNewButton, 205, "book.ICO", "Add New Book", "?NEW", "ADD", "?ADDPIC"},
    {kDuplicateButton, 230, "bookcopy.ICO", "Create Duplicate Book", "?DUPLICATE", "COPY", "?COPYPIC"},
    {kDeleteButton, 255, "cancel.ICO", "Delete Book", "?DELETE", "DELETE", "?DELETEPIC"},
    {kSaveButton, 280, "save.ICO", "Save Book Contents", "?SAVE", "SAVE", "?SAVEPIC"},
    {kUndoButton, 305, "undo.ICO", "Undo Last Operation", "?UNDO", "UNDO", "?UNDOPIC"},
    {kFindButton, 330, "bookFind.ICO", "Find Matching Books", "?FIND", "FIND", "?FINDPIC"},
    {kCommentButton, 355, "write.ico", "Comment on Book", "?COMMENT", "NOTES", "?REVIEWPIC"},
    {kLibraryButton, 380, "aabook.ico", "Library", "?LIBRARYWINDOW", "LIBRARY", "?CASTPIC"},
};

// The tool buttons across the top of the sheet, then the label under each.
template <class Add>
constexpr void declareToolButtons(Add&& add) {
    // First pass: all the buttons, so that they stand together in the finished table ahead of
    // their labels.
    for (const ToolButton& t : kToolButtons) {
        ControlDecl b = control(t.number, Kind::IconButton, {t.x, 20, 25, 25}, "", t.use);
        b.icon = t.icon;
        b.tip = t.tip;
        add(b);
    }
    // The 8 must match the rows of kToolButtons. The numbers are full as well: the labels take 582
    // to 589 and a ninth would get 590, which is kImage.
    for (int i = 0; i < 8; ++i) {
        // Each label is centred under its button, so the longer ones do not run into their neighbours.
        const ToolButton& t = kToolButtons[i];
        // A label is 29 wide and starts 2 to the left of its 25-wide button, so both share a
        // centre: for x = 205 the label runs from 203 to 232 and the button from 205 to 230, both
        // centred on 217.5. Its y of 45 is the button's lower edge, 20 + 25.
        ControlDecl l = control(kAddPic + i, Kind::Text, {t.x - 2, 45, 29, 9}, t.label, t.labelUse);
        l.flags = ui::kCentred;
        l.font = {"Ariel", 7, true, kDarkBlue};  // 9 points crowd the labels with this desktop's fonts
        add(l);
    }
}

// The book's fields, each after its caption.
template <class Add>
constexpr void declareFieldRows(Add&& add) {
    // The 18 must match the rows of kFieldRows. Caption and field are added as a pair, which gives
    // the controls 598 to 633 without a gap.
    for (int r = 0; r < 18; ++r) {
        const FieldRow& f = kFieldRows[r];
        // The x of the field tells the column: 355 or more is the right one, with captions at 317,
        // and anything less is the left one, with captions at 203. A caption of 36 ends at 239 on
        // the left, where the field begins, and at 353 on the right, just short of 355. Caption 10
        // belongs to the field at 375, so its 57 units end at 374.
        const int captionX = f.at.x >= 355 ? 317 : 203;
        // Caption 10 takes the room up to its short field; a caption longer than its room is drawn
        // smaller rather than cut off.
        const int captionW = f.caption == 10 ? 57 : 36;
        // The number comes from the row and the use name from the caption number: row 3 gives
        // control 604 with "?FC6". The caption starts 2 below the top of the field and is 2 less
        // high, so both end on the same line. Its text is left empty here.
        ControlDecl cap = control(kFirstCaption + 2 * r, Kind::Text, {captionX, f.at.y + 2, captionW, 10}, "",
                                  kCaptionUse[f.caption]);
        cap.flags = ui::kShrinkToFit;
        add(cap);
        // The field's number is always its caption's plus one, which captionOf relies on. It is
        // also always odd, which CatalogueWindowView::focus uses to tell fields from captions.
        ControlDecl field = control(kFirstCaption + 2 * r + 1, f.kind, f.at, "", f.use);
        field.picture = f.picture;
        add(field);
    }
}

// Declares every control, in order, to `add`: once to count them, once to fill the table.
template <class Add>
constexpr void declareControls(Add&& add) {
    // Whatever is added here must come out the same in both passes, since the first decides the
    // size of the table that the second fills.
    for (const ControlDecl& m : kMenus) add(m);
    // The sheet and everything on it.
    add(control(kSheet, Kind::Sheet, {3, 3, 417, 249}, "", "?SHEET"));
    // The only tab in the table. Further tabs are put on the same sheet at run time by
    // CatalogueWindowView::createTab.
    ControlDecl all = control(kAllTab, Kind::Tab, {}, "ALL", "?ALL");
    all.parent = kSheet;
    add(all);
    declareLetterBar(add);
    declareToolButtons(add);
    // The picture and its two buttons stand beside the list, in the left half of the sheet.
    ControlDecl image = control(kImage, Kind::Image, {132, 21, 60, 80}, "", "?IMAGE");
    // The picture named in the declaration; CatalogueWindowView::showPicture later sets another
    // file on the same control.
    image.icon = "noimage.gif";
    image.flags = ui::kCentred;
    image.name = "Picture of the book";
    add(image);
    // Both buttons share the picture's x of 132 and width of 60, and stand below its lower edge at
    // 101. This column lies between the list, which ends at 129, and the panel, which starts at
    // 199.
    ControlDecl view =
        control(kImageButton, Kind::Button, {132, 106, 60, 14}, "View Graphic", "?IMAGEBUTTON");
    view.tip = "View Full Size Image";
    add(view);
    ControlDecl addGraphic =
        control(kAddButton, Kind::Button, {132, 122, 60, 14}, "Add Graphic", "?ADDBUTTON");
    addGraphic.tip = "Add Graphic";
    add(addGraphic);
    ControlDecl list = control(kBookList, Kind::List, {9, 21, 120, 192}, "", "?FILMLIST");
    list.name = "Books";
    add(list);
    // The panel frames the field rows: it spans x 199 to 412 and y 58 to 231, while captions start
    // at 203, fields end at 405 and the lowest row ends at 226. A row added below needs a taller
    // panel.
    add(control(kPanelUse, Kind::Panel, {199, 58, 213, 173}, "", "?PANELUSE"));
    // The use name speaks of stars, but this is the author sorting box. It has no binding;
    // CatalogueWindowView::showRecord sets its check mark from the state.
    add(control(kSortByAuthor, Kind::Check, {9, 217, 70, 10}, "Sort by Author:", "?LISTBYSTARS"));
    add(control(kTotMov, Kind::Text, {96, 217, 0, 0}, "Total Books:", "?TOTMOV"));
    // Shows the state's totalEntries, bound to it in CatalogueWindowView::bindFields.
    ControlDecl total = control(kTotalEntries, Kind::Display, {165, 219, 40, 8}, "", "?TOTALENTRIES");
    total.picture = "s10";
    add(total);
    declareFieldRows(add);
    ControlDecl status = control(kStatusLine, Kind::StatusBar, {}, "", "?STATUSLINE");
    status.value = 1;
    add(status);
}

// Runs the whole declaration with an `add` that only counts. The result is the array's size below,
// so a new menu row or control needs no number changed by hand.
constexpr size_t countControls() {
    size_t n = 0;
    declareControls([&n](const ControlDecl&) { ++n; });
    return n;
}

// The lambda is called on the spot and its result is a compile-time constant. Writing past the end
// of the array would therefore stop the build. It also means that every text in a ControlDecl must
// be known at compile time; anything that depends on the user's data is set on the window later.
constexpr auto kControls = [] {
    std::array<ControlDecl, countControls()> table{};
    size_t i = 0;
    declareControls([&](const ControlDecl& d) { table[i++] = d; });
    return table;
}();

}  // namespace

// `row` must be from 0 to 17 and is not checked. Row 3 gives 6 and row 17 gives 16.
int captionNumberOfRow(int row) { return kFieldRows[row].caption; }

// The declaration and the table its span points to both have static storage, so the returned
// reference stays good for the whole run. The size of 424 by 258 leaves a narrow margin around the
// sheet, which ends at 420 and 252.
const ui::WindowDecl& catalogueWindowDecl() {
    static constexpr ui::WindowDecl decl{"",
                                         {0, 0, 424, 258},
                                         "book.ico",
                                         {"MS Sans Serif", 8},
                                         ui::kMainWindow | ui::kTakesFiles,
                                         std::span<const ControlDecl>(kControls)};
    return decl;
}

}  // namespace quillery::catalogue
