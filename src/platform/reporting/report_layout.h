// Report layouts declared as data: the detail area and default font of a report, its page header
// and footer bands, its numbered detail bands and the controls inside them. Every position and
// size is in thousandths of an inch; kNatural leaves a width or height to the content. Layouts are
// constexpr tables beside the report procedure that prints them, as windows are.
#pragma once

#include <cstdint>
#include <span>

namespace quillery::reporting {

inline constexpr int kNatural = -1;  // a width or height taken from the content ("-")

struct Box {
    int x = 0, y = 0, width = kNatural, height = kNatural;
};

enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2 };

// A font of a control. name null: the report's default font (then points 0 takes its size too).
// "Arial" is set in Liberation Sans, which has the same widths, so text measures the same everywhere.
struct FontDecl {
    const char* name = nullptr;
    int points = 0;
    unsigned style = kRegular;
    uint32_t colour = 0x000000;  // 0xRRGGBB
};

constexpr FontDecl arial(int points, unsigned style = kRegular, uint32_t colour = 0x000000) {
    return {"Arial", points, style, colour};
}

enum class ControlKind : uint8_t {
    Text,        // `text`, a literal
    Field,       // the value of `variable` through `picture`
    PageNumber,  // the page's number through `picture`
    Sum,         // the running sum of `variable` over every printed band holding it, through `picture`
    TextBox,     // the whole value of `variable`, wrapped at the width; grows its band downward
    Picture,     // the program's resource picture named `text`, in the rectangle
    Frame,       // a rectangle outline (a "box")
    Line,        // a straight line from (x, y) to (x + width, y + height)
    Barcode,     // the value of `variable` as a barcode of the symbology `text` names ("ean13",
                 // "code128"), at the standard's size that fits the box, at its right edge (barcode.h)
};

enum class Justify : uint8_t { Left, Right, Centre };

struct ControlDecl {
    ControlKind kind = ControlKind::Text;
    Box box;                         // relative to the band
    const char* text = nullptr;      // Text: the literal; Picture: the resource name; Field: a
                                     // suffix shown after the value (null: none)
    const char* variable = nullptr;  // Field, Sum, TextBox: a name the value source knows
    const char* picture = "s255";    // Field, PageNumber, Sum: a display picture
    FontDecl font;
    Justify justify = Justify::Left;
};

// Shorthands that make a layout table read like its description.
constexpr ControlDecl fixedText(const char* text, Box box, FontDecl font = {}, Justify j = Justify::Left) {
    return {ControlKind::Text, box, text, nullptr, "s255", font, j};
}
constexpr ControlDecl field(const char* variable, const char* picture, Box box, FontDecl font = {},
                            Justify j = Justify::Left) {
    return {ControlKind::Field, box, nullptr, variable, picture, font, j};
}
// A field followed by a fixed suffix in the same text: "Persuasion (continued)".
constexpr ControlDecl fieldWithSuffix(const char* variable, const char* picture, const char* suffix, Box box,
                                      FontDecl font = {}) {
    return {ControlKind::Field, box, suffix, variable, picture, font, Justify::Left};
}
constexpr ControlDecl pageNumber(const char* picture, Box box, FontDecl font = {},
                                 Justify j = Justify::Left) {
    return {ControlKind::PageNumber, box, nullptr, nullptr, picture, font, j};
}
constexpr ControlDecl sum(const char* variable, const char* picture, Box box, FontDecl font = {},
                          Justify j = Justify::Left) {
    return {ControlKind::Sum, box, nullptr, variable, picture, font, j};
}
constexpr ControlDecl textBox(const char* variable, Box box, FontDecl font = {}) {
    return {ControlKind::TextBox, box, nullptr, variable, "s255", font, Justify::Left};
}
constexpr ControlDecl picture(const char* resource, Box box) {
    return {ControlKind::Picture, box, resource, nullptr, "s255", {}, Justify::Left};
}
constexpr ControlDecl frame(Box box) {
    return {ControlKind::Frame, box, nullptr, nullptr, "s255", {}, Justify::Left};
}
constexpr ControlDecl line(Box box) {
    return {ControlKind::Line, box, nullptr, nullptr, "s255", {}, Justify::Left};
}

constexpr ControlDecl barcode(const char* variable, const char* symbology, Box box) {
    return {ControlKind::Barcode, box, symbology, variable, "s255", {}, Justify::Right};
}

// A band. A detail band's x and y are its offset inside its cell (see band_placement.h) and its
// number is what the procedure prints it by; a header or footer band's box is its place on the page.
// `continued` are controls printed at the top of every further page of a detail band that is split
// across pages (the book's title, so that a reader knows whose notes go on); the rest of the band
// follows below them.
struct BandDecl {
    int number = -1;
    Box box;
    std::span<const ControlDecl> controls;
    std::span<const ControlDecl> continued = {};
};

// A sheet of pre-cut labels as the stock is made: the size of one label, how many lie across and
// down, where the top left one lies on the sheet and how far apart the labels are (corner to corner).
// Label (column, row), both from 0, lies at firstX + column * pitchX, firstY + row * pitchY.
struct LabelStock {
    double width = 0, height = 0;
    int across = 0, down = 0;
    double firstX = 0, firstY = 0;
    double pitchX = 0, pitchY = 0;

    constexpr double left(int column) const { return firstX + column * pitchX; }
    constexpr double top(int row) const { return firstY + row * pitchY; }
};

struct ReportLayout {
    Box detailArea;  // on the page; bands fill it across, then down
    FontDecl defaultFont;
    const BandDecl* header = nullptr;   // printed at the top of every page; may be null
    std::span<const BandDecl> details;  // by number
    const BandDecl* footer = nullptr;   // printed at the bottom of every page; may be null
    // A label sheet: every detail band printed is one label of this stock. A page then holds at most
    // the stock's labels (a cell the fill rule would put in a further column or row is not used), and
    // nothing of a band prints outside its label: a text reaching past the label's edge is cut there
    // (a number drawn narrower), a line of text that would stand above or below the label is left
    // out, and pictures, boxes and lines are clipped to it. The cell in column k and row r of a page
    // prints on label (k, r). Null for any other report.
    const LabelStock* labels = nullptr;
};

}  // namespace quillery::reporting
