#include "platform/text/fixed_string.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillery::text;

TEST(FixedString, TrailingBlanksGoWhereverTheLastOtherByteIs) {
    // Padding is passed over many bytes at a time: a letter at any place of a long field, and a
    // blank field, each give the text up to that letter.
    for (size_t length : {0, 7, 63, 64, 65, 200}) {
        EXPECT_EQ(rtrim(std::string(length, ' ')), "") << length;
        for (size_t at = 0; at < length; ++at) {
            std::string field(length, ' ');
            field[at] = 'x';
            if (at > 0) field[at / 2] = '\xA0';
            EXPECT_EQ(rtrim(field).size(), at + 1) << length << " " << at;
        }
    }
}

TEST(FixedString, AFieldKeepsAsManyCharactersAsItsWidth) {
    const std::pair<std::string, std::string> cases[] = {
        {"Emma", "Emma"},
        {"Emma Woodhouse", "Emma W"},
        {"\xC3\x89milie Zola", "\xC3\x89milie"},  // É counts once
        {"\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0",
         "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0"},  // five letters, ten bytes
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE3\x81\xAE\xE5\xA4\x8F\xE3\x81\xAE\xE6\x97\xA5",
         "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE3\x81\xAE\xE5\xA4\x8F\xE3\x81\xAE"},  // 東京都の夏の日
    };
    for (const auto& [in, kept] : cases) {
        FixedString<6> field(in);
        EXPECT_EQ(field.str(), kept) << in;
    }
}
