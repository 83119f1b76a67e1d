// The kept sort keys of a book collection: which fields, how each is filed, and the stamp.
#include "store/filing_keys.h"

#include "store/book_record.h"
#include "store/title_language.h"

namespace quillery::store {

namespace {

// A column's number is its index here, and keptKind switches on the same numbers, so the order of
// the two must agree.
constexpr std::array<const char*, kKeptColumns> kKeptNames = {"TITLEKEY", "AUTHORKEY", "TITLE", "AUTHOR"};

// The names are resolved to field indices once, on first use.
const std::array<int, kKeptColumns>& fields() {
    static const std::array<int, kKeptColumns> f = [] {
        std::array<int, kKeptColumns> a{};
        for (size_t c = 0; c < kKeptColumns; ++c) a[c] = bookFileDecl().fieldIndex(kKeptNames[c]);
        return a;
    }();
    return f;
}

}  // namespace

// With -1 filedOrder makes the key itself instead of reading a kept one.
int keptColumnOf(int field) {
    for (size_t c = 0; c < kKeptColumns; ++c)
        if (fields()[c] == field) return int(c);
    return -1;
}

// The kind is part of what a kept key means. filedOrder takes a column only when this kind equals
// the one it would use itself, which holds for TITLE and AUTHOR but not for TITLEKEY and
// AUTHORKEY.
filing::TextKind keptKind(size_t column) {
    switch (column) {
        case kKeptTitleKey:
        case kKeptTitle:
            return filing::TextKind::Title;
        case kKeptAuthorKey:
            return filing::TextKind::AuthorKey;
        default:
            return filing::TextKind::Plain;
    }
}

// Names each column with its kind after the filing's own stamp, so a change of filing, columns,
// their order or their kinds yields a different stamp.
std::string keptStamp(const filing::LibraryFiling& filing) {
    std::string stamp = filing.stamp() + "; kept";
    for (size_t c = 0; c < kKeptColumns; ++c)
        stamp += std::string(" ") + kKeptNames[c] + "/" + std::to_string(int(keptKind(c)));
    return stamp;
}

// Title keys depend on the book's language, so the field that names it is watched although no key
// is kept for it. A language field that is already a column is not added again.
records::KeptKeysDecl keptKeysOf(const filing::LibraryFiling& filing) {
    records::KeptKeysDecl table{{fields().begin(), fields().end()}, {}, keptStamp(filing)};
    if (const int language = titleLanguageField(&filing); language >= 0 && keptColumnOf(language) < 0)
        table.watched.push_back(language);
    return table;
}

// `columns` holds column numbers as keptColumnOf gives them, not field indices.
records::Status readFilingKeys(records::KeyedFile& file, const filing::LibraryFiling& filing,
                               std::span<const int> columns, records::KeptKeys& keys) {
    return file.readKeptKeys(keptKeysOf(filing), columns, keys);
}

// Plain texts are filed in the locale's language whatever the book's, so an author's kept key is
// the same for a French book as for any other.
void makeKeptRow(const filing::LibraryFiling& filing, const records::StoredRecord& record,
                 filing::Language language, KeptRow& row) {
    for (size_t c = 0; c < kKeptColumns; ++c) {
        const filing::TextKind kind = keptKind(c);
        row[c] = filing.sortKey(record.text(fields()[c]), kind,
                                kind == filing::TextKind::Plain ? filing::Language::OfLocale : language);
    }
}

// Uses the same declaration as readFilingKeys, so keys written and read under one filing carry
// equal stamps.
records::Status keepFilingKeys(records::KeyedFile& file, const filing::LibraryFiling& filing,
                               const records::KeptKeys& made) {
    return file.keepKeys(keptKeysOf(filing), made);
}

}  // namespace quillery::store
