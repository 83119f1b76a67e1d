// PREVIEW:WINDOW.
#include "reports/report_preview_decl.h"

namespace quillery::reports {

using namespace ui;

namespace {

// Describes the preview window entirely as compile-time data: one flat table of controls, one
// window record that points at it, and one accessor that hands the record out. Nothing here opens
// a window or reacts to a click; behaviour is attached elsewhere through the control numbers of
// the enum. The hierarchy comes from those numbers too, since a row names its menu or toolbar as
// parent. Nothing is mutable, so there is no state to set up or reset between two previews.
constexpr const char* kNextHelp = "View the next page or pages of the report";

// Rows follow the enum's order, and each parent stands before its children; only the three menus,
// the toolbar and the status bar have no parent. A menu item and the button for the same action
// have different numbers, as kPreviewPrint and kPrintButton do, so code that handles one must
// handle the other as well. Toolbar places are set by hand: the page box starts at 85 and is 33
// wide, so it ends at 118, 5 units before the next prompt at 123. Widening a box means moving what
// stands to its right. The PDF item, the zoomed page and the thumbnails have numbers but no row.
constexpr ControlDecl kPreviewControls[] = {
    {.number = kPreviewFileMenu, .kind = Kind::Menu, .text = "&File"},
    {.number = kPreviewPrint, .kind = Kind::MenuItem, .parent = kPreviewFileMenu, .text = "&Print",
     .tip = "Print the report", .use = "?PRINT"},
    {.number = kPreviewFileSeparator, .kind = Kind::Separator, .parent = kPreviewFileMenu},
    {.number = kPreviewExit, .kind = Kind::MenuItem, .parent = kPreviewFileMenu, .text = "E&xit",
     .tip = "Exit without printing the report", .use = "?EXIT"},

    {.number = kPreviewViewMenu, .kind = Kind::Menu, .text = "&View", .use = "?VIEWMENU"},
    {.number = kPreviewNext, .kind = Kind::MenuItem, .parent = kPreviewViewMenu, .text = "&Next Page(s)",
     .tip = kNextHelp, .use = "?NEXT"},
    {.number = kPreviewPrevious, .kind = Kind::MenuItem, .parent = kPreviewViewMenu, .text = "&Previous Page(s)",
     .tip = "View the previous page or pages of the report", .use = "?PREVIOUS"},
    {.number = kPreviewViewSeparator1, .kind = Kind::Separator, .parent = kPreviewViewMenu},
    {.number = kPreviewJump, .kind = Kind::MenuItem, .parent = kPreviewViewMenu, .text = "&Jump to a page",
     .tip = "Jump to a specific page of the report", .use = "?JUMP"},
    {.number = kPreviewViewSeparator2, .kind = Kind::Separator, .parent = kPreviewViewMenu},
    {.number = kPreviewChangeDisplay, .kind = Kind::MenuItem, .parent = kPreviewViewMenu, .text = "&Change Display",
     .tip = "Change the number of pages displayed", .use = "?CHANGEDISPLAY"},

    {.number = kPreviewZoomMenu, .kind = Kind::Menu, .text = "&Zoom"},
    {.number = kZoomNoZoomItem, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "No &Zoom",
     .flags = kCheckable, .use = "?ZOOMNOZOOM"},
    {.number = kZoomSeparator1, .kind = Kind::Separator, .parent = kPreviewZoomMenu},
    {.number = kZoomPageWidthItem, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "Page &Width",
     .flags = kCheckable, .use = "?ZOOMPAGEWIDTH"},
    {.number = kZoomSeparator2, .kind = Kind::Separator, .parent = kPreviewZoomMenu},
    {.number = kZoom50Item, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "&50 Percent",
     .flags = kCheckable, .use = "?ZOOM50"},
    {.number = kZoom75Item, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "&75 Percent",
     .flags = kCheckable, .use = "?ZOOM75"},
    {.number = kZoom100Item, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "&100 Percent",
     .flags = kCheckable, .use = "?ZOOM100"},
    {.number = kZoom200Item, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "&200 Percent",
     .flags = kCheckable, .use = "?ZOOM200"},
    {.number = kZoom300Item, .kind = Kind::MenuItem, .parent = kPreviewZoomMenu, .text = "&300 Percent",
     .flags = kCheckable, .use = "?ZOOM300"},

    {.number = kPreviewToolbar, .kind = Kind::Toolbar, .at = {0, 0, 0, 18}},
    {.number = kPrintButton, .kind = Kind::IconButton, .parent = kPreviewToolbar, .at = {3, 2, 14, 14},
     .icon = "print.ico", .tip = "Print this report", .use = "?PRINTBUTTON"},
    {.number = kExitButton, .kind = Kind::IconButton, .parent = kPreviewToolbar, .at = {19, 2, 14, 14},
     .icon = "cancel.ico", .tip = "Exit without printing the report", .use = "?EXITBUTTON"},
    {.number = kZoomButton, .kind = Kind::IconButton, .parent = kPreviewToolbar, .at = {37, 2, 14, 14},
     .icon = "zoom.ico", .tip = "Zoom in on a page of the report", .use = "?ZOOMBUTTON"},
    {.number = kPagePrompt, .kind = Kind::Text, .parent = kPreviewToolbar, .at = {60, 4, 0, 0}, .text = "&Page:"},
    {.number = kCurrentPageBox, .kind = Kind::Spin, .parent = kPreviewToolbar, .at = {85, 3, 33, 12},
     .picture = "n4", .use = "?CURRENTPAGE"},
    {.number = kAcrossPrompt, .kind = Kind::Text, .parent = kPreviewToolbar, .at = {123, 4, 0, 0}, .text = "&Across:"},
    {.number = kPagesAcrossBox, .kind = Kind::Spin, .parent = kPreviewToolbar, .at = {152, 3, 20, 12},
     .tip = "Select the number of thumbnails in a row", .picture = "n2", .use = "?PAGESACROSS"},
    {.number = kDownPrompt, .kind = Kind::Text, .parent = kPreviewToolbar, .at = {177, 4, 0, 0}, .text = "&Down:"},
    {.number = kPagesDownBox, .kind = Kind::Spin, .parent = kPreviewToolbar, .at = {202, 3, 20, 12},
     .tip = "Select the number of thumbnails in a column", .picture = "n2", .use = "?PAGESDOWN"},

    {.number = kPreviewStatus, .kind = Kind::StatusBar, .value = 3},
};

// Must come after the table, because it refers to it by name. The last toolbar box ends at 202 +
// 20 = 222, well inside the opening width of 400, but the window is resizable, so that width is no
// lower limit.
constexpr WindowDecl kPreviewWindow{.title = "Report Preview",
                                    .at = {0, 0, 400, 282},
                                    .icon = "book.ico",
                                    .flags = kResizable | kCentre,
                                    .controls = kPreviewControls};

}  // namespace

// Returns a reference to a constant with static storage, so callers may keep it for the program's
// whole life, and repeated calls give the same object.
const WindowDecl& reportPreviewDecl() { return kPreviewWindow; }

}  // namespace quillery::reports
