// Browsing: the lists behind the tabs, tab changes, picking an entry, the letter bar, the sort
// switch, and showing the selected book.
#include <algorithm>

#include "catalogue/core/batch.h"
#include "catalogue/core/book_scan.h"
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"
#include "platform/records/record_codec.h"
#include "platform/text/utf8.h"
#include "store/title_language.h"

namespace quillery::catalogue {

void Catalogue::insertQueue(int32_t pointer) {
    CatalogueState& s = m_state;
    ListEntry e = bookEntry(s.book, pointer, store::titleLanguageField(s.allQueue.filing()));
    // The list of the current tab is kept in step with the list of every book as it changes.
    TabKind kind = kindOf(s.currentTab);
    if (kind == TabKind::Category && text::compareFixed(e.category, s.currentText) == 0) s.tabQueue.insert(e);
    if (kind == TabKind::Results && m_search &&
        m_search->occursIn(records::declaredImage(store::bookFileDecl(), s.book.image())))
        s.tabQueue.insert(resultEntry(s.book, pointer, store::titleLanguageField(s.tabQueue.filing())));
    s.allQueue.insert(e);
}

void Catalogue::deleteQueue(int32_t pointer, bool fallBack) {
    CatalogueState& s = m_state;
    s.allQueue.removePointer(pointer);
    if (kindOf(s.currentTab) != TabKind::All) {
        s.tabQueue.removePointer(pointer);
        if (fallBack) fallBackWhenTabEmpty();
    }
}

void Catalogue::buildTabQueue() {
    CatalogueState& s = m_state;
    s.tabQueue.assignCategory(s.allQueue, s.currentText);
    fallBackWhenTabEmpty();
}

void Catalogue::fallBackWhenTabEmpty() {
    if (!m_state.tabQueue.empty()) return;
    selectTab(kAllTab);
    postSheetChange();
}

void Catalogue::tabChanged(int control) {
    Batch batch(*this);
    // The tab chosen is the list it shows: a save can move the category captions along the strip.
    const TabKind kind = kindOf(control);
    const std::string caption = tabCaption(control);
    if (!keepEdits()) {
        selectTab(m_state.currentTab);
        return;
    }
    if (kind == TabKind::Category) {
        const int row = m_state.categoryQueue.find(caption);
        control = row >= 0 && row < m_categoryTabs ? kFirstCategoryTab + row : kAllTab;
    }
    selectTab(control);
    changeTab(control);
}

void Catalogue::changeTab(int control) {
    CatalogueState& s = m_state;
    if (control == kResultsTab && s.pendingFind != 0 && s.currentTab == kResultsTab) return;
    m_selectedTab = control;
    TabKind before = kindOf(s.currentTab);
    if (s.pendingFind != 0) {
        destroyResultsTab();
        before = TabKind::Results;
        if (!s.undoQueue.empty()) setUndo(true);
    }
    s.currentTab = control;
    TabKind kind = kindOf(control);
    std::string caption = tabCaption(control);
    // The same list stays. Kinds are compared too: a category may be called "ALL".
    if (kind == before && caption == s.currentText) return;
    deletePendingAdd();
    if (kind == TabKind::All) {
        s.currentText = kAllCaption;
        s.actQueue = &s.allQueue;
        m_view.showList(s.allQueue);
    } else {
        s.currentText = caption;
        s.actQueue = &s.tabQueue;
        m_view.showList(s.tabQueue);
        buildTabQueue();
        if (s.tabQueue.empty()) {
            // The category has no books left; the posted change shows the whole collection.
            deleteCategory();
            selectTab(kAllTab);
            return;
        }
    }
    selectRow(s.actQueue->empty() ? -1 : 0);
    displaySelection();
    setNewDuplicate(true);
}

void Catalogue::pickEntry(int row) {
    Batch batch(*this);
    pick(row);
}

void Catalogue::pick(int row) {
    CatalogueState& s = m_state;
    if (row < 0 || row >= s.actQueue->size()) return;
    m_selectedRow = row;
    s.newSortKey = std::string(text::firstChars(s.actQueue->key(row), 100));
    if (s.pendingAdd != 0) {
        if (!s.book.title.blank())
            s.pendingAdd = 0;  // it stays, and is saved below
        else
            deletePendingAdd();
    }
    // A dropped addition took the shown book with it: there is nothing left to save.
    if (s.recordChanged && s.currentPointer != 0 && !saveRecord()) {
        // The edits are still on screen: stay on the book they belong to.
        s.newSortKey.clear();
        selectCurrentEntry();
        return;
    }
    displaySelection();
    s.newSortKey.clear();
}

void Catalogue::jumpToLetter(int letter) {
    Batch batch(*this);
    CatalogueState& s = m_state;
    s.letter = letter;
    // The jump is a pick of the row it lands on. A blank addition goes first, so that the jump
    // never lands on its empty line.
    if (s.pendingAdd != 0 && s.book.title.blank()) deletePendingAdd();
    const EntryList& list = *s.actQueue;
    if (list.empty()) return;
    int row = list.size() - 1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.letter(i) >= letter) {
            row = i;
            break;
        }
    }
    selectRow(row);
    pick(row);
}

