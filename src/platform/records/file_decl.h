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

// One leaf field of the record image. Groups are not listed: they are only names for a run of fields.
struct FieldDecl {
    std::string name;  // upper case, without prefix: "TITLE"
    FieldType type;
    int offset;  // byte offset in the record image
    int width;   // bytes in the record image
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

struct FileDecl {
    std::string layoutName;  // names the layout inside the file; another name opens with code 47
    int recordSize = 0;
    std::vector<FieldDecl> fields;
    std::vector<KeyDecl> keys;

    // Index of the field named `name` (without regard to case), or -1.
    int fieldIndex(std::string_view name) const;
    // Index of the key named `name` (without regard to case), or -1.
    int keyIndex(std::string_view name) const;
};

}  // namespace quillery::records
