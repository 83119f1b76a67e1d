// One record of a reading as it lies in the file, handed over without filling the record buffer:
// for passes that look at every record and keep little of it. Valid only inside the call that
// hands it over (KeyedFile::readStored()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/file_decl.h"

struct sqlite3_stmt;

namespace quillery::records {

// A field's value as stored: the bytes of a text (without the padding a read adds; possibly
// longer than the field, when another program wrote it), or a number.
struct StoredValue {
    const char* text = nullptr;
    size_t size = 0;
    int64_t number = 0;
};

class StoredRecord {
  public:
    // `values` holds one value per field of `decl`, in declaration order; `order` is
    // imageOrder(decl). `stored`, when not empty, is a piece of memory that every text of
    // `values` lies in (the record as the file stores it).
    StoredRecord(const FileDecl& decl, const std::vector<int>& order, int32_t pointer,
                 const StoredValue* values, std::string_view stored = {})
        : m_decl(decl), m_order(order), m_pointer(pointer), m_values(values), m_stored(stored) {}

    // The fields of `decl` in the order they lie in the image.
    static std::vector<int> imageOrder(const FileDecl& decl);
    // Fills `values` (one per field) from the current row of `st`, whose columns are every field
    // of `decl` in order, then the pointer; returns the pointer.
    static int32_t fromRow(const FileDecl& decl, sqlite3_stmt* st, StoredValue* values);

    int32_t pointer() const { return m_pointer; }
    // Text field `field` (an index into the declaration's fields) as the record buffer would hold
    // it, without its trailing blanks.
    std::string_view text(int field) const;
    // Number field `field` as the record buffer would hold it.
    int64_t number(int field) const;

    // The record's declared image (declaredImage() of what a read into the buffer would give), made
    // in `buffer` (grown to the record size once, and never shrunk, so that the pass does not clear it
    // record by record), every field in image order, except that each text's padding is cut to at
    // most `keep` blanks.
    // Only runs of blanks longer than `keep` are ever shortened, and never below `keep`; every
    // other byte and its neighbours are as in the image. So a text that does not end in a blank
    // and has no run of `keep` blanks or more occurs in it exactly when it occurs in the whole
    // image (an occurrence takes a run of the image whole only when the run is shorter than
    // `keep`, and kept as it is, or else a tail of it no longer than the text's leading blanks),
    // and upper-casing it gives the same bytes as upper-casing the image. Bytes of the image that
    // no field covers count as blanks.
    std::string_view squeezedImage(size_t keep, std::string& buffer) const;

    // False only when no byte of `bytes` occurs in the record's declared image: the quick test
    // before squeezedImage(). A blank among them is taken as found (padding is nearly everywhere),
    // and a text is looked at as stored, before it is cut to its field (or the whole stored record
    // at once, when there is one), so it may say true where the image has none of them.
    bool imageMayHoldAnyOf(std::string_view bytes) const;
    // False only when `text` (which neither begins nor ends with a blank, and has no run of `keep`
    // blanks) cannot occur in the record's declared image: it is nowhere in the stored record, no
    // byte of a number is one of its bytes, and every text that leaves fewer than `keep` blanks of
    // padding in its field is followed by a number. An occurrence could then only lie inside one
    // text, as stored. True whenever the record was not handed over as stored (the test needs it).
    // It is looked for where its byte at `rareAt` is (best the rarest of its bytes).
    bool imageMayHold(std::string_view text, size_t keep, size_t rareAt = 0) const;

  private:
    std::string_view cutText(int field) const;

    const FileDecl& m_decl;
    const std::vector<int>& m_order;
    int32_t m_pointer;
    const StoredValue* m_values;
    std::string_view m_stored;
};

// True when the image of a number field of a record whose values are `values` (one per field of
// `decl`) holds a byte of `bytes`: the part of the declared image that is not in the record as
// stored.
bool numbersHoldAnyOf(const FileDecl& decl, const StoredValue* values, std::string_view bytes);
// True when a number's image may hold one of `bytes` that the number as SQLite stores it (an
// integer of as few big-endian bytes as it needs) does not: a zero or sign byte, a byte of a
// clamped value, or a byte of packed decimal digits.
bool numberImageMayAddAnyOf(std::string_view bytes);

}  // namespace quillery::records
