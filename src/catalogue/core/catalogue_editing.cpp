// Editing: entering a field, New and Duplicate, Save (a new version in one transaction), the
// pending addition, and Delete.
#include "catalogue/core/batch.h"
#include "catalogue/core/catalogue.h"
#include "catalogue/core/dropped_file.h"
#include "platform/records/error.h"
#include "platform/text/utf8.h"
#include "store/header_record.h"

namespace quillery::catalogue {

namespace {
const char* const kCantAddSaved = "Can't Add Saved Record";
// Every picture the loader reads first, then the kinds one by one.
const char* const kPictureFilter =
    "All pictures|" QUILLERY_PICTURE_PATTERNS
    "|Gif|*.GIF|JPEG|*.jpg|Bitmap|*.BMP|Paintbrush|*.PCX|Windows Metafile|*.WMF|Icon|*.ICO|ALL|*.*";
}  // namespace

void Catalogue::enterField() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.pendingFind != 0) {
        setSave(false);  // books shown on a results tab are not saved with Save
    } else if (!s.allQueue.empty()) {
        setSave(true);
        s.recordChanged = true;
    } else {
        m_view.showPressAdd();
    }
}

bool Catalogue::keepEdits() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.pendingAdd != 0 && s.book.title.blank())
        deletePendingAdd();  // a book without a title is never saved
    // An addition with a title is a book the user asked for, typed into or not.
    if (s.pendingAdd != 0) s.recordChanged = true;
    if (!s.recordChanged || s.currentPointer == 0) return true;
    if (!saveRecord()) return false;
    s.recordChanged = false;
    return true;
}

void Catalogue::newBook() {
    Batch batch(*this);
    if (!keepEdits()) return;
    addBook(false);
}

void Catalogue::duplicateBook() {
    Batch batch(*this);
    addBook(true);
    m_view.setEnabled(Command::BookNew, true);
    m_view.setEnabled(Command::BookDuplicate, true);
}

void Catalogue::addBook(bool duplicate) {
    CatalogueState& s = m_state;
    UndoEntry entry;
    entry.action = UndoAction::Add;
    entry.sortKey = s.currentSortKey;
    entry.keyType = s.currentKeyType;
    entry.oldPointer = s.currentPointer;
    s.change = s.book;  // what the fields showed, should the addition fail
    if (!duplicate) {
        s.book.clear();
        // A book added on a category tab starts in that category; the results tab is none.
        if (kindOf(s.currentTab) == TabKind::Category) s.book.category = s.currentText;
    }
    if (!addRecord()) {
        s.book = s.change;
        m_view.showRecord();
        return;
    }
    s.currentPointer = s.pendingAdd;
    entry.pointer = s.currentPointer;
    s.undoQueue.push_back(std::move(entry));
    setUndo(true);
}

bool Catalogue::addRecord() {
    CatalogueState& s = m_state;
    s.book.deleted = 1;
    s.book.created = store::stampNow();
    s.book.changed = s.book.created;
    if (m_file.add() != records::kNoError) return false;  // nothing names the record that failed
    s.pendingAdd = m_file.pointer();
    setNewDuplicate(false);
    ListEntry line;
    line.pointer = s.pendingAdd;
    selectRow(s.actQueue->append(line));
    displaySelection();
    m_view.focus(kFieldTitle);
    return true;
}

void Catalogue::saveBook() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.pendingFind != 0) return;  // Save is disabled on a results tab
    if (s.pendingAdd != 0 && s.book.title.blank()) {
        // A book without a title is never saved.
        deletePendingAdd();
        s.totalEntries = s.allQueue.size();
        displaySelection();
        return;
    }
    s.pendingAdd = 0;
    if (!saveRecord()) return;  // the edits stay on screen, Save stays enabled
    s.totalEntries = s.allQueue.size();
    s.recordChanged = false;
    s.allQueue.sort();
    displaySelection();
}

