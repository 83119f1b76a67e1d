// The catalogue window as data.
#include "catalogue/catalogue_window_decl.h"

#include <array>
#include <vector>

namespace quillery::catalogue {

using ui::ControlDecl;
using ui::Kind;
using ui::Rect;

namespace {

constexpr unsigned kDarkBlue = 0x000080;

struct FieldRow {
    int caption;        // n of FCn
    const char* use;    // "?MOV:TITLE"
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

const char* const kCaptionUse[] = {"",     "?FC1",  "?FC2",  "?FC3",  "?FC4",  "?FC5",  "?FC6",
                                   "?FC7", "?FC8",  "?FC9",  "?FC10", "?FC11", "?FC12", "?FC13",
                                   "?FC14", "?FC15", "?FC16", "?FC17", "?FC18"};

ControlDecl menu(int number, const char* text, const char* use, int parent = 0) {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::Menu;
    d.parent = parent;
    d.text = text;
    d.use = use;
    return d;
}

ControlDecl item(int number, int parent, const char* text, const char* use, const char* shortcut = "") {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::MenuItem;
    d.parent = parent;
    d.text = text;
    d.use = use;
    d.shortcut = shortcut;
    return d;
}

ControlDecl separator(int number, int parent) {
    ControlDecl d;
    d.number = number;
    d.kind = Kind::Separator;
    d.parent = parent;
    return d;
}

ControlDecl control(int number, Kind kind, Rect at, const char* text, const char* use) {
    ControlDecl d;
    d.number = number;
    d.kind = kind;
    d.at = at;
    d.text = text;
    d.use = use;
    return d;
}

std::vector<ControlDecl> makeControls() {
    std::vector<ControlDecl> c;
    int sep = 800;  // separators' numbers
    // File
    c.push_back(menu(kFileMenu, "&File", "?FILE"));
    c.push_back(item(kFileNew, kFileMenu, "&New Quillery File...", "?FILENEW"));
    c.push_back(item(kFileOpen, kFileMenu, "&Open Quillery File ...", "?FILEOPEN"));
    c.push_back(item(kFileSaveAs, kFileMenu, "&Save Quillery File As ...", "?FILESAVEAS"));
    c.push_back(separator(sep++, kFileMenu));
    c.push_back(item(kConvertToCsv, kFileMenu, "Convert To .CSV (comma-delimited) File...", "?CONVERTTOCSV"));
    c.push_back(
        item(kConvertFromCsv, kFileMenu, "Convert From .CSV (comma-delimited) File...", "?CONVERTFROMCSV"));
    c.push_back(separator(sep++, kFileMenu));
    c.push_back(separator(sep++, kFileMenu));
    c.push_back(item(kFileExit, kFileMenu, "E&xit", "?FILEEXIT"));
    // Book
    c.push_back(menu(kBookMenu, "&Book", "?FILM"));
    c.push_back(item(kBookNew, kBookMenu, "&New\tCtrl N", "?FILMNEW", "Ctrl+N"));
    c.push_back(item(kBookDuplicate, kBookMenu, "Duplicate\tCtrl M", "?FILMDUPLICATE", "Ctrl+M"));
    c.push_back(item(kBookDelete, kBookMenu, "&Delete\tCtrl D", "?FILMDELETE", "Ctrl+D"));
    c.push_back(item(kBookSave, kBookMenu, "&Save\tCtrl S", "?FILMSAVE", "Ctrl+S"));
    c.push_back(item(kBookUndo, kBookMenu, "&Undo\tCtrl U", "?FILMUNDO", "Ctrl+U"));
    c.push_back(item(kBookFind, kBookMenu, "&Find\tCtrl F", "?FILMFIND", "Ctrl+F"));
    // Graphics
    c.push_back(menu(kGraphicsMenu, "&Graphics", "?GRAPHICS"));
    c.push_back(item(kGraphicView, kGraphicsMenu, "View Graphic\tCtrl I", "?GRAPHICVIEW", "Ctrl+I"));
    c.push_back(separator(sep++, kGraphicsMenu));
    c.push_back(item(kGraphicNew, kGraphicsMenu, "New &Graphic\tCtrl G", "?GRAPHICNEW", "Ctrl+G"));
    // Labels
    c.push_back(menu(kLabelsMenu, "&Labels", "?LABELS"));
    c.push_back(item(kAvery5160, kLabelsMenu, "Print Address Labels (1\" x 2.63\")", "?AVERY5160"));
    c.push_back(item(kBusinessCards5371, kLabelsMenu, "Print Business Cards (2\" x 3.5\")", "?BUSINESSCARDS5371"));
    c.push_back(item(kDiskette5196, kLabelsMenu, "Print Diskette Labels (2.75\" x 2.75\")", "?DISKETTE5196"));
    c.push_back(item(kNoteCard5315, kLabelsMenu, "Print Note Cards (3.75\" x 5\")", "?NOTECARD5315"));
    c.push_back(item(kReturnAddress5167, kLabelsMenu, "Print Return Address Labels (.5\" x 1.75\")",
                     "?RETURNADDRESS5167"));
    c.push_back(item(kFileFolder5066, kLabelsMenu, "Print File Folder Labels (.5\" x 3\")", "?FILEFOLDER5066"));
    // Reports
    c.push_back(menu(kReportsMenu, "&Reports", "?REPORTS"));
    c.push_back(item(kCustomReport, kReportsMenu, "Custom Report", "?CUSTOMREPORT"));
    c.push_back(separator(sep++, kReportsMenu));
    c.push_back(item(kPrintTitleList, kReportsMenu, "Print Title List", "?PRINTTITLELIST"));
    c.push_back(separator(sep++, kReportsMenu));
    struct R {
        int n;
        const char* text;
        const char* use;
    };
    const R shortReports[] = {
        {kJustTitleReport, "Print Sorted by Title - Short Report", "?JUSTTITLEREPORT"},
        {kJustAuthorReport, "Print Sorted by Author - Short Report", "?JUSTAUTHORREPORT"},
        {kJustCategoryReport, "Print Sorted by Category - Short Report", "?JUSTCATEGORYREPORT"},
        {kJustLocationReport, "Print Sorted by Location - Short Report", "?JUSTLOCATIONREPORT"},
        {kJustPrintDateReport, "Print Sorted by Print Date - Short Report", "?JUSTPRINTDATEREPORT"},
        {kJustEditionReport, "Print Sorted by Edition - Short Report", "?JUSTEDITIONREPORT"},
        {kJustIsbnReport, "Print Sorted by ISBN - Short Report", "?JUSTISBNREPORT"},
        {kJustCustom1Report, "Print Sorted by Custom1 - Short Report", "?JUSTCUSTOM1REPORT"},
        {kJustCustom2Report, "Print Sorted by Custom2 - Short Report", "?JUSTCUSTOM2REPORT"},
    };
    for (const R& r : shortReports) c.push_back(item(r.n, kReportsMenu, r.text, r.use));
    c.push_back(separator(sep++, kReportsMenu));
    c.push_back(item(kJustValueReport, kReportsMenu, "Print Sorted by Value - Short Report", "?JUSTVALUEREPORT"));
    c.push_back(separator(sep++, kReportsMenu));
    c.push_back(
        item(kTitleReport, kReportsMenu, "Print Sorted by Title - All Fields Included", "?TITLEREPORT"));
    c.push_back(
        item(kTitleReviewReport, kReportsMenu, "Print Sorted by Title - Notes Included", "?TITLEREVIEWREPORT"));
    c.push_back(separator(sep++, kReportsMenu));
    c.push_back(
        item(kJustGivenToReport, kReportsMenu, "Print Sorted by Given To - Short Report", "?JUSTGIVENTOREPORT"));
    c.push_back(item(kJustGivenDateReport, kReportsMenu, "Print Sorted by Given Date - Short Report",
                     "?JUSTGIVENDATEREPORT"));
    c.push_back(separator(sep++, kReportsMenu));
    c.push_back(
        item(kJustLentToReport, kReportsMenu, "Print Sorted by Lent To - Short Report", "?JUSTLENTTOREPORT"));
    c.push_back(item(kJustLentDateReport, kReportsMenu, "Print Sorted by Lent Date - Short Report",
                     "?JUSTLENTDATEREPORT"));
    // Customize
    c.push_back(menu(kCustomizeMenu, "&Customize", "?CUSTOMIZE"));
    c.push_back(item(kCustomFields, kCustomizeMenu, "Set up Custom Field Names", "?CUSTOMFIELDS"));
    // Help
    c.push_back(menu(kHelpMenu, "&Help", "?HELP"));
    c.push_back(item(kHelpContents, kHelpMenu, "How to Use Quillery ...", "?HELPCONTENTS"));
    c.push_back(item(kHelpSearch, kHelpMenu, "Search Quillery Help...", "?HELPSEARCH"));
    c.push_back(separator(sep++, kHelpMenu));
    c.push_back(item(kQuilleryHome, kHelpMenu, "&Go to Quillery Home Page...", "?QUILLERY"));
    c.push_back(separator(sep++, kHelpMenu));
    c.push_back(item(kPellmark, kHelpMenu, "&Go to Pellmark...", "?PELLMARK"));
    c.push_back(separator(sep++, kHelpMenu));
    c.push_back(item(kHelpAbout, kHelpMenu, "About Quillery ...", "?HELPABOUT"));

    // The sheet and everything on it.
    c.push_back(control(kSheet, Kind::Sheet, {3, 3, 417, 249}, "", "?SHEET"));
    ControlDecl all = control(kAllTab, Kind::Tab, {}, "ALL", "?ALL");
    all.parent = kSheet;
    c.push_back(all);
    c.push_back(control(kLetter, Kind::Option, {9, 235, 13 * 26, 13}, "", "?LETTER"));
    static const char* const kLetterUse[] = {"?A", "?B", "?C", "?D", "?E", "?F", "?G", "?H", "?I",
                                             "?J", "?KA", "?L", "?M", "?N", "?O", "?P", "?Q", "?R",
                                             "?S", "?T", "?U", "?V", "?W", "?X", "?Y", "?Z"};
    static const char* const kLetterIcon[] = {"LA.ICO", "B.ICO", "C.ICO", "D.ICO", "E.ICO", "F.ICO", "G.ICO",
                                              "H.ICO",  "I.ICO", "J.ICO", "K.ICO", "L.ICO", "M.ICO", "N.ICO",
                                              "O.ICO",  "P.ICO", "Q.ICO", "R.ICO", "S.ICO", "T.ICO", "U.ICO",
                                              "V.ICO",  "W.ICO", "X.ICO", "Y.ICO", "Z.ICO"};
    for (int n = 0; n < 26; ++n) {
        ControlDecl r = control(kLetterA + n, Kind::Radio, {9 + 13 * n, 235, 13, 13}, "", kLetterUse[n]);
        r.parent = kLetter;
        r.icon = kLetterIcon[n];
        r.value = n + 1;
        r.flags = ui::kNoFocus;
        c.push_back(r);
    }
    struct B {
        int n;
        const char* icon;
        const char* tip;
        const char* use;
        const char* label;
        const char* labelUse;
    };
    const B buttons[] = {
        {kNewButton, "book.ICO", "Add New Book", "?NEW", "ADD", "?ADDPIC"},
        {kDuplicateButton, "bookcopy.ICO", "Create Duplicate Book", "?DUPLICATE", "COPY", "?COPYPIC"},
        {kDeleteButton, "cancel.ICO", "Delete Book", "?DELETE", "DELETE", "?DELETEPIC"},
        {kSaveButton, "save.ICO", "Save Book Contents", "?SAVE", "SAVE", "?SAVEPIC"},
        {kUndoButton, "undo.ICO", "Undo Last Operation", "?UNDO", "UNDO", "?UNDOPIC"},
        {kFindButton, "bookFind.ICO", "Find Matching Books", "?FIND", "FIND", "?FINDPIC"},
        {kCommentButton, "write.ico", "Comment on Book", "?COMMENT", "NOTES", "?REVIEWPIC"},
        {kLibraryButton, "aabook.ico", "Library", "?LIBRARYWINDOW", "LIBRARY", "?CASTPIC"},
    };
    const int buttonX[] = {205, 230, 255, 280, 305, 330, 355, 380};
    for (int i = 0; i < 8; ++i) {
        ControlDecl b = control(buttons[i].n, Kind::IconButton, {buttonX[i], 20, 25, 25}, "", buttons[i].use);
        b.icon = buttons[i].icon;
        b.tip = buttons[i].tip;
        c.push_back(b);
    }
    for (int i = 0; i < 8; ++i) {
        // Each label is centred under its button, so the longer ones do not run into their neighbours.
        ControlDecl l = control(kAddPic + i, Kind::Text, {buttonX[i] - 2, 45, 29, 9}, buttons[i].label,
                                buttons[i].labelUse);
        l.flags = ui::kCentred;
        l.font = {"Ariel", 7, true, kDarkBlue};  // 9 points crowd the labels with this desktop's fonts
        c.push_back(l);
    }
    // The picture and its two buttons stand beside the list, in the left half of the sheet.
    ControlDecl image = control(kImage, Kind::Image, {132, 21, 60, 80}, "", "?IMAGE");
    image.icon = "noimage.gif";
    image.flags = ui::kCentred;
    c.push_back(image);
    ControlDecl view = control(kImageButton, Kind::Button, {132, 106, 60, 14}, "View Graphic", "?IMAGEBUTTON");
    view.tip = "View Full Size Image";
    c.push_back(view);
    ControlDecl add = control(kAddButton, Kind::Button, {132, 122, 60, 14}, "Add Graphic", "?ADDBUTTON");
    add.tip = "Add Graphic";
    c.push_back(add);
    c.push_back(control(kBookList, Kind::List, {9, 21, 120, 192}, "", "?FILMLIST"));
    c.push_back(control(kPanelUse, Kind::Panel, {199, 58, 213, 173}, "", "?PANELUSE"));
    c.push_back(control(kSortByAuthor, Kind::Check, {9, 217, 70, 10}, "Sort by Author:", "?LISTBYSTARS"));
    c.push_back(control(kTotMov, Kind::Text, {96, 217, 0, 0}, "Total Books:", "?TOTMOV"));
    ControlDecl total = control(kTotalEntries, Kind::Display, {165, 219, 40, 8}, "", "?TOTALENTRIES");
    total.picture = "s10";
    c.push_back(total);
    for (int r = 0; r < 18; ++r) {
        const FieldRow& f = kFieldRows[r];
        const int captionX = f.at.x >= 355 ? 317 : 203;
        // Caption 10 takes the room up to its short field; a caption longer than its room is drawn
        // smaller rather than cut off.
        const int captionW = f.caption == 10 ? 57 : 36;
        ControlDecl cap = control(kFirstCaption + 2 * r, Kind::Text, {captionX, f.at.y + 2, captionW, 10}, "",
                                  kCaptionUse[f.caption]);
        cap.flags = ui::kShrinkToFit;
        c.push_back(cap);
        ControlDecl field = control(kFirstCaption + 2 * r + 1, f.kind, f.at, "", f.use);
        field.picture = f.picture;
        c.push_back(field);
    }
    return c;
}

}  // namespace

int captionNumberOfRow(int row) { return kFieldRows[row].caption; }

const ui::WindowDecl& catalogueWindowDecl() {
    static const std::vector<ControlDecl> controls = makeControls();
    static const ui::WindowDecl decl{"", {0, 0, 424, 258}, "book.ico", {"MS Sans Serif", 8}, ui::kMainWindow,
                                     std::span<const ControlDecl>(controls)};
    return decl;
}

}  // namespace quillery::catalogue
