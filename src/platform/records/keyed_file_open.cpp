// Opening, creating and copying keyed files: the checks that a file is a collection of this layout,
// and whole files written beside their target.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/records/file_replacement.h"
#include "platform/records/keyed_file_impl.h"
#include "platform/records/schema.h"

namespace quillery::records {
namespace {

// SQLite keeps no count of the memory it takes (nothing here asks for one), so that each of its
// allocations goes without a global lock. Set before SQLite is first used, at the program's start.
[[maybe_unused]] const int kMemoryUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

constexpr const char* kDamagedDescriptionCode = "11";  // SQLite's own code for a damaged file
constexpr std::string_view kDamagedDescription = "the collection's description is damaged";

// 3001 as "3,001".
std::string groupedNumber(int64_t n) {
    std::string digits = std::to_string(n);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

// A quick look at the file's first 100 bytes: is it a SQLite database at all, and is it as long as
// its header says? Text files, empty files and truncated files end here.
bool headerLooksSound(int fd) {
    unsigned char h[100];
    if (fd < 0) return true;
    if (pread(fd, h, sizeof h, 0) != ssize_t(sizeof h)) return false;
    if (std::memcmp(h, "SQLite format 3", 16) != 0) return false;
    uint32_t pageSize = uint32_t(h[16]) << 8 | h[17];
    if (pageSize == 1) pageSize = 65536;
    // A page size is a power of two from 512 up; any other (0 among them) is no database.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
    uint32_t pages = be32(h + 28);
    struct stat st;
    if (fstat(fd, &st) != 0) return true;
    // The page count in the header is only meant when the change counter matches version-valid-for.
    if (pages != 0 && be32(h + 24) == be32(h + 92) && uint64_t(st.st_size) < uint64_t(pages) * pageSize)
        return false;
    return st.st_size % pageSize == 0 || st.st_size == 0;
}

}  // namespace

Status KeyedFile::Impl::checkLayout() {
    Statement s;
    int rc = s.prepare(db, "SELECT name, value FROM meta");
    if (rc != SQLITE_OK) {
        int p = rc & 0xff;
        if (p == SQLITE_BUSY || p == SQLITE_LOCKED || rc == SQLITE_READONLY_ROLLBACK)
            return sqliteFailure(db, rc);
        if (isCorruption(rc)) return damagedDescription();
        if (p == SQLITE_ERROR) {
            return Status::error(kInvalidLayout);
        }
        return sqliteFailure(db, rc);
    }
    std::string format, layout, print, stale;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const char* n = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        const char* v = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
        if (!n || !v) continue;
        if (!std::strcmp(n, "format")) format = v;
        if (!std::strcmp(n, "layout")) layout = v;
        if (!std::strcmp(n, "fingerprint")) print = v;
        if (!std::strcmp(n, "keys_stale")) stale = v;
    }
    if (rc != SQLITE_DONE) {
        s.finalize();
        if (isCorruption(rc)) return damagedDescription();
        return sqliteFailure(db, rc);
    }
    if (format != schema::kFormatVersion || layout != decl.layoutName || print != schema::fingerprint(decl)) {
        return Status::error(kInvalidLayout);
    }
    keysStale = !stale.empty() && stale != "0";
    return checkColumns();
}

Status KeyedFile::Impl::checkColumns() {
    // The columns themselves, in case another program changed the table.
    int rc;
    Statement cols;
    rc = cols.prepare(db, "SELECT name, type FROM pragma_table_info('records')");
    if (rc != SQLITE_OK) return isCorruption(rc) ? Status::error(kInvalidLayout) : sqliteFailure(db, rc);
    size_t i = 0;
    bool ok = true;
    while ((rc = sqlite3_step(cols.get())) == SQLITE_ROW) {
        std::string n = reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0));
        std::string t = reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 1));
        if (i == 0) {
            ok = ok && n == "pointer" && t == "INTEGER";
        } else if (i <= decl.fields.size()) {
            const FieldDecl& f = decl.fields[i - 1];
            ok = ok && n == f.name && t == (f.type == FieldType::String ? "TEXT" : "INTEGER");
        } else {
            ok = false;
        }
        ++i;
    }
    if (rc != SQLITE_DONE) return isCorruption(rc) ? Status::error(kInvalidLayout) : sqliteFailure(db, rc);
    if (!ok || i != decl.fields.size() + 1) {
        return Status::error(kInvalidLayout);
    }
    return Status();
}

