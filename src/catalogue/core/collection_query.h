// Read-only questions about a collection file, answered as the catalogue window would show them,
// without changing the file: the list of the "ALL" tab and the results of a search. quillery-cli
// uses them; they run the same passes, filters and orders as the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/filing/library_filing.h"
#include "platform/records/status.h"

namespace quillery::catalogue {

// The keys the window would list for the collection at `path` just after opening it: title keys
// in title order, or author keys in author order with `byAuthor`. Records the opening would purge
// (marked deleted, or without a title) are passed over, and the header record is never listed.
// Returns 0, or the store's status when the file cannot be opened (2, 5, 46, 47, ...) or a read
// fails before the end of the file (90 with the store's message, e.g. a damaged page); then `keys`
// is empty and the status tells why, never a part of the list passed off as the whole. With
// `filing` the keys come in its order (library filing), else in the order of their character codes.
[[nodiscard]] records::Status listCollection(const std::string& path, bool byAuthor,
                                             std::vector<std::string>& keys,
                                             const filing::LibraryFiling* filing = nullptr);

// The keys the results tab would list for a search of `text` (trailing blanks not counted) in the
// collection at `path`, in the results tab's order. An empty text finds nothing. Fails as
// listCollection() does.
// With `filing` the results come in its order, as the window's results tab lists them then.
[[nodiscard]] records::Status findInCollection(const std::string& path, std::string_view text,
                                               bool ignoreCase, std::vector<std::string>& keys,
                                               bool ignoreAccents = false,
                                               const filing::LibraryFiling* filing = nullptr);

}  // namespace quillery::catalogue
