// Categories and authors: the two name lists and the category tabs, whose captions follow the
// sorted category list position by position.
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"

namespace quillery::catalogue {

void Catalogue::insertCategory() {
    CatalogueState& s = m_state;
    if (s.categoryQueue.insert(s.book.category.view()) < 0) return;  // blank or listed already
    int n = s.categoryQueue.size();
    if (n <= kMaxCategoryTabs) {
        // A new tab goes at the end of the strip: the results tab steps aside and comes back last.
        const bool results = s.pendingFind != 0;
        if (results) m_view.destroyTab(kResultsTab);
        m_view.createTab(kFirstCategoryTab + n - 1, s.categoryQueue.at(n - 1));
        m_categoryTabs = n;
        if (results) {
            m_view.createTab(kResultsTab, m_resultsCaption);
            if (m_selectedTab == kResultsTab) m_view.selectTab(kResultsTab);
        }
    }
    renameCategories();
}

void Catalogue::insertAuthor() { (void)m_state.authorQueue.insert(m_state.book.author.view()); }

void Catalogue::renameCategories() {
    for (int i = 0; i < m_categoryTabs; ++i)
        m_view.setTabCaption(kFirstCategoryTab + i, m_state.categoryQueue.at(i));
}

void Catalogue::deleteCategory() {
    CatalogueState& s = m_state;
    // By name, not by tab position: captions may have moved since the tab was chosen, and a
    // category that still has books must keep its tab.
    int row = s.categoryQueue.find(s.currentText);
    if (row < 0) {
        check(records::Status::error(records::kEntryNotFound), "Can't Get Sheet Choice");
        return;
    }
    s.categoryQueue.removeAt(row);
    if (s.categoryQueue.size() < m_categoryTabs) {
        --m_categoryTabs;
        m_view.destroyTab(kFirstCategoryTab + m_categoryTabs);
    }
    renameCategories();
}

void Catalogue::createCategoryTabs() {
    CatalogueState& s = m_state;
    int n = s.categoryQueue.size() < kMaxCategoryTabs ? s.categoryQueue.size() : kMaxCategoryTabs;
    for (int i = 0; i < n; ++i) m_view.createTab(kFirstCategoryTab + i, s.categoryQueue.at(i));
    m_categoryTabs = n;
}

void Catalogue::destroyCategoryTabs() {
    for (int i = 0; i < m_categoryTabs; ++i) m_view.destroyTab(kFirstCategoryTab + i);
    m_categoryTabs = 0;
}

void Catalogue::followCurrentTab() {
    CatalogueState& s = m_state;
    if (kindOf(s.currentTab) != TabKind::Category || tabCaption(s.currentTab) == s.currentText) return;
    // A new category sorted in front of the current one and the captions moved right.
    int row = s.categoryQueue.find(s.currentText);
    if (row < 0 || row >= m_categoryTabs) return;
    s.currentTab = kFirstCategoryTab + row;
    selectTab(s.currentTab);
}

}  // namespace quillery::catalogue
