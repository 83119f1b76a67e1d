// The sixteen fields the custom report offers, one row each: the caption that names the field, its
// column of the record, the detail band of its report line, its check box in the options window and
// its print flag. The options window's check boxes, the report's bands and range filter, the values
// of the range drop-downs and quillery-cli's --fields are all made from this one table, so they
// agree on every field, also on which one a caption names when two captions are equal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/program_state.h"
#include "store/book_record.h"

namespace quillery::custom {

struct CustomField {
    const char* name;     // as quillery-cli's --fields names it: "title"
    int caption;          // n of the caption FIELDn that names the field
    const char* column;   // "MOV:" and the record's field: what the range filter and the line read
    int key;              // store::BookKey the report reads in when sorted by this field
    int band;             // the detail band of its report line: the lines print from band -2 to -17
    const char* picture;  // the display picture of the value on that line
    bool emphasised;      // the value in bold italic (the title), else in the line's plain font
    const char* option;   // the use name of its check box in the options window: "?PRINTTITLE"
    uint8_t state::ProgramState::*print;  // PRINTTITLE ...: 1 = the report prints this field
    // The book's value for the range drop-downs, without trailing blanks (blank = none).
    std::string (*value)(const store::BookRecord& book);
};

// A text field of the book as the range drop-downs list it.
template <auto Field>
std::string textOf(const store::BookRecord& book) {
    return (book.*Field).str();
}
// The value as the range filter reads it: plain decimal text without trailing zeros (12.5, 12, 0).
std::string valueOf(const store::BookRecord& book);

inline constexpr size_t kCustomFieldCount = 16;
inline constexpr int kFirstFieldBand = -2;  // the first line of a book; the last is -17

// In the order the options window offers the fields, in which --fields lists them and in which a
// sort caption is matched against the captions. The buy price and buy date are not offered.
inline constexpr std::array<CustomField, kCustomFieldCount> kCustomFields = {{
    {"title", 1, "MOV:Title", store::kTitleKeyKey, -2, "s45", true, "?PRINTTITLE",
     &state::ProgramState::printTitle, textOf<&store::BookRecord::title>},
    {"author", 3, "MOV:author", store::kAuthorKeyKey, -3, "s35", false, "?PRINTAUTHOR",
     &state::ProgramState::printAuthor, textOf<&store::BookRecord::author>},
    {"location", 4, "MOV:location", store::kLocationKey, -4, "s35", false, "?PRINTLOCATION",
     &state::ProgramState::printLocation, textOf<&store::BookRecord::location>},
    {"edition", 5, "MOV:edition", store::kEditionKey, -5, "s35", false, "?PRINTEDITION",
     &state::ProgramState::printEdition, textOf<&store::BookRecord::edition>},
    {"category", 2, "MOV:Category", store::kCategoryKey, -6, "s24", false, "?PRINTCATEGORY",
     &state::ProgramState::printCategory, textOf<&store::BookRecord::category>},
    {"review", 6, "MOV:Review", store::kReviewKey, -10, "s10", false, "?PRINTREVIEW",
     &state::ProgramState::printReview, textOf<&store::BookRecord::review>},
    {"rating", 15, "MOV:Rating", store::kRatingKey, -9, "s15", false, "?PRINTRATING",
     &state::ProgramState::printRating, textOf<&store::BookRecord::rating>},
    {"isbn", 9, "MOV:ISBN", store::kIsbnKey, -14, "s18", false, "?PRINTISBN", &state::ProgramState::printIsbn,
     textOf<&store::BookRecord::isbn>},
    {"condition", 13, "MOV:Condition", store::kConditionKey, -7, "s35", false, "?PRINTCONDITION",
     &state::ProgramState::printCondition, textOf<&store::BookRecord::condition>},
    {"publisher", 12, "MOV:Publisher", store::kPublisherKey, -8, "s35", false, "?PRINTPUBLISHER",
     &state::ProgramState::printPublisher, textOf<&store::BookRecord::publisher>},
    {"length", 7, "MOV:Length", store::kLengthKey, -13, "s15", false, "?PRINTLENGTH",
     &state::ProgramState::printLength, textOf<&store::BookRecord::length>},
    {"value", 8, "MOV:Value", store::kValueKey, -12, "N$9.2B", false, "?PRINTVALUE",
     &state::ProgramState::printValue, valueOf},
    {"publish-date", 10, "MOV:CopyDate", store::kCopyDateKey, -15, "s15", false, "?PRINTCOPYDATE",
     &state::ProgramState::printCopyDate, textOf<&store::BookRecord::copyDate>},
    {"print-date", 11, "MOV:PrintDate", store::kPrintDateKey, -11, "s15", false, "?PRINTPRINTDATE",
     &state::ProgramState::printPrintDate, textOf<&store::BookRecord::printDate>},
    {"custom1", 17, "MOV:Custom1", store::kCustom1Key, -16, "s20", false, "?PRINTCUSTOM1",
     &state::ProgramState::printCustom1, textOf<&store::BookRecord::custom1>},
    {"custom2", 18, "MOV:Custom2", store::kCustom2Key, -17, "s20", false, "?PRINTCUSTOM2",
     &state::ProgramState::printCustom2, textOf<&store::BookRecord::custom2>},
}};

// Every band of kFirstFieldBand .. kFirstFieldBand - 15 holds the line of exactly one field.
constexpr bool eachBandOnce() {
    for (int band = kFirstFieldBand; band > kFirstFieldBand - int(kCustomFieldCount); --band) {
        int fields = 0;
        for (const CustomField& f : kCustomFields) fields += f.band == band ? 1 : 0;
        if (fields != 1) return false;
    }
    return true;
}
static_assert(eachBandOnce(), "each field prints in a band of its own, -2 .. -17");

// The fields in the order their lines print for a book: band -2 first, -17 last.
inline constexpr auto kFieldsByBand = [] {
    std::array<const CustomField*, kCustomFieldCount> byBand{};
    for (const CustomField& f : kCustomFields) byBand[size_t(kFirstFieldBand - f.band)] = &f;
    return byBand;
}();

// The use name of caption n (1 .. 18) as the windows bind it, "?FIELD1"; the report's controls
// know the caption by the same name without the "?".
inline constexpr const char* kCaptionUse[] = {"",         "?FIELD1",  "?FIELD2",  "?FIELD3",  "?FIELD4",
                                              "?FIELD5",  "?FIELD6",  "?FIELD7",  "?FIELD8",  "?FIELD9",
                                              "?FIELD10", "?FIELD11", "?FIELD12", "?FIELD13", "?FIELD14",
                                              "?FIELD15", "?FIELD16", "?FIELD17", "?FIELD18"};
// The display picture that shows caption n whole: "s15" for caption 10, else "s9".
constexpr const char* captionPicture(int n) {
    return state::ProgramState::fieldWidth(n) == 15 ? "s15" : "s9";
}

// The first field of the table whose caption equals `customKey` (both without trailing blanks,
// exactly, letter case counting); null when none does. A blank key names no field, even while a
// caption has been left blank.
const CustomField* customFieldNamed(const state::ProgramState& state, std::string_view customKey);

// The field --fields calls `name` (exactly, as kCustomFields spells it); null when none is.
const CustomField* customFieldCalled(std::string_view name);

}  // namespace quillery::custom
