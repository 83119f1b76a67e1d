// Rebuilding a keyed file from its records: a fresh copy beside it, renamed over it in one step. The
// copy is SQLite's of the whole file, or, when another part of the file than its records is damaged,
// the records alone in a new file of the layout.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/records/file_replacement.h"
#include "platform/records/keyed_file_impl.h"
#include "platform/records/schema.h"

namespace quillery::records {
namespace {

// Runs `sql`, whose one parameter is the path `path` (bound, never pasted into the SQL): SQLITE_OK
// when it ran to its end, else SQLite's result.
int runOnPath(sqlite3* db, const char* sql, const std::string& path) {
    Statement st;
    int rc = st.prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st.get(), 1, path.c_str(), -1, SQLITE_STATIC);
    rc = sqlite3_step(st.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A new file of this layout at `temp` holding the records of `source` with their pointers, and the
// pointers given out: all that a collection is, its description and keys made anew. 47 when the
// records table of `source` is not this layout's; 90 when a record cannot be read.
Status copyRecordsAlone(const FileDecl& decl, std::span<char> rec, const std::string& source,
                        const std::string& temp) {
    KeyedFile fresh(decl, rec);
    fresh.setName(temp);
    if (Status made = fresh.create(); !made.ok()) return made;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](Status status) {
        sqlite3_close_v2(db);
        return status;
    };
    if (rc != SQLITE_OK) return fail(sqliteFailure(db, rc));
    sqlite3_busy_timeout(db, kDefaultWaitMs);
    if ((rc = runOnPath(db, "ATTACH ?1 AS old", source)) != SQLITE_OK) return fail(sqliteFailure(db, rc));
    Statement table;
    rc = table.prepare(db, "SELECT sql FROM old.sqlite_schema WHERE type = 'table' AND name = 'records'");
    if (rc == SQLITE_OK) rc = sqlite3_step(table.get());
    if (rc != SQLITE_ROW)
        return fail(rc == SQLITE_DONE ? Status::error(kInvalidLayout) : sqliteFailure(db, rc));
    const unsigned char* sql = sqlite3_column_text(table.get(), 0);
    if (!sql || reinterpret_cast<const char*>(sql) != schema::createTableSql(decl))
        return fail(Status::error(kInvalidLayout));
    table.finalize();
    rc = exec(db,
              "BEGIN; INSERT INTO main.records SELECT * FROM old.records ORDER BY pointer; "
              "UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT seq FROM old.sqlite_sequence "
              "WHERE name = 'records'), 0)) WHERE name = 'records'; COMMIT");
    if (rc != SQLITE_OK) return fail(sqliteFailure(db, rc));
    rc = exec(db, "DETACH old");
    if (rc != SQLITE_OK) return fail(sqliteFailure(db, rc));
    if ((rc = sqlite3_close(db)) != SQLITE_OK) return fail(sqliteFailure(db, rc));
    return Status();
}

}  // namespace

Status KeyedFile::Impl::rebuild() {
    Impl& d = *this;
    if (d.db) {
        return Status::error(kAlreadyOpen);
    }
    struct stat st {};
    if (::stat(d.name.c_str(), &st) != 0) {
        return Status::error(kFileNotFound);
    }
    FileReplacement replacement;
    if (Status status = replacement.claim(d.name); !status.ok()) return status;
    const std::string& temp = replacement.temp();
    auto discard = [&](Status status) {
        replacement.abandon();
        return status;
    };
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(d.name.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(src, kDefaultWaitMs);
        // VACUUM INTO copies the tables row by row and fills the new indexes as it inserts: the old
        // indexes are never read, so damage in them does not stop it. The path is bound, never SQL.
        rc = runOnPath(src, "VACUUM INTO ?1", temp);
        if (rc != SQLITE_OK) {
            Status failure = sqliteFailure(src, rc);
            sqlite3_close_v2(src);
            ::unlink(temp.c_str());
            // A damaged description (or another table of the file) stops the copy of the whole
            // file: the records alone may still be whole.
            if (!isCorruption(rc) || !copyRecordsAlone(d.decl, d.rec, d.name, temp).ok())
                return discard(failure);
            rc = SQLITE_OK;
            src = nullptr;
        }
    }
    if (rc != SQLITE_OK) {
        Status failure = sqliteFailure(src, rc);
        sqlite3_close_v2(src);
        return discard(failure);
    }
    sqlite3_close_v2(src);
    // Every key as this layout declares it (a missing or redefined one was copied as it was), built
    // and synced in the new file.
    KeyedFile fresh(d.decl, d.rec);
    fresh.setName(temp);
    if (Status status = fresh.buildKeys(); !status.ok()) return discard(status);
    return replacement.commit();
}

}  // namespace quillery::records
