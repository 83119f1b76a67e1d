// FILMSPLASH: the start-up window without caption that closes by itself after five seconds.
#include "catalogue/information_windows.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

// Shows a small centred window and holds the caller until it closes. splashWindow opens it from
// the constant tables, then starts the timer and registers the mouse buttons, so that a tick or a
// click reaches the accept loop as an event and closes the window. The numbers below run from 1
// and tie each control to its declaration.
enum : int { kString4 = 1, kImage1, kString5, kString3 };

constexpr ControlDecl kSplashControls[] = {
    {.number = kString4,
     .kind = Kind::Text,
     .at = {10, 8, 100, 14},
     .text = "Quillery",
     .font = {"Arial", 16, true, 0x000080},
     .use = "?STRING4"},
    {.number = kImage1, .kind = Kind::Image, .at = {10, 26, 0, 0}, .icon = "Book.bmp", .use = "?IMAGE1"},
    {.number = kString5,
     .kind = Kind::Text,
     .at = {80, 40, 60, 12},
     .text = "Vellum",
     .font = {"Arial", 12, true},
     .use = "?STRING5"},
    {.number = kString3,
     .kind = Kind::Text,
     .at = {80, 56, 60, 10},
     .text = "Version 5.1",
     .use = "?STRING3"},
};

constexpr WindowDecl kSplashWindow{.title = "Quillery",
                                   .at = {0, 0, 150, 90},
                                   .icon = "book.ico",
                                   .flags = kCentre | kNoCaption,
                                   .controls = kSplashControls};

}  // namespace

void splashWindow() {
    Window w(kSplashWindow);
    w.open();
    w.setTimer(500);
    w.alert(kMouseLeft);
    w.alert(kMouseRight);
    w.alert(kMouseLeftDouble);
    // close() does not leave the loop by itself; the loop ends when accept() gives no further
    // event.
    while (auto e = w.accept()) {
        if (e->type == Event::Timer || e->type == Event::AlertKey) w.close();
    }
}

}  // namespace quillery::catalogue
