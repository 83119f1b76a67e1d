// A title's language from a field of its book.
#include "store/title_language.h"

#include "platform/text/fixed_string.h"

namespace quillery::store {

namespace {

int languageFieldOf(const records::FileDecl& decl, std::string_view name) {
    if (name.empty()) return -1;
    const int field = decl.fieldIndex(name);
    // Compared by index, so the title is refused under whatever spelling finds it.
    if (field < 0 || field == decl.fieldIndex("TITLE")) return -1;
    return decl.fields[size_t(field)].type == records::FieldType::String ? field : -1;
}

}  // namespace

int titleLanguageField(const records::FileDecl& decl, const filing::LibraryFiling* filing) {
    return filing ? languageFieldOf(decl, filing->languageField()) : -1;
}

int titleLanguageField(const filing::LibraryFiling* filing) {
    return titleLanguageField(bookFileDecl(), filing);
}

bool isLanguageField(std::string_view name) { return languageFieldOf(bookFileDecl(), name) >= 0; }

// `field` must be an index into bookFileDecl(); one found in another declaration could point at
// another column.
filing::Language titleLanguage(const BookRecord& rec, int field) {
    // Caught before the cast below, which would turn -1 into a huge index.
    if (field < 0) return filing::Language::OfLocale;
    const records::FieldDecl& f = bookFileDecl().fields[size_t(field)];
    // The image holds the text at the field's full width, so the trailing blanks go before the
    // name is looked up.
    return filing::languageNamed(text::rtrim({rec.image() + f.offset, size_t(f.width)}));
}

filing::Language titleLanguage(const records::StoredRecord& record, int field) {
    return field < 0 ? filing::Language::OfLocale : filing::languageNamed(record.text(field));
}

}  // namespace quillery::store
