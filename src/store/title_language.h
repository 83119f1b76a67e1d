// The language a book's title is filed in: the locale's, unless the filing names a field of the
// book whose value names another language ("Le Petit Prince" with "French" in it files under P).
#pragma once

#include <string_view>

#include "platform/filing/library_filing.h"
#include "platform/records/file_decl.h"
#include "platform/records/stored_record.h"
#include "store/book_record.h"

namespace quillery::store {

// The field of `decl` (a collection's declaration) whose value gives a title's language under
// `filing`: an index into decl.fields, or -1 when titles file in the locale's language (no
// filing, no field named, or a name that is no text field of a book other than the title).
int titleLanguageField(const records::FileDecl& decl, const filing::LibraryFiling* filing);
int titleLanguageField(const filing::LibraryFiling* filing);  // of bookFileDecl()

// Whether `name` names a field a title's language may be taken from: a text field of the book
// other than the title, in any letter case ("CUSTOM1", "custom1").
bool isLanguageField(std::string_view name);

// The language `rec`'s title files in when `field` (from titleLanguageField()) gives it.
filing::Language titleLanguage(const BookRecord& rec, int field);
// The same for a record as a reading of the file meets it.
filing::Language titleLanguage(const records::StoredRecord& record, int field);

}  // namespace quillery::store
