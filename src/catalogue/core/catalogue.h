// The catalogue window's logic without widgets: opening collections, the lists behind the tabs,
// editing with undo, categories and authors, and Find. The window binds its controls to the state
// and forwards the user's actions to the commands below; every change it must show comes back
// through CatalogueView, every message box through the dialog service.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/core/catalogue_state.h"
#include "catalogue/core/catalogue_view.h"
#include "catalogue/core/text_search.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/records/keyed_file.h"

namespace quillery::catalogue {

// Remembers the path of the collection just opened (the settings file's current collection).
using RememberCollection = std::function<void(const std::string& path)>;

class Catalogue {
  public:
    // `view` and `dialogs` must outlive the catalogue. `remember` may be empty.
    Catalogue(CatalogueView& view, dialogs::DialogService& dialogs, RememberCollection remember = {});
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    CatalogueState& state() { return m_state; }
    const CatalogueState& state() const { return m_state; }
    // The collection file; its record buffer is state().book.
    records::KeyedFile& file() { return m_file; }

    // ---- Collections -----------------------------------------------------------------------
    // Sets the path of the collection that reloadCollection() opens.
    void setCollection(std::string path) { m_state.collectionPath = std::move(path); }
    // Opens the collection named by state().collectionPath (a no-op open when it is open already),
    // purges it of deleted and superseded records in one transaction, rebuilds every list and the
    // category tabs, remembers the path, and shows the first book of the "ALL" tab in title order.
    // The undo history is emptied: it named records of the lists just dropped. A file that cannot
    // be opened leaves the lists empty and is reported under "Can't Open Quillery" with the reason;
    // for damaged keys the user is first asked whether to rebuild them ("Invalid Key"). A read that
    // fails during the pass is reported under "Can't Read Quillery" with the store's message; the
    // pass is undone, the file closed and the lists left empty, never partly filled.
    void reloadCollection();
    // The three file commands: each keeps the edits of the shown book (keepEdits(), stopping when
    // that fails), then asks for a path with its dialog and stops when cancelled.
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    // The same commands with the path already chosen. Each failure is shown under its caption
    // ("Can't Create File", "Can't Open New File", "Can't Add First Record", "Can't Close
    // Quillery", "Can't Copy Quillery") and the command goes on; each ends with reloadCollection().
    void newCollection(const std::string& path);
    void openCollection(const std::string& path);
    void saveCollectionAs(const std::string& path);
    // Closes the collection (at the end of the program). A pending addition stays in the file,
    // marked deleted, until the collection is next opened.
    void closeCollection();

    // ---- Browsing --------------------------------------------------------------------------
    // The user selected the tab `control` (never reported for a selection the logic made). The
    // edits of the shown book are kept first (keepEdits()); when that fails, the tab that was
    // current is selected again and nothing else changes.
    void tabChanged(int control);
    // The user selected `row` of the list box: unsaved edits of the shown book are saved first.
    void pickEntry(int row);
    // A letter button: 1 for A ... 26 for Z. Selects the first entry whose first character,
    // upper-cased, is that letter or later; the last entry when there is none.
    void jumpToLetter(int letter);
    // The "Sort by Author:" check box: purges the file and lists again in the new order (a failed
    // read is handled as by reloadCollection()). The edits are kept first; when that fails, the
    // order stays and the check box shows it again.
    void switchSortOrder(bool byAuthor);
    // The filing order of every list: library filing, or null for the character codes of the keys.
    // With a collection open the lists are filled again as by the sort switch, the edits kept
    // first; when that fails the order stays and false is returned. `filing` must outlive this.
    bool switchFiling(const filing::LibraryFiling* filing);

    int selectedRow() const { return m_selectedRow; }
    int selectedTab() const { return m_selectedTab; }
    // Number of category tabs (48 to 47 + categoryTabs()).
    int categoryTabs() const { return m_categoryTabs; }
    // The caption of tab `control`; empty when there is no such tab.
    std::string tabCaption(int control) const;

