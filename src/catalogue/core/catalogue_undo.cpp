// Undo: takes back the last addition, save or deletion, one after the other.
#include "catalogue/core/batch.h"
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"

namespace quillery::catalogue {

namespace {
const char* const kCantUndoSave = "Can't Put Undo Save Record";
}

void Catalogue::undo() {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (s.pendingFind != 0 || s.undoQueue.empty()) return;
    const UndoEntry entry = s.undoQueue.back();
    bool done = true;
    switch (entry.action) {
        case UndoAction::Add:
            // Only the addition this entry made is dropped, never a later one.
            if (s.pendingAdd != 0 && s.pendingAdd == entry.pointer) deletePendingAdd();
            if (entry.oldPointer == 0) {
                clampSelection();  // no book was shown before the addition
                displaySelection();
            } else if (m_file.get(entry.oldPointer) != records::kNoError) {
                done = false;
            } else {
                s.currentSortKey = entry.sortKey;
                s.currentKeyType = entry.keyType;
                selectCurrentEntry();
                displaySelection();
            }
            break;
        case UndoAction::Save:
            done = undoSave(entry);
            break;
        case UndoAction::Delete:
            if (m_file.get(entry.pointer) != records::kNoError) {
                done = false;
                break;
            }
            s.book.deleted = 0;
            (void)m_file.put();  // silent, as the deletion it undoes: a failure leaves the book deleted
            undoCommonEnd(entry, entry.pointer);
            break;
    }
    if (done) {
        s.undoQueue.pop_back();
        if (s.undoQueue.empty()) setUndo(false);
    }
    m_view.focus(kBookList);
}

// Both marks change in one transaction, or neither: a book is never left without a live version.
// A failure to begin, to write either mark or to commit is shown, nothing is written, the lists
// stay as they were and the entry stays in the history to be tried again.
bool Catalogue::undoSave(const UndoEntry& entry) {
    CatalogueState& s = m_state;
    records::Status status = m_file.begin(1);
    if (!status.ok()) {
        check(status, kCantUndoSave);
        return false;
    }
    if (!m_file.get(entry.pointer).ok()) {
        (void)m_file.rollback();  // nothing written yet: nothing to lose
        return false;
    }
    s.book.deleted = 1;
    status = m_file.put();
    int32_t restored = entry.oldPointer;
    if (status.ok()) {
        if (records::Status read = m_file.get(entry.oldPointer); !read.ok()) {
            check(read, "Can't Get Undo Old Record");
            // The saved version comes back instead; read it again so the rewrite lands on it.
            restored = entry.pointer;
            status = m_file.get(entry.pointer);
        }
    }
    const char* caption = status.ok() ? "Can't Put Undo Old Record" : kCantUndoSave;
    if (status.ok()) {
        s.book.deleted = 0;
        status = m_file.put();
    }
    if (status.ok()) status = m_file.commit();
    if (!status.ok()) {
        check(status, caption);
        (void)m_file.rollback();  // the failure is shown; a failed rollback has written nothing either
        displaySelection();       // the record buffer holds what was read on the way
        return false;
    }
    deleteQueue(entry.pointer, false);
    s.currentPointer = restored;
    undoCommonEnd(entry, restored);
    return true;
}

void Catalogue::undoCommonEnd(const UndoEntry& entry, int32_t pointer) {
    CatalogueState& s = m_state;
    insertQueue(pointer);
    insertCategory();
    insertAuthor();
    followCurrentTab();
    if (kindOf(s.currentTab) != TabKind::All) fallBackWhenTabEmpty();
    s.currentSortKey = entry.sortKey;
    s.currentKeyType = entry.keyType;
    selectCurrentEntry();
    displaySelection();
}

}  // namespace quillery::catalogue
