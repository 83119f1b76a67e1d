// KeyedFile on SQLite: one database file per collection, one row per record, one index per key.
// This file holds the writes, transactions and options; opening is keyed_file_open.cpp, reading
// keyed_file_reading.cpp, keys key_indexes.cpp. The schema is described in docs/collection-file.md.
#include "platform/records/keyed_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "platform/records/error.h"
#include "platform/records/keyed_file_impl.h"
#include "platform/records/record_codec.h"
#include "platform/records/schema.h"

namespace quillery::records {

Status KeyedFile::Impl::stepWrite(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return Status();
    Status failure = sqliteFailure(db, rc);
    if ((inTransaction || appendBatch) && sqlite3_get_autocommit(db)) {
        // SQLite gave the whole transaction up (a full disk, an I/O error): nothing of it was written.
        appendBatch = false;
        reloadStaleMark();
    }
    return failure;
}

KeyedFile::KeyedFile(const FileDecl& decl, std::span<char> record)
    : m_impl(std::make_unique<Impl>(decl, record)) {}

KeyedFile::~KeyedFile() {
    if (m_impl->db) {
        // A failed last group is lost, as a crash would lose it; nobody is left to be told.
        if (m_impl->appendBatch) (void)m_impl->endAppendBatch();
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

// Each call reports its status as the thread's last error, for the window layer's error functions.
Status KeyedFile::create() { return noted(m_impl->create()); }
Status KeyedFile::copy(const std::string& dest) { return noted(m_impl->copy(dest)); }
Status KeyedFile::open(uint8_t mode) { return noted(m_impl->open(mode)); }
Status KeyedFile::close() { return noted(m_impl->close()); }
Status KeyedFile::set() { return noted(m_impl->set({})); }
Status KeyedFile::set(std::span<const int> fields) { return noted(m_impl->set(fields)); }
Status KeyedFile::setKey(int key) { return noted(m_impl->setKey(key)); }
Status KeyedFile::next() { return noted(m_impl->next()); }
Status KeyedFile::readStored(int parts, bool skipFirst, int fields,
                             const std::function<void(int part, const StoredRecord& record)>& visit,
                             std::string_view wanted) {
    return noted(m_impl->readStored(parts, skipFirst, fields, visit, wanted));
}
Status KeyedFile::readKeptKeys(const KeptKeysDecl& table, std::span<const int> wanted, KeptKeys& keys) {
    return noted(m_impl->readKeptKeys(table, wanted, keys));
}
Status KeyedFile::keepKeys(const KeptKeysDecl& table, const KeptKeys& made) {
    return noted(m_impl->keepKeys(table, made));
}
Status KeyedFile::get(int32_t pointer) { return noted(m_impl->get(pointer)); }
int64_t KeyedFile::records() {
    int64_t n = 0;
    (void)noted(m_impl->count(n));  // a failed count is 0, its status the last error
    return n;
}
Status KeyedFile::add() { return noted(m_impl->add()); }
Status KeyedFile::put() { return noted(m_impl->put()); }
Status KeyedFile::remove() { return noted(m_impl->remove()); }
Status KeyedFile::append() { return noted(m_impl->append()); }
Status KeyedFile::buildKeys() { return noted(m_impl->buildKeys()); }
Status KeyedFile::checkWhole(std::vector<std::string>& problems) {
    return noted(m_impl->checkWhole(problems));
}
Status KeyedFile::rebuild() { return noted(m_impl->rebuild()); }
Status KeyedFile::begin(int timeoutSeconds) { return noted(m_impl->begin(timeoutSeconds)); }
Status KeyedFile::commit() { return noted(m_impl->commit()); }
Status KeyedFile::rollback() { return noted(m_impl->rollback()); }

Status KeyedFile::Impl::add() {
    Impl& d = *this;
    if (Status status = d.enterWrite(false); !status.ok()) return status;
    if (Status status = d.prepare(d.insertStmt, [&] { return schema::insertSql(d.decl); }); !status.ok())
        return status;
    bindRecord(d.decl, d.insertStmt.get(), d.rec.data());
    if (Status status = d.stepWrite(d.insertStmt.get()); !status.ok()) return status;
    d.current = int32_t(sqlite3_last_insert_rowid(d.db));
    return Status();
}

Status KeyedFile::Impl::append() {
    Impl& d = *this;
    if (!d.db) return d.notOpen();
    if (!d.canWrite()) {
        return Status::error(kAccessDenied);
    }
    d.pauseReading();
    d.wroteInTransaction = true;
    if (d.appendBatch && d.batchedAppends >= kAppendsPerCommit)
        if (Status status = d.endAppendBatch(); !status.ok()) return status;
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
        if (Status status = d.setStaleMark(true); !status.ok()) return status;
        for (const KeyDecl& k : d.decl.keys) {
            int rc = exec(d.db, schema::dropIndexSql(k));
            if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
        }
        if (int rc = d.dropLookups(); rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    }
    if (Status status = d.prepare(d.insertStmt, [&] { return schema::insertSql(d.decl); }); !status.ok())
        return status;
    bindRecord(d.decl, d.insertStmt.get(), d.rec.data());
    if (Status status = d.stepWrite(d.insertStmt.get()); !status.ok()) return status;
    d.current = int32_t(sqlite3_last_insert_rowid(d.db));
    return Status();
}

Status KeyedFile::Impl::put() {
    Impl& d = *this;
    if (Status status = d.enterWrite(true); !status.ok()) return status;
    // Rewrite only the columns that changed, so that a save, which flips the deleted mark, touches
    // only the keys that hold it.
    if (Status status = d.prepare(d.getStmt, [&] { return schema::getSql(d.decl); }); !status.ok())
        return status;
    sqlite3_bind_int64(d.getStmt.get(), 1, d.current);
    int rc = sqlite3_step(d.getStmt.get());
    if (rc != SQLITE_ROW) {
        d.getStmt.reset();
        if (rc == SQLITE_DONE) {
            return Status::error(kRecordNotAvailable);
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
    if (cols.empty()) return Status();
    if (n <= 64) {
        for (int c : cols) changed |= uint64_t(1) << c;
    } else {
        changed = ~uint64_t(0);  // wide layouts: rewrite every column
        cols.clear();
        for (size_t i = 0; i < n; ++i) cols.push_back(int(i));
    }
    Statement& st = d.updateStmts[changed];
    // The statement for this set of columns is made once; later saves that change the same
    // columns reuse it.
    std::string sql;
    if (!st) {
        sql = "UPDATE records SET ";
        for (size_t i = 0; i < cols.size(); ++i)
            sql +=
                (i ? ", \"" : "\"") + d.decl.fields[size_t(cols[i])].name + "\" = ?" + std::to_string(i + 1);
        sql += " WHERE pointer = ?" + std::to_string(cols.size() + 1);
    }
    if (Status status = d.prepare(st, sql); !status.ok()) return status;
    for (size_t i = 0; i < cols.size(); ++i) bindField(d.decl, cols[i], st.get(), int(i + 1), d.rec.data());
    sqlite3_bind_int64(st.get(), int(cols.size() + 1), d.current);
    if (Status status = d.stepWrite(st.get()); !status.ok()) return status;
    return Status();
}

Status KeyedFile::Impl::remove() {
    Impl& d = *this;
    if (Status status = d.enterWrite(true); !status.ok()) return status;
    if (Status status = d.prepare(d.deleteStmt, "DELETE FROM records WHERE pointer = ?1"); !status.ok())
        return status;
    sqlite3_bind_int64(d.deleteStmt.get(), 1, d.current);
    if (Status status = d.stepWrite(d.deleteStmt.get()); !status.ok()) return status;
    if (sqlite3_changes(d.db) == 0) {
        return Status::error(kRecordNotAvailable);
    }
    d.current = 0;
    return Status();
}

Status KeyedFile::Impl::begin(int timeoutSeconds) {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    if (d.inTransaction) {
        return Status::error(kLogoutActive);
    }
    d.transactionGivenUp = false;
    d.pauseReading();
    sqlite3_busy_timeout(d.db, timeoutSeconds > 0 ? timeoutSeconds * 1000 : 0);
    int rc = exec(d.db, d.canWrite() ? "BEGIN IMMEDIATE" : "BEGIN");
    sqlite3_busy_timeout(d.db, kDefaultWaitMs);
    if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    d.inTransaction = true;
    d.wroteInTransaction = false;
    return Status();
}

Status KeyedFile::Impl::commit() {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    if (!d.inTransaction) {
        return Status::error(kLogoutNotActive);
    }
    if (sqlite3_get_autocommit(d.db)) {
        d.inTransaction = false;
        d.transactionGivenUp = true;
        d.reloadStaleMark();
        return storeFailure(
            "the transaction was rolled back after an earlier failure; nothing of it was written");
    }
    d.pauseReading();
    int rc = exec(d.db, "COMMIT");
    if (rc != SQLITE_OK) {
        Status failure = sqliteFailure(d.db, rc);
        // Busy: the transaction is still open and may be committed again or rolled back. Otherwise
        // SQLite has rolled it back.
        if (sqlite3_get_autocommit(d.db)) {
            d.inTransaction = false;
            d.transactionGivenUp = true;
            d.reloadStaleMark();
        }
        return failure;
    }
    d.inTransaction = false;
    return Status();
}

Status KeyedFile::Impl::rollback() {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    if (!d.inTransaction) {
        if (d.transactionGivenUp) {
            // The rollback a caller makes after a failed commit: already done by SQLite.
            d.transactionGivenUp = false;
            return Status();
        }
        return Status::error(kLogoutNotActive);
    }
    d.inTransaction = false;
    d.pauseReading();
    if (!sqlite3_get_autocommit(d.db)) {
        int rc = exec(d.db, "ROLLBACK");
        if (rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    }
    d.reloadStaleMark();
    return Status();
}

void KeyedFile::send(std::string_view option) {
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
    } else if (key == "KEYCHECK") {
        m_impl->skipKeyCheck = value == "OFF";
    }
    (void)noted(Status());  // success, which is all it reports
}

}  // namespace quillery::records
