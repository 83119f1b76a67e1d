// Where an import into a new collection takes its records from: the lines of a comma-delimited
// file (CsvImport's own), or the books of another catalogue's file, read and mapped beforehand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogs/wording.h"
#include "platform/records/status.h"
#include "store/book_record.h"

namespace quillery::exchange {

using dialogs::Wording;

class BookSource {
  public:
    virtual ~BookSource() = default;

    // Opens `path` and positions at the first record: success, or why it cannot be read (also the
    // thread's last error, records::noted()).
    [[nodiscard]] virtual records::Status open(const std::string& path) = 0;
    // The next record into `book`: success; 33 when there is none left; another failure (also the
    // thread's last error) when the source cannot be read on, which ends the import.
    [[nodiscard]] virtual records::Status next(store::BookRecord& book) = 0;
    // Not an error if the source is not open.
    virtual void close() = 0;
    // The notes for the user after an import from `path` that succeeded, one message each (none:
    // nothing to say), worded by `words`.
    virtual std::vector<std::string> doneNotes(const std::string& path, const Wording& words) const = 0;
};

}  // namespace quillery::exchange
