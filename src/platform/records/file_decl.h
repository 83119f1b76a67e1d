// The declaration of a keyed-record file: its fixed-length record image, the fields inside it and
// its keys. The store knows nothing of books; a layout is handed to it as one of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::records {

enum class FieldType : uint8_t {
    String,   // fixed-width blank-padded text (text::FixedString)
    Decimal,  // DECIMAL(7,2), 4 bytes packed (text::PackedDecimal)
    Long,     // signed 32-bit little-endian (text::LeInt32)
    Byte,     // unsigned 8-bit
};

// The bytes a text field keeps per character in the record image (text::kCharBytes).
inline constexpr int kTextCharBytes = 4;

// One leaf field of the record image. Groups are not listed: they are only names for a run of fields.
struct FieldDecl {
    std::string name;  // upper case, without prefix: "TITLE"
    FieldType type;
    int offset;  // byte offset in the record image
    int width;   // bytes in the record image; a text takes text::kCharBytes bytes per character

    // The field's width in the declared layout: characters of a text, bytes of a number.
    int declaredWidth() const { return type == FieldType::String ? width / kTextCharBytes : width; }
};

enum KeyAttr : unsigned {
    kDup = 1,        // several records may share a key value
    kOpt = 2,        // a record whose key components are all blank or zero has no entry
    kNoCase = 4,     // text components compare without regard to letter case
    kIndexOnly = 8,  // never maintained by writes; built only on demand (and never, here)
};

struct KeyDecl {
    std::string name;             // "TITLEKEYKEY"
    std::vector<int> components;  // indices into FileDecl::fields, in key order, all ascending
    unsigned attrs = 0;
};

// A lookup: an index on a value the layout computes from one text field, for finding the records whose
// value equals that of a given text (a book by its ISBN however it is spelled). It is additive: the
// file's tables and keys do not change, a file without it opens as before, and an open for writing
// makes it when it is missing. Records whose field is blank have no entry.
struct LookupDecl {
    std::string name;  // the index is "lookup_" followed by it
    int field = -1;    // index into FileDecl::fields, a String field
    // The SQL of the value over `operand` (the field's column, or the bound text looked up): the
    // layout's own text, built only of SQLite's deterministic built-in functions, so that every reader
    // and writer of the file keeps the index, and never of data.
    std::string (*expression)(const std::string& operand) = nullptr;
};

struct FileDecl {
    std::string layoutName;  // names the layout inside the file; another name opens with code 47
    int recordSize = 0;
    std::vector<FieldDecl> fields;
    std::vector<KeyDecl> keys;
    std::vector<LookupDecl> lookups;

    // The declared layout, what a file is checked against: every field at its declared width (see
    // FieldDecl::declaredWidth), in image order, with the bytes between fields as they are.
    int declaredOffset(int field) const;
    int declaredSize() const;

    // Index of the field named `name` (without regard to case), or -1.
    int fieldIndex(std::string_view name) const;
    // Index of the key named `name` (without regard to case), or -1.
    int keyIndex(std::string_view name) const;
};

}  // namespace quillery::records
