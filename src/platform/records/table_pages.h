// Reading the rows of a table straight from the pages of its SQLite file: the b-tree walked in
// rowid order, each record's values decoded where they lie. For a pass over every record while
// the file's own connection holds its read lock (so that no writer can change the file meanwhile)
// and has nothing of its own unwritten. Whatever it does not expect (a page of another kind, a
// value of another type than its column's, a record of another length, a file in another journal
// mode or text encoding) it leaves to SQLite: the reading stops before that record, and the
// caller goes on through SQLite, which reads it or reports the damage.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/file_decl.h"
#include "platform/records/stored_record.h"

namespace quillery::records {

class TablePages {
  public:
    // The table whose b-tree starts at page `root` of the file open as `fd`, with the columns of
    // `decl` (the rowid first, as a NULL, then every field), of which the first `fields` are read
    // (so that a record's overflow pages are read only when those fields reach into them).
    // usable() is false when the file's header says it cannot be read this way.
    TablePages(int fd, uint32_t root, const FileDecl& decl, int fields);
    bool usable() const { return m_usable; }

    // Calls `visit(pointer, values, record)` for every row with a rowid after `after` up to
    // `last`, in rowid order, and sets `after` to the last rowid visited or passed over; `record`
    // is the row's stored record, in which every text of `values` lies. True when every such row
    // was read; false when the reading stopped (the rows after `after` are then left to the
    // caller). With `wanted` (a few bytes, none of them a blank) a row whose declared image holds
    // none of them may be passed over, only counted in `passed`: one whose record lies whole in
    // its leaf page and holds none of them as stored (so that none of its texts holds one either;
    // they are looked for in the whole page first) when its numbers' images hold none. Such a
    // row's record is checked to be as the columns say first, and read as every other row is when
    // it is not. Several readings may run at once on different threads.
    using Visitor = std::function<void(int32_t pointer, const StoredValue* values, std::string_view record)>;
    bool read(int64_t& after, int64_t last, const Visitor& visit, std::string_view wanted = {},
              int64_t* passed = nullptr) const;

    // Rows handed over by read() in this process so far, on every thread: which reading served a
    // pass shows in how much this grew (the rest went through SQLite).
    static int64_t rowsRead();
    // Of those, the rows passed over (see read()).
    static int64_t rowsPassedOver();

  private:
    struct Reading;

    int m_fd;
    uint32_t m_root;
    const FileDecl& m_decl;
    size_t m_fields;
    std::vector<uint8_t> m_isText;  // per field: 1 for a text, 0 for a number
    bool m_usable = false;
    uint32_t m_pageSize = 0;
    uint32_t m_usableSize = 0;
    uint64_t m_pageCount = 0;  // pages in the file
};

}  // namespace quillery::records
