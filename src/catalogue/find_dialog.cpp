// GETFINDSTRING: the "Find Matching Entries" dialog.
#include "catalogue/book_windows.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Lets the user edit the search text and its two options. The enum numbers link the control
// declarations to the calls in getFindString, which loads the caller's values, handles events
// until accept yields no more, then reads the check boxes back. The text travels through a
// binding, while the options are copied in and out.
enum : int { kPrompt = 1, kFindText, kIgnoreCase, kOk, kCancel, kIgnoreAccents };

constexpr ControlDecl kFindControls[] = {
    {.number = kPrompt, .kind = Kind::Text, .at = {8, 10, 0, 0}, .text = "&Find what:"},
    {.number = kFindText,
     .kind = Kind::Entry,
     .at = {52, 8, 100, 12},
     .picture = "s20",
     .use = "?FINDSTRING"},
    {.number = kIgnoreCase,
     .kind = Kind::Check,
     .at = {52, 26, 100, 10},
     .text = "&Ignore Upper/Lower Case",
     .use = "?IGNORECASE"},
    {.number = kIgnoreAccents,
     .kind = Kind::Check,
     .at = {52, 38, 100, 10},
     .text = "Ignore &Accents",
     .use = "?IGNOREACCENTS"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {52, 56, 45, 14},
     .text = "&OK",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kCancel, .kind = Kind::Button, .at = {107, 56, 45, 14}, .text = "&Cancel", .use = "?CANCEL"},
};

constexpr WindowDecl kFindWindow{.title = "Find Matching Entries",
                                 .at = {0, 0, 162, 78},
                                 .icon = "book.ico",
                                 .flags = kCentre,
                                 .controls = kFindControls};

}  // namespace

void getFindString(std::string& findString, bool& ignoreCase, bool& ignoreAccents) {
    Window w(kFindWindow);
    w.bind(kFindText, bind(findString));
    w.setChecked(kIgnoreCase, ignoreCase);
    w.setChecked(kIgnoreAccents, ignoreAccents);
    w.open();
    // The text of the last search comes back selected: typing replaces it, Enter searches again.
    int characters = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top two bits and are
    // skipped, so "Émile" takes 6 bytes but counts as 5.
    for (unsigned char ch : findString) characters += (ch & 0xC0) != 0x80;
    w.selectText(kFindText, 0, characters);
    // Closing the window does not leave the loop directly; it ends when accept returns nothing.
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kOk) w.close();
        // Cancel is reported to the caller as an empty findString.
        if (e->control == kCancel) {
            findString.clear();
            w.close();
        }
    }
    // Read on either way out, so the caller's options follow the check boxes after Cancel too.
    ignoreCase = w.isChecked(kIgnoreCase);
    ignoreAccents = w.isChecked(kIgnoreAccents);
}

}  // namespace quillery::catalogue
