// KeyedFile on SQLite: one database file per collection, one row per record, one index per key.
// The schema is described in docs/collection-file.md.
#include "platform/records/keyed_file.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/records/error.h"
#include "platform/records/record_codec.h"
#include "platform/records/schema.h"
#include "platform/records/share_lock.h"
#include "platform/records/statement.h"

namespace quillery::records {

namespace {

constexpr int kDefaultWaitMs = 1000;
constexpr int kAppendsPerCommit = 5000;

// Maps a SQLite result to the program-wide code: busy or locked beyond the wait is 32, anything else
// is the store's own failure (90) with SQLite's code and message.
int lastSqliteResult = SQLITE_OK;  // of the last failure reported, to tell a lock from a journal to play back

int sqliteFailure(sqlite3* db, int rc) {
    lastSqliteResult = rc;
    int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || rc == SQLITE_READONLY_ROLLBACK) {
        setError(kIsLocked);
        return kIsLocked;
    }
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (!msg || !*msg) msg = sqlite3_errstr(rc);
    setFileSystemError(std::to_string(rc), msg);
    return kFileSystemError;
}

int storeFailure(const std::string& message) {
    setFileSystemError("quillery", message);
    return kFileSystemError;
}

int succeed() {
    clearError();
    return kNoError;
}

int exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

bool isCorruption(int rc) {
    int p = rc & 0xff;
    return p == SQLITE_NOTADB || p == SQLITE_CORRUPT || p == SQLITE_FORMAT;
}

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// A quick look at the file's first 100 bytes: is it a SQLite database at all, and is it as long as
// its header says? Text files, empty files and truncated files end here.
bool headerLooksSound(int fd) {
    unsigned char h[100];
    if (fd < 0) return true;
    if (pread(fd, h, sizeof h, 0) != ssize_t(sizeof h)) return false;
    if (std::memcmp(h, "SQLite format 3", 16) != 0) return false;
    uint32_t pageSize = uint32_t(h[16]) << 8 | h[17];
    if (pageSize == 1) pageSize = 65536;
    uint32_t pages = be32(h + 28);
    struct stat st;
    if (fstat(fd, &st) != 0) return true;
    // The page count in the header is only meant when the change counter matches version-valid-for.
    if (pages != 0 && be32(h + 24) == be32(h + 92) && uint64_t(st.st_size) < uint64_t(pages) * pageSize)
        return false;
    return st.st_size % pageSize == 0 || st.st_size == 0;
}

// The name of a temporary file beside `path`, for writing a whole file before it replaces `path`.
std::string tempBeside(const std::string& path) {
    static unsigned counter = 0;
    return path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

void syncDirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// Moves a finished file over `dest`. A journal left beside `dest` belongs to the file being replaced
// and would be played into the new one, so it goes first.
int replaceWith(const std::string& temp, const std::string& dest) {
    ::unlink((dest + "-journal").c_str());
    if (::rename(temp.c_str(), dest.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        setFileSystemError(std::to_string(err), dest + ": " + std::strerror(err));
        return kFileSystemError;
    }
    syncDirectoryOf(dest);
    return kNoError;
}

}  // namespace

struct KeyedFile::Impl {
    const FileDecl& decl;
    std::span<char> rec;
    std::string name;

    sqlite3* db = nullptr;
    ShareLock lock;
    uint8_t mode = 0;
    int32_t current = 0;
    bool inTransaction = false;
    bool appendBatch = false;  // appends outside a transaction share one, ended by the next other call
    int batchedAppends = 0;
    bool keysStale = false;
    int recoverSeconds = 0;    // set by "Recover=N": the next open waits that long for other processes
    bool quickScan = false;

    Statement insertStmt, getStmt, deleteStmt, countStmt;
    std::unordered_map<uint64_t, Statement> updateStmts;  // by the set of columns changed
    std::vector<char> scratch;

    // Sequential reading. The reading statement is reset before every write of this connection, and
    // the next read starts again after the last record delivered (physical: its pointer; key: its
    // component values and pointer), so writes during a reading are always safe.
    enum class Order { None, Physical, Key } order = Order::None;
    int readKey = -1;
    Statement physicalStmt;
    std::vector<Statement> keyStart, keyResume;
    sqlite3_stmt* reading = nullptr;  // the statement being stepped, or null
    bool readingDone = false;         // the reading has met its end once (it may go on after new writes)
    bool delivered = false;           // a record of this reading has been delivered
    int64_t lastPointer = 0;
    struct Component {
        bool isText = false;
        std::string text;
        int64_t number = 0;
    };
    std::vector<Component> lastKey;

    Impl(const FileDecl& d, std::span<char> r) : decl(d), rec(r) {}

    bool canWrite() const { return (mode & 3) != 0; }

    void pauseReading() {
        if (reading) sqlite3_reset(reading);
        reading = nullptr;
    }

    void closeDb() {
        pauseReading();
        updateStmts.clear();
        keyStart.clear();
        keyResume.clear();
        physicalStmt.finalize();
        insertStmt.finalize();
        getStmt.finalize();
        deleteStmt.finalize();
        countStmt.finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        lock.release();
        order = Order::None;
        inTransaction = appendBatch = keysStale = false;
        current = 0;
    }

    int notOpen() { return storeFailure("the file is not open"); }

    // Ends the grouping of appends made outside a transaction.
    int endAppendBatch() {
        if (!appendBatch) return kNoError;
        appendBatch = false;
        if (sqlite3_get_autocommit(db)) return kNoError;  // already given up by SQLite
        pauseReading();
        int rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK) {
            int code = sqliteFailure(db, rc);
            if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
            reloadStaleMark();
            return code;
        }
        return kNoError;
    }

    // Every operation but append() starts here.
    int enter() {
        if (!db) return notOpen();
        return endAppendBatch();
    }

    int prepare(Statement& s, const std::string& sql) {
        if (s) {
            s.reset();
            return kNoError;
        }
        int rc = s.prepare(db, sql);
        return rc == SQLITE_OK ? kNoError : sqliteFailure(db, rc);
    }

    void reloadStaleMark() {
        Statement s;
        keysStale = false;
        if (s.prepare(db, "SELECT value FROM meta WHERE name = 'keys_stale'") != SQLITE_OK) return;
        if (sqlite3_step(s.get()) == SQLITE_ROW) {
            const char* v = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            keysStale = v && std::strcmp(v, "0") != 0;
        }
    }

    int setStaleMark(bool stale) {
        Statement s;
        int rc = s.prepare(db, "INSERT OR REPLACE INTO meta (name, value) VALUES ('keys_stale', ?1)");
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(s.get(), 1, stale ? "1" : "0", 1, SQLITE_STATIC);
            rc = sqlite3_step(s.get());
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) return sqliteFailure(db, rc);
        keysStale = stale;
        return kNoError;
    }

