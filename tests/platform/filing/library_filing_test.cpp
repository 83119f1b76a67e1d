// Library filing: the sixty titles in their filing order, the letters they file under, the
// articles of each language, names, numbers and the bounds of a range.
#include "platform/filing/library_filing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/filing_titles.h"

namespace quillery::filing {
namespace {

using testing::kFiledBooks;

// Sorts a copy of the texts by their keys, compared byte by byte as strings, and makes both keys
// afresh for each comparison. The sort is stable, so texts with equal keys stay in the order they
// came in; a caller that passes its list reversed therefore sees a tie between two different texts
// as a wrong order.
std::vector<std::string> filed(const LibraryFiling& f, std::vector<std::string> texts, TextKind kind) {
    std::stable_sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
        return f.sortKey(a, kind) < f.sortKey(b, kind);
    });
    return texts;
}

TEST(LibraryFiling, FilesTheSixtyTitlesAndTheirTitleKeysInLibraryOrder) {
    const LibraryFiling f("C");
    std::vector<std::string> titles, titleKeys;
    for (const auto& b : kFiledBooks) {
        titles.push_back(b.title);
        // A title key is the title followed by its author in parentheses, so two equal titles are
        // told apart by author.
        titleKeys.push_back(std::string(b.title) + " (" + b.author + ")");
    }
    std::vector<std::string> shuffled = titles;
    // Fully reversed input leaves no neighbours in the right order by chance: two titles with
    // equal keys would come out swapped and fail the comparison.
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(filed(f, shuffled, TextKind::Title), titles);
    std::vector<std::string> shuffledKeys = titleKeys;
    // The thirtieth key comes first here, so the list must hold at least 29 entries for the
    // iterator to stay within it.
    std::rotate(shuffledKeys.begin(), shuffledKeys.begin() + 29, shuffledKeys.end());
    EXPECT_EQ(filed(f, shuffledKeys, TextKind::Title), titleKeys);
}

TEST(LibraryFiling, GivesEachTitleTheLetterItFilesUnder) {
    const LibraryFiling f("C");
    for (const auto& b : kFiledBooks)
        EXPECT_EQ(f.letterOfKey(f.sortKey(b.title, TextKind::Title)), b.letter) << b.title;
    // A blank text and an empty key have no letter and give -32, outside the range 0 to 26.
    // Punctuation at the start gives 0 even when letters follow, and a letter that files after Z,
    // such as Ω, is taken under 26.
    EXPECT_EQ(f.letterOfKey(f.sortKey("   ")), -32);
    EXPECT_EQ(f.letterOfKey(""), -32);
    EXPECT_EQ(f.letterOfKey(f.sortKey("...and more")), 0);
    EXPECT_EQ(f.letterOfKey(f.sortKey("Ωmega")), 26);
}

TEST(LibraryFiling, SetsAsideTheArticlesOfTheLocalesLanguage) {
    // Each row gives a locale, a text and what is left once the article is gone. An article goes
    // only as a whole word with something to file after it: "Theory" keeps its first three
    // letters, and "The  " loses its trailing blanks but not its word. The elided L' needs no
    // blank after it, with either form of apostrophe. Territory, encoding and modifier in the
    // locale name do not change the language.
    struct Case {
        const char* locale;
        const char* text;
        const char* filedAs;
    } cases[] = {
        {"C", "The Hobbit", "Hobbit"},
        {"POSIX", "A Tale of Two Cities", "Tale of Two Cities"},
        {"", "an Apple a Day", "Apple a Day"},
        {"C", "Les Misérables", "Les Misérables"},  // French articles only in French
        {"C", "The", "The"},                        // nothing but an article
        {"C", "The  ", "The"},
        {"C", "Theory of Everything", "Theory of Everything"},
        {"C", "The (Anonymous)", "The (Anonymous)"},  // a title key whose title is an article
        {"en_GB.UTF-8", "THE HOBBIT", "HOBBIT"},
        {"fr_FR.UTF-8", "L'Étranger", "Étranger"},
        {"fr_CA", "L\u2019Étranger", "Étranger"},
        {"fr", "Les Misérables", "Misérables"},
        {"fr", "Une saison en enfer", "saison en enfer"},
        {"de_DE.UTF-8@euro", "Der Besuch der alten Dame", "Besuch der alten Dame"},
        {"de_AT", "Eine kleine Nachtmusik", "kleine Nachtmusik"},
        {"es_ES", "El Aleph", "Aleph"},
        {"es_MX", "Las batallas en el desierto", "batallas en el desierto"},
        {"it_IT", "I promessi sposi", "promessi sposi"},
        {"it_IT", "L'amica geniale", "amica geniale"},
        {"it", "Lo cunto de li cunti", "cunto de li cunti"},
        {"nl_NL", "Het Achterhuis", "Achterhuis"},
        {"nl_BE", "De avonden", "avonden"},
        {"pt_BR", "O Alquimista", "Alquimista"},
        {"pt_PT", "Os Lusíadas", "Lusíadas"},
        {"sv_SE", "The Hobbit", "Hobbit"},  // no list of its own: the English one
    };
    // The article list follows from the locale given to the constructor, so each row builds a
    // filing of its own.
    for (const Case& c : cases)
        EXPECT_EQ(LibraryFiling(c.locale).withoutArticle(c.text), c.filedAs) << c.locale << " " << c.text;
}

