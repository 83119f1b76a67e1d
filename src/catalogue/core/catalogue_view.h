// What the catalogue's logic asks of its window. The Qt window implements it by binding its
// controls; tests implement it with a recorder. The logic owns the state (CatalogueState): the
// view shows it and reports the user's actions to Catalogue, never changing the lists itself.
#pragma once

#include <string>

#include "catalogue/core/controls.h"

namespace quillery::catalogue {

class EntryList;

// A picture box size in layout units.
struct PictureSize {
    int width = 0;
    int height = 0;
};

class CatalogueView {
  public:
    virtual ~CatalogueView() = default;

    virtual void setTitle(const std::string& title) = 0;

    // Tabs of ?SHEET, by control number. createTab adds a tab with its caption after the last
    // one and shows it; the logic creates tabs so that the strip runs ?ALL (47, always there), the
    // category tabs 48, 49, ... and the results tab (kResultsTab) last. selectTab only selects: the
    // view must not report a selection made through it back as the user's tab change.
    virtual void createTab(int control, const std::string& caption) = 0;
    virtual void destroyTab(int control) = 0;
    virtual void setTabCaption(int control, const std::string& caption) = 0;
    virtual void selectTab(int control) = 0;

    virtual void setEnabled(Command command, bool enabled) = 0;

    // The list box shows `list` (its key(row) per row) from now on; the list announces its own
    // changes through ListListener. selectRow(-1) selects no row.
    virtual void showList(const EntryList& list) = 0;
    virtual void selectRow(int row) = 0;
    // The row the list box highlights now, -1 for none. A list box may move its highlight by
    // itself when rows go; the logic then puts it back on the book shown. A view that cannot
    // tell answers -1 and is simply told the row again.
    virtual int highlightedRow() const { return -1; }

    // Redisplays every control from the state: the edit fields from the record buffer, the total,
    // the letter bar and the sort check box.
    virtual void showRecord() = 0;
    // Gives the picture box `file` (a path, or "noimage.gif" from the resources) at `box`, centred,
    // and returns the size the box then has.
    virtual PictureSize showPicture(const std::string& file, PictureSize box) = 0;
    virtual void resizePicture(PictureSize box) = 0;

    // Selects characters [start, start + length) of an edit field's text, counted in characters
    // (code points), and puts the focus there.
    virtual void highlight(int fieldControl, int start, int length) = 0;
    virtual void focus(int control) = 0;

    // The small information windows; each returns when the user has pressed OK.
    virtual void showPressAdd() = 0;
    virtual void showNewFileOpened() = 0;
};

}  // namespace quillery::catalogue
