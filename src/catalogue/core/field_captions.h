// The places where the user's names for the book fields show: the captions before the edit fields,
// the texts of the report menu items, the list of names the custom report sorts by, and the large
// layout of the catalogue window. Pure functions of the eighteen names, so the window only applies them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::catalogue {

// The eighteen custom names, FIELD1 .. FIELD18 (index 0 is field 1), with or without trailing blanks.
using FieldNames = std::array<std::string, 18>;

// FIELDCOMMA: each name without trailing blanks, then ":" (FC1 .. FC18; they always fit).
std::array<std::string, 18> fieldComma(const FieldNames& names);

// FIELDPRINTMENU: the texts of the report menu items named by the captions, in the order they are set.
struct MenuText {
    std::string_view item;  // use name without "?": "JUSTTITLEREPORT"
    std::string text;
};
std::vector<MenuText> fieldPrintMenu(const FieldNames& names);

// BUILDFIELDQUEUE: the names of fields 1-13, 15, 17 and 18 in ascending (exact) order, equal names kept.
std::vector<std::string> buildFieldQueue(const FieldNames& names);

// RESOLUTION: the geometry the large layout gives to the controls it names, in layout units. An
// element it leaves alone is empty.
struct LayoutChange {
    std::string control;  // use name without "?": "SHEET", "A" .. "Z", "MOV:TITLE", "FC1", ...
    std::optional<int> x, y, width, height;
};
std::vector<LayoutChange> largeLayout();

// The window width (layout units) above which the large layout applies.
inline constexpr int kLargeLayoutWidth = 429;

}  // namespace quillery::catalogue