TEST(LibraryFiling, OrdersByTheLocalesCollation) {
    // Swedish files Ä after Z, and the letter bar takes it under Z; the root collation under A.
    const LibraryFiling swedish("sv_SE.UTF-8"), root("C");
    // The two locales must disagree on the same pair of words, which shows that the order comes
    // from the locale's collation and not from the bytes of the text.
    EXPECT_LT(swedish.sortKey("Zebra"), swedish.sortKey("Äpple"));
    EXPECT_EQ(swedish.letterOfKey(swedish.sortKey("Äpple")), 26);
    EXPECT_LT(root.sortKey("Äpple"), root.sortKey("Zebra"));
    EXPECT_EQ(root.letterOfKey(root.sortKey("Äpple")), 1);
    // An unknown locale falls back to the root collation.
    const LibraryFiling unknown("xx_YY");
    // Equal keys, and not just an equal order, show that the fallback uses the very same
    // collation. Its articles are then the English ones.
    EXPECT_EQ(unknown.sortKey("Émile"), root.sortKey("Émile"));
    EXPECT_EQ(unknown.language(), "en");
    EXPECT_NE(root.version().find("root"), std::string::npos);
}

TEST(LibraryFiling, FilesNamesWordByWordAndNumbersByValue) {
    const LibraryFiling f("C");
    // The list stands in the expected order. "de la Cruz" precedes "De Vries" whatever the
    // capitals, "García Márquez" precedes "Garcías" because a word that ends files before a longer
    // one, and "Volume 2" precedes "Volume 10" because 2 is less than 10, although the character 1
    // comes before 2.
    const std::vector<std::string> names = {
        "de la Cruz, Juana",
        "De Vries, Anna",
        "Garcia, Ana",
        "García, Ana",
        "García Márquez, Gabriel",
        "Garcías, Pedro",
        "van Gogh, Vincent",
        "Vargas Llosa, Mario",
        "Volume 2",
        "Volume 10",
        "Volume 10a",
    };
    std::vector<std::string> shuffled(names.rbegin(), names.rend());
    EXPECT_EQ(filed(f, shuffled, TextKind::Plain), names);
    // Case and accents decide only between texts that are otherwise the same.
    EXPECT_LT(f.sortKey("emma"), f.sortKey("Emma"));
    EXPECT_LT(f.sortKey("Emma"), f.sortKey("Émma"));
    // One more letter outweighs any difference of case or accent, so "emmas" still files after
    // "Émma".
    EXPECT_LT(f.sortKey("Émma"), f.sortKey("emmas"));
}

TEST(LibraryFiling, KeysOfSeveralTextsCompareTextByText) {
    const LibraryFiling f("C");
    // A key ends in one zero byte and holds no other. That is what lets keys be joined end to end:
    // zero is lower than any other byte, so a text that ends first files first, and the next text
    // counts only when the ones before it tie.
    for (const char* t : {"", "a", "The Hobbit", "Œuvres", "2001"}) {
        const std::string k = f.sortKey(t, TextKind::Title);
        // This has to stop the test, since back() on an empty string is undefined.
        ASSERT_FALSE(k.empty());
        EXPECT_EQ(k.back(), '\0');
        EXPECT_EQ(k.find('\0'), k.size() - 1) << t;
    }
    // The first texts decide: "Ab" files before "Abc", so "Z" and "A" in second place are never
    // weighed.
    EXPECT_LT(f.sortKey("Ab") + f.sortKey("Z"), f.sortKey("Abc") + f.sortKey("A"));
    // An empty text still adds its closing byte, so it keeps its place in the joined key and files
    // before "A".
    EXPECT_LT(f.sortKey("") + f.sortKey("Z"), f.sortKey("A") + f.sortKey(""));
}

