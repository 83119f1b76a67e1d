// The collection record's field and key tables, and its derived sort keys.
#include "store/book_record.h"

#include <cstring>
#include <string>

#include "isbn/isbn.h"

namespace quillery::store {

// The order matters: the whole image is filled with blanks first, and only then are the numbers
// zeroed, since a blank is byte 32 and not zero. Without the later lines `deleted` would read 32
// and each half of a stamp 0x20202020. A new non-text member needs its own line here.
void BookRecord::clear() {
    std::memset(image(), ' ', kRecordSize);
    buyPrice = PackedDecimal();
    value = PackedDecimal();
    deleted = 0;
    created = Stamp();
    changed = Stamp();
    reservedSortFlag = 0;
}

namespace {

using records::FieldDecl;
using records::FieldType;
using records::FileDecl;
using records::KeyDecl;

// The offset and length are those of the member in memory, in bytes. A text field keeps several
// bytes per character, so these are not the character offsets and widths listed beside the
// members.
#define QLY_STR(name, member) \
    FieldDecl { name, FieldType::String, int(offsetof(BookRecord, member)), int(sizeof(BookRecord::member)) }
#define QLY_DEC(name, member) \
    FieldDecl { name, FieldType::Decimal, int(offsetof(BookRecord, member)), 4 }
// Takes an offset instead of a member, because a stamp's two halves are declared as fields of
// their own: the date at the stamp's start, the time 4 bytes on, after the date's four bytes.
#define QLY_LONG(name, off) \
    FieldDecl { name, FieldType::Long, off, 4 }
#define QLY_BYTE(name, member) \
    FieldDecl { name, FieldType::Byte, int(offsetof(BookRecord, member)), 1 }

// Fields are filled in before keys and lookups, which refer to them by index. The layout comes
// from the members themselves, so moving or resizing one changes the declaration with it.
FileDecl makeDecl() {
    FileDecl d;
    d.layoutName = "quillery-book-1";
    d.recordSize = kRecordSize;
    const int created = int(offsetof(BookRecord, created));
    const int changed = int(offsetof(BookRecord, changed));
    d.fields = {
        QLY_STR("TITLE", title),
        QLY_STR("BUYDATE", buyDate),
        QLY_DEC("BUYPRICE", buyPrice),
        QLY_STR("GIVENTO", givenTo),
        QLY_STR("DATEGIVEN", dateGiven),
        QLY_STR("CATEGORY", category),
        QLY_STR("AUTHOR", author),
        QLY_STR("REVIEW", review),
        QLY_STR("LOCATION", location),
        QLY_STR("LENGTH", length),
        QLY_STR("EDITION", edition),
        QLY_DEC("VALUE", value),
        QLY_STR("ISBN", isbn),
        QLY_STR("COPYDATE", copyDate),
        QLY_STR("PRINTDATE", printDate),
        QLY_STR("CUSTOM1", custom1),
        QLY_STR("PUBLISHER", publisher),
        QLY_STR("CUSTOM2", custom2),
        QLY_STR("CONDITION", condition),
        QLY_STR("RATING", rating),
        QLY_STR("LENTTO", lentTo),
        QLY_STR("DATELENT", dateLent),
        QLY_STR("GRAPHICFILE", graphicFile),
        QLY_BYTE("DELETED", deleted),
        QLY_LONG("CREATEDDATE", created),
        QLY_LONG("CREATEDTIME", created + 4),
        QLY_LONG("CHANGEDDATE", changed),
        QLY_LONG("CHANGEDTIME", changed + 4),
        QLY_STR("AUTHORKEY", authorKey),
        QLY_STR("STAR2KEY", star2Key),
        QLY_STR("STAR3KEY", star3Key),
        QLY_STR("TITLEKEY", titleKey),
        QLY_BYTE("LISTBYSTARS", reservedSortFlag),
        QLY_STR("CONTENTS", contents),
        QLY_STR("CAST", cast),
    };
    // Looks names up in `d.fields` as it stands at the call, so it can serve only once that list
    // is complete.
    auto f = [&d](const char* name) { return d.fieldIndex(name); };
    using records::kDup, records::kOpt, records::kNoCase, records::kIndexOnly;
    // With kOpt a record whose components are all blank or zero has no entry: a book with DELETED
    // 0 is absent from DELETEKEY. CREATEDKEY leaves kOpt out, so even a record with zero stamps is
    // found there.
    const unsigned std = kDup | kOpt | kNoCase;
    // The position in this list is the key's number in BookKey, so both must change together:
    // TITLEKEYKEY is ninth here and kTitleKeyKey is 8. The two keys without components hold places
    // 2 and 7, and removing them would shift the numbers after them.
    d.keys = {
        KeyDecl{"CREATEDKEY", {f("CREATEDDATE"), f("CREATEDTIME"), f("DELETED")}, kDup},
        KeyDecl{"DELETEKEY", {f("DELETED")}, std},
        KeyDecl{"STARSKEY", {}, std | kIndexOnly},
        KeyDecl{"GIVENTOKEY", {f("GIVENTO"), f("TITLE")}, std},
        KeyDecl{"DATEGIVENKEY", {f("DATEGIVEN"), f("TITLE")}, std},
        KeyDecl{"LENTTOKEY", {f("LENTTO"), f("DATELENT")}, std},
        KeyDecl{"DATELENTKEY", {f("DATELENT"), f("LENTTO")}, std},
        KeyDecl{"STARSKEYKEY", {}, std | kIndexOnly},
        KeyDecl{"TITLEKEYKEY", {f("TITLE"), f("CATEGORY"), f("AUTHOR")}, std},
        KeyDecl{"AUTHORKEYKEY", {f("AUTHOR"), f("TITLE"), f("CATEGORY")}, std},
        KeyDecl{"LOCATIONKEY", {f("LOCATION"), f("TITLE"), f("CATEGORY")}, std},
        KeyDecl{"EDITIONKEY", {f("EDITION"), f("TITLE"), f("CATEGORY")}, std},
        KeyDecl{"COPYDATEKEY", {f("COPYDATE"), f("TITLE")}, std},
        KeyDecl{"CATEGORYKEY", {f("CATEGORY"), f("TITLE")}, std},
        KeyDecl{"REVIEWKEY", {f("REVIEW"), f("TITLE")}, std},
        KeyDecl{"CUSTOM2KEY", {f("CUSTOM2"), f("TITLE")}, std},
        KeyDecl{"LENGTHKEY", {f("LENGTH"), f("TITLE")}, std},
        KeyDecl{"PUBLISHERKEY", {f("PUBLISHER"), f("TITLE")}, std},
        KeyDecl{"PRINTDATEKEY", {f("PRINTDATE"), f("TITLE")}, std},
        KeyDecl{"ISBNKEY", {f("ISBN"), f("TITLE")}, std},
        KeyDecl{"CUSTOM1KEY", {f("CUSTOM1"), f("TITLE")}, std},
        KeyDecl{"CONDITIONKEY", {f("CONDITION"), f("TITLE")}, std},
        KeyDecl{"RATINGKEY", {f("RATING"), f("TITLE")}, std},
        KeyDecl{"VALUEKEY", {f("VALUE"), f("TITLE")}, std},
    };
    // Books by ISBN in any spelling (hyphens, blanks, ISBN-10 or -13): beside the keys, not one of them.
    d.lookups = {records::LookupDecl{"ISBN", f("ISBN"), isbn::lookupExpression}};
    return d;
}

#undef QLY_STR
#undef QLY_DEC
#undef QLY_LONG
#undef QLY_BYTE

}  // namespace

const records::FileDecl& bookFileDecl() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const FileDecl decl = makeDecl();
    return decl;
}

// A record just cleared has `deleted` 0 but a blank title, so it does not count as a book until it
// is given one.
bool isCollectionBook(const BookRecord& rec) { return rec.deleted == 0 && !rec.title.blank(); }

// Nothing calls this when title or author is assigned, so it must be run after changing either.
// "Emma" by "Austen" gives "Emma (Austen)" and "Austen (Emma)"; with a blank author the title key
// is still made, as "Emma ()".
void buildKeys(BookRecord& rec) {
    std::string title(rec.title.trimmed());
    std::string author(rec.author.trimmed());
    rec.titleKey = title + " (" + author + ")";
    // Without this case a book with no author would get the author key " (Emma)", which is not
    // blank.
    if (author.empty())
        rec.authorKey.clear();
    else
        rec.authorKey = author + " (" + title + ")";
}

}  // namespace quillery::store