    // ---- Editing ---------------------------------------------------------------------------
    // An edit field of the book gained the focus.
    void enterField();
    // Before anything that shows another book or list, or leaves the collection, does what a pick
    // of another entry does with the book in the fields: a pending addition with a blank title is
    // dropped, and the shown book (an addition with a title included) is saved when the user went
    // into its fields. False when that save failed: the user has been told, the edits stay in the
    // fields, and the command must not go on. Tab changes, the sort switch, New, Find and the file
    // commands call it themselves.
    bool keepEdits();
    // New keeps the edits of the shown book first (keepEdits()) and does nothing when that fails.
    void newBook();
    void duplicateBook();
    void saveBook();
    void deleteBook();
    void undo();
    // Saves the shown book as a new version in one transaction (after the notes, library and
    // picture windows too). On any failure nothing is changed on disk, the edits stay in the
    // record buffer, the failure is shown under "Can't Add Saved Record" and false is returned.
    bool saveRecord();
    // "New Graphic": asks for a picture file ("Pick a Graphic File") and, when one is chosen,
    // puts its path in the book and saves it at once. Cancelling changes nothing; a path longer
    // than the book's picture field is refused with a message, never cut.
    void chooseGraphic();
    // The same with the picture file already chosen (dropped on the picture): the same check of
    // its path's length, then the save.
    void setGraphic(const std::string& file);
    // Loads the book of the selected entry into the record buffer and shows it.
    void displaySelection();

    // ---- Find ------------------------------------------------------------------------------
    // Searches every book for `text` (the dialog's answer; blank = cancelled) and shows the
    // matches on the results tab, or "No Matching Books Were Found". A read that fails during the
    // search is reported under "Can't Read Quillery" with the store's message, and no results show.
    // The edits of the shown book are kept first, as for a tab change. With `ignoreAccents` the
    // text is found whatever accents either side carries ("emile" finds "Émile").
    void find(std::string_view text, bool ignoreCase, bool ignoreAccents = false);

  private:
    class Batch;
    enum class TabKind { All, Category, Results };

    // Shows a failure (`status`, when not ok) under `caption` and goes on.
    void check(const records::Status& status, std::string_view caption);
    TabKind kindOf(int control) const;
    void selectTab(int control);
    void selectRow(int row);
    void postSheetChange() { m_sheetChangePosted = true; }
    void runPosted();
    void changeTab(int control);
    void setNewDuplicate(bool enabled);
    void setSave(bool enabled);
    void setUndo(bool enabled);
    void clearUndoHistory();

    void openOrSay();

    // Lists (browse).
    void fillAllQueue(bool collectNames);
    bool reorderAfterPurge();
    void dropUnreadCollection(bool framed, const records::Status& failure);
    void insertQueue(int32_t pointer);
    // Removes the book's entries from the lists; with `fallBack` an emptied tab list returns to
    // "ALL" (a save that puts the book straight back checks that itself, afterwards).
    void deleteQueue(int32_t pointer, bool fallBack = true);
    void buildTabQueue();
    void fallBackWhenTabEmpty();
    void selectCurrentEntry();
    void refreshPicture();
    void clampSelection();
    // The row `row` is picked (by the user or the letter bar): the pending addition and the edits
    // of the shown book are saved or dropped first.
    void pick(int row);
    // Empties the fields and the record buffer: no book is shown.
    void showNoBook();
    // At the end of every command: the highlighted row, the fields, the record buffer and
    // currentPointer all name the book of the selected row, or none when the list is empty.
    void settleShownBook();

    // Editing.
    bool addRecord();
    void deletePendingAdd();
    void addBook(bool duplicate);
    bool undoSave(const UndoEntry& entry);
    void undoCommonEnd(const UndoEntry& entry, int32_t pointer);

    // Categories and authors.
    void insertCategory();
    void insertAuthor();
    void renameCategories();
    void deleteCategory();
    void createCategoryTabs();
    void destroyCategoryTabs();
    void followCurrentTab();

    // Find.
    void destroyResultsTab();
    void highlightMatches();

    CatalogueView& m_view;
    dialogs::DialogService& m_dialogs;
    RememberCollection m_remember;
    bool m_openFailureShown = false;  // the next openOrSay() need not say it again
    // The lists' lines hold the languages of a field no longer chosen: the next pass reads them.
    bool m_languagesStale = false;
    CatalogueState m_state;
    records::KeyedFile m_file;
    std::optional<TextSearch> m_search;  // the search behind the results tab
    std::string m_resultsCaption;
    int m_selectedRow = -1;
    int32_t m_shownPointer = 0;  // the record the fields were last loaded from; 0 = none
    int m_selectedTab = kAllTab;
    int m_categoryTabs = 0;
    int m_depth = 0;
    bool m_sheetChangePosted = false;
    bool m_runningPosted = false;
};

}  // namespace quillery::catalogue
