// The "Report Preview" window as data: its menus, toolbar and status bar. The thumbnail cells and
// the zoomed page are made at run time by the preview itself.
#pragma once

#include "platform/ui/control_decl.h"

namespace quillery::reports {

enum : int {
    kPreviewFileMenu = 1,
    kPreviewPrint,
    kPreviewFileSeparator,
    kPreviewExit,
    kPreviewViewMenu,
    kPreviewNext,
    kPreviewPrevious,
    kPreviewViewSeparator1,
    kPreviewJump,
    kPreviewViewSeparator2,
    kPreviewChangeDisplay,
    kPreviewZoomMenu,
    kZoomNoZoomItem,
    kZoomSeparator1,
    kZoomPageWidthItem,
    kZoomSeparator2,
    kZoom50Item,
    kZoom75Item,
    kZoom100Item,
    kZoom200Item,
    kZoom300Item,
    kPreviewToolbar,
    kPrintButton,
    kExitButton,
    kZoomButton,
    kPagePrompt,
    kCurrentPageBox,
    kAcrossPrompt,
    kPagesAcrossBox,
    kDownPrompt,
    kPagesDownBox,
    kPreviewStatus,
    kPreviewSavePdf,        // "Save as PDF..." beside "Print"
    kZoomedPage = 90,       // the zoomed page, made while a zoom mode is on
    kFirstThumbnail = 100,  // cell k is control kFirstThumbnail + k - 1 (at most 100 cells)
};

const ui::WindowDecl& reportPreviewDecl();

}  // namespace quillery::reports