void Catalogue::switchSortOrder(bool byAuthor) {
    Batch batch(*this);
    CatalogueState& s = m_state;
    // The save goes into the lists in the order they are in now.
    if (!keepEdits()) {
        m_view.showRecord();  // the check box shows that order again
        return;
    }
    s.sortByAuthor = byAuthor;
    deletePendingAdd();
    // The results of a search keep their own order; the switch returns to the whole collection.
    if (s.pendingFind != 0) {
        destroyResultsTab();
        selectTab(kAllTab);
    }
    fillAllQueue(false);
    s.currentTab = m_selectedTab;
    if (kindOf(s.currentTab) == TabKind::All) {
        s.currentText = kAllCaption;
        s.actQueue = &s.allQueue;
    } else {
        s.currentText = tabCaption(s.currentTab);
        s.actQueue = &s.tabQueue;
        buildTabQueue();
    }
    m_view.showList(*s.actQueue);
    selectRow(s.actQueue->empty() ? -1 : 0);
    displaySelection();
    setNewDuplicate(true);
}

bool Catalogue::switchFiling(const filing::LibraryFiling* filing) {
    CatalogueState& s = m_state;
    if (filing == s.allQueue.filing()) return true;
    const bool shown = m_file.isOpen();
    if (shown && !keepEdits()) return false;
    // Each line keeps the language of its title: another field's languages are read anew.
    if (store::titleLanguageField(filing) != store::titleLanguageField(s.allQueue.filing()))
        m_languagesStale = true;
    s.allQueue.setFiling(filing);
    s.tabQueue.setFiling(filing);
    if (shown) switchSortOrder(s.sortByAuthor);
    return true;
}

void Catalogue::displaySelection() {
    CatalogueState& s = m_state;
    s.totalEntries = s.allQueue.size();
    if (s.actQueue->empty()) {
        TabKind kind = kindOf(s.currentTab);
        if (kind == TabKind::Category && !s.allQueue.empty()) deleteCategory();
        if (kind != TabKind::All) {
            selectTab(kAllTab);
            postSheetChange();
        }
        showNoBook();
        return;
    }
    // A row that went with the book it showed gives way to the row now in its place, or the last.
    const int size = s.actQueue->size();
    if (m_selectedRow < 0 || m_selectedRow >= size) selectRow(m_selectedRow < 0 ? 0 : size - 1);
    const EntryView e = s.actQueue->at(m_selectedRow);
    s.currentPointer = e.pointer;
    m_shownPointer = e.pointer;
    s.letter = s.actQueue->letter(m_selectedRow);
    s.currentKeyType = e.keyType;
    if (records::Status read = m_file.get(s.currentPointer); !read.ok()) {
        check(read, "Can't Select Quillery");
        // Nothing of another record may pass for this book: a save would write it.
        s.currentPointer = 0;
        s.book.clear();
    }
    s.currentRecord = s.book;
    s.currentSortKey = s.sortByAuthor ? s.book.authorKey.str() : s.book.titleKey.str();
    s.recordChanged = false;
    setSave(false);
    m_view.showRecord();
    if (s.pendingFind != 0) highlightMatches();
    refreshPicture();
}

void Catalogue::showNoBook() {
    CatalogueState& s = m_state;
    s.book.clear();
    s.currentRecord.clear();
    s.currentPointer = 0;
    m_shownPointer = 0;
    s.currentSortKey.clear();
    s.currentKeyType = 0;
    s.recordChanged = false;
    s.totalEntries = s.allQueue.size();
    setSave(false);
    m_view.showRecord();
    refreshPicture();
}

void Catalogue::settleShownBook() {
    CatalogueState& s = m_state;
    const EntryList& list = *s.actQueue;
    if (list.empty()) {
        if (m_selectedRow != -1 || m_view.highlightedRow() != -1) selectRow(-1);
        if (s.currentPointer != 0 || m_shownPointer != 0) showNoBook();
        return;
    }
    const int row = m_selectedRow < 0 ? 0 : std::min(m_selectedRow, list.size() - 1);
    if (row != m_selectedRow || m_view.highlightedRow() != row) selectRow(row);
    if (list.at(row).pointer != m_shownPointer) displaySelection();
}

void Catalogue::selectCurrentEntry() {
    CatalogueState& s = m_state;
    if (!text::rtrim(s.newSortKey).empty()) s.currentSortKey = s.newSortKey;
    int row = s.actQueue->find(
        s.currentSortKey,
        uint8_t(store::titleLanguage(s.book, store::titleLanguageField(s.actQueue->filing()))));
    if (row >= 0) selectRow(row);
    refreshPicture();
}

void Catalogue::refreshPicture() {
    CatalogueState& s = m_state;
    s.iWidth = 60;
    s.iHeight = 80;
    std::string file = s.book.graphicFile.blank() ? std::string("noimage.gif") : s.book.graphicFile.str();
    PictureSize got = m_view.showPicture(file, {s.iWidth, s.iHeight});
    s.iWidth = got.width > 80 ? 80 : got.width;
    s.iHeight = got.height > 100 ? 100 : got.height;
    m_view.resizePicture({s.iWidth, s.iHeight});
}

void Catalogue::clampSelection() {
    int size = m_state.actQueue->size();
    if (m_selectedRow >= size) selectRow(size - 1);
}

}  // namespace quillery::catalogue
