/*
 * Checks the sorted containers behind the book and name lists, together with the letter and text
 * search helpers. The list tests build rows by hand and compare keys and pointers with a
 * written-out order, or with a second list made in one go from the same rows. Rows reach a list
 * through insert, append or assign, and leave by pointer. The helpers are driven by tables of
 * input and expected result.
 */
#include "catalogue/core/entry_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "catalogue/core/letter_value.h"
#include "catalogue/core/name_list.h"
#include "catalogue/core/text_search.h"
#include "catalogue_fixture.h"

using namespace quillery::catalogue;
using quillery::catalogue::testing::keysOf;

namespace {

ListEntry entry(int32_t p, std::string title, std::string star = {}) {
    ListEntry e;
    e.pointer = p;
    e.titleKey = std::move(title);
    e.authorKey = std::move(star);
    return e;
}

// Writes each announced change as a sign and a row number, so that one string shows the order, the
// rows and the number of announcements.
struct Notes : ListListener {
    std::string log;
    void beginInsert(int row) override { log += "+" + std::to_string(row); }
    void beginRemove(int row) override { log += "-" + std::to_string(row); }
    void beginReset() override { log += "R"; }
};

}  // namespace

TEST(EntryList, OrdersByBytesThenPointerWhetherInsertedOrAssigned) {
    // Capitals before small letters, a blank key first, equal keys by pointer.
    const std::vector<ListEntry> books = {entry(5, "apple ()"), entry(2, "Zebra ()"), entry(9, "Apple ()"),
                                          entry(3, "Apple ()"), entry(7, ""),         entry(4, "Émile ()")};
    const std::vector<std::string> expect = {"", "Apple ()", "Apple ()", "Zebra ()", "apple ()", "Émile ()"};
    EntryList inserted;
    for (const auto& e : books) inserted.insert(e);
    EntryList assigned;
    assigned.assign(books, KeyField::Title);
    EXPECT_EQ(keysOf(inserted), expect);
    EXPECT_EQ(keysOf(assigned), expect);
    EXPECT_EQ(inserted.at(1).pointer, 3);
    EXPECT_EQ(inserted.at(2).pointer, 9);
    // Trailing blanks of the sought key do not count, and among equal keys the first row is the
    // answer. The whole key must match: "Apple" alone does not find "Apple ()".
    EXPECT_EQ(inserted.find("Apple ()   "), 1);
    EXPECT_EQ(inserted.find("Apple"), -1);
}

