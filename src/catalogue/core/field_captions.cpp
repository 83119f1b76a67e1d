// Captions, report menu texts, the field-name list and the large layout.
#include "catalogue/core/field_captions.h"

#include <algorithm>

#include "platform/text/fixed_string.h"

namespace quillery::catalogue {

namespace {

// `n` counts fields from 1, so field 1 reads index 0; it must stay within 1 to 18, since the index
// is not checked.
std::string name(const FieldNames& names, int n) { return std::string(text::rtrim(names[size_t(n - 1)])); }

// V x 1.55, formed exactly and truncated towards zero.
int scale(int v) { return v * 155 / 100; }

}  // namespace

std::array<std::string, 18> fieldComma(const FieldNames& names) {
    std::array<std::string, 18> fc;
    // A blank name gives just ":".
    for (int n = 1; n <= 18; ++n) fc[size_t(n - 1)] = name(names, n) + ":";
    return fc;
}

// Each `item` views a string literal and so stays valid after the return, while `text` owns its
// characters.
std::vector<MenuText> fieldPrintMenu(const FieldNames& names) {
    auto shortReport = [&](int n) { return "Print Sorted by " + name(names, n) + " - Short Report"; };
    return {
        {"JUSTTITLEREPORT", shortReport(1)},
        {"PRINTTITLELIST", "Print " + name(names, 1) + " List"},
        {"JUSTAUTHORREPORT", shortReport(3)},
        {"JUSTCATEGORYREPORT", shortReport(2)},
        {"JUSTLOCATIONREPORT", shortReport(4)},
        {"JUSTPRINTDATEREPORT", shortReport(11)},
        {"JUSTEDITIONREPORT", shortReport(5)},
        {"JUSTISBNREPORT", shortReport(9)},
        {"JUSTCUSTOM1REPORT", shortReport(17)},
        {"JUSTCUSTOM2REPORT", shortReport(18)},
        {"TITLEREPORT", "Print Sorted by " + name(names, 1) + " - All Fields Included"},
        {"TITLEREVIEWREPORT", "Print Sorted by " + name(names, 1) + " - Notes Included"},
        {"JUSTVALUEREPORT", shortReport(8)},
    };
}

std::vector<std::string> buildFieldQueue(const FieldNames& names) {
    std::vector<std::string> q;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 18}) {
        std::string v = name(names, n);
        // The queue is sorted before each insertion, as upper_bound needs. It puts a name after
        // its equals, so fields with the same name stay in field order: "B", "A", "B" grows as B;
        // A B; A B B.
        q.insert(std::upper_bound(q.begin(), q.end(), v), v);
    }
    return q;
}

std::vector<LayoutChange> largeLayout() {
    std::vector<LayoutChange> out;
    auto put = [&out](std::string c, std::optional<int> x, std::optional<int> y, std::optional<int> w = {},
                      std::optional<int> h = {}) {
        // An element not given stays empty instead of becoming 0, so "leave alone" survives the
        // scaling. Each value is truncated by itself: SHEET's 3, 3, 417, 249 become 4, 4, 646,
        // 385.
        auto s = [](std::optional<int> v) { return v ? std::optional<int>(scale(*v)) : std::nullopt; };
        out.push_back({std::move(c), s(x), s(y), s(w), s(h)});
    };
    put("SHEET", 3, 3, 417, 249);
    for (int n = 0; n < 26; ++n) {
        std::string letter(1, char('A' + n));
        // The letter K goes out under the control name KA; its place in the row is unchanged.
        if (letter == "K") letter = "KA";
        put(letter, 19 + 13 * n, 235);
    }
    // The tool buttons' x is one truncation of 205 x 1.55 + 25 x 1.55 x n.
    const char* buttons[] = {"NEW",  "DUPLICATE", "DELETE",  "SAVE",
                             "UNDO", "FIND",      "COMMENT", "LIBRARYWINDOW"};
    for (int n = 0; n < 8; ++n)
        out.push_back(
            {buttons[n], 205 * 155 / 100 + (25 * 155 * n) / 100, scale(22), std::nullopt, std::nullopt});
    const char* labels[] = {"ADDPIC",  "COPYPIC", "DELETEPIC", "SAVEPIC",
                            "UNDOPIC", "FINDPIC", "REVIEWPIC", "CASTPIC"};
    const int labelX[] = {207, 230, 254, 281, 305, 332, 355, 379};
    for (int n = 0; n < 8; ++n) put(labels[n], labelX[n], 42);
    // The list ends at 9 + 185 = 194, just short of the panel at 199.
    put("FILMLIST", 9, 21, 185, 150);
    put("PANELUSE", 199, 58, 213, 173);
    put("IMAGE", 130, 175);
    put("LISTBYSTARS", 15, 180);
    put("TOTMOV", 15, 195);
    put("TOTALENTRIES", 80, 195);
    put("IMAGEBUTTON", 15, 210);
    put("ADDBUTTON", 70, 210);
    const int rowY[] = {65, 82, 98, 115, 132, 149, 166, 183, 200, 216};
    const char* leftCaptions[] = {"FC1", "FC2", "FC3", "FC4", "FC5", "FC9", "FC11", "FC12", "FC13", "FC15"};
    const char* leftEntries[] = {"MOV:TITLE",     "MOV:CATEGORY", "MOV:AUTHOR",    "MOV:LOCATION",
                                 "MOV:EDITION",   "MOV:ISBN",     "MOV:PRINTDATE", "MOV:PUBLISHER",
                                 "MOV:CONDITION", "MOV:RATING"};
    for (int r = 0; r < 10; ++r) {
        put(leftCaptions[r], 203, rowY[r], std::nullopt, 12);
        // The entry sits 2 units above its caption, subtracted before scaling: 65 and 63 become
        // 100 and 97. Title and category end at 389 and 339, past the right column's start at 317;
        // the others end at 309.
        put(leftEntries[r], 239, rowY[r] - 2, r == 0 ? 150 : (r == 1 ? 100 : 70), 12);
    }
    const char* rightCaptions[] = {"FC6", "FC7", "FC8", "FC10", "FC17", "FC18", "FC14", "FC16"};
    const char* rightEntries[] = {"MOV:REVIEW",  "MOV:LENGTH",  "MOV:VALUE",    "MOV:COPYDATE",
                                  "MOV:CUSTOM1", "MOV:CUSTOM2", "MOV:BUYPRICE", "MOV:BUYDATE"};
    // The right column starts at the third row because the two wide entries on the left reach into
    // it. Hence `r - 2` runs over the eight pairs, from FC6 at 98 to FC16 at 216.
    for (int r = 2; r < 10; ++r) {
        const bool copyDate = std::string_view(rightEntries[r - 2]) == "MOV:COPYDATE";
        put(rightCaptions[r - 2], 317, rowY[r], std::nullopt, 12);
        // The copy date starts 20 units later and is 20 narrower, so the right edges line up at
        // 405; scaled, 581 + 46 and 550 + 77 both give 627.
        put(rightEntries[r - 2], copyDate ? 375 : 355, rowY[r] - 2, copyDate ? 30 : 50, 12);
    }
    return out;
}

}  // namespace quillery::catalogue