    int openDb(uint8_t openMode, bool checkKeys);
    int checkLayout();
    int checkKeyIndexes();
    int buildAllKeys();
    int stepWrite(sqlite3_stmt* st);
    int readNext();
    int startReading();
};

// ---- opening ----------------------------------------------------------------------------------

int KeyedFile::Impl::checkLayout() {
    Statement s;
    int rc = s.prepare(db, "SELECT name, value FROM meta");
    if (rc != SQLITE_OK) {
        int p = rc & 0xff;
        if (p == SQLITE_BUSY || p == SQLITE_LOCKED || rc == SQLITE_READONLY_ROLLBACK) return sqliteFailure(db, rc);
        if (p == SQLITE_ERROR || isCorruption(rc)) {
            setError(kInvalidLayout);
            return kInvalidLayout;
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
        if (isCorruption(rc)) {
            setError(kInvalidLayout);
            return kInvalidLayout;
        }
        return sqliteFailure(db, rc);
    }
    if (format != schema::kFormatVersion || layout != decl.layoutName || print != schema::fingerprint(decl)) {
        setError(kInvalidLayout);
        return kInvalidLayout;
    }
    keysStale = !stale.empty() && stale != "0";
    // The columns themselves, in case another program changed the table.
    Statement cols;
    rc = cols.prepare(db, "SELECT name, type FROM pragma_table_info('records')");
    if (rc != SQLITE_OK) return isCorruption(rc) ? (setError(kInvalidLayout), kInvalidLayout) : sqliteFailure(db, rc);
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
    if (rc != SQLITE_DONE) return isCorruption(rc) ? (setError(kInvalidLayout), kInvalidLayout) : sqliteFailure(db, rc);
    if (!ok || i != decl.fields.size() + 1) {
        setError(kInvalidLayout);
        return kInvalidLayout;
    }
    return kNoError;
}

// The keys are sound when the bulk-load mark is clear, every maintained key has its index with exactly
// the definition of the declaration, and a few sample records (the first, the last and one in the
// middle in physical order) have their entries in every index they belong in. The samples cost a few
// dozen index lookups, whatever the size of the file; a full check of every entry is left to
// buildKeys() and to outside tools (PRAGMA integrity_check).
int KeyedFile::Impl::checkKeyIndexes() {
    auto damaged = [] {
        setError(kRebuildKey);
        return kRebuildKey;
    };
    if (keysStale) return damaged();
    std::unordered_map<std::string, std::string> present;
    {
        Statement s;
        int rc = s.prepare(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'records'");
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
    if (maintained.empty()) return kNoError;

    std::vector<Statement> probes(maintained.size());
    for (size_t i = 0; i < maintained.size(); ++i) {
        int rc = probes[i].prepare(db, schema::indexProbeSql(decl, *maintained[i]));
        if (rc != SQLITE_OK) return isCorruption(rc) ? damaged() : sqliteFailure(db, rc);
    }
    const char* samplers[] = {
        "SELECT * FROM records WHERE pointer = (SELECT min(pointer) FROM records)",
        "SELECT * FROM records WHERE pointer = (SELECT max(pointer) FROM records)",
        "SELECT * FROM records WHERE pointer >= ((SELECT min(pointer) FROM records) + (SELECT max(pointer) "
        "FROM records)) / 2 ORDER BY pointer LIMIT 1",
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
    return kNoError;
}

int KeyedFile::Impl::openDb(uint8_t openMode, bool checkKeys) {
    if (!schema::declIsUsable(decl) || rec.size() != size_t(decl.recordSize)) {
        setError(kInvalidLayout);
        return kInvalidLayout;
    }
    if (int code = lock.acquire(name, openMode); code != kNoError) return code;
    mode = openMode;
    if (!headerLooksSound(lock.fd())) {
        lock.release();
        setError(kInvalidLayout);
        return kInvalidLayout;
    }
    int flags = (canWrite() ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        int code = sqliteFailure(db, rc);
        closeDb();
        return code;
    }
    sqlite3_extended_result_codes(db, 1);
    int waitMs = recoverSeconds > 0 ? recoverSeconds * 1000 : kDefaultWaitMs;
    recoverSeconds = 0;
    sqlite3_busy_timeout(db, waitMs);
    lastSqliteResult = SQLITE_OK;
    int code = checkLayout();
    if (code == kIsLocked && lastSqliteResult == SQLITE_READONLY_ROLLBACK) {
        // A read-only handle cannot play back the journal of a writer that died in a transaction, so a
        // short read-write connection does it (SQLite rolls the journal back on its first read), and
        // the check runs again.
        sqlite3* fix = nullptr;
        if (sqlite3_open_v2(name.c_str(), &fix, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(fix, waitMs);
            exec(fix, "SELECT count(*) FROM meta");
        }
        sqlite3_close_v2(fix);
        code = checkLayout();
    }
    if (code == kNoError && canWrite()) {
        // Rollback journal (a closed collection is one file) and a sync at every commit.
        rc = exec(db, "PRAGMA journal_mode=DELETE");
        if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous=FULL");
        if (rc != SQLITE_OK) code = sqliteFailure(db, rc);
    }
    if (code == kNoError) exec(db, "PRAGMA cache_size=-16384");
    if (code == kNoError && checkKeys) code = checkKeyIndexes();
    if (code != kNoError) {
        int keep = errorCode();
        std::string fc = fileErrorCode(), fm = fileError();
        closeDb();
        if (keep == kFileSystemError)
            setFileSystemError(fc, fm);
        else
            setError(keep);
        return code;
    }
    sqlite3_busy_timeout(db, kDefaultWaitMs);
    current = 0;
    order = Order::None;
    return succeed();
}

// ---- writing ----------------------------------------------------------------------------------

int KeyedFile::Impl::stepWrite(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return kNoError;
    int code = sqliteFailure(db, rc);
    if ((inTransaction || appendBatch) && sqlite3_get_autocommit(db)) {
        // SQLite gave the whole transaction up (a full disk, an I/O error): nothing of it was written.
        appendBatch = false;
        reloadStaleMark();
    }
    return code;
}

int KeyedFile::Impl::buildAllKeys() {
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
    int code = rc == SQLITE_OK ? setStaleMark(false) : sqliteFailure(db, rc);
    if (own) {
        if (code == kNoError) {
            rc = exec(db, "COMMIT");
            if (rc != SQLITE_OK) code = sqliteFailure(db, rc);
        }
        if (code != kNoError && !sqlite3_get_autocommit(db)) {
            exec(db, "ROLLBACK");
        }
        if (code != kNoError) reloadStaleMark();
    }
    return code;
}

// ---- reading ----------------------------------------------------------------------------------

int KeyedFile::Impl::startReading() {
    readingDone = false;
    if (order == Order::Physical) {
        if (int code = prepare(physicalStmt, schema::physicalReadSql(decl)); code) return code;
        sqlite3_bind_int64(physicalStmt.get(), 1, delivered ? lastPointer : 0);
        reading = physicalStmt.get();
        return kNoError;
    }
    const KeyDecl& k = decl.keys[size_t(readKey)];
    if (keyStart.empty()) {
        keyStart.resize(decl.keys.size());
        keyResume.resize(decl.keys.size());
    }
    if (!delivered) {
        if (int code = prepare(keyStart[size_t(readKey)], schema::keyStartSql(decl, k)); code) return code;
        reading = keyStart[size_t(readKey)].get();
        return kNoError;
    }
    Statement& s = keyResume[size_t(readKey)];
    if (int code = prepare(s, schema::keyResumeSql(decl, k)); code) return code;
    for (size_t c = 0; c < lastKey.size(); ++c) {
        if (lastKey[c].isText)
            sqlite3_bind_text(s.get(), int(c + 1), lastKey[c].text.data(), int(lastKey[c].text.size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int64(s.get(), int(c + 1), lastKey[c].number);
    }
    sqlite3_bind_int64(s.get(), int(lastKey.size() + 1), lastPointer);
    reading = s.get();
    return kNoError;
}

int KeyedFile::Impl::readNext() {
    if (order == Order::None) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!reading)
            if (int code = startReading(); code) return code;
        int rc = sqlite3_step(reading);
        if (rc == SQLITE_ROW) {
            readRecord(decl, reading, rec.data());
            const int ptrCol = int(decl.fields.size());
            lastPointer = sqlite3_column_int64(reading, ptrCol);
            current = int32_t(lastPointer);
            if (order == Order::Key) {
                const KeyDecl& k = decl.keys[size_t(readKey)];
                lastKey.resize(k.components.size());
                for (size_t c = 0; c < k.components.size(); ++c) {
                    int col = k.components[c];
                    Component& comp = lastKey[c];
                    comp.isText = decl.fields[size_t(col)].type == FieldType::String;
                    if (comp.isText) {
                        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(reading, col));
                        comp.text.assign(t ? t : "", t ? size_t(sqlite3_column_bytes(reading, col)) : 0);
                    } else {
                        comp.number = sqlite3_column_int64(reading, col);
                    }
                }
            }
            delivered = true;
            return succeed();
        }
        sqlite3_reset(reading);
        reading = nullptr;
        if (rc == SQLITE_DONE) {
            readingDone = true;
            setError(kRecordNotAvailable);
            return kRecordNotAvailable;
        }
        if ((rc & 0xff) == SQLITE_ABORT) continue;  // a rollback ended the statement: start again after the last
        return sqliteFailure(db, rc);
    }
    return sqliteFailure(db, SQLITE_ABORT);
}

// ---- KeyedFile --------------------------------------------------------------------------------

KeyedFile::KeyedFile(const FileDecl& decl, std::span<char> record)
    : m_impl(std::make_unique<Impl>(decl, record)) {}

KeyedFile::~KeyedFile() {
    if (m_impl->db) {
        if (m_impl->appendBatch) m_impl->endAppendBatch();
        m_impl->closeDb();
    }
}

const FileDecl& KeyedFile::decl() const { return m_impl->decl; }
std::span<char> KeyedFile::record() const { return m_impl->rec; }
void KeyedFile::setName(std::string path) { m_impl->name = std::move(path); }
const std::string& KeyedFile::name() const { return m_impl->name; }
bool KeyedFile::isOpen() const { return m_impl->db != nullptr; }
int32_t KeyedFile::pointer() const { return m_impl->current; }
bool KeyedFile::inTransaction() const { return m_impl->inTransaction; }

int KeyedFile::create() {
    Impl& d = *m_impl;
    if (d.db) {
        setError(kAlreadyOpen);
        return kAlreadyOpen;
    }
    if (!schema::declIsUsable(d.decl)) {
        setError(kInvalidLayout);
        return kInvalidLayout;
    }
    if (int code = ShareLock::checkReplaceable(d.name); code) return code;
    const std::string temp = tempBeside(d.name);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto fail = [&](int rc2) {
        int code = sqliteFailure(db, rc2);
        if (db) sqlite3_close_v2(db);
        ::unlink(temp.c_str());
        ::unlink((temp + "-journal").c_str());
        return code;
    };
    if (rc != SQLITE_OK) return fail(rc);
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN; " + schema::createMetaSql() +
                      "; " + schema::createTableSql(d.decl) + "; ";
    for (const KeyDecl& k : d.decl.keys)
        if (schema::isMaintained(k)) sql += schema::createIndexSql(d.decl, k) + "; ";
    sql += "COMMIT";
    if ((rc = exec(db, sql)) != SQLITE_OK) return fail(rc);
    Statement meta;
    if ((rc = meta.prepare(db, "INSERT INTO meta (name, value) VALUES (?1, ?2)")) != SQLITE_OK) return fail(rc);
    const std::string print = schema::fingerprint(d.decl);
    const std::pair<const char*, std::string> rows[] = {
        {"format", schema::kFormatVersion}, {"layout", d.decl.layoutName}, {"fingerprint", print}, {"keys_stale", "0"}};
    for (const auto& [n, v] : rows) {
        sqlite3_reset(meta.get());
        sqlite3_bind_text(meta.get(), 1, n, -1, SQLITE_STATIC);
        sqlite3_bind_text(meta.get(), 2, v.data(), int(v.size()), SQLITE_STATIC);
        if ((rc = sqlite3_step(meta.get())) != SQLITE_DONE) return fail(rc);
    }
    meta.finalize();
    if ((rc = sqlite3_close(db)) != SQLITE_OK) return fail(rc);
    db = nullptr;
    if (int code = replaceWith(temp, d.name); code) return code;
    return succeed();
}

int KeyedFile::copy(const std::string& dest) {
    Impl& d = *m_impl;
    if (d.db)
        if (int code = d.endAppendBatch(); code) return code;
    struct stat st;
    if (::stat(d.name.c_str(), &st) != 0) {
        setError(kFileNotFound);
        return kFileNotFound;
    }
    if (int code = ShareLock::checkReplaceable(dest); code) return code;
    const std::string temp = tempBeside(dest);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    auto finish = [&](int code) {
        if (dst) sqlite3_close_v2(dst);
        if (src) sqlite3_close_v2(src);
        if (code != kNoError) {
            ::unlink(temp.c_str());
            ::unlink((temp + "-journal").c_str());
        }
        return code;
    };
    int rc = sqlite3_open_v2(d.name.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return finish(sqliteFailure(src, rc));
    sqlite3_busy_timeout(src, kDefaultWaitMs);
    rc = sqlite3_open_v2(temp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         nullptr);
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
    if (int code = replaceWith(temp, dest); code) return finish(code);
    finish(kNoError);
    return succeed();
}

int KeyedFile::open(uint8_t mode) {
    Impl& d = *m_impl;
    if (d.db) {
        setError(kAlreadyOpen);
        return kAlreadyOpen;
    }
    return d.openDb(mode, true);
}

int KeyedFile::close() {
    Impl& d = *m_impl;
    if (!d.db) return succeed();
    int code = d.endAppendBatch();
    if (d.inTransaction && !sqlite3_get_autocommit(d.db)) {
        // A transaction never committed is given up, as if the process had ended in it.
        d.pauseReading();
        exec(d.db, "ROLLBACK");
    }
    d.closeDb();
    return code ? code : succeed();
}

int KeyedFile::set() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    d.pauseReading();
    d.order = Impl::Order::Physical;
    d.delivered = false;
    d.lastPointer = 0;
    return succeed();
}

int KeyedFile::setKey(int key) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (key < 0 || size_t(key) >= d.decl.keys.size()) return storeFailure("no key " + std::to_string(key));
    d.pauseReading();
    d.order = Impl::Order::Key;
    d.readKey = key;
    d.delivered = false;
    d.lastPointer = 0;
    d.lastKey.clear();
    return succeed();
}

int KeyedFile::next() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    return d.readNext();
}

int KeyedFile::get(int32_t pointer) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (int code = d.prepare(d.getStmt, schema::getSql(d.decl)); code) return code;
    sqlite3_bind_int64(d.getStmt.get(), 1, pointer);
    int rc = sqlite3_step(d.getStmt.get());
    if (rc == SQLITE_ROW) {
        readRecord(d.decl, d.getStmt.get(), d.rec.data());
        d.getStmt.reset();
        d.current = pointer;
        return succeed();
    }
    d.getStmt.reset();
    if (rc == SQLITE_DONE) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    return sqliteFailure(d.db, rc);
}

int64_t KeyedFile::records() {
    Impl& d = *m_impl;
    if (d.enter() != kNoError) return 0;
    if (d.prepare(d.countStmt, "SELECT count(*) FROM records") != kNoError) return 0;
    int rc = sqlite3_step(d.countStmt.get());
    int64_t n = rc == SQLITE_ROW ? sqlite3_column_int64(d.countStmt.get(), 0) : 0;
    d.countStmt.reset();
    if (rc != SQLITE_ROW) {
        sqliteFailure(d.db, rc);
        return 0;
    }
    succeed();
    return n;
}

int KeyedFile::add() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (!d.canWrite()) {
        setError(kAccessDenied);
        return kAccessDenied;
    }
    d.pauseReading();
    if (int code = d.prepare(d.insertStmt, schema::insertSql(d.decl)); code) return code;
    bindRecord(d.decl, d.insertStmt.get(), d.rec.data());
    if (int code = d.stepWrite(d.insertStmt.get()); code) return code;
    d.current = int32_t(sqlite3_last_insert_rowid(d.db));
    return succeed();
}

