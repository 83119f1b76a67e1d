// Lookups: indexes on a value computed from a text field, kept beside the keys, and the finding of
// records by that value.
#include "platform/records/error.h"
#include "platform/records/keyed_file_impl.h"

namespace quillery::records {

namespace {

// Makes partial indexes on a computed value of a text field and finds record pointers by that
// value. createLookupSql gives the text that makeLookups both runs and compares with
// sqlite_schema, and lookup repeats its terms so that the index can serve the query. Without the
// index the same query still answers, by reading the table.
std::string lookupName(const LookupDecl& l) { return "lookup_" + l.name; }

std::string columnOf(const FileDecl& decl, const LookupDecl& l) {
    return "\"" + decl.fields[size_t(l.field)].name + "\"";
}

// makeLookups passes over a declaration that fails this, and lookup refuses it.
bool usable(const FileDecl& decl, const LookupDecl& l) {
    return l.expression && l.field >= 0 && size_t(l.field) < decl.fields.size() &&
           decl.fields[size_t(l.field)].type == FieldType::String;
}

}  // namespace

std::string createLookupSql(const FileDecl& decl, const LookupDecl& l) {
    // A statement without effect, so callers can run the text without testing the declaration
    // first.
    if (!usable(decl, l)) return "SELECT 0";
    const std::string column = columnOf(decl, l);
    return "CREATE INDEX \"" + lookupName(l) + "\" ON records (" + l.expression(column) + ") WHERE " +
           column + " <> ''";
}

// With anew each usable index is dropped and made again; otherwise only one that is missing or
// differs. The first error ends the loop.
int KeyedFile::Impl::makeLookups(bool anew) {
    for (const LookupDecl& l : decl.lookups) {
        if (!usable(decl, l)) continue;
        const std::string want = createLookupSql(decl, l);
        if (!anew) {
            Statement s;
            int rc = s.prepare(db, "SELECT sql FROM sqlite_schema WHERE type = 'index' AND name = ?1");
            if (rc != SQLITE_OK) return rc;
            const std::string name = lookupName(l);
            sqlite3_bind_text(s.get(), 1, name.data(), int(name.size()), SQLITE_STATIC);
            rc = sqlite3_step(s.get());
            if (rc == SQLITE_ROW) {
                const char* have = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
                // The whole text is compared, so a changed expression or column rebuilds the
                // index.
                if (have && want == have) continue;
            } else if (rc != SQLITE_DONE) {
                return rc;
            }
        }
        pauseReading();
        int rc = exec(db, "DROP INDEX IF EXISTS \"" + lookupName(l) + "\"");
        if (rc == SQLITE_OK) rc = exec(db, want);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int KeyedFile::Impl::dropLookups() {
    for (const LookupDecl& l : decl.lookups) {
        if (int rc = exec(db, "DROP INDEX IF EXISTS \"" + lookupName(l) + "\""); rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

Status KeyedFile::lookup(int which, std::string_view value, std::vector<int32_t>& pointers) {
    return noted(m_impl->lookup(which, value, pointers));
}

Status KeyedFile::Impl::lookup(int which, std::string_view value, std::vector<int32_t>& pointers) {
    pointers.clear();
    if (Status status = enter(); !status.ok()) return status;
    if (which < 0 || size_t(which) >= decl.lookups.size() || !usable(decl, decl.lookups[size_t(which)]))
        return storeFailure("no such lookup");
    const LookupDecl& l = decl.lookups[size_t(which)];
    const std::string column = columnOf(decl, l);
    // The same terms as the index, so that SQLite answers from it.
    const std::string sql = "SELECT pointer FROM records WHERE " + column + " <> '' AND " +
                            l.expression(column) + " = " + l.expression("?1") + " ORDER BY pointer";
    Statement s;
    int rc = s.prepare(db, sql);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    // The raw value is bound, as the SQL applies the expression to it too: with upper(), abc finds
    // a record holding Abc. Records with an empty field are never found.
    sqlite3_bind_text(s.get(), 1, value.data(), int(value.size()), SQLITE_STATIC);
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        pointers.push_back(int32_t(sqlite3_column_int64(s.get(), 0)));
    if (rc != SQLITE_DONE) {
        // Pointers gathered before the error are dropped, so a caller gets no partial list.
        pointers.clear();
        return sqliteFailure(db, rc);
    }
    return Status();
}

}  // namespace quillery::records
