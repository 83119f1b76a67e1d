// The passes over a collection in physical order that every list is built from: the header record
// is skipped, and records that are no longer part of the collection are purged or, in a read-only
// pass, passed over. Each pass reads only what it needs of a record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/core/entry_list.h"
#include "catalogue/core/text_search.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::catalogue {

// A book is listed when it is not marked deleted and has a title.
bool isListedBook(const store::BookRecord& rec);

// The list entry of a listed book at `pointer` (category kept; sort key blank). Its title files in
// the language the book's field `languageField` names (store/title_language.h; -1: the locale's).
ListEntry bookEntry(const store::BookRecord& rec, int32_t pointer, int languageField = -1);
// The entry of a book in the results of a search: sorted by its title key, or by its author key
// when the title key is blank.
ListEntry resultEntry(const store::BookRecord& rec, int32_t pointer, int languageField = -1);
ListEntry resultEntry(std::string_view titleKey, std::string_view authorKey, int32_t pointer,
                      uint8_t language = 0);

enum class ScanMode {
    Purge,     // records not listed are deleted from the file for good
    ReadOnly,  // records not listed are passed over; the file is not changed
};

// What a pass over the collection gives the lists: an entry per listed book (in physical order)
// and, when asked for, the distinct categories and authors (in no particular order).
struct BookLists {
    EntryBatch entries;
    std::vector<std::string> categories;
    std::vector<std::string> authors;
    // Under library filing: the kept sort keys the file did not have (or could not be trusted
    // with), made by the pass, for store::keepFilingKeys().
    records::KeptKeys madeKeys;
};

// Reads the open `file` from its first record on, skips that header record, and fills `lists`
// from every listed book; a purge then deletes the records that are not listed. Only what the
// lists need is read of each record (the deleted mark, title, author, category and the two sort
// keys), as stored, on several threads; the record buffer is left alone. Returns 0 when the pass
// reached the end of the file and every deletion worked; else the status of the read that failed
// (the books after it were not met; nothing was deleted) or of the first deletion that failed.
// The caller frames a purge in a transaction. With `filing`, each entry's title files in the
// language the field its filing names gives it (store/title_language.h), and the entries carry the
// sort keys that filing files them by: those the file keeps (store/filing_keys.h), read, the others
// made on the pass's threads and left in `lists.madeKeys`.
[[nodiscard]] records::Status scanBooks(records::KeyedFile& file, ScanMode mode, bool collectNames,
                                        BookLists& lists, const filing::LibraryFiling* filing = nullptr);

// The purge of scanBooks() alone: reads of each record only whether it is listed, deletes the records
// that are not, and gives the pointers of the listed books in physical order (ascending). The same
// statuses as scanBooks(); the caller frames it in a transaction.
[[nodiscard]] records::Status purgeBooks(records::KeyedFile& file, std::vector<int32_t>& listed);

// The result entries (resultEntry()), in physical order, of every record after the header that is
// not marked deleted and whose whole image (every field at its full width, numbers as stored)
// contains the text of `search`. Books match whether or not they have a title. The records are
// searched as stored, on several threads, without filling the record buffer; nothing is changed.
// Returns 0 when the pass reached the end of the file, else the status of the read that failed
// (`matches` is then empty: a part of the collection is never passed off as the whole).
// `languageField` as for scanBooks().
[[nodiscard]] records::Status scanMatches(records::KeyedFile& file, const TextSearch& search,
                                          EntryBatch& matches, int languageField = -1);

}  // namespace quillery::catalogue
