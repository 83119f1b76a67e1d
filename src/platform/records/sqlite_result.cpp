// SQLite results to statuses.
#include "platform/records/sqlite_result.h"

namespace quillery::records {
namespace {

// One slot per thread, so a failure on one thread never overwrites the code another is about to
// read.
int& lastResult() {
    thread_local int rc = SQLITE_OK;
    return rc;
}

}  // namespace

int lastSqliteFailure() { return lastResult(); }
void clearLastSqliteFailure() { lastResult() = SQLITE_OK; }

Status sqliteFailure(sqlite3* db, int rc) {
    lastResult() = rc;
    // The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) gives 5, SQLITE_BUSY.
    // SQLITE_READONLY_ROLLBACK is compared whole, since other read-only failures aren't locks.
    int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || rc == SQLITE_READONLY_ROLLBACK) {
        return Status::error(kIsLocked);
    }
    // The connection's message describes its latest call, so call this before using `db` again.
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (!msg || !*msg) msg = sqlite3_errstr(rc);
    return Status::fileSystem(std::to_string(rc), msg);
}

// Leaves lastSqliteFailure() unchanged, unlike damagedFile().
Status storeFailure(const std::string& message) { return Status::fileSystem("quillery", message); }

Status damagedFile() { return sqliteFailure(nullptr, SQLITE_CORRUPT); }

int exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

bool isCorruption(int rc) {
    int p = rc & 0xff;
    return p == SQLITE_NOTADB || p == SQLITE_CORRUPT || p == SQLITE_FORMAT;
}

uint32_t be32(const unsigned char* p) {
    // Widened before shifting, because a first byte of 0x80 or more would overflow a signed int.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace quillery::records
