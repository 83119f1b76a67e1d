// The about window (ABOUTCINELOG): the program's name, version and maker.
#include <algorithm>

#include "catalogue/information_windows.h"
#include "platform/ui/user_dialogs.h"
#include "platform/ui/window.h"
#include "state/licence.h"

namespace quillery::catalogue {

using namespace ui;

namespace {

enum : int { kString12 = 1, kString14, kPicture, kMaker, kLink, kOk, kLicence };

// The places are only a start for the maker, link, licence and OK controls: aboutWindow moves them
// once the logo's size is known. Until then the link and the licence share y 80.
constexpr ControlDecl kAboutControls[] = {
    {.number = kString12,
     .kind = Kind::Text,
     .at = {10, 8, 0, 0},
     .text = "Quillery Vellum v5.1",
     .font = {"Arial", 12, true},
     .use = "?STRING12"},
    {.number = kString14,
     .kind = Kind::Text,
     .at = {10, 28, 0, 0},
     .text = "Written by:",
     .use = "?STRING14"},
    {.number = kPicture,
     .kind = Kind::Image,
     .at = {10, 40, 0, 0},
     .icon = "pellmark.gif",
     .name = "Pellmark"},
    {.number = kMaker,
     .kind = Kind::Text,
     .at = {60, 44, 0, 0},
     .text = "Pellmark",
     .font = {"Arial", 10, true}},
    {.number = kLink, .kind = Kind::Button, .at = {10, 80, 150, 14}, .use = "?LINK"},
    {.number = kOk,
     .kind = Kind::Button,
     .at = {65, 100, 40, 14},
     .text = "OK",
     .flags = kDefault,
     .use = "?OK"},
    {.number = kLicence, .kind = Kind::Text, .at = {10, 80, 0, 0}, .text = state::kLicenceLine},
};

constexpr WindowDecl kAboutWindow{.title = "About Quillery",
                                  .at = {0, 0, 170, 122},
                                  .icon = "book.ico",
                                  .flags = kCentre,
                                  .controls = kAboutControls};

}  // namespace

void aboutWindow(const std::string& makerPage) {
    Window w(kAboutWindow);
    // The maker's name stands beside the logo, whatever size the logo is drawn at, and what
    // follows below the taller of the two.
    const auto [logoW, logoH] = w.pictureSize(kPicture);
    const Rect picture = w.geometry(kPicture);
    Rect maker = w.geometry(kMaker);
    maker.x = picture.x + logoW + 8;
    // Centres the name on the logo's height: a logo 40 high and a name 12 high give 40 + 14 = 54.
    // A logo lower than the name would give a negative offset, so the name then starts level with
    // it.
    maker.y = picture.y + std::max(0, (logoH - maker.h) / 2);
    w.setGeometry(kMaker, {maker.x, maker.y, 0, 0});
    // From here `y` is the top of the next control down. A logo 40 high gives 40 + 40 + 8 = 88; a
    // small one leaves the declared 80.
    int y = std::max(80, picture.y + std::max(logoH, maker.h) + 8);
    w.setGeometry(kLicence, {10, y, 0, 0});
    // The height is read back after the placing above, as it is not given there.
    y += w.geometry(kLicence).h + 8;
    // Without a web address there is nothing to open: no empty button.
    if (makerPage.empty()) {
        w.hide(kLink);
    } else {
        w.setText(kLink, makerPage);
        w.setGeometry(kLink, {10, y, 150, 14});
        // The button's 14 and a gap of 6; without the link, OK moves up into its place.
        y += 20;
    }
    w.setGeometry(kOk, {65, y, 40, 14});
    // The width is the declared 170 or more, if the maker's name or the licence line needs it with
    // its margin of 10. The 22 is the OK button's 14 and 8 below it.
    w.setSize(std::max({170, maker.x + w.geometry(kMaker).w + 10, 10 + w.geometry(kLicence).w + 10}), y + 22);
    // Centred after the resizing, since the place depends on the final size.
    w.centre();
    w.open();
    while (auto e = w.accept()) {
        if (e->type != Event::Accepted) continue;
        // Opening the page leaves this window open; OK closes it, which ends the loop.
        if (e->control == kLink) userDialogs().openUrl(makerPage);
        if (e->control == kOk) w.close();
    }
}

}  // namespace quillery::catalogue
