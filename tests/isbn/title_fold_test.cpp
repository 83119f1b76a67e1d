/*
 * Checks the folding that lets differently written titles compare equal, and the key built from a
 * title and an author together. Each expected value is the exact folded text, so a change in the
 * folding rules shows up here.
 */
#include "isbn/title_fold.h"

#include <gtest/gtest.h>

using namespace quillery::isbn;

TEST(TitleFold, LeavesOutCaseAccentsAndPunctuation) {
    // Apostrophes vanish without a gap, while other punctuation and runs of blanks leave one blank
    // between words and none at the ends. The Straße literal is split because a hex escape would
    // otherwise take the following e as another digit.
    const std::pair<const char*, const char*> cases[] = {
        {"The Hobbit", "THE HOBBIT"},
        {"  the   hobbit. ", "THE HOBBIT"},
        {"Hobbit, The", "HOBBIT THE"},  // articles stay where they are
        {"Les Mis\xC3\xA9rables", "LES MISERABLES"},
        {"\xC3\x89mile Zola", "EMILE ZOLA"},
        {"Stra\xC3\x9F"
         "e",
         "STRASSE"},
        {"\xC3\x86sop's Fables", "AESOPS FABLES"},                      // apostrophe dropped, Æ to AE
        {"Don\xE2\x80\x99t Panic!", "DONT PANIC"},                      // typographic apostrophe
        {"War and Peace \xE2\x80\x94 Part 1", "WAR AND PEACE PART 1"},  // em dash
        {"\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0 \xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80",
         "\xD0\x92\xD0\x9E\xD0\x99\xD0\x9D\xD0\x90 \xD0\x98 \xD0\x9C\xD0\x98\xD0\xA0"},  // Cyrillic kept,
                                                                                         // upper-cased
        {"Tolkien, J.R.R.", "TOLKIEN J R R"},
        {"...", ""},
        {"bad \xFF byte", "BAD \xFF BYTE"},
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(folded(in), out);
    }
}

TEST(TitleFold, PairsMatchOnlyWhenTitleAndAuthorBothFoldAlike) {
    EXPECT_EQ(titleAuthorKey("The Hobbit", "Tolkien, J. R. R."),
              titleAuthorKey("THE HOBBIT!", "tolkien j r r"));
    EXPECT_NE(titleAuthorKey("The Hobbit", "Tolkien"), titleAuthorKey("Hobbit, The", "Tolkien"));
    // Both pairs hold the same words in the same order, so the key must keep the boundary between
    // title and author.
    EXPECT_NE(titleAuthorKey("A", "B C"), titleAuthorKey("A B", "C"));
    EXPECT_EQ(titleAuthorKey("", "Tolkien"), "");
}
