// NEWFILEOPENED and PRESSADD: two notices with an OK button.
#include <array>
#include <iterator>

#include "catalogue/information_windows.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Shows two fixed notices, each closed by its OK button. The first-run text is laid out at compile
// time from an array of lines, one text control per line, and both the button and the window's
// height are placed from the number of lines, so adding or removing a line needs no other change.
// Both declarations go to runUntilOk(), which returns once the window has closed.
enum : int { kOk = 1, kHeading = 2, kFirstLine = 10 };

constexpr const char* kNewFileLines[] = {
    "A New Quillery File was opened using the name",
    "'NewFile.qly'.  ",
    "",
    "If you would like to rename this file, use the",
    "File Menu command 'Save Quillery File As..'",
    "and give the file a different name.",
    "",
    "If you would like to open an existing file, use the",
    "File Menu command 'Open Quillery File'.",
    "",
    "When you open this program in the future, it will",
    "automatically open the last Quillery file you used.",
};

constexpr int kLineCount = int(std::size(kNewFileLines));

// The 12 lines make 14 controls: the heading at index 0, the lines at 1 to 12, the button at 13.
constexpr auto kNewFileControls = [] {
    std::array<ControlDecl, kLineCount + 2> c{};
    c[0] = {.number = kHeading,
            .kind = Kind::Text,
            .at = {8, 6, 0, 0},
            .text = "First Time User",
            .font = {"Ariel", 10, true}};
    // Lines are 9 units apart, the first at 20 and the twelfth at 119. Their control numbers run
    // from 10 to 21, clear of the button's 1 and the heading's 2.
    for (int i = 0; i < kLineCount; ++i)
        c[size_t(i + 1)] = {.number = kFirstLine + i,
                            .kind = Kind::Text,
                            .at = {8, 20 + 9 * i, 0, 0},
                            .text = kNewFileLines[i]};
    c[kLineCount + 1] = {.number = kOk,
                         .kind = Kind::Button,
                         .at = {80, 20 + 9 * kLineCount + 6, 40, 14},
                         .text = "&OK",
                         .flags = kDefault};
    return c;
}();

// With 12 lines the height is 156; the button, at 134 and 14 high, leaves 8 units below it.
constexpr WindowDecl kNewFileWindow{.title = "New File Opened",
                                    .at = {0, 0, 200, 20 + 9 * kLineCount + 28},
                                    .icon = "book.ico",
                                    .font = {"MS Sans Serif", 8},
                                    .flags = kCentre,
                                    .controls = kNewFileControls};

constexpr ControlDecl kPressAddControls[] = {
    {.number = kFirstLine,
     .kind = Kind::Text,
     .at = {10, 10, 0, 0},
     .text = "Please press ADD to enter a new Book."},
    {.number = kOk, .kind = Kind::Button, .at = {60, 28, 40, 14}, .text = "&OK", .flags = kDefault},
};

constexpr WindowDecl kPressAddWindow{.title = "How to Add Book Entries",
                                     .at = {0, 0, 160, 50},
                                     .icon = "book.ico",
                                     .flags = kCentre,
                                     .controls = kPressAddControls};

void runUntilOk(const WindowDecl& decl) {
    Window w(decl);
    w.open();
    // close() does not leave the loop itself: the loop ends when accept() has no further event to
    // give.
    while (auto e = w.accept()) {
        if (e->type == Event::Accepted && e->control == kOk) w.close();
    }
}

}  // namespace

void newFileOpened() { runUntilOk(kNewFileWindow); }

void pressAdd() { runUntilOk(kPressAddWindow); }

}  // namespace quillery::catalogue
