// The catalogue window's side of the logic: tabs, enabled states, the list box, the fields, the picture.
#include "catalogue/catalogue_window_view.h"

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/information_windows.h"
#include "catalogue/record_binding.h"

namespace quillery::catalogue {

// Passes a list's changes to the control that shows it, while it shows it.
class CatalogueWindowView::Forward : public ListListener {
  public:
    // `shown` is asked at the end of each change, not here, so a list can come into view or leave
    // it without a new listener being set.
    Forward(ui::Window& w, int control, std::function<bool()> shown)
        : m_window(w), m_control(control), m_shown(std::move(shown)) {}
    // The row is only noted here and reported in endInsert, when the list already holds its new
    // content and the window can read it back. One m_row serves both kinds of change, so a begin
    // must be followed by its own end before the next begin.
    void beginInsert(int row) override { m_row = row; }
    void endInsert() override {
        // A change to a list not on view is dropped. Nothing is lost, because showList gives the
        // window a new source that reads the list as it then is.
        if (m_shown()) m_window.rowsInserted(m_control, m_row, 1);
    }
    void beginRemove(int row) override { m_row = row; }
    void endRemove() override {
        if (m_shown()) m_window.rowsRemoved(m_control, m_row, 1);
    }
    void endReset() override {
        if (m_shown()) m_window.listReset(m_control);
    }

