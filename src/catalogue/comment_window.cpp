// COMMENTWINDOW and LIBRARYWINDOW: the notes page and the lending page of the shown book.
#include "catalogue/book_windows.h"
#include "catalogue/record_binding.h"
#include "platform/ui/user_dialogs.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Two pages that edit a book record in place, each a window whose controls are bound to fields of
// the caller's record. The control numbers below tie the declarations, the bindings and the event
// checks together, and both pages share them. The notes page runs its own event loop, because
// Escape there can put the old notes back. The lending page uses a common loop in which OK closes
// the window only when no field holds a refused text. Nothing is written to a file here: the
// caller gets the changed record.
enum : int {
    kTitleKey = 1,
    kContents,
    kOk,
    kLentToPrompt,
    kLentTo,
    kDateLentPrompt,
    kDateLent,
    kGivenToPrompt,
    kGivenTo,
    kDateGivenPrompt,
    kDateGiven,
    kPresent
};

// The notes box ends at 20 + 150 = 170 and OK starts at 176; the box grows in height and the
// button follows the bottom, so the gap of 6 stays when the page is resized.
constexpr ControlDecl kCommentControls[] = {
    {.number = kTitleKey,
     .kind = Kind::Display,
     .at = {8, 6, 280, 10},
     .picture = "s80",
     .flags = kGrowWidth,
     .use = "?MOV:TITLEKEY"},
    {.number = kContents,
     .kind = Kind::TextBox,
     .at = {8, 20, 280, 150},
     .flags = kGrowWidth | kGrowHeight,
     .use = "?MOV:CONTENTS",
     .name = "Notes"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {124, 176, 45, 14},
     .text = "OK",
     .flags = kDefault | kFollowBottom | kFollowCentre,
     .use = "?OK"},
};

constexpr WindowDecl kCommentWindow{.title = "Quillery Notes Page",
                                    .at = {0, 0, 296, 196},
                                    .icon = "book.ico",
                                    .flags = kCentre | kResizable,
                                    .controls = kCommentControls};

// Each prompt sits 2 units below the top of its field (24 against 22), and the rows are 18 apart;
// a new row has to push OK and the window's height down.
constexpr ControlDecl kLibraryControls[] = {
    {.number = kTitleKey,
     .kind = Kind::Display,
     .at = {8, 6, 220, 10},
     .picture = "s90",
     .use = "?MOV:TITLEKEY"},
    {.number = kLentToPrompt, .kind = Kind::Text, .at = {8, 24, 0, 0}, .text = "Lent to:"},
    {.number = kLentTo, .kind = Kind::Entry, .at = {56, 22, 120, 12}, .picture = "s35", .use = "?MOV:LENTTO"},
    {.number = kDateLentPrompt, .kind = Kind::Text, .at = {8, 42, 0, 0}, .text = "Date Lent:"},
    {.number = kDateLent,
     .kind = Kind::Entry,
     .at = {56, 40, 50, 12},
     .picture = "d1",
     .use = "?MOV:DATELENT"},
    {.number = kGivenToPrompt, .kind = Kind::Text, .at = {8, 60, 0, 0}, .text = "Given to:"},
    {.number = kGivenTo,
     .kind = Kind::Entry,
     .at = {56, 58, 120, 12},
     .picture = "s35",
     .use = "?MOV:GIVENTO"},
    {.number = kDateGivenPrompt, .kind = Kind::Text, .at = {8, 78, 0, 0}, .text = "Date Given:"},
    {.number = kDateGiven,
     .kind = Kind::Entry,
     .at = {56, 76, 50, 12},
     .picture = "d1",
     .use = "?MOV:DATEGIVEN"},
    {.number = kPresent, .kind = Kind::Image, .at = {190, 24, 0, 0}, .icon = "present.ico"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {92, 98, 45, 14},
     .text = "OK",
     .flags = kDefault,
     .use = "?OK"},
};

constexpr WindowDecl kLibraryWindow{.title = "Quillery Librarian Page",
                                    .at = {0, 0, 230, 120},
                                    .icon = "book.ico",
                                    .flags = kCentre,
                                    .controls = kLibraryControls};

// A field showing a text its picture refused would leave the book with the old value while the
// page closes: the user is told which field and the page stays open, the text selected.
bool refusedFieldStops(Window& w) {
    const Window::Refusal refused = w.refusal();
    const int field = refused.field;
    // Control numbers start at 1, so 0 is free to mean that no field refused its text.
    if (field == 0) return false;
    const std::string shown = refused.text;
    userDialogs().message({refused.message() + ".|Correct the value or clear the field.", w.title(),
                           dialogs::Icon::Exclamation, dialogs::kOk, dialogs::kOk});
    int characters = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are left
    // out. An "é" stored as C3 A9 adds 1, for C3 alone.
    for (unsigned char ch : shown) characters += (ch & 0xC0) != 0x80;
    w.selectText(field, 0, characters);
    return true;
}

void runUntilOk(Window& w) {
    w.open();
    while (auto e = w.accept()) {
        // The refusal check comes last, so its message box can appear only after OK was pressed.
        if (e->type == Event::Accepted && e->control == kOk && !refusedFieldStops(w)) w.close();
    }
}

}  // namespace

// Returns false only when the page was left with Escape; any other way of closing it returns true,
// with the edits in the record.
bool commentWindow(store::BookRecord& book) {
    // Copied before the bindings exist, since typing changes the record itself.
    const auto before = book.contents;
    Window w(kCommentWindow);
    w.bind(kTitleKey, bind(book.titleKey));
    w.bind(kContents, bind(book.contents));
    w.alert(kKeyEscape);
    w.open();
    bool kept = true;
    while (auto e = w.accept()) {
        if (e->type == Event::Accepted && e->control == kOk) w.close();
        if (e->type != Event::AlertKey || e->key != kKeyEscape) continue;
        (void)w.commitFocused();  // a text box takes any text
        // Compared after the commit, so text still being typed counts as a change. Unchanged notes
        // skip the question, and any answer but Yes leaves the page open with the edits.
        if (book.contents != before &&
            userDialogs().message({"The notes have been changed.|Close the page without keeping the changes?",
                                   w.title(), dialogs::Icon::Question, dialogs::kYes | dialogs::kNo,
                                   dialogs::kNo}) != dialogs::kYes)
            continue;
        book.contents = before;
        kept = false;
        w.close();
    }
    return kept;
}

// There is no copy to go back to: a value accepted by a field stays in the record however the page
// is closed.
void libraryWindow(store::BookRecord& book) {
    Window w(kLibraryWindow);
    w.bind(kTitleKey, bind(book.titleKey));
    bindField(w, kLentTo, bind(book.lentTo));
    bindField(w, kDateLent, bind(book.dateLent));
    bindField(w, kGivenTo, bind(book.givenTo));
    bindField(w, kDateGiven, bind(book.dateGiven));
    runUntilOk(w);
}

}  // namespace quillery::catalogue
