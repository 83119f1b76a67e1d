// Opening a collection and the three file commands: new, open and save as.
#include "catalogue/core/batch.h"
#include "catalogue/core/book_scan.h"
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"
#include "store/filing_keys.h"
#include "store/header_record.h"
#include "store/title_language.h"
#include "store/warnings.h"

namespace quillery::catalogue {

namespace {

const char* const kNewTitle = "Create a New Quillery File";
const char* const kNewFilter = "Quillery|*.QLY|ALL|*.*";
const char* const kOpenTitle = "Open a Different Quillery File";
const char* const kSaveAsTitle = "Save Quillery File As ...";
const char* const kFilter = "Quillery|*.qly|ALL|*.*";
const char* const kUnreadCaption = "Can't Read Quillery";

}  // namespace

void Catalogue::reloadCollection() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    m_view.setTitle(std::string(kTitleString) + " (" + std::string(text::rtrim(s.collectionPath)) + ")");
    s.currentText = kAllCaption;
    setNewDuplicate(true);
    s.sortByAuthor = false;
    // A results tab belongs to the lists about to be dropped.
    destroyResultsTab();
    s.actQueue = &s.allQueue;
    m_view.showList(s.allQueue);
    destroyCategoryTabs();
    s.categoryQueue.clear();
    s.authorQueue.clear();

    if (!m_file.isOpen()) m_file.setName(std::string(text::rtrim(s.collectionPath)));
    openOrSay();
    if (m_remember) m_remember(std::string(text::rtrim(s.collectionPath)));

    s.allQueue.clear();
    s.tabQueue.clear();
    fillAllQueue(true);

    // Whatever was shown or being added came from the old lists (a pending addition was purged).
    s.pendingAdd = 0;
    s.currentPointer = 0;
    s.currentSortKey.clear();
    s.currentKeyType = 0;
    s.recordChanged = false;
    s.book.clear();
    s.currentRecord.clear();

    createCategoryTabs();
    selectTab(kAllTab);
    s.currentTab = kAllTab;
    selectRow(s.allQueue.empty() ? -1 : 0);
    s.totalEntries = s.allQueue.size();
    displaySelection();
    m_view.showRecord();
}

// Opens the collection. A file that cannot be opened shows as an empty collection, and the user is
// told why, so that a damaged, foreign, missing or locked file is never mistaken for an empty one;
// damaged keys are rebuilt when the user agrees.
void Catalogue::openOrSay() {
    const std::string path = m_file.name();
    records::Status status = m_file.open(records::kShareReadWrite);
    if (status == records::kRebuildKey) {
        if (store::askRebuildKey(m_dialogs, path) != dialogs::kYes) return;
        status = m_file.buildKeys();
        if (status.ok()) status = m_file.open(records::kShareReadWrite);
    }
    const bool shown = m_openFailureShown;
    m_openFailureShown = false;
    if (status.ok() || status == records::kAlreadyOpen || shown) return;
    m_dialogs.message(dialogs::formMessage(
        "The collection %1 could not be opened: %2.|Use the File menu to open another collection or to "
        "create a "
        "new one.",
        {path, store::warningErrorText(status, m_dialogs.wording())}, "Can't Open Quillery",
        dialogs::Icon::Information));
}

void Catalogue::fillAllQueue(bool collectNames) {
    CatalogueState& s = m_state;
    if (!collectNames && m_file.isOpen() && !m_languagesStale && reorderAfterPurge()) return;
    m_languagesStale = false;
    s.allQueue.clear();
    // A file that did not open has been reported already; its lists stay empty.
    if (!m_file.isOpen()) return;
    BookLists lists;
    bool framed = m_file.begin(1) == records::kNoError;
    const filing::LibraryFiling* filing = s.allQueue.filing();
    if (records::Status scanned = scanBooks(m_file, ScanMode::Purge, collectNames, lists, filing);
        !scanned.ok()) {
        dropUnreadCollection(framed, scanned);
        return;
    }
    // A purge that cannot be committed is made again at the next opening: the books listed are the
    // same either way.
    if (framed) (void)m_file.commit();
    // The sort keys the pass had to make are kept for the next opening; when they cannot be written
    // (a file another process reads, a full disk) they are simply made again then.
    if (filing) (void)store::keepFilingKeys(m_file, *filing, lists.madeKeys);
    // Sorting once gives the same order as inserting one by one, and keeps the pass linear.
    s.allQueue.assign(std::move(lists.entries), s.sortByAuthor ? KeyField::Author : KeyField::Title);
    if (collectNames) {
        s.categoryQueue.assign(std::move(lists.categories));
        s.authorQueue.assign(std::move(lists.authors));
    }
    // The purge may have removed records the history names, and pointers of another collection
    // mean nothing here: an undo must never rewrite a record it was not made for.
    clearUndoHistory();
}

