// The values a key starts with, read from its index without the records: what a list of the
// distinct values of a field needs, at the cost of the index alone.
#include "platform/records/error.h"
#include "platform/records/keyed_file_impl.h"
#include "platform/records/record_codec.h"
#include "platform/records/schema.h"
#include "platform/text/fixed_string.h"

namespace quillery::records {

// Walks one key's index through SQLite and hands the visitor the first component and the record
// pointer of each row. The key must be in range, maintained and have a component, or a failure
// comes back before any visit. An SQLite error partway returns its status after earlier rows were
// already visited.
Status KeyedFile::readKeyStarts(int key,
                                const std::function<void(const StoredValue& value, int32_t pointer)>& visit) {
    Impl& d = *m_impl;
    if (Status status = d.enter(); !status.ok()) return noted(status);
    if (key < 0 || size_t(key) >= d.decl.keys.size() || !schema::isMaintained(d.decl.keys[size_t(key)]) ||
        d.decl.keys[size_t(key)].components.empty())
        return noted(storeFailure("key " + std::to_string(key) + " has no index"));
    const FieldDecl& first = d.decl.fields[size_t(d.decl.keys[size_t(key)].components[0])];
    Statement s;
    int rc = s.prepare(d.db, schema::keyStartsSql(d.decl, d.decl.keys[size_t(key)]));
    if (rc != SQLITE_OK) return noted(sqliteFailure(d.db, rc));
    const bool isText = first.type == FieldType::String;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        StoredValue v;
        if (isText) {
            // A NULL column gives a null pointer and zero bytes, and so an empty value.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            const std::string_view fitted = text::rtrim(fittedText(
                first, std::string_view(text ? text : "", size_t(sqlite3_column_bytes(s.get(), 0)))));
            // Only the pointer and length are passed on, and the next step may overwrite the text,
            // so a visitor must copy what it keeps.
            v.text = fitted.data();
            v.size = fitted.size();
        } else {
            v.number = clampedNumber(first, sqlite3_column_int64(s.get(), 0));
        }
        visit(v, int32_t(sqlite3_column_int64(s.get(), 1)));
    }
    if (rc != SQLITE_DONE) return noted(sqliteFailure(d.db, rc));
    return noted(Status());
}

}  // namespace quillery::records
