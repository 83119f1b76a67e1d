// VIEWGRAPHIC: the book's picture at full size, in a window sized from the picture.
#include "catalogue/book_windows.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

enum : int { kImage = 1, kOk };

constexpr ControlDecl kViewControls[] = {
    {.number = kImage, .kind = Kind::Image, .at = {0, 0, 0, 0}, .use = "?IMAGE"},
    {.number = kOk, .kind = Kind::Button, .at = {0, 0, 30, 14}, .text = "OK", .flags = kDefault, .use = "?OK"},
};

constexpr WindowDecl kViewWindow{.title = "Display Graphic",
                                 .at = {0, 0, 100, 90},
                                 .icon = "book.ico",
                                 .controls = kViewControls};

}  // namespace

void viewGraphic(const std::string& path) {
    Window w(kViewWindow);
    w.setPicture(kImage, path);  // no replacement picture when there is none
    auto [width, height] = w.pictureSize(kImage);
    width = std::max(width, 100);
    height = std::max(height, 60);
    w.setSize(width, height + 30);
    w.setGeometry(kOk, {width / 2 - 15, height + 8, 30, 14});
    w.centre();
    w.open();
    while (auto e = w.accept()) {
        if (e->type == Event::Accepted && e->control == kOk) w.close();
    }
}

}  // namespace quillery::catalogue
