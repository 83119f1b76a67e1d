// ISBN rules: the check digits of ISBN-10 and ISBN-13, the conversion between the two, and the one
// form two spellings of an ISBN are compared in. Nothing here refuses or changes a stored value: the
// ISBN field stays free text, and these functions only read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs/wording.h"

namespace quillery::isbn {

// The characters of `text` that make up an ISBN, as typed or stored: hyphens, blanks and the quotes
// and equals sign of a spreadsheet's ="..." guard are left out, ASCII letters are upper-cased (the X
// of an ISBN-10). Any other character is kept, so "hello" stays a text that is not an ISBN.
std::string stripped(std::string_view text);

enum class Form {
    Empty,    // nothing but blanks, hyphens or a guard
    Isbn10,   // nine digits and a check digit 0-9 or X
    Isbn13,   // thirteen digits beginning 978 or 979, perhaps followed by a 2- or 5-digit add-on
    NotIsbn,  // anything else
};

// What an ISBN field holds.
struct Reading {
    Form form = Form::Empty;
    std::string number;   // the ISBN's 10 or 13 characters, its check digit last; empty unless an ISBN
    std::string addOn;    // the 2 or 5 digits printed after an ISBN-13 (price or issue), or empty
    char checkDigit = 0;  // the check digit the other digits call for; 0 unless an ISBN

    bool isIsbn() const { return form == Form::Isbn10 || form == Form::Isbn13; }
    bool checkDigitRight() const { return isIsbn() && number.back() == checkDigit; }
};
Reading read(std::string_view text);

// The check digit of the nine digits `first9` of an ISBN-10 ('0'-'9' or 'X'), and of the twelve digits
// `first12` of an ISBN-13. The arguments must be digits of that length.
char isbn10CheckDigit(std::string_view first9);
char isbn13CheckDigit(std::string_view first12);

// The ISBN-13 of the ISBN-10 in `text`, or nothing when `text` is no ISBN-10 with a right check digit.
std::optional<std::string> to13(std::string_view text);
// The ISBN-10 of the ISBN-13 in `text`, or nothing when `text` is no ISBN-13 with a right check digit
// or begins with 979 (those numbers have no ISBN-10).
std::optional<std::string> to10(std::string_view text);

// The form two ISBN fields are compared in: the ISBN-13 (without add-on) of an ISBN with a right check
// digit, whether stored as ISBN-10 or ISBN-13; the number as it stands (without add-on) of an ISBN with
// a wrong check digit, so that one wrong number still matches itself however it is spelled; stripped()
// of anything else. Empty for an empty field.
std::string canonical(std::string_view text);

// The quiet note the window shows beside an ISBN field, in the program's words: empty when the field
// is empty or holds an ISBN with a right check digit, "check digit should be 7" when the digit is
// wrong, "not an ISBN" otherwise; worded by `words`.
std::string checkNote(std::string_view text, const dialogs::Wording& words = dialogs::english());

// The lookup value of an ISBN field as SQL over `operand` (a column or a bound parameter), made only of
// SQLite's deterministic built-in functions, so that an index on it works for every reader and writer
// of the file: stripped() (ASCII letters only upper-cased, as SQLite's upper() does), then without its
// check digit, with 978 left out and an add-on cut off. Texts of equal canonical() have equal lookup
// values; the converse does not hold (a wrong check digit has the lookup value of the right one), so
// a caller compares canonical() of what the lookup finds.
std::string lookupExpression(const std::string& operand);

}  // namespace quillery::isbn
