// Find ignoring accents: a table of texts and fields against ICU's own search at the first
// level, the highlight of the matched text in the original, and the results tab of a collection.
#include <gtest/gtest.h>
#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include <memory>

#include "catalogue/core/text_search.h"
#include "catalogue_fixture.h"

using namespace quillery;
using namespace quillery::catalogue;
using namespace quillery::catalogue::testing;

namespace {

// The reference: ICU's string search with a root collator that looks at letters alone (the
// first level: neither accents nor case count).
bool icuFinds(const std::string& needle, const std::string& haystack) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), err));
    c->setStrength(icu::Collator::PRIMARY);
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(c.get());
    icu::StringSearch search(icu::UnicodeString::fromUTF8(needle), icu::UnicodeString::fromUTF8(haystack),
                             rules, nullptr, err);
    EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
    return search.first(err) != USEARCH_DONE;
}

struct Case {
    const char* needle;
    const char* field;
    bool ignoreCase;
    int start, length;  // the highlight in the field's characters; -1: not found
};

constexpr Case kCases[] = {
    {"emile", "Émile", true, 0, 5},
    {"Emile", "Émile", false, 0, 5},
    {"emile", "Émile", false, -1, 0},  // the case still counts
    {"miserables", "Les Misérables", true, 4, 10},
    {"Misérables", "Les Miserables", false, 4, 10},
    {"ORSTED", "H. C. Ørsted", true, 6, 6},
    {"oeuvres", "Œuvres complètes", true, 0, 6},
    {"uber", "Über das Marionettentheater", true, 0, 4},
    {"strasse", "Die Straße", true, 4, 6},
    {"nandu", "Ñandú", true, 0, 5},
    {"dvorak", "Antonín Dvořák", true, 8, 6},
    {"lodz", "Łódź", true, 0, 4},
    {"creme brulee", "La crème brûlée", true, 3, 12},
    {"cafe", "naïve café", false, 6, 4},
    {"naive", "naïve café", false, 0, 5},
    {"zorba", "Zorba the Greek", false, -1, 0},
    {"xyz", "Émile", true, -1, 0},
};

}  // namespace

TEST(AccentSearch, FindsWhatICUsSearchFindsAndHighlightsTheOriginal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.needle) + " in " + c.field);
        const TextSearch search(c.needle, c.ignoreCase, true);
        const bool found = search.occursIn(c.field);
        // ICU's search looks at the first level alone, so it speaks for the searches that ignore case.
        if (c.ignoreCase) {
            EXPECT_EQ(found, icuFinds(c.needle, c.field));
        }
        EXPECT_EQ(found, c.start >= 0);
        const auto match = search.matchIn(c.field);
        ASSERT_EQ(match.has_value(), c.start >= 0);
        if (match) {
            EXPECT_EQ(match->start, c.start);
            EXPECT_EQ(match->length, c.length);
        }
    }
    // Without the choice accents count, as they always did.
    EXPECT_FALSE(TextSearch("emile", true).occursIn("Émile"));
}

TEST_F(CatalogueTest, FindIgnoringAccentsListsAndHighlightsTheBooks) {
    open({{"Émile", "Rousseau"},
          {"Les Misérables", "Hugo"},
          {"Emily", "Brontë, Émilie"},
          {"Dune", "Herbert"}});
    cat->find("emil", true, true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Emily (Brontë, Émilie)", "Émile (Rousseau)"}));
    EXPECT_TRUE(st().ignoreAccents);
    // The author field of the first book shows the match in "Émilie".
    using H = RecordingView::Highlight;
    EXPECT_EQ(view.highlights.back(), (H{kFieldAuthor, 8, 4}));
    cat->find("Miserables", false, true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Les Misérables (Hugo)"}));
}