  private:
    ui::Window& m_window;
    int m_control;
    std::function<bool()> m_shown;
    int m_row = 0;
};

// Only keeps the window. attach must follow before bindFields or showRecord, which read through
// m_state.
CatalogueWindowView::CatalogueWindowView(ui::Window& window) : m_window(window) {}

// Connects the four queues and the fields to the window. `state` must outlive this view, because
// the destructor still calls its queues. The queues get plain pointers to the Forward objects that
// m_forwards owns; each is allocated separately, so adding more does not move the earlier ones.
void CatalogueWindowView::attach(CatalogueState& state) {
    m_state = &state;
    // allQueue and tabQueue take turns in the same list box, so each forwards its changes only
    // while m_shown points to it.
    auto forwardList = [this](const EntryList* list) {
        return std::make_unique<Forward>(m_window, kBookList, [this, list] { return m_shown == list; });
    };
    m_forwards.push_back(forwardList(&m_state->allQueue));
    m_state->allQueue.setListener(m_forwards.back().get());
    m_forwards.push_back(forwardList(&m_state->tabQueue));
    m_state->tabQueue.setListener(m_forwards.back().get());
    // The category and author queues each have a combo box to themselves, so their changes are
    // always passed on.
    m_forwards.push_back(std::make_unique<Forward>(m_window, kFieldCategory, [] { return true; }));
    m_state->categoryQueue.setListener(m_forwards.back().get());
    m_forwards.push_back(std::make_unique<Forward>(m_window, kFieldAuthor, [] { return true; }));
    m_state->authorQueue.setListener(m_forwards.back().get());
    bindFields();
}

// Takes the listeners off the queues, which live on after the view; otherwise their next change
// would call a Forward destroyed with m_forwards. A view that was never attached has nothing to
// undo.
CatalogueWindowView::~CatalogueWindowView() {
    if (!m_state) return;
    m_state->allQueue.setListener(nullptr);
    m_state->tabQueue.setListener(nullptr);
    m_state->categoryQueue.setListener(nullptr);
    m_state->authorQueue.setListener(nullptr);
}

// Ties every edit field to its member of the one book record in the state, so the fields follow
// that record and not a row of the list. Value and buy price are the two that go through
// bindDecimal.
void CatalogueWindowView::bindFields() {
    store::BookRecord& book = m_state->book;
    auto text = [this](int control, ui::Binding b) { bindField(m_window, control, std::move(b)); };
    text(kFieldTitle, ui::bind(book.title));
    text(kFieldCategory, ui::bind(book.category));
    text(kFieldAuthor, ui::bind(book.author));
    text(kFieldReview, ui::bind(book.review));
    text(kFieldLocation, ui::bind(book.location));
    text(kFieldLength, ui::bind(book.length));
    text(kFieldEdition, ui::bind(book.edition));
    text(kFieldValue, bindDecimal(book.value));
    text(kFieldIsbn, ui::bind(book.isbn));
    text(kFieldCopyDate, ui::bind(book.copyDate));
    text(kFieldPrintDate, ui::bind(book.printDate));
    text(kFieldCustom1, ui::bind(book.custom1));
    text(kFieldPublisher, ui::bind(book.publisher));
    text(kFieldCustom2, ui::bind(book.custom2));
    text(kFieldCondition, ui::bind(book.condition));
    text(kFieldBuyPrice, bindDecimal(book.buyPrice));
    text(kFieldRating, ui::bind(book.rating));
    text(kFieldBuyDate, ui::bind(book.buyDate));
    m_window.bind(kTotalEntries, ui::bind(m_state->totalEntries));
    m_window.bind(kLetter, ui::bind(m_state->letter));
    // The combo boxes have a text binding above and a list of choices here. The functions go to
    // the queue on each call, so they give its present rows, and the Forward set in attach tells
    // the window when those change.
    m_window.setListSource(kFieldCategory,
                           ui::ListSource{[this] { return m_state->categoryQueue.size(); },
                                          [this](int r) { return m_state->categoryQueue.at(r); }});
    m_window.setListSource(kFieldAuthor,
                           ui::ListSource{[this] { return m_state->authorQueue.size(); },
                                          [this](int r) { return m_state->authorQueue.at(r); }});
}

void CatalogueWindowView::setTitle(const std::string& title) { m_window.setTitle(title); }

void CatalogueWindowView::createTab(int control, const std::string& caption) {
    m_window.createTab(kSheet, control, caption);
}

void CatalogueWindowView::destroyTab(int control) { m_window.destroy(control); }

void CatalogueWindowView::setTabCaption(int control, const std::string& caption) {
    m_window.setText(control, caption);
}

void CatalogueWindowView::selectTab(int control) { m_window.selectTab(control); }

// A tool button and its menu item are separate commands (New and BookNew, for example), so turning
// off an action takes a call for each. A new command needs its own case, or `control` stays 0.
void CatalogueWindowView::setEnabled(Command command, bool enabled) {
    int control = 0;
    switch (command) {
        case Command::New:
            control = kNewButton;
            break;
        case Command::Duplicate:
            control = kDuplicateButton;
            break;
        case Command::Save:
            control = kSaveButton;
            break;
        case Command::Undo:
            control = kUndoButton;
            break;
        case Command::BookNew:
            control = kBookNew;
            break;
        case Command::BookDuplicate:
            control = kBookDuplicate;
            break;
        case Command::BookSave:
            control = kBookSave;
            break;
        case Command::BookUndo:
            control = kBookUndo;
            break;
    }
    m_window.setEnabled(control, enabled);
}

// The list is held by address, both in m_shown and in the source's functions, so it must live as
// long as it is on view. Changes are forwarded only for the state's allQueue and tabQueue, the
// lists attach listens to.
void CatalogueWindowView::showList(const EntryList& list) {
    m_shown = &list;
    m_window.setListSource(kBookList,
                           ui::ListSource{[&list] { return list.size(); },
                                          [&list](int row) { return std::string(list.key(row)); }});
}

void CatalogueWindowView::selectRow(int row) { m_window.selectRow(kBookList, row); }

int CatalogueWindowView::highlightedRow() const { return m_window.selectedRow(kBookList); }

// The check box is set by hand because bindFields gives it no binding; display then takes care of
// the bound controls.
void CatalogueWindowView::showRecord() {
    m_window.setChecked(kSortByAuthor, m_state->sortByAuthor);
    m_window.display();
}

// The control gets the size of the box before the picture is set, and its geometry is read again
// afterwards, so the caller learns the size the control really has then. Its position is kept.
PictureSize CatalogueWindowView::showPicture(const std::string& file, PictureSize box) {
    ui::Rect at = m_window.geometry(kImage);
    at.w = box.width;
    at.h = box.height;
    m_window.setGeometry(kImage, at);
    m_window.setPicture(kImage, file);
    ui::Rect got = m_window.geometry(kImage);
    return {got.w, got.h};
}

// Changes only the size; the position and the picture already set stay as they are.
void CatalogueWindowView::resizePicture(PictureSize box) {
    ui::Rect at = m_window.geometry(kImage);
    at.w = box.width;
    at.h = box.height;
    m_window.setGeometry(kImage, at);
}

void CatalogueWindowView::highlight(int fieldControl, int start, int length) {
    m_window.selectText(fieldControl, start, length);
}

void CatalogueWindowView::focus(int control) {
    // The event posted below is for edit fields only. Within the field range the odd numbers are
    // fields and the even ones captions: 599 is the title's field and 600 the caption of the
    // category.
    m_window.focus(control);
    // Putting the focus into an edit field is entering it, as when the user clicks it: the window
    // hears of it, so that Save follows the same rule either way.
    if (control >= kFieldTitle && control <= kFieldBuyDate && control % 2 == 1)
        m_window.post({ui::Event::Selected, control});
}

void CatalogueWindowView::showPressAdd() { pressAdd(); }

void CatalogueWindowView::showNewFileOpened() { newFileOpened(); }

}  // namespace quillery::catalogue
