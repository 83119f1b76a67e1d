// The sort keys of library filing a collection keeps beside its records, so that an opening, a
// report and a range in that order read them instead of making them: of the title key and the
// author key (the list), of the title and the author (the reports' orders). They are made under
// the filing's stamp, and a record's keys go whenever any writer touches it, so what is found is
// always right; what is not found is made, and written back when the file may be written.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/filing/library_filing.h"
#include "platform/records/keyed_file.h"

namespace quillery::store {

// The kept fields, in the order of the table's columns.
enum KeptColumn : size_t { kKeptTitleKey, kKeptAuthorKey, kKeptTitle, kKeptAuthor, kKeptColumns };

// The kept column of book field `field`, or -1.
int keptColumnOf(int field);
// How the text of a kept column is filed: a title key or a title without its article, an author
// key with the article of its title set aside, an author as it is.
filing::TextKind keptKind(size_t column);
// The stamp the keys are kept under: the filing's own, and the kept columns with their kinds.
std::string keptStamp(const filing::LibraryFiling& filing);
// The kept keys of `filing`: the kept fields, the field that names a title's language (when the
// filing has one: a change of it refiles the book), the stamp.
records::KeptKeysDecl keptKeysOf(const filing::LibraryFiling& filing);

// The kept keys of `columns` (KeptColumn values) of the open book `file`, made under `filing`.
[[nodiscard]] records::Status readFilingKeys(records::KeyedFile& file, const filing::LibraryFiling& filing,
                                             std::span<const int> columns, records::KeptKeys& keys);

// The keys of every kept column of the record `record` as stored, whose title files in `language`.
using KeptRow = std::array<std::string, kKeptColumns>;
void makeKeptRow(const filing::LibraryFiling& filing, const records::StoredRecord& record,
                 filing::Language language, KeptRow& row);

// Writes `made` (rows of every kept column) into `file` (see KeyedFile::keepKeys()). A failure
// changes nothing; the keys are then made again at the next reading.
[[nodiscard]] records::Status keepFilingKeys(records::KeyedFile& file, const filing::LibraryFiling& filing,
                                             const records::KeptKeys& made);

}  // namespace quillery::store
