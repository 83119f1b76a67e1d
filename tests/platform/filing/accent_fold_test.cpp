// Folding accents away, against ICU's own transliteration of Latin letters to plain ASCII.
#include "platform/filing/accent_fold.h"

#include <gtest/gtest.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <vector>

namespace quillery::filing {
namespace {

// The reference: ICU's decomposition with the marks removed, then Latin to ASCII.
std::string icuFolded(const std::string& text) {
    UErrorCode err = U_ZERO_ERROR;
    // NFD separates letters from their marks so that the marks can be removed. Latin-ASCII then
    // handles letters that have no decomposition, such as Ø, Æ and ß. The transliterator is
    // static, so it is created on the first call only, and err stays at U_ZERO_ERROR on later
    // ones.
    static std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        "NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII", UTRANS_FORWARD, err));
    EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    t->transliterate(s);
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::string folded(std::string_view text) {
    std::string out;
    AccentFold::instance().fold(text, out);
    return out;
}

TEST(AccentFold, FoldsLettersAsICUsTransliterationDoes) {
    const char* words[] = {
        "Émile",         "Les Misérables", "Ménage",    "Über",         "Ørsted",       "Œuvres",
        "Æsop",          "Straße",         "Ñandú",     "Ávila",        "Łódź",         "Đorđe",
        "Þórr",          "Brontë",         "Dvořák",    "Škoda",        "Günter Grass", "Çà et là",
        "Mikkelsen",     "ångström",       "São Paulo", "Crème brûlée", "naïve café",   "ĳssel ﬁn",
        "Ġgantija",      "Ǖ Ǘ Ǚ Ǜ",        "Ẅ ẅ ỳ",     "Dürrenmatt",   "Hölderlin",    "Ærø",
        "ÀÁÂÃÄÅ àáâãäå", "ÈÉÊË",           "ÌÍÎÏ ìíîï", "ÒÓÔÕÖ",        "ÙÚÛÜ ùúûü",    "Ýý ÿ",
        "Ç ç Ñ ñ",       "Ğ ğ İ Ş ş",      "Ő ő Ű ű",   "Č č Ř ř Ž ž",
    };
    for (const char* w : words) EXPECT_EQ(folded(w), icuFolded(w)) << w;
}

TEST(AccentFold, LeavesOtherTextAndStrayBytesAsTheyAre) {
    // The stray bytes are a continuation byte with no lead, a byte UTF-8 never uses and a lead
    // byte with nothing after it. The last string is given its length because a plain literal
    // would end at the zero byte.
    const std::string cases[] = {"plain ASCII, 1984!", "Ελληνικα", "日本語", "\x80\xff\xc3",
                                 std::string("a\0b", 3)};
    for (const std::string& s : cases) EXPECT_EQ(folded(s), s);
    EXPECT_EQ(folded("Война и мир"), "Воина и мир");  // the breve of й is an accent too
    EXPECT_EQ(folded("e\xCC\x81mile"), "emile");      // a combining accent goes
}

TEST(AccentFold, SaysWhereEachFoldedByteCameFrom) {
    std::string out;
    std::vector<size_t> from;
    AccentFold::instance().fold("aœÉb", out, &from);
    EXPECT_EQ(out, "aoeEb");
    // One offset into the source for each folded byte, then the source's length. œ starts at byte
    // 1 and becomes two letters, so 1 appears twice; É starts at 3, b at 5, and the text ends at
    // 6.
    EXPECT_EQ(from, (std::vector<size_t>{0, 1, 1, 3, 5, 6}));
    AccentFold::instance().fold("ab", out, &from);
    // The vector still held six offsets from the call before, so fold must replace its contents,
    // not add to them.
    EXPECT_EQ(from, (std::vector<size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace quillery::filing
