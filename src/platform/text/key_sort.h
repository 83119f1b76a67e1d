// Ordering many items by byte strings without reading the strings at each comparison.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillery::text {

// `ids` ordered by the byte strings keyOf(id) (unsigned bytes, a string before those it begins),
// and where two strings are equal for their first 32 bytes, by before(a, b), which must order
// by the whole string first. The items are sorted first as the strings' first 32 bytes held in four
// numbers, which order them as their bytes do (a string that ends early as if followed by zero
// bytes): that sort never reads a string. Only runs of items equal in all four numbers are then
// sorted by before(). Titles and names share long beginnings ("The Collected Poems of"): in
// 100,000 made-up books the first 24 bytes leave one key in six equal to another, 32 one in
// fifty, and each comparison of equal items reads both items from all over memory.
template <class KeyOf, class Before>
std::vector<uint32_t> sortedByKey(std::span<const uint32_t> ids, KeyOf keyOf, Before before) {
    constexpr size_t kWords = 4;
    struct Item {
        uint64_t word[kWords];
        uint32_t id;
    };
    auto word = [](std::string_view key, size_t from) {
        uint64_t w = 0;
        for (size_t i = from; i < from + 8; ++i)
            w = w << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
        return w;
    };
    std::vector<Item> items;
    items.reserve(ids.size());
    for (uint32_t id : ids) {
        const std::string_view key = keyOf(id);
        Item item;
        for (size_t w = 0; w < kWords; ++w) item.word[w] = word(key, w * 8);
        item.id = id;
        items.push_back(item);
    }
    auto sameWords = [](const Item& a, const Item& b) { return std::equal(a.word, a.word + kWords, b.word); };
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::lexicographical_compare(a.word, a.word + kWords, b.word, b.word + kWords);
    });
    for (auto run = items.begin(); run != items.end();) {
        auto end = run + 1;
        while (end != items.end() && sameWords(*run, *end)) ++end;
        if (end - run > 1)
            std::sort(run, end, [&](const Item& a, const Item& b) { return before(a.id, b.id); });
        run = end;
    }
    std::vector<uint32_t> sorted;
    sorted.reserve(items.size());
    for (const Item& item : items) sorted.push_back(item.id);
    return sorted;
}

}  // namespace quillery::text
