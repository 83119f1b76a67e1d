// The two small dialogs of the report preview.
#pragma once

namespace quillery::reports {

// PREVIEW:JUMPTOPAGE: "Jump to a Report Page". Returns the page chosen with "OK" (within firstPage
// ... totalPages: the preview of a range numbers its pages as the report does), or `currentPage`
// after "Cancel" or the close box.
int jumpToPage(int currentPage, int totalPages, int firstPage = 1);

// PREVIEW:SELECTDISPLAY: "Change the Report Display". Edits the grid in place, each 1 to 10,
// until "OK" closes it.
void selectDisplay(int& across, int& down);

}  // namespace quillery::reports
