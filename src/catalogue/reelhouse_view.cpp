// The catalogue window's side of the logic: tabs, enabled states, the list box, the fields, the picture.
#include "catalogue/reelhouse_view.h"

#include "catalogue/information_windows.h"
#include "catalogue/record_binding.h"
#include "catalogue/reelhouse_decl.h"

namespace quillery::catalogue {

// Passes a list's changes to the control that shows it, while it shows it.
class ReelhouseView::Forward : public ListListener {
public:
    // `shown` is asked at each change rather than once, because the list that a control shows can
    // change after attach().
    Forward(ui::Window& w, int control, std::function<bool()> shown)
        : m_window(w), m_control(control), m_shown(std::move(shown)) {}
    // Only notes the row. The window is told in endInsert(), and the count of 1 there means that
    // each begin and end pair stands for a single row.
    void beginInsert(int row) override { m_row = row; }
    void endInsert() override {
        if (m_shown()) m_window.rowsInserted(m_control, m_row, 1);
    }
    void beginRemove(int row) override { m_row = row; }
    void endRemove() override {
        if (m_shown()) m_window.rowsRemoved(m_control, m_row, 1);
    }
    // Needs no row: the control is told that its whole list has changed.
    void endReset() override {
        if (m_shown()) m_window.listReset(m_control);
    }

private:
    ui::Window& m_window;
    int m_control;
    std::function<bool()> m_shown;
    int m_row = 0;
};

ReelhouseView::ReelhouseView(ui::Window& window) : m_window(window) {}

// Comes before the other methods that read m_state, such as showRecord(), and is meant to run
// once, since each call adds another set of forwards. `state` must outlive this view, because the
// destructor still reaches into its queues.
void ReelhouseView::attach(CatalogueState& state) {
    m_state = &state;
    // allQueue and tabQueue take turns in the one control kFilmList. Each forward compares its own
    // list with m_shown, the list last given to showList(); without that test, a row added to the
    // hidden list would be announced for the visible one.
    auto film = [this](const EntryList* list) {
        return std::make_unique<Forward>(m_window, kFilmList, [this, list] { return m_shown == list; });
    };
    m_forwards.push_back(film(&m_state->allQueue));
    // The queue gets a plain pointer, while m_forwards owns the object. Growth of m_forwards moves
    // the owning pointers and not the forwards, so pointers given out earlier stay good.
    m_state->allQueue.setListener(m_forwards.back().get());
    m_forwards.push_back(film(&m_state->tabQueue));
    m_state->tabQueue.setListener(m_forwards.back().get());
    // The category and author lists each have a control to themselves, so their changes are passed
    // on unconditionally.
    m_forwards.push_back(std::make_unique<Forward>(m_window, kFieldCategory, [] { return true; }));
    m_state->categoryQueue.setListener(m_forwards.back().get());
    m_forwards.push_back(std::make_unique<Forward>(m_window, kFieldAuthor, [] { return true; }));
    m_state->authorQueue.setListener(m_forwards.back().get());
    bindFields();
}

// The queues outlive the forwards, so they must let go of them here; otherwise the next change to
// a queue would call a destroyed listener. Without an attach() there is nothing to undo.
ReelhouseView::~ReelhouseView() {
    if (!m_state) return;
    m_state->allQueue.setListener(nullptr);
    m_state->tabQueue.setListener(nullptr);
    m_state->categoryQueue.setListener(nullptr);
    m_state->authorQueue.setListener(nullptr);
}

// The bindings refer to the members of m_state->mov itself, so another book is shown by filling
// that same buffer and then calling showRecord(), not by putting a different record in its place.
void ReelhouseView::bindFields() {
    store::BookRecord& mov = m_state->mov;
    auto text = [this](int control, ui::Binding b) {
        const ui::ControlDecl* d = nullptr;
        for (const auto& c : m_window.decl().controls)
            if (c.number == control) d = &c;
        bindField(m_window, control, std::move(b), d ? d->picture : "");
    };
    text(kFieldTitle, ui::bind(mov.title));
    text(kFieldCategory, ui::bind(mov.category));
    text(kFieldAuthor, ui::bind(mov.author));
    text(kFieldReview, ui::bind(mov.review));
    text(kFieldLocation, ui::bind(mov.location));
    text(kFieldLength, ui::bind(mov.length));
    text(kFieldEdition, ui::bind(mov.edition));
    // The two prices are packed decimals and go through their decimal text; a typed text that
    // cannot be read as a number leaves the old price in the buffer.
    text(kFieldValue, bindDecimal(mov.value));
    text(kFieldIsbn, ui::bind(mov.isbn));
    text(kFieldCopyDate, ui::bind(mov.copyDate));
    text(kFieldPrintDate, ui::bind(mov.printDate));
    text(kFieldCustom1, ui::bind(mov.custom1));
    text(kFieldPublisher, ui::bind(mov.publisher));
    text(kFieldCustom2, ui::bind(mov.custom2));
    text(kFieldCondition, ui::bind(mov.condition));
    text(kFieldBuyPrice, bindDecimal(mov.buyPrice));
    text(kFieldRating, ui::bind(mov.rating));
    text(kFieldBuyDate, ui::bind(mov.buyDate));
    m_window.bind(kTotalEntries, ui::bind(m_state->totalEntries));
    m_window.bind(kLetter, ui::bind(m_state->letter));
    // Category and author have two connections: the binding above carries the text of the record,
    // and the list source supplies the rows to choose from. The functions read the live queue at
    // each call, so a change needs only the forward's notice and no new source.
    m_window.setListSource(kFieldCategory, ui::ListSource{[this] { return m_state->categoryQueue.size(); },
                                                          [this](int r) { return m_state->categoryQueue.at(r); }});
    m_window.setListSource(kFieldAuthor, ui::ListSource{[this] { return m_state->authorQueue.size(); },
                                                        [this](int r) { return m_state->authorQueue.at(r); }});
}

void ReelhouseView::setTitle(const std::string& title) { m_window.setTitle(title); }

void ReelhouseView::createTab(int control, const std::string& caption) {
    m_window.createTab(kSheet, control, caption);
}

void ReelhouseView::destroyTab(int control) { m_window.destroy(control); }

void ReelhouseView::setTabCaption(int control, const std::string& caption) { m_window.setText(control, caption); }

void ReelhouseView::selectTab(int control) { m_window.selectTab(control); }

// New and FilmNew, like the other pairs, are separate commands with a control each; setting one
// leaves the other as it was, so a caller that wants both to agree calls twice.
void ReelhouseView::setEnabled(Command command, bool enabled) {
    int control = 0;
    switch (command) {
        case Command::New: control = kNewButton; break;
        case Command::Duplicate: control = kDuplicateButton; break;
        case Command::Save: control = kSaveButton; break;
        case Command::Undo: control = kUndoButton; break;
        case Command::FilmNew: control = kFilmNew; break;
        case Command::FilmDuplicate: control = kFilmDuplicate; break;
        case Command::FilmSave: control = kFilmSave; break;
        case Command::FilmUndo: control = kFilmUndo; break;
    }
    m_window.setEnabled(control, enabled);
}

// Keeps the address of `list` in m_shown and in the source's functions, so the list must live as
// long as it is shown. Only allQueue and tabQueue have forwards for this control; changes to
// another list would not reach the window.
void ReelhouseView::showList(const EntryList& list) {
    m_shown = &list;
    m_window.setListSource(kFilmList, ui::ListSource{[&list] { return list.size(); },
                                                     [&list](int row) { return list.key(row); }});
}

void ReelhouseView::selectRow(int row) { m_window.selectRow(kFilmList, row); }

// The check box has no binding in bindFields(), so its state is set by hand before the window is
// displayed.
void ReelhouseView::showRecord() {
    m_window.setChecked(kListByStars, m_state->listByStars);
    m_window.display();
}

// Changes the size and keeps the position. The geometry is read again after the picture is set, so
// the caller learns the size the control then has, which need not be the box it asked for.
PictureSize ReelhouseView::showPicture(const std::string& file, PictureSize box) {
    ui::Rect at = m_window.geometry(kImage);
    at.w = box.width;
    at.h = box.height;
    m_window.setGeometry(kImage, at);
    m_window.setPicture(kImage, file);
    ui::Rect got = m_window.geometry(kImage);
    return {got.w, got.h};
}

// Leaves the picture as it is and alters only the control's size, again at the same position.
void ReelhouseView::resizePicture(PictureSize box) {
    ui::Rect at = m_window.geometry(kImage);
    at.w = box.width;
    at.h = box.height;
    m_window.setGeometry(kImage, at);
}

void ReelhouseView::highlight(int fieldControl, int start, int length) {
    m_window.selectText(fieldControl, start, length);
}

// Depends on the numbering of the controls: from kFieldTitle to kFieldBuyDate the edit fields have
// the odd numbers. An even number in that range, or a control outside it, takes the focus without
// the event, so a new edit field has to follow the same pattern.
void ReelhouseView::focus(int control) {
    m_window.focus(control);
    // Putting the focus into an edit field is entering it, as when the user clicks it: the window
    // hears of it, so that Save follows the same rule either way.
    if (control >= kFieldTitle && control <= kFieldBuyDate && control % 2 == 1)
        m_window.post({ui::Event::Selected, control});
}

// Returns only after the notice has been closed, since pressAdd() runs its own event loop.
void ReelhouseView::showPressAdd() { pressAdd(); }

void ReelhouseView::showNewFileOpened() { newFileOpened(); }

}  // namespace quillery::catalogue
