// The keys of a keyed file: the check at open that they are sound, and building them in one pass.
#include <sqlite3.h>

#include <unordered_map>

#include "platform/records/keyed_file_impl.h"
#include "platform/records/schema.h"

namespace quillery::records {

// The keys are sound when the bulk-load mark is clear, every maintained key has its index with exactly
// the definition of the declaration, and a few sample records (the first, the last and one in the
// middle in physical order) have their entries in every index they belong in. The samples cost a few
// dozen index lookups, whatever the size of the file; a full check of every entry is left to
// buildKeys() and to outside tools (PRAGMA integrity_check).
Status KeyedFile::Impl::checkKeyIndexes() {
    auto damaged = [] { return Status::error(kRebuildKey); };
    if (keysStale) return damaged();
    std::unordered_map<std::string, std::string> present;
    {
        Statement s;
        int rc = s.prepare(
            db, "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'records'");
        if (rc != SQLITE_OK) return sqliteFailure(db, rc);
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const char* n = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            const char* q = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
            if (n) present[n] = q ? q : "";
        }
        if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    }
    std::vector<const KeyDecl*> maintained;
    for (const KeyDecl& k : decl.keys) {
        if (!schema::isMaintained(k)) continue;
        auto it = present.find(schema::indexName(k));
        if (it == present.end() || it->second != schema::createIndexSql(decl, k)) return damaged();
        maintained.push_back(&k);
    }
    if (maintained.empty()) return Status();

    std::vector<Statement> probes(maintained.size());
    for (size_t i = 0; i < maintained.size(); ++i) {
        int rc = probes[i].prepare(db, schema::indexProbeSql(decl, *maintained[i]));
        if (rc != SQLITE_OK) return isCorruption(rc) ? damaged() : sqliteFailure(db, rc);
    }
    const char* samplers[] = {
        "SELECT * FROM records WHERE pointer = (SELECT min(pointer) FROM records)",
        "SELECT * FROM records WHERE pointer = (SELECT max(pointer) FROM records)",
        ("SELECT * FROM records WHERE pointer >= ((SELECT min(pointer) FROM records) + (SELECT max(pointer) "
         "FROM records)) / 2 ORDER BY pointer LIMIT 1"),
    };
    for (const char* sql : samplers) {
        Statement s;
        int rc = s.prepare(db, sql);
        if (rc != SQLITE_OK) return sqliteFailure(db, rc);
        rc = sqlite3_step(s.get());
        if (rc == SQLITE_DONE) break;  // no records
        if (rc != SQLITE_ROW) return isCorruption(rc) ? damaged() : sqliteFailure(db, rc);
        const sqlite3_int64 ptr = sqlite3_column_int64(s.get(), 0);
        for (size_t i = 0; i < maintained.size(); ++i) {
            const KeyDecl& k = *maintained[i];
            sqlite3_stmt* p = probes[i].get();
            sqlite3_reset(p);
            bool qualifies = !(k.attrs & kOpt);
            for (size_t c = 0; c < k.components.size(); ++c) {
                // Column 0 of the sample is the pointer, then the fields in declaration order.
                int col = k.components[c] + 1;
                sqlite3_bind_value(p, int(c + 1), sqlite3_column_value(s.get(), col));
                const FieldDecl& f = decl.fields[size_t(k.components[c])];
                if (f.type == FieldType::String)
                    qualifies = qualifies || sqlite3_column_bytes(s.get(), col) > 0;
                else
                    qualifies = qualifies || sqlite3_column_int64(s.get(), col) != 0;
            }
            sqlite3_bind_int64(p, int(k.components.size() + 1), ptr);
            rc = sqlite3_step(p);
            sqlite3_reset(p);
            if (rc == SQLITE_ROW && qualifies) continue;
            if (rc == SQLITE_DONE && !qualifies) continue;
            if (rc == SQLITE_ROW || rc == SQLITE_DONE || isCorruption(rc)) return damaged();
            return sqliteFailure(db, rc);
        }
    }
    return Status();
}

Status KeyedFile::Impl::buildAllKeys() {
    bool own = !inTransaction;
    pauseReading();
    if (own) {
        int rc = exec(db, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    }
    int rc = SQLITE_OK;
    for (const KeyDecl& k : decl.keys) {
        rc = exec(db, schema::dropIndexSql(k));
        if (rc != SQLITE_OK) break;
    }
    for (const KeyDecl& k : decl.keys) {
        if (rc != SQLITE_OK) break;
        if (schema::isMaintained(k)) rc = exec(db, schema::createIndexSql(decl, k));
    }
    if (rc == SQLITE_OK) rc = makeLookups(true);
    Status status = rc == SQLITE_OK ? setStaleMark(false) : sqliteFailure(db, rc);
    if (own) {
        if (status.ok()) {
            rc = exec(db, "COMMIT");
            if (rc != SQLITE_OK) status = sqliteFailure(db, rc);
        }
        if (!status.ok() && !sqlite3_get_autocommit(db)) {
            exec(db, "ROLLBACK");
        }
        if (!status.ok()) reloadStaleMark();
    }
    return status;
}

Status KeyedFile::Impl::buildKeys() {
    Impl& d = *this;
    if (!d.db) {
        // A closed file: open it for this alone, without the key check that would refuse it.
        if (Status status = d.openDb(kShareReadWrite, false); !status.ok()) return status;
        Status status = d.buildAllKeys();
        d.closeDb();
        return status;
    }
    if (Status status = d.enter(); !status.ok()) return status;
    if (!d.canWrite()) {
        return Status::error(kAccessDenied);
    }
    d.wroteInTransaction = true;
    return d.buildAllKeys();
}

}  // namespace quillery::records
