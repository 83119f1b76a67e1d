// The inside of a KeyedFile: its SQLite connection, prepared statements, share lock and the state of
// its reading and transactions. Shared by the files that implement KeyedFile, and by nothing else.
#pragma once

#include <sqlite3.h>

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/records/file_decl.h"
#include "platform/records/keyed_file.h"
#include "platform/records/share_lock.h"
#include "platform/records/sqlite_result.h"
#include "platform/records/statement.h"

namespace quillery::records {

// The CREATE INDEX text of a lookup, as SQLite keeps it in sqlite_schema.
std::string createLookupSql(const FileDecl& decl, const LookupDecl& lookup);

constexpr int kDefaultWaitMs = 1000;
constexpr int kAppendsPerCommit = 5000;

struct KeyedFile::Impl {
    const FileDecl& decl;
    std::span<char> rec;
    std::string name;

    sqlite3* db = nullptr;
    ShareLock lock;
    uint8_t mode = 0;
    int32_t current = 0;
    bool inTransaction = false;
    bool wroteInTransaction = false;  // a write has been made since begin()
    bool transactionGivenUp = false;  // the last commit failed and SQLite rolled the transaction back
    bool appendBatch = false;         // appends outside a transaction share one, ended by the next other call
    int batchedAppends = 0;
    bool keysStale = false;
    int recoverSeconds = 0;  // set by "Recover=N": the next open waits that long for other processes
    bool quickScan = false;
    bool skipKeyCheck = false;  // set by "KEYCHECK=off": the next open does not sample the keys

    Statement insertStmt, getStmt, deleteStmt, countStmt;
    std::unordered_map<uint64_t, Statement> updateStmts;  // by the set of columns changed
    std::vector<char> scratch;

    // Sequential reading. The reading statement is reset before every write of this connection, and
    // the next read starts again after the last record delivered (physical: its pointer; key: its
    // component values and pointer), so writes during a reading are always safe.
    enum class Order { None, Physical, Key } order = Order::None;
    int readKey = -1;
    Statement physicalStmt;
    std::vector<int> readingFields;  // a physical reading of these fields only; empty: all
    Statement physicalFieldsStmt;    // prepared for preparedFields
    std::vector<int> preparedFields;
    Statement rangeStmt;  // readStored(): the records of one range of pointers
    std::vector<Statement> keyStart, keyResume;
    sqlite3_stmt* reading = nullptr;  // the statement being stepped, or null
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
        physicalFieldsStmt.finalize();
        preparedFields.clear();
        rangeStmt.finalize();
        insertStmt.finalize();
        getStmt.finalize();
        deleteStmt.finalize();
        countStmt.finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        lock.release();
        order = Order::None;
        inTransaction = appendBatch = keysStale = transactionGivenUp = false;
        current = 0;
    }

    [[nodiscard]] Status notOpen() { return storeFailure("the file is not open"); }

    // Ends the grouping of appends made outside a transaction.
    [[nodiscard]] Status endAppendBatch() {
        if (!appendBatch) return Status();
        appendBatch = false;
        if (sqlite3_get_autocommit(db)) return Status();  // already given up by SQLite
        pauseReading();
        int rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK) {
            Status failure = sqliteFailure(db, rc);
            if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
            reloadStaleMark();
            return failure;
        }
        return Status();
    }

    // Every operation but append() starts here.
    [[nodiscard]] Status enter() {
        if (!db) return notOpen();
        return endAppendBatch();
    }

    // Every write but append() starts here: the file must be open for writing and, when
    // `needCurrent`, have a current record; a reading in progress is paused.
    [[nodiscard]] Status enterWrite(bool needCurrent) {
        if (Status status = enter(); !status.ok()) return status;
        if (!canWrite()) {
            return Status::error(kAccessDenied);
        }
        if (needCurrent && current == 0) {
            return Status::error(kRecordNotAvailable);
        }
        pauseReading();
        wroteInTransaction = true;
        return Status();
    }

    [[nodiscard]] Status prepare(Statement& s, const std::string& sql) {
        return prepare(s, [&]() -> const std::string& { return sql; });
    }
    // The same with the statement's text made by `sql` only when it is compiled: a record read,
    // added or rewritten a hundred thousand times over builds its statement's text once.
    template <std::invocable Sql>
    [[nodiscard]] Status prepare(Statement& s, Sql&& sql) {
        if (s) {
            s.reset();
            return Status();
        }
        int rc = s.prepare(db, std::forward<Sql>(sql)());
        return rc == SQLITE_OK ? Status() : sqliteFailure(db, rc);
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

    [[nodiscard]] Status setStaleMark(bool stale) {
        Statement s;
        int rc = s.prepare(db, "INSERT OR REPLACE INTO meta (name, value) VALUES ('keys_stale', ?1)");
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(s.get(), 1, stale ? "1" : "0", 1, SQLITE_STATIC);
            rc = sqlite3_step(s.get());
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) return sqliteFailure(db, rc);
        keysStale = stale;
        return Status();
    }

    // The lookup indexes of the declaration (keyed_file_lookup.cpp): made where missing or defined
    // otherwise (every one anew with `anew`), or dropped. SQLite's result code.
    int makeLookups(bool anew);
    int dropLookups();

    [[nodiscard]] Status openDb(uint8_t openMode, bool checkKeys);
    [[nodiscard]] Status checkLayout();
    [[nodiscard]] Status checkColumns();
    [[nodiscard]] Status damagedDescription();
    [[nodiscard]] Status checkKeyIndexes();
    [[nodiscard]] Status buildAllKeys();
    [[nodiscard]] Status stepWrite(sqlite3_stmt* st);
    [[nodiscard]] Status readNext();
    [[nodiscard]] Status startReading();

    // The bodies of KeyedFile's calls, which return them through noted().
    [[nodiscard]] Status create();
    [[nodiscard]] Status copy(const std::string& dest);
    [[nodiscard]] Status open(uint8_t mode);
    [[nodiscard]] Status close();
    [[nodiscard]] Status set(std::span<const int> fields);
    [[nodiscard]] Status setKey(int key);
    [[nodiscard]] Status next();
    [[nodiscard]] Status readStored(int parts, bool skipFirst, int fields,
                                    const std::function<void(int part, const StoredRecord& record)>& visit,
                                    std::string_view wanted);
    [[nodiscard]] Status get(int32_t pointer);
    [[nodiscard]] Status readKeptKeys(const KeptKeysDecl& table, std::span<const int> wanted, KeptKeys& keys);
    // The rows of the kept keys read from the file's pages; false when they cannot be read so.
    bool readKeptPages(const KeptKeysDecl& table, std::span<const int> wanted, KeptKeys& keys);
    [[nodiscard]] Status keepKeys(const KeptKeysDecl& table, const KeptKeys& made);
    [[nodiscard]] Status count(int64_t& n);
    [[nodiscard]] Status add();
    [[nodiscard]] Status put();
    [[nodiscard]] Status remove();
    [[nodiscard]] Status append();
    [[nodiscard]] Status buildKeys();
    [[nodiscard]] Status checkWhole(std::vector<std::string>& problems);
    [[nodiscard]] Status rebuild();
    [[nodiscard]] Status begin(int timeoutSeconds);
    [[nodiscard]] Status commit();
    [[nodiscard]] Status rollback();
    [[nodiscard]] Status lookup(int which, std::string_view value, std::vector<int32_t>& pointers);
};

}  // namespace quillery::records
