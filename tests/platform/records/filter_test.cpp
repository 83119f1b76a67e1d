// Filter texts: what they mean over a record, what they refuse, and views that read through them.
#include <gtest/gtest.h>

#include <string>

#include "people.h"
#include "platform/records/error.h"
#include "platform/records/filter_eval.h"
#include "platform/records/filter_parser.h"
#include "platform/records/filtered_view.h"
#include "support/temp_folder.h"

namespace quillery::records {
namespace {

using fixture::PeopleFile;
using fixture::person;
using fixture::Person;
using quillery::testing::TempFolder;

// Checks filters at three levels: the parser's result or error position, the evaluator's answer on
// one record, and a FilteredView reading a real file. This helper serves the evaluator tests: it
// parses the text against the people layout, binds the variables and runs the resulting program
// over the bytes of a copied record. A parse error is reported together with the filter and its
// message, but does not stop the remaining cases.
bool passes(const std::string& filter, const Person& p, const Bindings& vars = Bindings()) {
    FilterProgram prog;
    FilterError e = parseFilter(filter, fixture::personDecl(), vars, prog);
    EXPECT_TRUE(e.ok()) << filter << ": " << e.message;
    FilterEvaluator eval;
    Person copy = p;
    return eval.matches(prog, copy.image());
}

TEST(Filter, ComparesByTheTypesOfBothSides) {
    Person p = person("Dune", "Paris", 42, 1250, 0);  // score 12.50
    // Counts as 12.5 when compared with a number, so SCORE = NOTE holds.
    p.note = "12.5 cm";
    Bindings vars;
    // Lower case on purpose: the range only encloses DUNE once UPPER has folded both bounds.
    vars.setText("RangeLow", "d");
    vars.setText("RangeHigh", "zzzzzzzzzzzz");
    vars.setInteger("Limit", 42);
    // Given in cents like the score, so 1250 equals SCORE's 12.50.
    vars.setDecimal("Price", 1250);
    struct Case {
        const char* filter;
        bool expected;
    };
    // The type of the sides decides the outcome: as texts, '12.5' lies between '1' and '2', though
    // as a number it is above 2.
    const Case cases[] = {
        // Texts: trailing blanks ignored, exact case, byte order.
        {"MOV:NAME = 'Dune'", true},
        {"name = 'Dune   '", true},
        {"NAME = 'dune'", false},
        {"NAME < 'Dunes'", true},
        {"NAME > 'DUNE'", true},  // 'u' sorts after 'U'
        {"NAME <> ''", true},
        {"CITY = 'Paris' AND NAME = 'Dune'", true},
        {"CITY = 'Paris' AND NAME = 'Other'", false},
        {"CITY = 'Rome' OR NAME = 'Dune'", true},
        {"(CITY = 'Rome' OR NAME = 'Dune') AND AGE = 41", false},
        {"'it''s' <> NAME", true},
        // Whole numbers as integers.
        {"AGE = 42", true},
        {"AGE >= 43", false},
        {"AGE > -1", true},
        {"FLAG = 0", true},
        {"AGE = Limit", true},
        // Anything else as exact numbers; a text counts by its leading number, the empty text as zero.
        {"SCORE = 12.5", true},
        {"SCORE = 12.50", true},
        {"SCORE > 12.49", true},
        {"SCORE = Price", true},
        {"SCORE = NOTE", true},
        {"SCORE <> ''", true},
        {"FLAG = ''", true},
        {"SCORE = '12.5'", true},
        {"AGE = '42abc'", true},
        {"AGE = 42.0", true},
        {"SCORE = 12", false},
        // UPPER, and variables.
        {"UPPER(NAME) = 'DUNE'", true},
        {"UPPER(MOV:Name) >= UPPER(RangeLow) AND UPPER(MOV:Name) <= UPPER(RangeHigh)", true},
        {"UPPER(NAME) < UPPER(RangeLow)", false},
        {"UPPER(SCORE) = '12.5'", true},                      // a number's text form
        {"UPPER(SCORE) > '1' AND UPPER(SCORE) < '2'", true},  // compared as texts
        {"upper(upper(name)) = 'DUNE'", true},
        {"", true},
    };
    for (const Case& c : cases) EXPECT_EQ(passes(c.filter, p, vars), c.expected) << c.filter;

    // With a zero score, comparing against the empty text tells unset numbers from set ones.
    Person blank;
    EXPECT_TRUE(passes("SCORE = ''", blank));
    EXPECT_FALSE(passes("SCORE <> ''", blank));
    EXPECT_TRUE(passes("NAME = ''", blank));
}

TEST(Filter, RefusesWhatDoesNotParseAndSaysWhere) {
    struct Case {
        const char* filter;
        size_t position;
    };
    // Positions are zero-based offsets of the token at fault, or the text's length when something
    // is missing at the end. In "NAME == 'a'" the second equals sign is at 6; an unclosed text is
    // reported at its opening quote, 7. The twenty-digit number exceeds 64 bits and is refused
    // rather than cut.
    const Case cases[] = {
        {"NAME", 4},
        {"NAME = ", 7},
        {"NOSUCH = 1", 0},
        {"MOV:NOSUCH = 1", 0},
        {"NAME = 'open", 7},
        {"(NAME = 'a'", 11},
        {"NAME = 'a')", 10},
        {"NAME == 'a'", 6},
        {"NAME = 'a' AND", 14},
        {"NAME = 'a' garbage", 11},
        {"AGE = 12345678901234567890", 6},
        {"UPPER(NAME = 'a'", 11},
        {"; DROP TABLE records", 0},
    };
    for (const Case& c : cases) {
        FilterProgram prog;
        FilterError e = parseFilter(c.filter, fixture::personDecl(), Bindings(), prog);
        EXPECT_FALSE(e.ok()) << c.filter;
        EXPECT_EQ(e.position, c.position) << c.filter << ": " << e.message;
        // A refused filter leaves no root to evaluate.
        EXPECT_EQ(prog.root, -1);
    }
    // The brackets balance and the comparison inside is valid, so the nesting depth alone causes
    // the refusal.
    std::string deep(200, '(');
    FilterProgram prog;
    EXPECT_FALSE(parseFilter(deep + "AGE = 1" + std::string(200, ')'), fixture::personDecl(), {}, prog).ok());
}

TEST(Filter, NumbersAndTheirTextFormsAreExact) {
    struct Case {
        const char* text;
        int64_t millionths;
        const char* form;
    };
    // Values are held in millionths: -0.25 becomes -250000. Digits past the sixth decimal are
    // dropped, not rounded, so 7.1234567 gives 7123456. The text form omits trailing zeros.
    const Case cases[] = {
        {"", 0, "0"},
        {"  12", 12000000, "12"},
        {"-0.25", -250000, "-0.25"},
        {"100.00", 100000000, "100"},
        {"12.5 cm", 12500000, "12.5"},
        {"abc", 0, "0"},
        {"+7.1234567", 7123456, "7.123456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberOfText(c.text), c.millionths) << c.text;
        FilterValue v;
        v.kind = FilterValue::Kind::Number;
        v.integer = c.millionths;
        EXPECT_EQ(textForm(v), c.form) << c.text;
    }
    EXPECT_GT(numberOfText("99999999999999999999999"), 0);  // saturates, never wraps
    // A cent amount and a decimal text meet exactly, with no floating-point error.
    EXPECT_EQ(compareValues(FilterValue::ofCents(1), FilterValue::ofText("0.01")), 0);
}

TEST(FilteredView, DeliversThePassingRecordsInKeyOrder) {
    TempFolder dir;
    PeopleFile f(dir.file("view.qly"));
    ASSERT_EQ(f.file.create(), 0);
    ASSERT_EQ(f.file.open(), 0);
    // The order of adding matters: the unfiltered reading at the end expects it back.
    for (auto p : {person("carol", "", 30, 0, 0), person("Alice", "", 20, 0, 1), person("bob", "", 40, 0, 0),
                   person("dave", "", 10, 0, 0)})
        ASSERT_EQ(f.add(p), 0);

    FilteredView view(f.file);
    // Each call reopens the view, so it reads from the start with the current order and filter.
    // Records arrive in f.rec, the file's own buffer. The loop stops on any error, so the code is
    // checked to tell the normal end from a failure.
    auto read = [&] {
        std::string out;
        if (view.open() != 0) return std::string("<open failed>");
        while (view.next() == 0) out += f.rec.name.str() + ",";
        EXPECT_EQ(errorCode(), kRecordNotAvailable);
        return out;
    };
    ASSERT_EQ(view.setOrder(fixture::kNameKey), 0);
    ASSERT_EQ(view.setFilter("FLAG = 0 AND AGE >= 20"), 0);
    // Alice falls out by her flag and dave by his age of 10.
    EXPECT_EQ(read(), "bob,carol,");
    ASSERT_EQ(view.setOrder(fixture::kAgeKey), 0);
    // The filter stays in force when the order changes; carol is 30 and bob 40.
    EXPECT_EQ(read(), "carol,bob,");
    // -1 goes back to physical order, without a key.
    ASSERT_EQ(view.setOrder(-1), 0);
    Bindings vars;
    vars.setText("RangeLow", "B");
    vars.setText("RangeHigh", "C");
    ASSERT_EQ(view.setFilter("UPPER(NAME) >= UPPER(RangeLow) AND UPPER(NAME) <= UPPER(RangeHigh)", vars), 0);
    // BOB lies between B and C, while CAROL sorts after C because a longer text follows its own
    // prefix.
    EXPECT_EQ(read(), "bob,");
    ASSERT_EQ(view.setFilter("NAME = 'nobody'"), 0);
    EXPECT_EQ(read(), "");

    // A filter that does not parse: 90 with the reason, and the view goes on unfiltered.
    EXPECT_EQ(view.setFilter("NAME = = 'x'"), kFileSystemError);
    EXPECT_EQ(fileErrorCode(), "filter");
    // The message counts from one: the second equals sign is at offset 7, hence position 8.
    EXPECT_NE(fileError().find("position 8"), std::string::npos) << fileError();
    // The failed call also dropped the previous filter, which matched nobody, so all four records
    // return.
    EXPECT_EQ(read(), "carol,Alice,bob,dave,");
    // No key has this number, so the order is refused.
    EXPECT_EQ(view.setOrder(42), kFileSystemError);
}

}  // namespace
}  // namespace quillery::records