int KeyedFile::append() {
    Impl& d = *m_impl;
    if (!d.db) return d.notOpen();
    if (!d.canWrite()) {
        setError(kAccessDenied);
        return kAccessDenied;
    }
    d.pauseReading();
    if (d.appendBatch && d.batchedAppends >= kAppendsPerCommit)
        if (int code = d.endAppendBatch(); code) return code;
    if (!d.inTransaction && !d.appendBatch) {
        // Appends outside a transaction are grouped, kAppendsPerCommit to a transaction, the last
        // group committed by the next other call (or close): a bulk load is not synced record by
        // record. A failure or a crash loses at most the group it happens in.
        int rc = exec(d.db, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
        d.appendBatch = true;
        d.batchedAppends = 0;
    }
    ++d.batchedAppends;
    if (!d.keysStale) {
        // The first append drops the indexes and leaves a mark that buildKeys() clears: a load that
        // never reaches buildKeys() opens with 46.
        if (int code = d.setStaleMark(true); code) return code;
        for (const KeyDecl& k : d.decl.keys) {
            int rc = exec(d.db, schema::dropIndexSql(k));
            if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
        }
    }
    if (int code = d.prepare(d.insertStmt, schema::insertSql(d.decl)); code) return code;
    bindRecord(d.decl, d.insertStmt.get(), d.rec.data());
    if (int code = d.stepWrite(d.insertStmt.get()); code) return code;
    d.current = int32_t(sqlite3_last_insert_rowid(d.db));
    return succeed();
}

int KeyedFile::put() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (!d.canWrite()) {
        setError(kAccessDenied);
        return kAccessDenied;
    }
    if (d.current == 0) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    d.pauseReading();
    // Rewrite only the columns that changed, so that a save, which flips the deleted mark, touches
    // only the keys that hold it.
    if (int code = d.prepare(d.getStmt, schema::getSql(d.decl)); code) return code;
    sqlite3_bind_int64(d.getStmt.get(), 1, d.current);
    int rc = sqlite3_step(d.getStmt.get());
    if (rc != SQLITE_ROW) {
        d.getStmt.reset();
        if (rc == SQLITE_DONE) {
            setError(kRecordNotAvailable);
            return kRecordNotAvailable;
        }
        return sqliteFailure(d.db, rc);
    }
    d.scratch.resize(d.rec.size());
    readRecord(d.decl, d.getStmt.get(), d.scratch.data());
    d.getStmt.reset();
    uint64_t changed = 0;
    const size_t n = d.decl.fields.size();
    std::vector<int> cols;
    for (size_t i = 0; i < n; ++i)
        if (!sameField(d.decl.fields[i], d.rec.data(), d.scratch.data())) cols.push_back(int(i));
    if (cols.empty()) return succeed();
    if (n <= 64) {
        for (int c : cols) changed |= uint64_t(1) << c;
    } else {
        changed = ~uint64_t(0);  // wide layouts: rewrite every column
        cols.clear();
        for (size_t i = 0; i < n; ++i) cols.push_back(int(i));
    }
    Statement& st = d.updateStmts[changed];
    std::string sql = "UPDATE records SET ";
    for (size_t i = 0; i < cols.size(); ++i)
        sql += (i ? ", \"" : "\"") + d.decl.fields[size_t(cols[i])].name + "\" = ?" + std::to_string(i + 1);
    sql += " WHERE pointer = ?" + std::to_string(cols.size() + 1);
    if (int code = d.prepare(st, sql); code) return code;
    for (size_t i = 0; i < cols.size(); ++i) bindField(d.decl, cols[i], st.get(), int(i + 1), d.rec.data());
    sqlite3_bind_int64(st.get(), int(cols.size() + 1), d.current);
    if (int code = d.stepWrite(st.get()); code) return code;
    return succeed();
}