TEST(LibraryFiling, AnAuthorKeyFilesItsTitleWithoutItsArticle) {
    const LibraryFiling f("C");
    // In an author key the title is the part in parentheses, so the article is looked for there
    // and not at the start of the text.
    EXPECT_EQ(f.sortKey("Tolkien (The Hobbit)", TextKind::AuthorKey), f.sortKey("Tolkien (Hobbit)"));
    // With its article kept, the first title would file under T, after "Silmarillion"; without it
    // H comes before S.
    EXPECT_LT(f.sortKey("Tolkien (The Hobbit)", TextKind::AuthorKey),
              f.sortKey("Tolkien (Silmarillion)", TextKind::AuthorKey));
    // An article at the start of a name is a part of the name.
    EXPECT_EQ(f.sortKey("The Band (Live)", TextKind::AuthorKey), f.sortKey("The Band (Live)"));
}

TEST(LibraryFiling, ComparesWithTheBoundsOfARangeAtTheFirstLevel) {
    const LibraryFiling f("C");
    // The sign is -1 for a text before the bound, 1 for one after it and 0 for one that begins
    // with it, with case and accents left out: "Ménage" lies within "MEN". Œ counts as the two
    // letters o and e. A bound longer than the text still compares letter by letter, so "Zorba"
    // comes before a row of z's.
    struct Case {
        const char* text;
        const char* bound;
        int sign;
    } cases[] = {
        {"Ménage", "m", 0},  {"Ménage", "p", -1}, {"Ménage", "MEN", 0},   {"Pride", "p", 0},
        {"Zorba", "p", 1},   {"Apple", "m", -1},  {"The Hobbit", "h", 0}, {"Émile", "e", 0},
        {"Œuvres", "oe", 0}, {"Ørsted", "o", 0},  {"9", "0", 1},          {"Zorba", "zzzzzzzzzzzz", -1},
    };
    for (const Case& c : cases) {
        const int got = f.compareToBound(c.text, c.bound, TextKind::Title);
        // Only the sign of the result is compared, so the expression turns any positive number
        // into 1 and any negative one into -1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.text << " / " << c.bound;
    }
}

TEST(LibraryFiling, ABoundFilesAsATextOfItsKindDoes) {
    // A title picked as a bound lies within its own range: its article is set aside in both.
    const LibraryFiling english("C"), french("fr_FR.UTF-8");
    struct Case {
        const LibraryFiling& filing;
        const char* text;
        const char* bound;
        TextKind kind;
        int sign;
    } cases[] = {
        {english, "The Hobbit", "The Hobbit", TextKind::Title, 0},
        {english, "Harry Potter", "The Hobbit", TextKind::Title, -1},
        {english, "I promessi sposi", "The Hobbit", TextKind::Title, 1},
        {english, "The Hobbit", "Gone with the Wind", TextKind::Title, 1},
        {english, "The Hobbit", "the h", TextKind::Title, 0},
        {english, "A", "a", TextKind::Title, 0},  // a title that is nothing but an article keeps it
        // A name keeps its article, as a text and as a bound.
        {english, "The Band", "The Band", TextKind::Plain, 0},
        {english, "Hobbit", "The Band", TextKind::Plain, -1},
        {french, "Le Petit Prince", "Le Petit Prince", TextKind::Title, 0},
        {french, "Les Misérables", "Le Petit Prince", TextKind::Title, -1},
        {french, "Pride", "Le Petit Prince", TextKind::Title, 1},
        {french, "Ménage", "m", TextKind::Title, 0},
    };
    for (const Case& c : cases) {
        const int got = c.filing.compareToBound(c.text, c.bound, c.kind);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.filing.language() << ": " << c.text << " / " << c.bound;
    }
}

