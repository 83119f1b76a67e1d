// SQL text for collection files. See docs/collection-file.md for the schema it makes.
#include "platform/records/schema.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "platform/text/fixed_string.h"

namespace quillery::records::schema {
namespace {

// Names are put into SQL text between quotation marks, and the builders below do not escape them.
// Allowing letters, digits and underscores only keeps a quotation mark from ending the name early.
bool plainIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Quoted, so a field may bear the name of an SQL keyword such as order.
std::string column(const FieldDecl& f) { return "\"" + f.name + "\""; }

// The index, the ORDER BY and the comparisons must all name a component with the same collation,
// or SQLite cannot use the index for them; hence this one place. Numbers get none.
std::string collated(const FileDecl& decl, const KeyDecl& key, int field) {
    const FieldDecl& f = decl.fields[size_t(field)];
    std::string s = column(f);
    if (f.type == FieldType::String && (key.attrs & kNoCase)) s += " COLLATE NOCASE";
    return s;
}

// The pointer comes last, so records with equal keys still have one fixed order and a reading can
// resume between them.
std::string componentList(const FileDecl& decl, const KeyDecl& key) {
    std::string s;
    for (int c : key.components) s += collated(decl, key, c) + ", ";
    return s + "pointer";
}

std::string where(const std::string& cond) { return cond.empty() ? "" : " WHERE " + cond; }

}  // namespace

// To be checked before a declaration is used: the SQL builders and the record codec index fields
// and copy bytes without checks of their own. A key without components passes; isMaintained then
// excludes it.
bool declIsUsable(const FileDecl& decl) {
    if (decl.recordSize <= 0) return false;
    for (const FieldDecl& f : decl.fields) {
        if (!plainIdentifier(f.name) || f.offset < 0 || f.width <= 0 || f.offset + f.width > decl.recordSize)
            return false;
        // The codec copies exactly 4 bytes for Decimal and Long and one for Byte.
        if (f.type != FieldType::String && f.width != (f.type == FieldType::Byte ? 1 : 4)) return false;
        if (f.type == FieldType::String && f.width % int(text::kCharBytes) != 0) return false;
    }
    for (const KeyDecl& k : decl.keys) {
        if (!plainIdentifier(k.name)) return false;
        for (int c : k.components)
            if (c < 0 || size_t(c) >= decl.fields.size()) return false;
    }
    return true;
}

std::string fingerprint(const FileDecl& decl) {
    // FNV-1a, 64 bits, over a canonical text of the field table.
    // The declared layout, not the image: the image's room for wide characters is no part of it.
    std::string text = std::to_string(decl.declaredSize()) + ";";
    // Fields enter in declaration order, so swapping two changes the result. Keys do not enter, so
    // a changed key leaves it the same. Any change to this text gives every layout another
    // fingerprint.
    for (size_t i = 0; i < decl.fields.size(); ++i) {
        const FieldDecl& f = decl.fields[i];
        text += f.name + "," + std::to_string(int(f.type)) + "," +
                std::to_string(decl.declaredOffset(int(i))) + "," + std::to_string(f.declaredWidth()) + ";";
    }
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hexadecimal digits and the closing zero; leading zeros are kept, so the length is
    // always 16.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool isMaintained(const KeyDecl& key) { return !(key.attrs & kIndexOnly) && !key.components.empty(); }

std::string createMetaSql() {
    return "CREATE TABLE meta (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
}

// copyRecordsAlone compares this text character for character with the one SQLite keeps in the
// file. Even a changed blank here would make it refuse existing files as another layout.
// AUTOINCREMENT keeps pointers of deleted records from being given out again, and the CHECK keeps
// them within a positive int32_t.
std::string createTableSql(const FileDecl& decl) {
    std::string s =
        "CREATE TABLE records (pointer INTEGER PRIMARY KEY AUTOINCREMENT CHECK (pointer BETWEEN 1 AND "
        "2147483647)";
    for (const FieldDecl& f : decl.fields) {
        s += ", " + column(f);
        s += f.type == FieldType::String ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0";
    }
    return s + ")";
}

std::string indexName(const KeyDecl& key) { return "key_" + key.name; }

// For a kOpt key, leaves out records whose components are all blank or zero; one filled component
// is enough to be included. A text NAME and a number YEAR give ("NAME" <> '' OR "YEAR" <> 0), so a
// blank name with the year 1990 stays in. Other keys get an empty condition.
std::string optCondition(const FileDecl& decl, const KeyDecl& key) {
    if (!(key.attrs & kOpt) || key.components.empty()) return "";
    std::string s = "(";
    for (size_t i = 0; i < key.components.size(); ++i) {
        const FieldDecl& f = decl.fields[size_t(key.components[i])];
        if (i) s += " OR ";
        s += column(f) + (f.type == FieldType::String ? " <> ''" : " <> 0");
    }
    // The parentheses are needed because callers add further conditions with AND, which binds
    // tighter than OR.
    return s + ")";
}

// With an optCondition this is a partial index. SQLite uses it only for queries whose WHERE
// implies the same condition, so the key queries below repeat it.
std::string createIndexSql(const FileDecl& decl, const KeyDecl& key) {
    return "CREATE INDEX \"" + indexName(key) + "\" ON records (" + componentList(decl, key) + ")" +
           where(optCondition(decl, key));
}

std::string dropIndexSql(const KeyDecl& key) { return "DROP INDEX IF EXISTS \"" + indexName(key) + "\""; }

// Column i is field i and the pointer is column fields.size(); the readers rely on both.
std::string selectList(const FileDecl& decl) {
    std::string s;
    for (const FieldDecl& f : decl.fields) s += column(f) + ", ";
    return s + "pointer";
}

std::string insertSql(const FileDecl& decl) {
    std::string cols, vals;
    for (size_t i = 0; i < decl.fields.size(); ++i) {
        if (i) {
            cols += ", ";
            vals += ", ";
        }
        cols += column(decl.fields[i]);
        vals += "?" + std::to_string(i + 1);
    }
    return "INSERT INTO records (" + cols + ") VALUES (" + vals + ")";
}

std::string getSql(const FileDecl& decl) {
    return "SELECT " + selectList(decl) + " FROM records WHERE pointer = ?1";
}

std::string physicalReadSql(const FileDecl& decl) {
    return "SELECT " + selectList(decl) + " FROM records WHERE pointer > ?1 ORDER BY pointer";
}

std::string physicalReadSql(const FileDecl& decl, std::span<const int> fields) {
    std::string s;
    for (int f : fields) s += column(decl.fields[size_t(f)]) + ", ";
    return "SELECT " + s + "pointer FROM records WHERE pointer > ?1 ORDER BY pointer";
}

// The lower bound is excluded and the upper included, so neighbouring ranges share a bound without
// sharing a record: pointers 1 to 5000 in two parts are (0, 2500] and (2500, 5000].
std::string physicalRangeSql(const FileDecl& decl) {
    return "SELECT " + selectList(decl) +
           " FROM records WHERE pointer > ?1 AND pointer <= ?2 ORDER BY pointer";
}

std::string keyStartSql(const FileDecl& decl, const KeyDecl& key) {
    return "SELECT " + selectList(decl) + " FROM records" + where(optCondition(decl, key)) + " ORDER BY " +
           componentList(decl, key);
}

// Selects just the first component and the pointer, both held in the index. INDEXED BY makes the
// statement fail to prepare when the index is missing, rather than sort the table. The key must
// have a component.
std::string keyStartsSql(const FileDecl& decl, const KeyDecl& key) {
    return "SELECT " + column(decl.fields[size_t(key.components[0])]) +
           ", pointer FROM records INDEXED BY \"" + indexName(key) + "\"" + where(optCondition(decl, key)) +
           " ORDER BY " + componentList(decl, key);
}

// Reads on after a given key entry. For a NOCASE key on NAME alone, resumed after "Smith" at
// pointer 7, the bound is NAME >= ?1 and (NAME, pointer) > (?1, ?2): a "SMITH" at pointer 9 still
// follows, one at 5 does not. Needs at least one component.
std::string keyResumeSql(const FileDecl& decl, const KeyDecl& key) {
    std::string cond = optCondition(decl, key);
    std::string params;
    // Runs one past the components, for the pointer: two components give ?1, ?2, ?3.
    for (size_t i = 0; i <= key.components.size(); ++i) params += (i ? ", ?" : "?") + std::to_string(i + 1);
    // The row value comparison alone is not used as a range of a NOCASE index; the bound on the first
    // component is, and leaves only entries equal in it to be skipped.
    std::string after = collated(decl, key, key.components[0]) + " >= ?1 AND (" + componentList(decl, key) +
                        ") > (" + params + ")";
    cond = cond.empty() ? after : cond + " AND " + after;
    return "SELECT " + selectList(decl) + " FROM records WHERE " + cond + " ORDER BY " +
           componentList(decl, key);
}

// Gives a row when the key's index has an entry with these values and this pointer. The pointer's
// parameter follows those of the components. A record that optCondition leaves out gives no row,
// and under NOCASE a value differing only in case still matches.
std::string indexProbeSql(const FileDecl& decl, const KeyDecl& key) {
    std::string cond;
    size_t n = key.components.size();
    for (size_t i = 0; i < n; ++i)
        cond += collated(decl, key, key.components[i]) + " = ?" + std::to_string(i + 1) + " AND ";
    cond += "pointer = ?" + std::to_string(n + 1);
    std::string opt = optCondition(decl, key);
    if (!opt.empty()) cond += " AND " + opt;
    return "SELECT 1 FROM records INDEXED BY \"" + indexName(key) + "\" WHERE " + cond;
}

}  // namespace quillery::records::schema