// The description of the file (its layout marks) cannot be read, but a table of records of this
// layout is there: whether those records read, and how many there are, tells the user what is lost.
Status KeyedFile::Impl::damagedDescription() {
    if (!checkColumns().ok()) return Status::error(kInvalidLayout);
    Statement check;
    int rc = check.prepare(db, "PRAGMA quick_check(records)");
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
    const unsigned char* finding = sqlite3_column_text(check.get(), 0);
    if (!finding || std::strcmp(reinterpret_cast<const char*>(finding), "ok") != 0) return damagedFile();
    check.finalize();
    int64_t n = 0;
    if (Status counted = count(n); !counted.ok()) return counted;
    return Status::fileSystem(kDamagedDescriptionCode, std::string(kDamagedDescription) + "; its " +
                                                           groupedNumber(n) + " records are intact");
}

bool isDamagedDescription(const Status& status) {
    return status == kFileSystemError && status.fileCode() == kDamagedDescriptionCode &&
           status.message().starts_with(kDamagedDescription);
}

Status KeyedFile::Impl::openDb(uint8_t openMode, bool checkKeys) {
    if (!schema::declIsUsable(decl) || rec.size() != size_t(decl.recordSize)) {
        return Status::error(kInvalidLayout);
    }
    if (Status status = lock.acquire(name, openMode); !status.ok()) return status;
    mode = openMode;
    // A writer that died in a commit leaves its journal beside the file, and the file itself
    // half-written until SQLite plays the journal back: the header says nothing before that.
    struct stat journal;
    const bool hotJournal = ::stat((name + "-journal").c_str(), &journal) == 0 && journal.st_size > 0;
    if (!hotJournal && !headerLooksSound(lock.fd())) {
        lock.release();
        return Status::error(kInvalidLayout);
    }
    int flags = (canWrite() ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Status failure = sqliteFailure(db, rc);
        closeDb();
        return failure;
    }
    sqlite3_extended_result_codes(db, 1);
    if (canWrite() && sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a file it may not write for reading only, without a word: writing is denied.
        closeDb();
        return Status::error(kAccessDenied);
    }
    int waitMs = recoverSeconds > 0 ? recoverSeconds * 1000 : kDefaultWaitMs;
    recoverSeconds = 0;
    sqlite3_busy_timeout(db, waitMs);
    clearLastSqliteFailure();
    Status status = checkLayout();
    if (status == kIsLocked && lastSqliteFailure() == SQLITE_READONLY_ROLLBACK) {
        // A read-only handle cannot play back the journal of a writer that died in a transaction, so a
        // short read-write connection does it (SQLite rolls the journal back on its first read), and
        // the check runs again.
        sqlite3* fix = nullptr;
        if (sqlite3_open_v2(name.c_str(), &fix, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK) {
            sqlite3_busy_timeout(fix, waitMs);
            exec(fix, "SELECT count(*) FROM meta");
        }
        sqlite3_close_v2(fix);
        status = checkLayout();
    }
    if (status.ok() && canWrite()) {
        // Rollback journal (a closed collection is one file) and a sync at every commit.
        rc = exec(db, "PRAGMA journal_mode=DELETE");
        if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous=FULL");
        if (rc != SQLITE_OK) status = sqliteFailure(db, rc);
    }
    if (status.ok()) exec(db, "PRAGMA cache_size=-16384");
    if (status.ok() && checkKeys) status = checkKeyIndexes();
    // A file made before a lookup was declared gains it here. Not a failure when another process's
    // reading keeps it from being written now: lookups then read the table.
    if (status.ok() && canWrite() && !keysStale) (void)makeLookups(false);
    if (!status.ok()) {
        closeDb();
        return status;
    }
    sqlite3_busy_timeout(db, kDefaultWaitMs);
    current = 0;
    order = Order::None;
    return Status();
}

Status KeyedFile::Impl::create() {
    Impl& d = *this;
    if (d.db) {
        return Status::error(kAlreadyOpen);
    }
    if (!schema::declIsUsable(d.decl)) {
        return Status::error(kInvalidLayout);
    }
    FileReplacement replacement;
    if (Status status = replacement.claim(d.name); !status.ok()) return status;
    const std::string& temp = replacement.temp();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int rc2) {
        Status failure = sqliteFailure(db, rc2);
        if (db) sqlite3_close_v2(db);
        replacement.abandon();
        return failure;
    };
    if (rc != SQLITE_OK) return fail(rc);
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN; " +
                      schema::createMetaSql() + "; " + schema::createTableSql(d.decl) + "; ";
    for (const KeyDecl& k : d.decl.keys)
        if (schema::isMaintained(k)) sql += schema::createIndexSql(d.decl, k) + "; ";
    for (const LookupDecl& l : d.decl.lookups) sql += createLookupSql(d.decl, l) + "; ";
    sql += "COMMIT";
    if ((rc = exec(db, sql)) != SQLITE_OK) return fail(rc);
    Statement meta;
    if ((rc = meta.prepare(db, "INSERT INTO meta (name, value) VALUES (?1, ?2)")) != SQLITE_OK)
        return fail(rc);
    const std::string print = schema::fingerprint(d.decl);
    const std::pair<const char*, std::string> rows[] = {{"format", schema::kFormatVersion},
                                                        {"layout", d.decl.layoutName},
                                                        {"fingerprint", print},
                                                        {"keys_stale", "0"}};
    for (const auto& [n, v] : rows) {
        sqlite3_reset(meta.get());
        sqlite3_bind_text(meta.get(), 1, n, -1, SQLITE_STATIC);
        sqlite3_bind_text(meta.get(), 2, v.data(), int(v.size()), SQLITE_STATIC);
        if ((rc = sqlite3_step(meta.get())) != SQLITE_DONE) return fail(rc);
    }
    meta.finalize();
    if ((rc = sqlite3_close(db)) != SQLITE_OK) return fail(rc);
    db = nullptr;
    return replacement.commit();
}