TEST(EntryList, RemovesByPointerAndKeepsOneAppendedRowLast) {
    EntryList list;
    Notes notes;
    list.setListener(&notes);
    list.insert(entry(1, "B"));
    list.insert(entry(2, "A"));
    EXPECT_EQ(list.append(entry(3, "")), 2);  // the blank line of a book being added stays last
    EXPECT_EQ(keysOf(list), (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(list.find(""), 2);
    EXPECT_TRUE(list.contains(3));
    EXPECT_EQ(list.removePointer(1), 1);
    EXPECT_EQ(list.removePointer(1), 0);
    EXPECT_EQ(list.removePointer(3), 1);
    EXPECT_EQ(keysOf(list), (std::vector<std::string>{"A"}));
    // B enters at row 0, A goes before it at row 0, and the blank row is appended at 2. Pointer 1
    // is B, by then at row 1; removing it again announces nothing. The appended row has moved up
    // from 2 to 1 when it goes.
    EXPECT_EQ(notes.log, "+0+0+2-1-1");
}

// A list that keeps both orders, changed row by row, reads in either order as a list made at once
// from the same books; removals that leave most packed lines unused do not change what it shows.
TEST(EntryList, BothOrdersKeptThroughInsertsRemovalsAndSwitches) {
    // The fixed seed gives a build the same books and removals on each run, so a failure can be
    // repeated.
    std::mt19937 rng(5);
    std::vector<ListEntry> books;
    EntryList list;
    list.keepBothOrders();
    for (int32_t p = 1; p <= 3000; ++p) {
        // Three letters with fifty numbers make only 150 titles for 3000 books, so many share a
        // title and the order among equal keys, by pointer, is put to the test. About a quarter
        // have no author and thus a blank author key.
        const std::string title = std::string(1, char('A' + rng() % 3)) + std::to_string(rng() % 50);
        const std::string author = rng() % 4 ? "Author " + std::to_string(rng() % 20) : "";
        books.push_back(
            entry(p, title + " (" + author + ")", author.empty() ? "" : author + " (" + title + ")"));
    }
    list.assign(std::vector<ListEntry>(books.begin(), books.begin() + 1000), KeyField::Title);
    std::vector<ListEntry> held(books.begin(), books.begin() + 1000);
    // Compares the long-lived list with one built at once from the books in held. Pointers are
    // compared as well as keys, because two rows with equal keys could be swapped without the keys
    // showing it.
    auto check = [&](KeyField order) {
        EntryList fresh;
        fresh.assign(held, order);
        list.reorder(order);
        ASSERT_EQ(keysOf(list), keysOf(fresh));
        for (int i = 0; i < fresh.size(); ++i) ASSERT_EQ(list.at(i).pointer, fresh.at(i).pointer) << i;
    };
    // Every other one of the remaining 2000 books goes in, which makes 1000 insertions. Removals
    // average five for every three insertions, so the list shrinks from 1000 rows to roughly a
    // third of that.
    for (size_t next = 1000; next < books.size(); next += 2) {
        list.insert(books[next]);
        held.push_back(books[next]);
        // The book a save replaces goes, others with it now and then.
        for (int drop = rng() % 3 == 0 ? 3 : 1; drop > 0 && !held.empty(); --drop) {
            // The victim may be the book inserted just before. held must lose the same book as the
            // list, since it is what the checks rebuild from.
            const size_t victim = rng() % held.size();
            EXPECT_EQ(list.removePointer(held[victim].pointer), 1);
            held.erase(held.begin() + std::ptrdiff_t(victim));
        }
        // Titles are checked at 1200, 2000 and 2800 and authors at 1600 and 2400, so each check
        // also switches the order.
        if (next % 400 == 0) check(next % 800 == 0 ? KeyField::Author : KeyField::Title);
    }
    check(KeyField::Author);
    check(KeyField::Title);
    EXPECT_TRUE(list.contains(held.front().pointer));
    std::vector<int32_t> pointers;
    for (const ListEntry& e : held) pointers.push_back(e.pointer);
    std::sort(pointers.begin(), pointers.end());
    EXPECT_TRUE(list.holdsExactly(pointers));
    // With one pointer fewer asked for, the list holds a book too many, and that must count as a
    // difference.
    pointers.pop_back();
    EXPECT_FALSE(list.holdsExactly(pointers));
}

TEST(NameList, DistinctNonBlankNamesInByteOrder) {
    NameList names;
    for (const char* n : {"poetry", "Poetry", "", "   ", "Poetry  ", " Poetry", "Drama"}) names.insert(n);
    // Seven names leave four: the two blank ones are dropped and "Poetry  " is the same name as
    // "Poetry". A leading blank does count, so " Poetry" stays a name of its own and sorts first.
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.at(0), " Poetry");
    EXPECT_EQ(names.at(1), "Drama");
    EXPECT_EQ(names.at(2), "Poetry");
    EXPECT_EQ(names.at(3), "poetry");
    EXPECT_EQ(names.find("Poetry   "), 2);
    NameList assigned;
    assigned.assign({"poetry", "Poetry", "", "Poetry", " Poetry", "Drama"});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(assigned.at(i), names.at(i));
}

TEST(LetterValue, FirstCharacterUpperCasedMinus64) {
    const std::pair<const char*, int> cases[] = {
        {"Apple", 1},       {"apple", 1}, {"zoo", 26},           {"Zoo", 26},
        {"1984", '1' - 64}, {"", -32},    {"éclair", 0xC9 - 64},
    };
    // Both "Apple" and "apple" give 65 - 64 = 1. An empty key counts as a blank, 32 - 64 = -32,
    // and "é" is raised to "É", 201 - 64 = 137.
    for (const auto& [key, value] : cases) EXPECT_EQ(letterValue(key), value) << key;
}

TEST(TextSearch, MatchesAndPositionsInCharacters) {
    struct Case {
        std::string needle;
        bool ignoreCase;
        std::string field;
        int position;  // -1: no match
    };
    // In "a" + pad + "X" the blanks lie at 1 to 50 and the X at 51, so a text of two blanks and an
    // x matches at 49.
    const std::string pad(50, ' ');
    const Case cases[] = {
        {"emma", false, "Emma", -1},
        {"emma", true, "Emma", 0},
        {"emma  ", true, "Dear EMMA", 5},  // trailing blanks of the text do not count
        {" emma", false, "Dearemma", -1},  // leading blanks do
        {"émile", true, "Café ÉMILE", 5},  // positions count characters, not bytes
        {"straße", true, "STRASSE", -1},   // no letter of another length is made
        // Across the padding between fields, with and without case.
        {"  x", true, "a" + pad + "X", 49},
        {"a   x", true, "a" + pad + "x", -1},
        {"a" + pad + "x", true, "A" + pad + "X", 0},
        {"a" + pad + "x", true, "A" + pad + " X", -1},
        {"  x", false, "a" + pad + "x", 49},
    };
    for (const Case& c : cases) {
        TextSearch s(c.needle, c.ignoreCase);
        auto pos = s.positionIn(c.field);
        EXPECT_EQ(pos.value_or(-1), c.position) << c.needle << " in " << c.field;
        EXPECT_EQ(s.occursIn(c.field), c.position >= 0);
    }
    // The length is in characters without the trailing blanks: "émile" is six bytes but five
    // characters.
    EXPECT_EQ(TextSearch("émile  ", true).length(), 5);
    EXPECT_TRUE(TextSearch("   ", false).empty());
}
