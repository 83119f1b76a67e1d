/*
 * Checks the texts made from the eighteen field names and the positions of the large window
 * layout. One set of names feeds the captions, the print menu and the sorted field queue, first
 * with the defaults and then with a blank, a full-length and a changed name. The layout takes no
 * names and is checked control by control.
 */
#include "catalogue/core/field_captions.h"

#include <gtest/gtest.h>

using namespace quillery::catalogue;

namespace {

FieldNames defaults() {
    return {"Title",     "Category",  "Author", "Location",     "Edition",   "Review",
            "Length",    "Value",     "ISBN",   "Publish Date", "PrintDate", "Publisher",
            "Condition", "Buy Price", "Rating", "Buy Date",     "Custom1",   "Custom2"};
}

// Throws when the control is absent, so a missing one fails the test under its name. The result
// refers into the list passed in, which must outlive it.
const LayoutChange& find(const std::vector<LayoutChange>& l, const std::string& c) {
    for (const auto& e : l)
        if (e.control == c) return e;
    throw std::runtime_error("no " + c);
}

}  // namespace

TEST(FieldCaptions, DefaultsGiveTheWindowDefinitionTexts) {
    auto fc = fieldComma(defaults());
    EXPECT_EQ(fc[0], "Title:");
    EXPECT_EQ(fc[9], "Publish Date:");
    auto menu = fieldPrintMenu(defaults());
    ASSERT_EQ(menu.size(), 13u);
    EXPECT_EQ(menu[0].item, "JUSTTITLEREPORT");
    EXPECT_EQ(menu[0].text, "Print Sorted by Title - Short Report");
    EXPECT_EQ(menu[1].text, "Print Title List");
    EXPECT_EQ(menu[5].text, "Print Sorted by PrintDate - Short Report");
    EXPECT_EQ(menu[11].text, "Print Sorted by Title - Notes Included");
    EXPECT_EQ(menu[12].text, "Print Sorted by Value - Short Report");
}

TEST(FieldCaptions, BlankAndFullNames) {
    FieldNames n = defaults();
    // A name of blanks is cut to nothing: its caption is a lone colon, and the report text keeps
    // the two spaces that stood around the name.
    n[0] = "         ";
    n[9] = "Fifteen chars!!";
    n[13] = "Cost";
    auto fc = fieldComma(n);
    EXPECT_EQ(fc[0], ":");
    EXPECT_EQ(fc[9].size(), 16u);
    EXPECT_EQ(fieldPrintMenu(n)[0].text, "Print Sorted by  - Short Report");
    auto q = buildFieldQueue(n);
    // Eighteen names less two. The entries at positions 13 and 15 are left out by place and not by
    // wording, as "Cost" is missing although it is no default name. The blank name still counts.
    EXPECT_EQ(q.size(), 16u);
    EXPECT_TRUE(std::is_sorted(q.begin(), q.end()));
    EXPECT_EQ(std::count(q.begin(), q.end(), "Cost"), 0);
    EXPECT_EQ(std::count(q.begin(), q.end(), "Buy Date"), 0);
}

TEST(FieldCaptions, LargeLayoutTruncatesEachValue) {
    auto l = largeLayout();
    const auto& sheet = find(l, "SHEET");
    EXPECT_EQ(*sheet.x, 4);
    EXPECT_EQ(*sheet.y, 4);
    EXPECT_EQ(*sheet.width, 646);
    EXPECT_EQ(*sheet.height, 385);
    EXPECT_EQ(*find(l, "A").x, 29);
    EXPECT_EQ(*find(l, "A").y, 364);
    // Here only the position changes, and an absent width says that the size is left alone.
    EXPECT_FALSE(find(l, "A").width.has_value());
    const char* buttons[] = {"NEW",  "DUPLICATE", "DELETE",  "SAVE",
                             "UNDO", "FIND",      "COMMENT", "LIBRARYWINDOW"};
    // The steps are 38 or 39 because each position is cut to a whole number by itself. Adding a
    // rounded step of 39 seven times would end at 590 instead of 588.
    const int xs[] = {317, 355, 394, 433, 472, 510, 549, 588};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(*find(l, buttons[i]).x, xs[i]) << buttons[i];
        EXPECT_EQ(*find(l, buttons[i]).y, 34);
    }
    EXPECT_EQ(*find(l, "MOV:COPYDATE").x, 581);
    EXPECT_EQ(*find(l, "MOV:TITLE").width, 232);
}
