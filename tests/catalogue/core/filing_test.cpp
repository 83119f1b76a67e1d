// Library filing in the lists: the sixty titles on the "ALL" tab, a category tab and the results of
// a search, the letter bar's jumps, an edit that moves a book, and the way back to the order of
// character codes.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue_fixture.h"
#include "platform/filing/library_filing.h"
#include "support/filing_titles.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;
using quillery::testing::kFiledBooks;

namespace {

std::string titleKey(const quillery::testing::FiledBook& b) {
    store::BookRecord rec;
    rec.title = b.title;
    rec.author = b.author;
    store::buildKeys(rec);
    return rec.titleKey.str();
}

// The sixty books written in an order of their own: every seventh, then every seventh from the
// next, ...; the even ones in "Novel", the odd ones in "Essay".
std::vector<Book> shelved() {
    std::vector<Book> books;
    for (size_t start = 0; start < 7; ++start)
        for (size_t i = start; i < kFiledBooks.size(); i += 7)
            books.push_back({kFiledBooks[i].title, kFiledBooks[i].author, i % 2 ? "Essay" : "Novel"});
    return books;
}

class FilingTest : public CatalogueTest {
  protected:
    const filing::LibraryFiling root{"C"};
};

}  // namespace

TEST_F(FilingTest, ListsTheSixtyTitlesInLibraryOrderOnEveryTab) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    std::vector<std::string> expected, novels;
    for (size_t i = 0; i < kFiledBooks.size(); ++i) {
        expected.push_back(titleKey(kFiledBooks[i]));
        if (i % 2 == 0) novels.push_back(expected.back());
    }
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(shownTitle(), "10 Little Rabbits");
    EXPECT_EQ(st().letter, 0);

    // "Essay" is the first category tab, "Novel" the second.
    cat->tabChanged(kFirstCategoryTab + 1);
    EXPECT_EQ(listed(), novels);

    // The results of a search, by their title keys.
    cat->find("Austen", false);
    EXPECT_EQ(listed(), (std::vector<std::string>{"emma (Austen, Jane)", "Emma (Austen, Jane)",
                                                  "Pride and Prejudice (Austen, Jane)"}));
}

TEST_F(FilingTest, TheLetterBarJumpsToWhereEachLetterIsFiled) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    for (int letter = 1; letter <= 26; ++letter) {
        auto first = std::find_if(kFiledBooks.begin(), kFiledBooks.end(),
                                  [&](const auto& b) { return b.letter >= letter; });
        if (first == kFiledBooks.end()) first = kFiledBooks.end() - 1;
        cat->jumpToLetter(letter);
        EXPECT_EQ(selectedKey(), titleKey(*first)) << char('A' + letter - 1);
        EXPECT_EQ(st().letter, first->letter) << "the button lit for " << first->title;
    }
}

TEST_F(FilingTest, AnEditedBookMovesToWhereItsNewTitleFiles) {
    ASSERT_TRUE(cat->switchFiling(&root));
    open(shelved());
    pick("Dune");
    retitle("The Dune Road");
    const std::vector<std::string> keys = listed();
    const auto at = std::find(keys.begin(), keys.end(), "The Dune Road (Herbert, Frank)");
    ASSERT_NE(at, keys.end());
    EXPECT_EQ(*(at - 1), "Don Quijote (Cervantes, Miguel de)");
    EXPECT_EQ(*(at + 1), "Eine kleine Nachtmusik (Mörike, Eduard)");
    EXPECT_EQ(selectedKey(), "The Dune Road (Herbert, Frank)");
    EXPECT_EQ(st().letter, 4);
}

TEST_F(FilingTest, TheOrderOfCharacterCodesIsTheKeysByteOrder) {
    open(shelved());
    std::vector<std::string> bytes;
    for (const auto& b : kFiledBooks) bytes.push_back(titleKey(b));
    std::sort(bytes.begin(), bytes.end());
    EXPECT_EQ(listed(), bytes);

    // To library filing and back, in author order: the switch lists again each time.
    cat->switchSortOrder(true);
    ASSERT_TRUE(cat->switchFiling(&root));
    EXPECT_TRUE(st().sortByAuthor);
    const std::vector<std::string> byAuthor = listed();
    EXPECT_EQ(byAuthor.front(), "Aesop (Æsop's Fables)");
    const auto volume2 = std::find(byAuthor.begin(), byAuthor.end(), "van Gogh, Vincent (Volume 2)");
    ASSERT_NE(volume2, byAuthor.end());
    EXPECT_EQ(*(volume2 + 1), "van Gogh, Vincent (Volume 10)");
    EXPECT_EQ(*(volume2 + 2), "Verne, Jules (Vingt mille lieues sous les mers)");
    ASSERT_TRUE(cat->switchFiling(nullptr));
    std::vector<std::string> authorBytes = listed();
    EXPECT_TRUE(std::is_sorted(authorBytes.begin(), authorBytes.end()));
    EXPECT_EQ(authorBytes.back(), "van Gogh, Vincent (Volume 2)");
}