TEST(LibraryFiling, KnowsALanguageByItsCodesAndItsNames) {
    // The whole value has to match a code or a name. Case, accents and surrounding blanks are
    // ignored, and so is a region after an underscore, a hyphen or in parentheses. A mere
    // beginning ("f") or a longer word ("Frenchy") does not match, and bytes that are not UTF-8
    // give the locale's language too.
    struct Case {
        const char* value;
        Language language;
    } cases[] = {
        {"en", Language::English},
        {"eng", Language::English},
        {"English", Language::English},
        {"fr", Language::French},
        {"fre", Language::French},
        {"FRA", Language::French},
        {"Français", Language::French},
        {"francais", Language::French},
        {"FRANÇAIS", Language::French},
        {"fr_CA", Language::French},
        {"French (Canada)", Language::French},
        {"de", Language::German},
        {"ger", Language::German},
        {"deu", Language::German},
        {"Deutsch", Language::German},
        {"de-AT", Language::German},
        {"es", Language::Spanish},
        {"spa", Language::Spanish},
        {"Español", Language::Spanish},
        {"ESPANOL", Language::Spanish},
        {"it", Language::Italian},
        {"ita", Language::Italian},
        {"Italiano", Language::Italian},
        {"nl", Language::Dutch},
        {"dut", Language::Dutch},
        {"nld", Language::Dutch},
        {"Nederlands", Language::Dutch},
        {"pt", Language::Portuguese},
        {"por", Language::Portuguese},
        {"pt-BR", Language::Portuguese},
        {"Português", Language::Portuguese},
        {"  Portuguese  ", Language::Portuguese},
        // Blank, unknown and near misses are the locale's language.
        {"", Language::OfLocale},
        {"   ", Language::OfLocale},
        {"Klingon", Language::OfLocale},
        {"sv", Language::OfLocale},
        {"Frenchy", Language::OfLocale},
        {"f", Language::OfLocale},
        {"en2", Language::OfLocale},
        {"\xFF\xFE", Language::OfLocale},
    };
    for (const Case& c : cases) EXPECT_EQ(languageNamed(c.value), c.language) << c.value;
}

TEST(LibraryFiling, ATitleInALanguageOfItsOwnSetsAsideThatLanguagesArticlesOnly) {
    const LibraryFiling english("en_US.UTF-8");
    EXPECT_EQ(english.withoutArticle("Le Petit Prince", Language::French), "Petit Prince");
    // "Die" is an article only when German is asked for; the English list leaves the title whole.
    EXPECT_EQ(english.withoutArticle("Die Hard"), "Die Hard");
    EXPECT_EQ(english.withoutArticle("Die Hard", Language::German), "Hard");
    EXPECT_EQ(english.withoutArticle("The Hobbit", Language::French), "The Hobbit");
    EXPECT_EQ(english.withoutArticle("The Hobbit", Language::OfLocale), "Hobbit");
    // The collation stays the locale's: a French title files as the English list files it.
    EXPECT_EQ(english.sortKey("Le Petit Prince (Saint-Exupéry)", TextKind::Title, Language::French),
              english.sortKey("Petit Prince (Saint-Exupéry)"));
    EXPECT_EQ(english.sortKey("Saint-Exupéry (Le Petit Prince)", TextKind::AuthorKey, Language::French),
              english.sortKey("Saint-Exupéry (Petit Prince)"));
    EXPECT_EQ(english.compareToBound("Le Petit Prince", "p", TextKind::Title, Language::French), 0);
    // The bound takes the same language as the text. If only one of them lost its article, a title
    // picked as a bound would fall outside its own range.
    EXPECT_EQ(english.boundKey("Le Petit Prince", TextKind::Title, Language::French),
              english.boundKey("Petit Prince", TextKind::Title));
    EXPECT_EQ(english.boundKey("The Hobbit", TextKind::Title, Language::French),
              english.boundKey("The Hobbit"));
    // A German locale's own articles are those of a title whose language is not named.
    const LibraryFiling german("de_DE.UTF-8");
    EXPECT_EQ(german.withoutArticle("Die Blechtrommel", Language::OfLocale), "Blechtrommel");
    EXPECT_EQ(german.withoutArticle("The Hobbit", Language::English), "Hobbit");
}

