#include "platform/ui/menu_letters.h"

#include <gtest/gtest.h>

using quillery::ui::withMenuLetters;

TEST(MenuLetters, EachItemGetsALetterNoOtherItemHas) {
    struct Case {
        QStringList texts, marked;
    };
    const Case cases[] = {
        // The word the others do not share gives its first letter.
        {{"Print Sorted by Title - Short Report", "Print Sorted by Author - Short Report"},
         {"Print Sorted by &Title - Short Report", "Print Sorted by &Author - Short Report"}},
        // A letter marked already stays and is no one else's; two marked alike stay so.
        {{"&New", "Duplicate", "&Delete"}, {"&New", "D&uplicate", "&Delete"}},
        {{"&Go to Home", "&Go to Maker"}, {"&Go to Home", "&Go to Maker"}},
        // A doubled "&" is an "&", never a mark nor a letter; the key legend after a tab is no letter.
        {{"R&&D", "Rome"}, {"&R&&D", "R&ome"}},
        {{"X\tCtrl U", "Xylophone"}, {"&X\tCtrl U", "X&ylophone"}},
        // An earlier item gives up its letter when a later one has no other.
        {{"Ab", "A"}, {"A&b", "&A"}},
        // Digits only when no letter is left; none left: no mark.
        {{"&A", "A1"}, {"&A", "A&1"}},
        {{"&Ab", "&Ba", "Ab"}, {"&Ab", "&Ba", "Ab"}},
        {{"", "-"}, {"", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(" | ").toStdString());
        EXPECT_EQ(withMenuLetters(c.texts), c.marked);
    }
}