int KeyedFile::remove() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (!d.canWrite()) {
        setError(kAccessDenied);
        return kAccessDenied;
    }
    if (d.current == 0) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    d.pauseReading();
    if (int code = d.prepare(d.deleteStmt, "DELETE FROM records WHERE pointer = ?1"); code) return code;
    sqlite3_bind_int64(d.deleteStmt.get(), 1, d.current);
    if (int code = d.stepWrite(d.deleteStmt.get()); code) return code;
    if (sqlite3_changes(d.db) == 0) {
        setError(kRecordNotAvailable);
        return kRecordNotAvailable;
    }
    d.current = 0;
    return succeed();
}

int KeyedFile::buildKeys() {
    Impl& d = *m_impl;
    if (!d.db) {
        // A closed file: open it for this alone, without the key check that would refuse it.
        if (int code = d.openDb(kShareReadWrite, false); code) return code;
        int code = d.buildAllKeys();
        d.closeDb();
        return code ? code : succeed();
    }
    if (int code = d.enter(); code) return code;
    if (!d.canWrite()) {
        setError(kAccessDenied);
        return kAccessDenied;
    }
    if (int code = d.buildAllKeys(); code) return code;
    return succeed();
}

int KeyedFile::begin(int timeoutSeconds) {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (d.inTransaction) {
        setError(kLogoutActive);
        return kLogoutActive;
    }
    d.pauseReading();
    sqlite3_busy_timeout(d.db, timeoutSeconds > 0 ? timeoutSeconds * 1000 : 0);
    int rc = exec(d.db, d.canWrite() ? "BEGIN IMMEDIATE" : "BEGIN");
    sqlite3_busy_timeout(d.db, kDefaultWaitMs);
    if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    d.inTransaction = true;
    return succeed();
}