// The sort switch's pass: the purge alone, which reads of each record only whether it is listed.
// The catalogue keeps its lists in step with every write it makes, never rewrites a book in place
// with other keys, and other processes may only read the file while it is open; so the books the
// pass finds listed are, but for a foreign writer, those the list holds, and the list is put in the
// new order without a book being read again. False when the list must be filled from the file after
// all: the listed books differ, or the pass failed (then undone, for the full pass to meet and report).
bool Catalogue::reorderAfterPurge() {
    CatalogueState& s = m_state;
    std::vector<int32_t> listed;
    const bool framed = m_file.begin(1) == records::kNoError;
    if (!purgeBooks(m_file, listed).ok()) {
        if (framed) (void)m_file.rollback();
        return false;
    }
    if (framed) (void)m_file.commit();
    if (!s.allQueue.holdsExactly(listed)) return false;
    s.allQueue.reorder(s.sortByAuthor ? KeyField::Author : KeyField::Title);
    clearUndoHistory();
    return true;
}

// A pass that stopped on a failed read met only part of the collection: listing that part would
// pass it off as the whole. Nothing of the pass is kept in the file, the file is closed so that no
// edit goes into it, the lists stay empty and the user is told the store's reason, `failure`.
void Catalogue::dropUnreadCollection(bool framed, const records::Status& failure) {
    // The purge is undone; a rollback that fails has nothing left to undo, as SQLite has then given
    // the transaction up, and the user is told the pass's own failure either way.
    if (framed) (void)m_file.rollback();
    closeCollection();
    CatalogueState& s = m_state;
    s.allQueue.clear();
    s.tabQueue.clear();
    s.categoryQueue.clear();
    s.authorQueue.clear();
    s.totalEntries = 0;
    destroyCategoryTabs();
    selectTab(kAllTab);
    clearUndoHistory();
    m_dialogs.message(dialogs::formMessage(
        "The collection %1 could not be read whole: %2.|Its books are not listed and nothing of it was "
        "changed.  "
        "Use the File menu to open another collection or to create a new one.",
        {m_file.name(), store::warningErrorText(failure, m_dialogs.wording())}, kUnreadCaption,
        dialogs::Icon::Information));
}

void Catalogue::fileNew() {
    if (!keepEdits()) return;
    auto path = m_dialogs.saveFile({kNewTitle, kNewFilter, m_state.collectionPath});
    if (!path) return;
    newCollection(*path);
}

void Catalogue::fileOpen() {
    if (!keepEdits()) return;
    auto path = m_dialogs.openFile({kOpenTitle, kFilter, m_state.collectionPath});
    if (!path) return;
    openCollection(*path);
}

void Catalogue::fileSaveAs() {
    if (!keepEdits()) return;
    auto path = m_dialogs.saveFile({kSaveAsTitle, kFilter, m_state.collectionPath});
    if (!path) return;
    saveCollectionAs(*path);
}

void Catalogue::newCollection(const std::string& path) {
    Batch batch(*this);
    m_state.collectionPath = path;
    closeCollection();
    m_file.setName(std::string(text::rtrim(path)));
    check(m_file.create(), "Can't Create File");
    const records::Status opened = m_file.open(records::kShareReadWrite);
    check(opened, "Can't Open New File");
    // The user was told already why the new file cannot be opened.
    m_openFailureShown = !opened.ok();
    m_state.book.clear();
    m_state.book.created = store::stampNow();
    m_state.book.changed = m_state.book.created;
    check(m_file.add(), "Can't Add First Record");
    closeCollection();
    setNewDuplicate(true);
    reloadCollection();
}

void Catalogue::openCollection(const std::string& path) {
    Batch batch(*this);
    m_state.collectionPath = path;
    closeCollection();
    m_file.setName(std::string(text::rtrim(path)));
    reloadCollection();
}

void Catalogue::saveCollectionAs(const std::string& path) {
    Batch batch(*this);
    if (m_file.isOpen()) check(m_file.close(), "Can't Close Quillery");
    const records::Status copied = m_file.copy(std::string(text::rtrim(path)));
    check(copied, "Can't Copy Quillery");
    // Without a copy there is nothing to move to: the current collection stays current.
    if (copied.ok()) {
        m_state.collectionPath = path;
        m_file.setName(std::string(text::rtrim(path)));
    }
    reloadCollection();
}

// The catalogue never appends and ends every transaction it begins, so its close cannot fail.
void Catalogue::closeCollection() { (void)m_file.close(); }

}  // namespace quillery::catalogue
