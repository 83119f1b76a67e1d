// The about window (ABOUTCINELOG): the program's name, version and maker.
#include "catalogue/information_windows.h"
#include "platform/ui/user_dialogs.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

enum : int { kString12 = 1, kString14, kPicture, kMaker, kLink, kOk };

constexpr ControlDecl kAboutControls[] = {
    {.number = kString12, .kind = Kind::Text, .at = {10, 8, 0, 0}, .text = "Quillery Vellum v5.1",
     .font = {"Arial", 12, true}, .use = "?STRING12"},
    {.number = kString14, .kind = Kind::Text, .at = {10, 28, 0, 0}, .text = "Written by:", .use = "?STRING14"},
    {.number = kPicture, .kind = Kind::Image, .at = {10, 40, 0, 0}, .icon = "pellmark.gif"},
    {.number = kMaker, .kind = Kind::Text, .at = {60, 44, 0, 0}, .text = "Pellmark", .font = {"Arial", 10, true}},
    {.number = kLink, .kind = Kind::Button, .at = {10, 80, 150, 14}, .use = "?LINK"},
    {.number = kOk, .kind = Kind::Button, .at = {65, 100, 40, 14}, .text = "OK", .flags = kDefault, .use = "?OK"},
};

constexpr WindowDecl kAboutWindow{.title = "About Quillery",
                                  .at = {0, 0, 170, 122},
                                  .icon = "book.ico",
                                  .flags = kCentre,
                                  .controls = kAboutControls};

}  // namespace

void aboutWindow(const std::string& makerPage) {
    Window w(kAboutWindow);
    w.setText(kLink, makerPage);
    w.setEnabled(kLink, !makerPage.empty());
    w.open();
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        if (e->control == kLink) userDialogs().openUrl(makerPage);
        if (e->control == kOk) w.close();
    }
}

}  // namespace quillery::catalogue