int KeyedFile::commit() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (!d.inTransaction) {
        setError(kLogoutNotActive);
        return kLogoutNotActive;
    }
    if (sqlite3_get_autocommit(d.db)) {
        d.inTransaction = false;
        d.reloadStaleMark();
        return storeFailure("the transaction was rolled back after an earlier failure; nothing of it was written");
    }
    d.pauseReading();
    int rc = exec(d.db, "COMMIT");
    if (rc != SQLITE_OK) {
        int code = sqliteFailure(d.db, rc);
        // Busy: the transaction is still open and may be committed again or rolled back.
        if (sqlite3_get_autocommit(d.db)) {
            d.inTransaction = false;
            d.reloadStaleMark();
        }
        return code;
    }
    d.inTransaction = false;
    return succeed();
}

int KeyedFile::rollback() {
    Impl& d = *m_impl;
    if (int code = d.enter(); code) return code;
    if (!d.inTransaction) {
        setError(kLogoutNotActive);
        return kLogoutNotActive;
    }
    d.inTransaction = false;
    d.pauseReading();
    if (!sqlite3_get_autocommit(d.db)) {
        int rc = exec(d.db, "ROLLBACK");
        if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    }
    d.reloadStaleMark();
    return succeed();
}

int KeyedFile::send(std::string_view option) {
    auto eq = option.find('=');
    std::string key(option.substr(0, eq));
    std::string value(eq == std::string_view::npos ? "" : option.substr(eq + 1));
    for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : value) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (key == "RECOVER") {
        int seconds = 0;
        for (char c : value) {
            if (c < '0' || c > '9') break;
            seconds = std::min(seconds * 10 + (c - '0'), 3600);
        }
        m_impl->recoverSeconds = seconds;
    } else if (key == "QUICKSCAN") {
        m_impl->quickScan = value == "ON";
    }
    return succeed();
}

}  // namespace quillery::records
