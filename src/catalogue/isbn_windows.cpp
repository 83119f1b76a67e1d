// Add by ISBN, Check ISBN and Possible Duplicates: small modal windows over the collection's ISBN
// lookup and duplicate groups.
#include "catalogue/isbn_windows.h"

#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

enum : int { kPrompt = 1, kIsbnText = kIsbnEntry, kAnswer = kIsbnAnswer, kOk, kClose };
static_assert(kClose + 1 == kDuplicatesText);

constexpr ControlDecl kIsbnControls[] = {
    {.number = kPrompt, .kind = Kind::Text, .at = {8, 10, 0, 0}, .text = "&ISBN:"},
    {.number = kIsbnText, .kind = Kind::Entry, .at = {40, 8, 120, 12}, .picture = "s50", .use = "?ISBNTEXT"},
    {.number = kAnswer, .kind = Kind::Text, .at = {8, 26, 210, 20}, .text = "", .use = "?ISBNANSWER"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {118, 50, 45, 14},
     .text = "&OK",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kClose, .kind = Kind::Button, .at = {173, 50, 45, 14}, .text = "&Close", .use = "?CLOSE"},
};

// The two ISBN windows differ only by their title.
constexpr WindowDecl isbnWindow(const char* title) {
    return {.title = title,
            .at = {0, 0, 226, 72},
            .icon = "book.ico",
            .flags = kCentre,
            .controls = kIsbnControls};
}
constexpr WindowDecl kAddByIsbnWindow = isbnWindow("Add by ISBN");
constexpr WindowDecl kCheckIsbnWindow = isbnWindow("Check ISBN");

// Runs one of the two ISBN windows: each ISBN with Enter is answered; `takeNew` says whether an ISBN
// not held ends the window and is returned.
std::optional<std::string> askIsbns(const WindowDecl& decl, bool takeNew,
                                    const std::function<IsbnAnswer(const std::string&)>& answer) {
    std::string typed;
    std::optional<std::string> result;
    Window w(decl);
    w.bind(kIsbnText, bind(typed));
    w.open();
    w.focus(kIsbnText);
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kClose) w.close();
        if (e->control != kOk || typed.empty()) continue;
        const IsbnAnswer a = answer(typed);
        if (takeNew && !a.owned) {
            result = typed;
            w.close();
            continue;
        }
        // Ready for the next scan: the answer stays, the entry is emptied.
        w.setText(kAnswer, a.text);
        typed.clear();
        w.display(kIsbnText);
        w.focus(kIsbnText);
    }
    return result;
}

constexpr ControlDecl kDuplicatesControls[] = {
    {.number = kDuplicatesText,
     .kind = Kind::TextBox,
     .at = {6, 6, 288, 150},
     .flags = kReadOnly | kGrowWidth | kGrowHeight,
     .use = "?DUPLICATESTEXT",
     .name = "Possible duplicates"},
    {.number = kClose,
     .kind = Kind::Button,
     .at = {249, 162, 45, 14},
     .text = "&Close",
     .flags = kDefault | kFollowBottom,
     .use = "?CLOSE"},
};

constexpr WindowDecl kDuplicatesWindow{.title = "Possible Duplicates",
                                       .at = {0, 0, 300, 182},
                                       .icon = "book.ico",
                                       .flags = kCentre,
                                       .controls = kDuplicatesControls};

}  // namespace

std::optional<std::string> addByIsbn(const std::function<IsbnAnswer(const std::string&)>& answer) {
    return askIsbns(kAddByIsbnWindow, true, answer);
}

void checkIsbn(const std::function<IsbnAnswer(const std::string&)>& answer) {
    (void)askIsbns(kCheckIsbnWindow, false, answer);
}

void possibleDuplicates(const std::string& text) {
    std::string shown = text;
    Window w(kDuplicatesWindow);
    w.bind(kDuplicatesText, bind(shown));
    w.open();
    w.focus(kClose);
    while (auto e = w.accept()) {
        if (e->type == Event::Accepted && e->control == kClose) w.close();
    }
}

}  // namespace quillery::catalogue