TEST(LibraryFiling, AFilingWithALanguageFieldIsOneOfItsOwnAndSaysSoInItsStamp) {
    // The locale here is whatever the machine running the test has set, so the checks compare
    // filings with each other and expect no fixed key.
    const LibraryFiling& plain = LibraryFiling::ofEnvironment();
    const LibraryFiling& custom1 = LibraryFiling::ofEnvironment("CUSTOM1");
    // Addresses are compared: asking twice for one field gives the same object, and an empty field
    // name gives the plain filing.
    EXPECT_EQ(&custom1, &LibraryFiling::ofEnvironment("CUSTOM1"));
    EXPECT_NE(&custom1, &plain);
    EXPECT_EQ(&plain, &LibraryFiling::ofEnvironment(""));
    EXPECT_EQ(custom1.languageField(), "CUSTOM1");
    EXPECT_EQ(plain.languageField(), "");
    // The field changes no key of a text filed without a language of its own; it shows in the
    // stamp, which also contains the collation's version.
    EXPECT_EQ(custom1.sortKey("Émile", TextKind::Title), plain.sortKey("Émile", TextKind::Title));
    EXPECT_NE(custom1.stamp(), plain.stamp());
    EXPECT_NE(custom1.stamp(), LibraryFiling::ofEnvironment("CUSTOM2").stamp());
    EXPECT_NE(plain.stamp().find(plain.version()), std::string::npos);
}

TEST(LibraryFiling, FilesARomanNumeralAsItsNumberWhereItIsPlainlyOne) {
    const LibraryFiling f("C");
    // A numeral that is a number files as if written in digits; any other word files as it is.
    struct Case {
        // The second text is the first with its numeral in digits, and the flag says whether both
        // must give the same key. VIII is 5 + 3, so "Henry VIII" equals "Henry 8"; MCMXC is 1000 +
        // 900 + 90, so "Band MCMXC" equals "Band 1990". Rows marked false show the number that
        // must not be read into the word. Small letters count after a volume word ("Vol. iv"), but
        // mixed case does not.
        const char* text;
        const char* inDigits;
        bool number;
        TextKind kind = TextKind::Title;
    } cases[] = {
        {"Henry V", "Henry 5", true},
        {"Henry VIII (Shakespeare, William)", "Henry 8 (Shakespeare, William)", true},
        {"Shakespeare, William (Henry VIII)", "Shakespeare, William (Henry 8)", true, TextKind::AuthorKey},
        {"Rocky IV", "Rocky 4", true},
        {"Volume XIV", "Volume 14", true},
        {"Vol. iv", "Vol. 4", true},
        {"Tome III: La Fin", "Tome 3: La Fin", true},
        {"Band MCMXC", "Band 1990", true},
        {"Part I", "Part 1", true},
        {"Parte II - El regreso", "Parte 2 - El regreso", true},
        {"The Lord of the Rings Volume II", "Lord of the Rings Volume 2", true},
        {"Who Am I", "Who Am 1", false},  // a lone I after a name is a word
        {"Malcolm X", "Malcolm 10", false},
        {"Generation X", "Generation 10", false},
        {"The Book I Read", "Book 1 Read", false},  // a lone I after a volume word only at the end
        {"Part C", "Part 100", false},
        {"Henry VIIII", "Henry 9", false},  // not the usual spelling
        {"Lady DI", "Lady 501", false},     // a name's number is of I, V and X
        {"Volume Mix", "Volume 1009", false},
        {"Rocky Iv", "Rocky 4", false},
        {"Vivid", "5ivid", false},
        {"henry V", "henry 5", false},  // no name before it
        {"Henry V", "Henry 5", false, TextKind::Plain},
        {"Volume IV", "Volume 4", false, TextKind::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.sortKey(c.text, c.kind) == f.sortKey(c.inDigits, c.kind), c.number) << c.text;
    // In numbers these are 2, 4, 9, 10, 12, 13 and 40. The 13 in digits is the telling entry:
    // filed as letters, the numerals would all stand on one side of it.
    const std::vector<std::string> volumes = {"Volume II",  "Volume IV", "Volume IX", "Volume X",
                                              "Volume XII", "Volume 13", "Volume XL"};
    // The braces build a vector from the two reverse iterators, which hands over the list
    // backwards.
    EXPECT_EQ(filed(f, {volumes.rbegin(), volumes.rend()}, TextKind::Title), volumes);
    const std::vector<std::string> kings = {"Henry IV", "Henry V", "Henry VI", "Henry VIII"};
    EXPECT_EQ(filed(f, {kings.rbegin(), kings.rend()}, TextKind::Title), kings);
}

}  // namespace
}  // namespace quillery::filing
