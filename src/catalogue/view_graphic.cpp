// VIEWGRAPHIC: the book's picture at full size, in a window sized from the picture.
#include <algorithm>

#include "catalogue/book_windows.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

enum : int { kImage = 1, kOk };

// What a window's frame and title bar take of the screen, in layout units, at most.
constexpr int kFrameWidth = 16, kFrameHeight = 40;

constexpr ControlDecl kViewControls[] = {
    {.number = kImage,
     .kind = Kind::Image,
     .at = {0, 0, 0, 0},
     .use = "?IMAGE",
     .name = "Picture of the book"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {0, 0, 30, 14},
     .text = "OK",
     .flags = kDefault,
     .use = "?OK"},
};

constexpr WindowDecl kViewWindow{
    .title = "Display Graphic", .at = {0, 0, 100, 90}, .icon = "book.ico", .controls = kViewControls};

}  // namespace

void viewGraphic(const std::string& path) {
    Window w(kViewWindow);
    w.setPicture(kImage, path);  // no replacement picture when there is none
    auto [width, height] = w.pictureSize(kImage);
    // A picture larger than the screen is scaled down to what the screen holds beside the window's
    // frame and the row of its OK button, so that OK can always be reached.
    auto [screenW, screenH] = w.screenArea();
    const int roomW = screenW - kFrameWidth, roomH = screenH - kFrameHeight - 30;
    if (roomW > 0 && roomH > 0 && width > 0 && height > 0 && (width > roomW || height > roomH)) {
        const double scale = std::min(double(roomW) / width, double(roomH) / height);
        width = std::max(1, int(width * scale));
        height = std::max(1, int(height * scale));
        w.setGeometry(kImage, {0, 0, width, height});
    }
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
