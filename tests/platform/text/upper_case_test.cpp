#include "platform/text/upper_case.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

using namespace quillery::text;

TEST(UpperCase, MapsCasedScriptsAndKeepsEveryByteInPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"emma", "EMMA"},
        {"Caf\xC3\xA9 cr\xC3\xA8me", "CAF\xC3\x89 CR\xC3\x88ME"},  // é è
        {"\xC3\xBF", "\xC5\xB8"},                                  // ÿ -> Ÿ (Latin-1 to Latin Ext-A)
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},  // αβγ
        {"\xD0\xB2\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0", "\xD0\x92\xD0\x9E\xD0\x99\xD0\x9D\xD0\x90"},  // война
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},                                               // ß has no single capital
        {"\xC4\xB1i", "\xC4\xB1I"},                          // dotless i would shrink: kept
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},                // € has no case
        {"\xF0\x9F\x93\x9A book", "\xF0\x9F\x93\x9A BOOK"},  // 📚
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        std::string up = upperKeepingLength(in);
        EXPECT_EQ(up, out);
        EXPECT_EQ(up.size(), std::string_view(in).size());
    }
}

TEST(UpperCase, EveryAsciiByteAtEveryPosition) {
    // All 128 ASCII bytes, shifted through every offset, with a multi-byte letter breaking up the runs
    // now and then: each byte must come out as the one-byte rule says.
    std::string ascii;
    for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
    for (size_t shift = 0; shift < 9; ++shift) {
        std::string in = std::string(shift, 'q') + ascii + "\xC3\xA9" + ascii.substr(shift);
        std::string expected;
        for (char c : in) expected += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        expected.replace(shift + 128, 2, "\xC3\x89");
        EXPECT_EQ(upperKeepingLength(in), expected) << shift;
    }
}

TEST(UpperCase, LeavesBytesThatAreNotUtf8Alone) {
    // A record image carries binary numbers between its texts: invalid sequences stay as they are and
    // ASCII letters around them still change.
    const std::string image("ab\x80\xC3\x28\xE9z\xFF\x00\xC3", 10);
    const std::string expected("AB\x80\xC3\x28\xE9Z\xFF\x00\xC3", 10);
    EXPECT_EQ(upperKeepingLength(image), expected);
    std::string inPlace = image;
    upperInPlace(inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, expected);
}

TEST(UpperCase, FindsAMatchAtTheSamePositionInTheOriginal) {
    const std::string field = "L\xC3\xA9on Tolsto\xC3\xAF, Guerre et paix";
    const std::string wanted = upperKeepingLength("tolsto\xC3\xAF");
    size_t pos = upperKeepingLength(field).find(wanted);
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(field.substr(pos, wanted.size()), "Tolsto\xC3\xAF");
    EXPECT_EQ(charIndex(field, pos), 5u);  // what an edit control selects
    EXPECT_EQ(utf16Index("\xF0\x9F\x93\x9A"
                         "ab",
                         5),
              3u);
    EXPECT_TRUE(equalIgnoringCase("FieldCurr", "FIELDCURR"));
    EXPECT_TRUE(equalIgnoringCase("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"));
    EXPECT_FALSE(equalIgnoringCase("field1", "field10"));
}

TEST(UpperCase, CharactersThatUpperCaseToOne) {
    // What a search must expect in the text where its upper-cased needle has a character: only the
    // letters whose upper case keeps their length count.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"E", {"E", "e"}},
        {"1", {"1"}},
        {"\xC3\x89", {"\xC3\x89", "\xC3\xA9"}},              // É: É é
        {"\xCE\xA3", {"\xCE\xA3", "\xCF\x82", "\xCF\x83"}},  // Σ: Σ ς σ
        {"I", {"I", "i"}},                                   // not the dotless ı
        {"S", {"S", "s"}},                                   // not the long ſ
        {"K", {"K", "k"}},                                   // not the Kelvin sign
        {"\xC4\xB1", {"\xC4\xB1"}},                          // ı stays itself
        {"\xC3\x9F", {"\xC3\x9F"}},                          // ß
        {"\xE1\xBA\x9E", {"\xE1\xBA\x9E"}},                  // ẞ: the sharp s stays
        {"\xD0\xAF", {"\xD0\xAF", "\xD1\x8F"}},              // Я я
        {"\xC3", {}},                                        // a lead byte alone
        {"ab", {}},                                          // two characters
    };
    for (const auto& [ch, expected] : cases) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(charactersUpperCasedTo(ch), expected);
        for (const std::string& c : expected) EXPECT_EQ(upperKeepingLength(c), ch);
    }
}
