// The SQL text of a collection file's schema and of the store's statements, made from a file
// declaration. Only the declaration's own field and key names (checked to be plain identifiers) ever
// enter the text; values are always bound.
#pragma once

#include <span>
#include <string>

#include "platform/records/file_decl.h"

namespace quillery::records::schema {

inline constexpr const char* kFormatVersion = "1";

// True when every field and key name is a plain identifier ([A-Za-z0-9_], not starting with a digit),
// the record size is positive, every field lies inside the record and every text field's bytes are
// a whole number of characters' room.
bool declIsUsable(const FileDecl& decl);

// A hex digest of the declared field table (names, types, offsets, widths, record size), so that the
// room the image keeps for wide characters leaves it as it was when widths were bytes.
std::string fingerprint(const FileDecl& decl);

// True when the key has an index that every write upkeeps.
bool isMaintained(const KeyDecl& key);

std::string createMetaSql();
std::string createTableSql(const FileDecl& decl);
// "key_" followed by the key's name.
std::string indexName(const KeyDecl& key);
// The exact CREATE INDEX text of a maintained key, as SQLite keeps it in sqlite_schema.
std::string createIndexSql(const FileDecl& decl, const KeyDecl& key);
std::string dropIndexSql(const KeyDecl& key);

// Every field's column in declaration order, then the pointer: the select list of every read.
std::string selectList(const FileDecl& decl);
std::string insertSql(const FileDecl& decl);
std::string getSql(const FileDecl& decl);
// Physical order from after ?1.
std::string physicalReadSql(const FileDecl& decl);
// The same for only `fields` (indices into decl.fields), in that order, then the pointer.
std::string physicalReadSql(const FileDecl& decl, std::span<const int> fields);
// Every field and the pointer of the records with pointers after ?1 up to ?2, in physical order.
std::string physicalRangeSql(const FileDecl& decl);
// Key order, from the start, or after the position bound as ?1..?n (components) and ?n+1 (pointer).
std::string keyStartSql(const FileDecl& decl, const KeyDecl& key);
// The first component and pointer of every entry of a key, from its index alone, in key order.
std::string keyStartsSql(const FileDecl& decl, const KeyDecl& key);
std::string keyResumeSql(const FileDecl& decl, const KeyDecl& key);
// A lookup that answers from the key's index alone: one row when the index holds the entry
// (components bound as ?1..?n, pointer as ?n+1).
std::string indexProbeSql(const FileDecl& decl, const KeyDecl& key);
// The OPT condition of a key in parentheses, or an empty text when the key is not OPT.
std::string optCondition(const FileDecl& decl, const KeyDecl& key);

}  // namespace quillery::records::schema
