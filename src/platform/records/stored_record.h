// One record of a reading as SQLite holds it, handed over without filling the record buffer: for
// passes that look at every record and keep little of it. Valid only inside the call that hands it
// over (KeyedFile::readStored()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/file_decl.h"

struct sqlite3_stmt;

namespace quillery::records {

class StoredRecord {
  public:
    // The current row of `st`, whose columns are every field of `decl` in order, then the pointer;
    // `order` is imageOrder(decl).
    StoredRecord(const FileDecl& decl, const std::vector<int>& order, sqlite3_stmt* st)
        : m_decl(decl), m_order(order), m_st(st) {}

    // The fields of `decl` in the order they lie in the image.
    static std::vector<int> imageOrder(const FileDecl& decl);

    int32_t pointer() const;
    // Text field `field` (an index into the declaration's fields) as the record buffer would hold
    // it, without its trailing blanks.
    std::string_view text(int field) const;
    // Number field `field` as the record buffer would hold it.
    int64_t number(int field) const;

    // Replaces `out` by the record image a read into the buffer would give, every field at its
    // place in image order, except that each text's padding is cut to at most `keep` blanks.
    // Only runs of blanks longer than `keep` are ever shortened, and never below `keep`; every
    // other byte and its neighbours are as in the image. So a text of at most `keep` bytes that
    // does not end in a blank occurs in it exactly when it occurs in the whole image (it can only
    // take the tail of a long run, and at most keep - 1 blanks of it), and upper-casing it gives
    // the same bytes as upper-casing the image. Bytes of the image that no field covers count as
    // blanks.
    void squeezedImage(size_t keep, std::string& out) const;

  private:
    const FileDecl& m_decl;
    const std::vector<int>& m_order;
    sqlite3_stmt* m_st;
};

}  // namespace quillery::records
