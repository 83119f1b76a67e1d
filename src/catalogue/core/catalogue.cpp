// The catalogue's shared machinery: the state and file it owns, the tabs it keeps track of, the
// enabled state of the book commands and the sheet change that routines post to run afterwards.
#include "catalogue/core/catalogue.h"

#include <span>

#include "catalogue/core/batch.h"
#include "store/warnings.h"

namespace quillery::catalogue {

Catalogue::Catalogue(CatalogueView& view, dialogs::DialogService& dialogs, RememberCollection remember)
    : m_view(view),
      m_dialogs(dialogs),
      m_remember(std::move(remember)),
      m_file(store::bookFileDecl(), std::span<char>(m_state.book.image(), store::kRecordSize)) {
    // The sort switch shows the list of every book in its other order at once.
    m_state.allQueue.keepBothOrders();
}

Catalogue::~Catalogue() = default;

void Catalogue::check(const records::Status& status, std::string_view caption) {
    store::checkError(m_dialogs, caption, status);
}

Catalogue::TabKind Catalogue::kindOf(int control) const {
    if (control == kResultsTab && m_state.pendingFind != 0) return TabKind::Results;
    if (control >= kFirstCategoryTab && control < kFirstCategoryTab + m_categoryTabs)
        return TabKind::Category;
    return TabKind::All;
}

std::string Catalogue::tabCaption(int control) const {
    if (control == kAllTab) return kAllCaption;
    if (control == kResultsTab) return m_state.pendingFind != 0 ? m_resultsCaption : std::string();
    int i = control - kFirstCategoryTab;
    if (i >= 0 && i < m_categoryTabs && i < m_state.categoryQueue.size()) return m_state.categoryQueue.at(i);
    return {};
}

void Catalogue::selectTab(int control) {
    m_selectedTab = control;
    m_view.selectTab(control);
}

void Catalogue::selectRow(int row) {
    m_selectedRow = row;
    m_view.selectRow(row);
}

void Catalogue::runPosted() {
    if (m_runningPosted) return;
    m_runningPosted = true;
    while (m_sheetChangePosted) {
        m_sheetChangePosted = false;
        ++m_depth;
        changeTab(m_selectedTab);
        --m_depth;
    }
    ++m_depth;
    settleShownBook();
    --m_depth;
    m_runningPosted = false;
}

void Catalogue::setNewDuplicate(bool enabled) {
    for (Command c : {Command::New, Command::Duplicate, Command::BookNew, Command::BookDuplicate})
        m_view.setEnabled(c, enabled);
}

void Catalogue::setSave(bool enabled) {
    m_view.setEnabled(Command::Save, enabled);
    m_view.setEnabled(Command::BookSave, enabled);
}

void Catalogue::setUndo(bool enabled) {
    // Undo stays off while a results tab shows: its list is not the one an undo would restore.
    if (m_state.pendingFind != 0) enabled = false;
    m_view.setEnabled(Command::Undo, enabled);
    m_view.setEnabled(Command::BookUndo, enabled);
}

void Catalogue::clearUndoHistory() {
    m_state.undoQueue.clear();
    setUndo(false);
}

}  // namespace quillery::catalogue