Status KeyedFile::Impl::copy(const std::string& dest) {
    Impl& d = *this;
    if (d.db)
        if (Status status = d.endAppendBatch(); !status.ok()) return status;
    struct stat st;
    if (::stat(d.name.c_str(), &st) != 0) {
        return Status::error(kFileNotFound);
    }
    FileReplacement replacement;
    if (Status status = replacement.claim(dest); !status.ok()) return status;
    const std::string& temp = replacement.temp();
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    auto finish = [&](Status status) {
        if (dst) sqlite3_close_v2(dst);
        if (src) sqlite3_close_v2(src);
        if (!status.ok()) replacement.abandon();
        return status;
    };
    int rc = sqlite3_open_v2(d.name.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return finish(sqliteFailure(src, rc));
    sqlite3_busy_timeout(src, kDefaultWaitMs);
    rc = sqlite3_open_v2(temp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return finish(sqliteFailure(dst, rc));
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) return finish(sqliteFailure(dst, sqlite3_errcode(dst)));
    rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) return finish(sqliteFailure(dst, rc));
    rc = exec(dst, "PRAGMA journal_mode=DELETE");
    if (rc != SQLITE_OK) return finish(sqliteFailure(dst, rc));
    sqlite3_close_v2(dst);
    dst = nullptr;
    return finish(replacement.commit());
}

Status KeyedFile::Impl::open(uint8_t openMode) {
    if (db) return Status::error(kAlreadyOpen);
    const bool checkKeys = !std::exchange(skipKeyCheck, false);
    return openDb(openMode, checkKeys);
}

Status KeyedFile::Impl::close() {
    Impl& d = *this;
    if (!d.db) return Status();
    Status status = d.endAppendBatch();
    if (d.inTransaction && !sqlite3_get_autocommit(d.db)) {
        // A transaction never committed is given up, as if the process had ended in it.
        d.pauseReading();
        exec(d.db, "ROLLBACK");
    }
    d.closeDb();
    return status;
}

}  // namespace quillery::records
