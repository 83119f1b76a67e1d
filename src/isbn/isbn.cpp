// ISBN check digits, conversion and the forms fields are compared in.
#include "isbn/isbn.h"

#include <algorithm>

namespace quillery::isbn {

namespace {

// Reduces an ISBN field to bare characters, classifies it by length, digits and prefix, and works
// out the check digit it calls for. Every reading starts with stripped() and goes through read();
// the conversions, canonical() and checkNote() build on its Reading. lookupExpression() repeats
// the same reduction as SQL text, so a change to the stripping or to the accepted lengths has to
// be made in both places.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

bool isGuardOrSpacing(char c) { return c == '-' || c == ' ' || c == '=' || c == '"'; }

bool isbn13Prefix(std::string_view s) { return s.starts_with("978") || s.starts_with("979"); }

}  // namespace

std::string stripped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isGuardOrSpacing(c)) continue;
        out += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return out;
}

// Weights run from 10 down to 2. For 030640615 the sum is 130, 130 % 11 is 9, and 11 - 9 gives
// '2'. The outer % 11 turns 11 into 0 when the sum divides evenly.
char isbn10CheckDigit(std::string_view first9) {
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += (10 - i) * (first9[size_t(i)] - '0');
    const int check = (11 - sum % 11) % 11;
    return check == 10 ? 'X' : char('0' + check);
}

// Weights alternate 1 and 3. For 978030640615 the sum is 93, so the digit is 10 - 3 = '7'.
char isbn13CheckDigit(std::string_view first12) {
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += (i % 2 ? 3 : 1) * (first12[size_t(i)] - '0');
    return char('0' + (10 - sum % 10) % 10);
}

Reading read(std::string_view text) {
    Reading r;
    const std::string s = stripped(text);
    if (s.empty()) return r;
    r.form = Form::NotIsbn;
    if (s.size() == 10 && allDigits(std::string_view(s).substr(0, 9)) && (isDigit(s[9]) || s[9] == 'X')) {
        r.form = Form::Isbn10;
        r.number = s;
        // Passing all ten characters is fine, as only the first nine are read.
        r.checkDigit = isbn10CheckDigit(s);
    } else if ((s.size() == 13 || s.size() == 15 || s.size() == 18) && allDigits(s) && isbn13Prefix(s)) {
        r.form = Form::Isbn13;
        r.number = s.substr(0, 13);
        r.addOn = s.substr(13);
        r.checkDigit = isbn13CheckDigit(s);
    }
    return r;
}

std::optional<std::string> to13(std::string_view text) {
    const Reading r = read(text);
    // A wrong check digit stops here; otherwise a mistyped number would come out with a freshly
    // computed, right-looking digit.
    if (r.form != Form::Isbn10 || !r.checkDigitRight()) return std::nullopt;
    std::string n = "978" + r.number.substr(0, 9);
    return n + isbn13CheckDigit(n);
}

std::optional<std::string> to10(std::string_view text) {
    const Reading r = read(text);
    if (r.form != Form::Isbn13 || !r.checkDigitRight() || !r.number.starts_with("978")) return std::nullopt;
    std::string n = r.number.substr(3, 9);
    return n + isbn10CheckDigit(n);
}

std::string canonical(std::string_view text) {
    const Reading r = read(text);
    if (!r.isIsbn()) return stripped(text);
    // The condition is the one to13() tests, so the optional holds a value.
    if (r.form == Form::Isbn10 && r.checkDigitRight()) return *to13(r.number);
    return r.number;
}

std::string checkNote(std::string_view text, const dialogs::Wording& words) {
    const Reading r = read(text);
    // An empty field has no right check digit either, so it is tested by itself.
    if (r.form == Form::Empty || r.checkDigitRight()) return {};
    if (!r.isIsbn()) return words.say("not an ISBN", {});
    return words.say("check digit should be %1", {std::string(1, r.checkDigit)});
}

std::string lookupExpression(const std::string& operand) {
    const std::string s =
        "upper(replace(replace(replace(replace(" + operand + ", '-', ''), ' ', ''), '=', ''), '\"', ''))";
    // SQL's substr counts from 1: 0306406152 and 9780306406157 both yield 030640615.
    return "CASE WHEN length(" + s + ") = 10 THEN substr(" + s + ", 1, 9) WHEN length(" + s +
           ") IN (13, 15, 18) THEN CASE WHEN substr(" + s + ", 1, 3) = '978' THEN substr(" + s +
           ", 4, 9) ELSE substr(" + s + ", 1, 12) END ELSE " + s + " END";
}

}  // namespace quillery::isbn
