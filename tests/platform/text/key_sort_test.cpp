#include "platform/text/key_sort.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace quillery::text;

// Keys made to meet every turn of the sort: long shared beginnings (past the 32 bytes it holds as
// numbers), a key that is the beginning of another, zero bytes (which the numbers' padding looks
// like), bytes above 0x7F (which must order as unsigned), empty keys and equal keys (left to the
// second order, here the number of the item backwards).
TEST(KeySort, OrdersAsTheWholeBytesThenTheSecondOrderDoes) {
    std::mt19937 rng(11);
    const std::string letters(
        "\x00\x01"
        "a\x7F\x80\xFF",
        6);
    const std::string shared(30, 'k');
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> keys(size_t(1 + rng() % 300));
        for (std::string& key : keys) {
            if (rng() % 2) key = shared.substr(0, rng() % 31);
            for (size_t n = rng() % 12; n > 0; --n) key += letters[rng() % letters.size()];
        }
        for (size_t i = 0; i + 1 < keys.size(); i += 7) keys[i + 1] = keys[i];
        std::vector<uint32_t> ids(keys.size());
        std::iota(ids.begin(), ids.end(), 0u);
        auto reference = [&](uint32_t a, uint32_t b) {
            if (int c = keys[a].compare(keys[b]); c != 0) return c < 0;
            return a > b;
        };
        std::vector<uint32_t> expected = ids;
        std::sort(expected.begin(), expected.end(), reference);
        const std::vector<uint32_t> sorted = sortedByKey(
            ids, [&](uint32_t id) { return std::string_view(keys[id]); }, reference);
        ASSERT_EQ(sorted, expected) << "round " << round;
    }
    // Only some of the items, and none.
    const std::vector<std::string> keys = {"b", "a", "c"};
    const std::vector<uint32_t> some = {2, 0};
    auto keyOf = [&](uint32_t id) { return std::string_view(keys[id]); };
    auto less = [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; };
    EXPECT_EQ(sortedByKey(some, keyOf, less), (std::vector<uint32_t>{0, 2}));
    EXPECT_TRUE(sortedByKey(std::vector<uint32_t>{}, keyOf, less).empty());
}
