// The read-only list and search of quillery-cli give what the window shows, and change nothing.
#include "catalogue/core/collection_query.h"

#include <gtest/gtest.h>

#include <cstring>

#include "catalogue_fixture.h"
#include "platform/records/error.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

const std::vector<Book> kShelf = {
    {"emma", "Austen", "Novel"},
    {"Zen", "", "Essay"},
    {"Emma", "Austen", "Novel", 1},  // a superseded version
    {"", "Nobody", "Novel", 0, "emma in the notes of a book without a title"},
    {"Persuasion", "Austen", "Novel", 0, "not EMMA"},
};

}  // namespace

TEST_F(CatalogueTest, QueriesShowWhatTheWindowWouldWithoutChangingTheFile) {
    writeCollection(path, kShelf);
    auto before = RawFile(path).all();

    std::vector<std::string> keys;
    ASSERT_EQ(listCollection(path, false, keys), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"Persuasion (Austen)", "Zen ()", "emma (Austen)"}));
    ASSERT_EQ(listCollection(path, true, keys), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "Austen (Persuasion)", "Austen (emma)"}));

    struct Case {
        const char* text;
        bool ignoreCase;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // Matches whether titled or not, by title key, in byte order.
        {"emma", false, {" (Nobody)", "emma (Austen)"}},
        {"emma", true, {" (Nobody)", "Persuasion (Austen)", "emma (Austen)"}},
        {"Emma", false, {}},  // only in the superseded version
        {"   ", false, {}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(findInCollection(path, c.text, c.ignoreCase, keys), 0);
        EXPECT_EQ(keys, c.keys) << c.text << " " << c.ignoreCase;
    }

    auto after = RawFile(path).all();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(0, std::memcmp(before[i].second.image(), after[i].second.image(), store::kRecordSize));

    // The same list as the window after opening it, while the window holds the file.
    cat->setCollection(path);
    cat->reloadCollection();
    ASSERT_EQ(listCollection(path, false, keys), 0);
    EXPECT_EQ(keys, keysOf(st().allQueue));
    EXPECT_EQ(listCollection(dir + "/missing.qly", false, keys), records::kFileNotFound);
}
