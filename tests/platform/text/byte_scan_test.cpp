#include "platform/text/byte_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace quillery::text;

TEST(ByteScan, FindsTheFirstOfSeveralBytesAtEveryPositionAndLength) {
    // Lengths around the sixteen bytes looked at together, the byte wanted at every place, before
    // and after the start, one to nine bytes wanted (more than the quick path takes).
    std::mt19937 rng(5);
    const std::string sets[] = {"\xA9", "\xA9\x89", "Zz\xAB", "abcdefghi"};
    for (const std::string& bytes : sets) {
        for (size_t length = 0; length < 50; ++length) {
            for (size_t at = 0; at <= length; ++at) {
                std::string s(length, ' ');
                for (char& c : s) c = char('0' + rng() % 10);
                if (at < length) s[at] = bytes[rng() % bytes.size()];
                if (at + 5 < length) s[at + 5] = bytes[0];
                for (size_t from : {size_t(0), at, at + 1}) {
                    size_t expected = std::string_view::npos;
                    for (size_t i = from; i < s.size() && expected == std::string_view::npos; ++i)
                        if (bytes.find(s[i]) != std::string::npos) expected = i;
                    ASSERT_EQ(findAnyByte(s, from, bytes), expected) << length << " " << at << " " << from;
                }
                EXPECT_EQ(containsAnyByte(s, bytes), at < length);
            }
        }
    }
    EXPECT_EQ(findAnyByte("abc", 0, ""), std::string_view::npos);
}