bool Catalogue::saveRecord() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.currentPointer == 0) return true;  // no book is shown: nothing to save
    records::Status status = m_file.begin(1);
    if (!status.ok()) {
        check(status, kCantAddSaved);
        return false;
    }
    const int32_t oldPointer = s.currentPointer;
    s.change = s.book;
    // The shown version, as it was read, is marked as superseded. Reading it first makes sure the
    // rewrite lands on that record and no other.
    status = oldPointer != 0 ? m_file.get(oldPointer) : records::Status::error(records::kRecordNotAvailable);
    if (status.ok()) {
        s.book = s.currentRecord;
        s.book.deleted = 1;
        status = m_file.put();
    }
    int32_t newPointer = 0;
    if (status.ok()) {
        s.book = s.change;
        store::buildKeys(s.book);
        s.book.deleted = 0;
        s.book.changed = store::stampNow();
        status = m_file.add();
        newPointer = m_file.pointer();
    }
    if (status.ok()) status = m_file.commit();
    if (!status.ok()) {
        // All or nothing: the book on disk stays as it was, the edits stay in the buffer.
        check(status, kCantAddSaved);
        (void)m_file.rollback();  // the failure is shown; a failed rollback leaves nothing written either
        s.book = s.change;
        return false;
    }

    UndoEntry entry;
    entry.action = UndoAction::Save;
    entry.oldPointer = oldPointer;
    entry.sortKey = s.currentSortKey;
    entry.keyType = s.currentKeyType;

    deleteQueue(oldPointer, false);
    insertQueue(newPointer);
    insertCategory();
    insertAuthor();
    followCurrentTab();
    s.currentPointer = newPointer;
    m_shownPointer = newPointer;
    // The image a later save supersedes must be this version's (the notes and library windows
    // save twice in a row without the book being displayed again in between).
    s.currentRecord = s.book;
    s.currentSortKey = s.sortByAuthor ? s.book.authorKey.str() : s.book.titleKey.str();
    entry.pointer = newPointer;
    s.undoQueue.push_back(std::move(entry));
    s.pendingAdd = 0;
    if (kindOf(s.currentTab) != TabKind::All) fallBackWhenTabEmpty();
    setNewDuplicate(true);
    setUndo(true);
    selectCurrentEntry();
    return true;
}

void Catalogue::chooseGraphic() {
    Batch batch(*this);
    auto file = m_dialogs.openFile({"Pick a Graphic File", kPictureFilter, m_state.book.graphicFile.str(),
                                    dialogs::folderOf(m_state.collectionPath)});
    if (file) setGraphic(*file);
}

void Catalogue::setGraphic(const std::string& file) {
    Batch batch(*this);
    // A cut path would name another file: a path that does not fit is refused.
    const size_t width = m_state.book.graphicFile.kWidth;
    if (text::charCount(file) > width) {
        m_dialogs.message(
            dialogs::formMessage("The path of this picture is longer than %1 characters.|Move the picture to "
                                 "a folder with a shorter "
                                 "path and pick it again.",
                                 {std::to_string(width)}, "Pick a Graphic File", dialogs::Icon::Exclamation));
        return;
    }
    m_state.book.graphicFile = file;
    (void)saveRecord();  // a failed save has told the user and kept the picture in the buffer
}

void Catalogue::deletePendingAdd() {
    CatalogueState& s = m_state;
    if (s.pendingAdd == 0) return;
    const int32_t pending = s.pendingAdd;
    bool framed = m_file.begin(1) == records::kNoError;
    const bool read = m_file.get(pending).ok();
    deleteQueue(pending);
    // An addition is stored marked deleted until it is saved, so one that cannot be removed now is
    // purged at the next opening: a failure here loses nothing, and the row has gone already.
    if (read) (void)m_file.remove();  // only the record just read
    if (framed) (void)m_file.commit();
    s.pendingAdd = 0;
    if (s.currentPointer == pending) {
        // The shown book is gone with it: nothing is left to save until a book is displayed.
        s.currentPointer = 0;
        m_shownPointer = 0;
        s.recordChanged = false;
    }
    setNewDuplicate(true);
    clampSelection();
}

void Catalogue::deleteBook() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.pendingAdd != 0) {
        deletePendingAdd();  // dropping an addition is not recorded
        displaySelection();
        return;
    }
    if (s.currentPointer == 0) return;  // no book is shown
    UndoEntry entry;
    entry.action = UndoAction::Delete;
    entry.pointer = s.currentPointer;
    entry.sortKey = s.currentSortKey;
    entry.keyType = s.currentKeyType;
    s.undoQueue.push_back(std::move(entry));
    deleteQueue(s.currentPointer);
    // The book is marked with the fields as they are on screen, edits included.
    s.change = s.book;
    const bool read = m_file.get(s.currentPointer).ok();
    s.book = s.change;
    s.book.deleted = 1;
    // The deletion is silent, as it has always been: a mark that cannot be written leaves the book
    // listed again at the next opening, and its undo entry is recorded either way.
    if (read) (void)m_file.put();
    setUndo(true);
    clampSelection();
    if (m_selectedRow < 0 && !s.actQueue->empty()) selectRow(s.actQueue->size() - 1);
    s.totalEntries = s.allQueue.size();
    displaySelection();
    m_view.focus(kBookList);
}

}  // namespace quillery::catalogue
