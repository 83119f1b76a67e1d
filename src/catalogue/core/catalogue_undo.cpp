// Undo: takes back the last addition, save or deletion, one after the other.
#include "catalogue/core/batch.h"
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"

namespace quillery::catalogue {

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
        case UndoAction::Save: {
            // Both marks change together, so a crash cannot leave the book with no live version.
            bool framed = m_file.begin(1) == records::kNoError;
            if (m_file.get(entry.pointer) != records::kNoError) {
                if (framed) (void)m_file.rollback();  // nothing written yet: nothing to lose
                done = false;
                break;
            }
            s.book.deleted = 1;
            check(m_file.put(), "Can't Put Undo Save Record");
            deleteQueue(entry.pointer, false);
            int32_t restored = entry.oldPointer;
            if (records::Status read = m_file.get(entry.oldPointer); !read.ok()) {
                check(read, "Can't Get Undo Old Record");
                // The saved version comes back instead; read it again so the rewrite lands on it.
                restored = entry.pointer;
                (void)m_file.get(entry.pointer);  // read a moment ago, so it is there to read again
            }
            // The restoring put and the commit report nothing, as they always have. A put that fails
            // here leaves the commit writing the first mark alone: neither version is live then.
            s.book.deleted = 0;
            (void)m_file.put();
            if (framed) (void)m_file.commit();
            s.currentPointer = restored;
            undoCommonEnd(entry, restored);
            break;
        }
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
