// The table of our fields, with the record's own offsets and widths.
#include "exchange/migrate/book_fields.h"

namespace quillery::migrate {

namespace {

using store::BookRecord;

// Ties each BookField to its place in BookRecord, as an offset and a width through which the
// builder reaches a field's bytes without naming the member. Text rows take both from the member
// itself, so they follow a change in the record's layout. Lookup goes by position, which makes the
// order of the table part of its meaning.
#define QLY_TEXT(field, name, member)                                                              \
    BookFieldInfo {                                                                                \
        BookField::field, name, offsetof(BookRecord, member), decltype(BookRecord::member)::kWidth \
    }
// Width 0 is the mark by which the builder tells a decimal from text.
#define QLY_MONEY(field, name, member) \
    BookFieldInfo { BookField::field, name, offsetof(BookRecord, member), 0 }

// A field added to the enum needs its row at the same position here, or later fields would resolve
// to their neighbours' bytes.
const BookFieldInfo kFields[] = {
    QLY_TEXT(Title, "Title", title),
    QLY_TEXT(Author, "Author", author),
    QLY_TEXT(Category, "Category", category),
    QLY_TEXT(Publisher, "Publisher", publisher),
    QLY_TEXT(Edition, "Edition", edition),
    QLY_TEXT(CopyDate, "Publish Date", copyDate),
    QLY_TEXT(PrintDate, "PrintDate", printDate),
    QLY_TEXT(Length, "Length", length),
    QLY_TEXT(Isbn, "ISBN", isbn),
    QLY_TEXT(Location, "Location", location),
    QLY_TEXT(Condition, "Condition", condition),
    QLY_TEXT(Rating, "Rating", rating),
    QLY_TEXT(Review, "Review", review),
    QLY_MONEY(Value, "Value", value),
    QLY_MONEY(BuyPrice, "Buy Price", buyPrice),
    QLY_TEXT(BuyDate, "Buy Date", buyDate),
    QLY_TEXT(GivenTo, "Given To", givenTo),
    QLY_TEXT(DateGiven, "Date Given", dateGiven),
    QLY_TEXT(LentTo, "Lent To", lentTo),
    QLY_TEXT(DateLent, "Date Lent", dateLent),
    QLY_TEXT(Custom1, "Custom1", custom1),
    QLY_TEXT(Custom2, "Custom2", custom2),
    QLY_TEXT(Picture, "Picture", graphicFile),
    QLY_TEXT(Notes, "Notes", contents),
};

}  // namespace

std::span<const BookFieldInfo> bookFields() { return kFields; }

const BookFieldInfo& bookField(BookField field) { return kFields[static_cast<size_t>(field)]; }

}  // namespace quillery::migrate
