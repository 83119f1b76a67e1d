// The collection record: one book (or the header record) exactly as its image lies in memory, in the
// store and in the comma-delimited exchange. Field order, widths and offsets are fixed: Find searches
// the declared image (14,516 characters wide for ASCII, the offsets below) as one string, and every
// declaration of a collection shares it. Widths count characters; in memory a text field keeps
// text::kCharBytes bytes per character, so a title of 100 letters of any script fits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/records/file_decl.h"
#include "platform/text/fixed_string.h"
#include "platform/text/packed.h"

namespace quillery::store {

using text::FixedString;
using text::LeInt32;
using text::PackedDecimal;

// A day number and a time count (see platform/text/day_time.h).
struct Stamp {
    LeInt32 date;
    LeInt32 time;
};

struct BookRecord {
    FixedString<100> title;        //    0  caption 1
    FixedString<20> buyDate;       //  100  caption 16, picture d1
    PackedDecimal buyPrice;        //  120  caption 14
    FixedString<50> givenTo;       //  124
    FixedString<20> dateGiven;     //  174  picture d1
    FixedString<80> category;      //  194  caption 2
    FixedString<80> author;        //  274  caption 3
    FixedString<15> review;        //  354  caption 6
    FixedString<80> location;      //  369  caption 4
    FixedString<25> length;        //  449  caption 7
    FixedString<80> edition;       //  474  caption 5
    PackedDecimal value;           //  554  caption 8
    FixedString<50> isbn;          //  558  caption 9
    FixedString<50> copyDate;      //  608  caption 10
    FixedString<50> printDate;     //  658  caption 11
    FixedString<50> custom1;       //  708  caption 17
    FixedString<80> publisher;     //  758  caption 12
    FixedString<50> custom2;       //  838  caption 18
    FixedString<80> condition;     //  888  caption 13
    FixedString<10> rating;        //  968  caption 15
    FixedString<80> lentTo;        //  978
    FixedString<30> dateLent;      // 1058  picture d1
    FixedString<120> graphicFile;  // 1088  path of the picture; blank = none
    uint8_t deleted;               // 1208  0 live, 1 not part of the collection
    Stamp created;                 // 1209
    Stamp changed;                 // 1217
    FixedString<80> authorKey;     // 1225  derived: author (title)
    FixedString<80> star2Key;      // 1305  reserved
    FixedString<80> star3Key;      // 1385  reserved
    FixedString<50> titleKey;      // 1465  derived: title (author)
    uint8_t reservedSortFlag;      // 1515  reserved
    FixedString<5000> contents;    // 1516  notes
    FixedString<8000> cast;        // 6516  long free text

    // A cleared record: every text blank, every number zero.
    BookRecord() { clear(); }
    void clear();

    char* image() { return reinterpret_cast<char*>(this); }
    const char* image() const { return reinterpret_cast<const char*>(this); }
};

inline constexpr int kRecordSize = int(sizeof(BookRecord));
static_assert(alignof(BookRecord) == 1);

// The declaration of a collection file: 35 leaf fields (the two stamp groups are not fields of
// their own) and 24 keys, both in their fixed order. Shared by every file object of a collection.
const records::FileDecl& bookFileDecl();

// Key numbers: indices into bookFileDecl().keys.
enum BookKey : int {
    kCreatedKey,
    kDeleteKey,
    kReservedKey,
    kGivenToKey,
    kDateGivenKey,
    kLentToKey,
    kDateLentKey,
    kReservedKeyKey,
    kTitleKeyKey,
    kAuthorKeyKey,
    kLocationKey,
    kEditionKey,
    kCopyDateKey,
    kCategoryKey,
    kReviewKey,
    kCustom2Key,
    kLengthKey,
    kPublisherKey,
    kPrintDateKey,
    kIsbnKey,
    kCustom1Key,
    kConditionKey,
    kRatingKey,
    kValueKey,
    kBookKeyCount
};

// Lookup numbers: indices into bookFileDecl().lookups.
enum BookLookup : int {
    kIsbnLookup,  // the ISBN without hyphens, blanks, guard and check digit (isbn::lookupExpression)
};

// Whether the record is a book of the collection: not marked deleted, and with a title. An opening
// of the collection purges every other record, so no list, search or report ever shows one.
bool isCollectionBook(const BookRecord& rec);

// Sets titleKey and authorKey from title and author: "title (author)" cut to 50, and
// "author (title)" cut to 80, blank when the author is blank.
void buildKeys(BookRecord& rec);

}  // namespace quillery::store
