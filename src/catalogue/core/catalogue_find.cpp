// Find: one pass over the collection collects every book that contains a text; the matches show on
// the results tab with the text highlighted in the shown book's fields.
#include <cstdlib>

#include "catalogue/core/batch.h"
#include "catalogue/core/book_scan.h"
#include "catalogue/core/catalogue.h"
#include "platform/records/error.h"
#include "platform/text/upper_case.h"
#include "platform/text/utf8.h"
#include "store/title_language.h"
#include "store/warnings.h"

namespace quillery::catalogue {

namespace {

inline constexpr size_t kFindStringWidth = 30;

std::string plainDecimal(int32_t cents) {
    std::string out = cents < 0 ? "-" : "";
    int32_t mag = std::abs(cents);
    std::string frac = std::to_string(mag % 100);
    return out + std::to_string(mag / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
}

}  // namespace

void Catalogue::find(std::string_view text, bool ignoreCase, bool ignoreAccents) {
    Batch batch(*this);
    CatalogueState& s = m_state;
    if (!text::rtrim(text).empty() && !keepEdits()) return;
    s.findString = std::string(text::firstChars(text, kFindStringWidth));
    s.ignoreCase = ignoreCase;
    s.ignoreAccents = ignoreAccents;
    if (text::rtrim(s.findString).empty()) return;
    std::string caption = "Has \"" + std::string(text::rtrim(s.findString)) + "\"";
    if (ignoreCase) s.findString = text::upperKeepingLength(s.findString);
    TextSearch search(s.findString, ignoreCase, ignoreAccents);

    // The pass reads the records as stored and leaves the record buffer, and so the shown book's
    // fields, alone.
    EntryBatch matches;
    if (records::Status read =
            scanMatches(m_file, search, matches, store::titleLanguageField(s.tabQueue.filing()));
        !read.ok()) {
        // Results of part of the collection would pass for all of them.
        m_dialogs.message(
            dialogs::formMessage("The collection %1 could not be searched whole: %2.",
                                 {m_file.name(), store::warningErrorText(read, m_dialogs.wording())},
                                 "Can't Read Quillery", dialogs::Icon::Information));
        return;
    }

    if (matches.empty()) {
        dialogs::MessageRequest box;
        box.text = "No Matching Books Were Found";
        box.caption = "Find Matching Book Entries";
        m_dialogs.message(box);
        if (s.pendingFind != 0) {
            destroyResultsTab();
            selectTab(kAllTab);
            postSheetChange();
        }
        return;
    }
    s.tabQueue.assign(std::move(matches), KeyField::Sort);
    if (s.pendingFind == 0)
        m_view.createTab(kResultsTab, caption);
    else
        m_view.setTabCaption(kResultsTab, caption);
    m_resultsCaption = caption;
    m_search.emplace(std::move(search));
    s.pendingFind = kResultsTab;
    setSave(false);
    setUndo(false);
    selectTab(kResultsTab);
    s.currentTab = kResultsTab;
    s.currentText = caption;
    s.actQueue = &s.tabQueue;
    m_view.showList(s.tabQueue);
    selectRow(0);
    displaySelection();
}

void Catalogue::destroyResultsTab() {
    CatalogueState& s = m_state;
    if (s.pendingFind == 0) return;
    m_view.destroyTab(kResultsTab);
    s.pendingFind = 0;
    m_search.reset();
    m_resultsCaption.clear();
    // No tab is called "" (category names are never blank), so the next tab change never takes
    // the results list for its own.
    if (s.currentTab == kResultsTab) s.currentText.clear();
}

void Catalogue::highlightMatches() {
    if (!m_search) return;
    const store::BookRecord& r = m_state.book;
    // In this order, each highlight replacing the previous one. A match in the notes has no edit
    // control here and is not highlighted.
    const std::pair<int, std::string> fields[] = {
        {kFieldAuthor, r.author.str()},       {kFieldLocation, r.location.str()},
        {kFieldEdition, r.edition.str()},     {kFieldPublisher, r.publisher.str()},
        {kFieldCondition, r.condition.str()}, {kFieldValue, plainDecimal(r.value.cents())},
        {kFieldIsbn, r.isbn.str()},           {kFieldCopyDate, r.copyDate.str()},
        {kFieldRating, r.rating.str()},       {kFieldReview, r.review.str()},
        {kFieldPrintDate, r.printDate.str()}, {kFieldCustom1, r.custom1.str()},
        {kFieldCustom2, r.custom2.str()},
    };
    for (const auto& [control, value] : fields) {
        if (auto match = m_search->matchIn(value)) m_view.highlight(control, match->start, match->length);
    }
}

}  // namespace quillery::catalogue
