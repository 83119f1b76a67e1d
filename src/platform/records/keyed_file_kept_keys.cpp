// Kept sort keys: a table of byte strings by record pointer, its stamp, and the triggers that take
// a record's row away whenever a writer touches what its keys were made from. The triggers use
// nothing but SQLite's own statements, so every writer of the file keeps them: this program, an
// older one that never heard of them, the sqlite3 shell.
#include <algorithm>
#include <array>
#include <thread>

#include "platform/records/keyed_file_impl.h"
#include "platform/records/table_pages.h"

namespace quillery::records {

namespace {

// Stores ready-made sort keys beside the records in the same database and reads them back in
// pointer order. readKeptKeys checks, in one transaction, that the stored CREATE texts and the
// stamp match, then fills a KeptKeys from the file's pages or, failing that, through SQLite.
// keepKeys writes a set back only if the data version it carries is still the file's, and rebuilds
// tables and triggers when the set was not trusted. In between, the triggers delete the rows of
// changed records, so a missing row means keys to make, not an error.
constexpr const char* kKeysTable = "filing_keys";
constexpr const char* kStampTable = "filing_stamp";
// keptKeysSchema takes these by position: insert, update, delete.
constexpr std::array<const char*, 3> kTriggers = {"filing_keys_added", "filing_keys_changed",
                                                  "filing_keys_removed"};

// The index is not checked here; usableFields has to pass first.
std::string quoted(const FileDecl& decl, int field) { return "\"" + decl.fields[size_t(field)].name + "\""; }

// The five CREATE texts, as SQLite keeps them in sqlite_schema: the keys, the stamp, the triggers.
std::array<std::pair<std::string, std::string>, 5> keptKeysSchema(const FileDecl& decl,
                                                                  const KeptKeysDecl& table) {
    // With kept fields A and B and watched field C, the table gets BLOB columns "A" and "B", and
    // the update trigger fires on pointer, "A", "B" and "C". The pointer is in the list because a
    // renumbered record must lose the rows under both its old and its new number.
    std::string columns, changed = "pointer";
    for (int f : table.kept) {
        columns += ", " + quoted(decl, f) + " BLOB NOT NULL";
        changed += ", " + quoted(decl, f);
    }
    for (int f : table.watched) changed += ", " + quoted(decl, f);
    const std::string keys(kKeysTable);
    // trustedTables compares these texts byte for byte with sqlite_schema, so changing even a
    // space here makes existing tables untrusted and has them rebuilt.
    return {{
        {keys, "CREATE TABLE " + keys + " (pointer INTEGER PRIMARY KEY" + columns + ")"},
        {kStampTable, std::string("CREATE TABLE ") + kStampTable + " (stamp TEXT NOT NULL)"},
        {kTriggers[0], std::string("CREATE TRIGGER ") + kTriggers[0] +
                           " AFTER INSERT ON records BEGIN DELETE FROM " + keys +
                           " WHERE pointer = NEW.pointer; END"},
        {kTriggers[1], std::string("CREATE TRIGGER ") + kTriggers[1] + " AFTER UPDATE OF " + changed +
                           " ON records BEGIN DELETE FROM " + keys +
                           " WHERE pointer IN (OLD.pointer, NEW.pointer); END"},
        {kTriggers[2], std::string("CREATE TRIGGER ") + kTriggers[2] +
                           " AFTER DELETE ON records BEGIN DELETE FROM " + keys +
                           " WHERE pointer = OLD.pointer; END"},
    }};
}

// At least one kept field is needed, each of them a String; watched fields may be of any type, or
// none at all. On false both readKeptKeys and keepKeys return an OK status without touching the
// tables.
bool usableFields(const FileDecl& decl, const KeptKeysDecl& table) {
    auto field = [&](int f) { return f >= 0 && size_t(f) < decl.fields.size(); };
    return !table.kept.empty() && std::all_of(table.kept.begin(), table.kept.end(), [&](int f) {
        return field(f) && decl.fields[size_t(f)].type == FieldType::String;
    }) && std::all_of(table.watched.begin(), table.watched.end(), field);
}

// The view points into the statement's memory and ends with its next step, reset or finalize.
// SQLite gives a null pointer for an empty blob as well as for NULL, so both come out empty.
std::string_view columnText(sqlite3_stmt* st, int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(st, column));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(st, column))) : std::string_view();
}

// The number only compares with one read on the same connection: it moves when another connection
// commits, not for this connection's own writes.
int dataVersion(sqlite3* db, uint64_t& version) {
    Statement s;
    int rc = s.prepare(db, "PRAGMA data_version");
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return rc;
    version = uint64_t(sqlite3_column_int64(s.get(), 0));
    return SQLITE_OK;
}

// Whether the tables and triggers are there exactly as written and under `stamp`.
int trustedTables(sqlite3* db, const FileDecl& decl, const KeptKeysDecl& table, bool& trusted) {
    trusted = false;
    Statement s;
    int rc = s.prepare(db, "SELECT sql FROM sqlite_schema WHERE name = ?1");
    if (rc != SQLITE_OK) return rc;
    for (const auto& [name, sql] : keptKeysSchema(decl, table)) {
        // One statement serves all five names, and SQLite refuses a new binding on a statement
        // that was stepped and not reset.
        s.reset();
        sqlite3_bind_text(s.get(), 1, name.data(), int(name.size()), SQLITE_STATIC);
        rc = sqlite3_step(s.get());
        // A missing table or trigger is no error: the result is OK with trusted still false, as
        // for a file that never had kept keys.
        if (rc == SQLITE_DONE) return SQLITE_OK;
        if (rc != SQLITE_ROW) return rc;
        if (columnText(s.get(), 0) != sql) return SQLITE_OK;
    }
    // Prepared only now that the stamp table is known to exist; otherwise a file without it would
    // give an SQL error instead of "not trusted".
    rc = s.prepare(db, std::string("SELECT stamp FROM ") + kStampTable);
    if (rc != SQLITE_OK) return rc;
    int stamps = 0;
    bool same = false;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ++stamps;
        same = columnText(s.get(), 0) == table.stamp;
    }
    if (rc != SQLITE_DONE) return rc;
    // same speaks for the last row alone, so the count must be exactly one; an empty stamp table
    // or a second row is not trusted.
    trusted = stamps == 1 && same;
    return SQLITE_OK;
}

}  // namespace

// Binary search, so pointers must be ascending. SIZE_MAX means there is no such row.
size_t KeptKeys::find(int32_t pointer) const {
    auto it = std::lower_bound(pointers.begin(), pointers.end(), pointer);
    return it != pointers.end() && *it == pointer ? size_t(it - pointers.begin()) : SIZE_MAX;
}

// For lookups in mostly ascending order. With pointers 3, 7, 9, 12 and the cursor at 1, asking for
// 12 steps on to 3; asking for 3 after that finds 9 just before the cursor and searches afresh. A
// miss leaves the cursor at the next larger pointer. It must be SIZE_MAX or no more than the
// number of rows.
size_t KeptKeys::find(int32_t pointer, size_t& cursor) const {
    if (cursor == SIZE_MAX || (cursor > 0 && pointers[cursor - 1] >= pointer))
        cursor = size_t(std::lower_bound(pointers.begin(), pointers.end(), pointer) - pointers.begin());
    while (cursor < pointers.size() && pointers[cursor] < pointer) ++cursor;
    return cursor < pointers.size() && pointers[cursor] == pointer ? cursor : SIZE_MAX;
}

// A place is the block number in the high 32 bits and the offset in the low 32: 20 bytes into the
// second block is (1 << 32) | 20. A block must therefore stay below 4 GiB, or offsets would run
// into the block number.
void KeptKeys::addKey(std::string_view key) {
    if (m_blocks.empty()) m_blocks.emplace_back();
    std::string& block = m_blocks.back();
    m_places.push_back(uint64_t(m_blocks.size() - 1) << 32 | block.size());
    m_sizes.push_back(uint32_t(key.size()));
    block += key;
}

// The caller passes one key per column, in column order, and rows by ascending pointer; nothing
// here checks either.
void KeptKeys::add(int32_t pointer, std::span<const std::string> keys) {
    pointers.push_back(pointer);
    for (const std::string& k : keys) addKey(k);
}

void KeptKeys::add(int32_t pointer, std::span<const std::string_view> keys) {
    pointers.push_back(pointer);
    for (std::string_view k : keys) addKey(k);
}

// columns must be set before this call, since the room for places and sizes is counted from it.
void KeptKeys::reserve(size_t rows, size_t bytes) {
    pointers.reserve(rows);
    m_places.reserve(rows * columns);
    m_sizes.reserve(rows * columns);
    if (m_blocks.empty()) m_blocks.emplace_back();
    m_blocks.back().reserve(bytes);
}

void KeptKeys::append(KeptKeys&& more) {
    // Taken before the blocks move in: with two blocks here, block 0 of the other set becomes
    // block 2, its offsets unchanged. For find to keep working, the other set's pointers must all
    // be larger than those here.
    const uint64_t shift = uint64_t(m_blocks.size()) << 32;
    pointers.insert(pointers.end(), more.pointers.begin(), more.pointers.end());
    for (std::string& block : more.m_blocks) m_blocks.push_back(std::move(block));
    for (uint64_t place : more.m_places) m_places.push_back(place + shift);
    m_sizes.insert(m_sizes.end(), more.m_sizes.begin(), more.m_sizes.end());
    more = KeptKeys();
}

// False means the pages could not be used and the caller should ask SQLite; keys is untouched
// then. The numbers in wanted are positions within kept.kept, not field numbers of the file.
bool KeyedFile::Impl::readKeptPages(const KeptKeysDecl& kept, std::span<const int> wanted, KeptKeys& keys) {
    Statement bounds;
    // Two separate subqueries let SQLite take each end of the table directly; min and max in one
    // SELECT would scan it all.
    int rc = bounds.prepare(
        db, std::string("SELECT (SELECT min(pointer) FROM ") + kKeysTable + "), (SELECT max(pointer) FROM " +
                kKeysTable + "), (SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = '" +
                kKeysTable + "')");
    if (rc != SQLITE_OK || sqlite3_step(bounds.get()) != SQLITE_ROW) return false;
    if (sqlite3_column_type(bounds.get(), 0) == SQLITE_NULL) return true;  // no rows
    const int64_t first = sqlite3_column_int64(bounds.get(), 0), last = sqlite3_column_int64(bounds.get(), 1);
    const int64_t root = sqlite3_column_int64(bounds.get(), 2);
    bounds.finalize();
    if (root <= 0 || root > UINT32_MAX || first < 1 || last > INT32_MAX) return false;
    FileDecl table;
    for (int f : kept.kept) table.fields.push_back({decl.fields[size_t(f)].name, FieldType::String, 0, 0});
    // values is indexed by column position, so wanted positions 0 and 2 need three columns.
    int columns = 0;
    for (int w : wanted) columns = std::max(columns, w + 1);
    const TablePages pages(lock.fd(), uint32_t(root), table, columns);
    if (!pages.usable()) return false;
    // Each part spans at least 4096 pointer numbers where there is more than one: a span of 10000
    // gives two parts if readingParts allows. Gaps count too, so a part may hold far fewer rows.
    const int64_t parts = std::clamp<int64_t>((last - first + 1) / 4096, 1, KeyedFile::readingParts());
    std::vector<KeptKeys> found{static_cast<size_t>(parts)};
    // char and not bool: the threads write neighbouring elements at once, and vector<bool> would
    // pack them into shared bytes.
    std::vector<char> whole(static_cast<size_t>(parts), 0);
    auto readPart = [&](size_t part) {
        KeptKeys& k = found[part];
        k.columns = wanted.size();
        // Each part covers the pointers above after, up to and including to. Pointers 1 to 10000
        // in two parts give 0 to 5000 and 5000 to 10000, so no pointer is missed or read twice.
        int64_t after = first - 1 + (last - first + 1) * int64_t(part) / parts;
        const int64_t to = first - 1 + (last - first + 1) * int64_t(part + 1) / parts;
        // A key is some tens of bytes: room for most, so the block seldom grows.
        k.reserve(size_t(to - after), size_t(to - after) * wanted.size() * 64);
        std::vector<std::string_view> keys(wanted.size());
        bool inOrder = true;
        // Starting at after makes the first row pass the same test as the rest; a repeated pointer
        // fails it.
        int64_t reached = after;
        const bool read =
            pages.read(after, to, [&](int32_t pointer, const StoredValue* values, std::string_view) {
                inOrder = inOrder && pointer > reached && pointer <= to;
                reached = pointer;
                for (size_t c = 0; c < wanted.size(); ++c)
                    keys[c] = {values[wanted[c]].text, values[wanted[c]].size};
                k.add(pointer, keys);
            });
        whole[part] = read && inOrder;
    };
    // A row missed (in a damaged tree) only has its keys made again; a row out of its part's
    // range or order is not trusted, and the whole reading is left to SQLite.
    std::vector<std::thread> threads;
    // Part 0 runs on the calling thread, so a small table starts no thread.
    for (size_t part = 1; part < size_t(parts); ++part) threads.emplace_back(readPart, part);
    readPart(0);
    for (std::thread& t : threads) t.join();
    for (size_t part = 0; part < size_t(parts); ++part)
        if (!whole[part]) return false;
    // Appending in part order keeps the pointers ascending, as find needs.
    for (KeptKeys& k : found) keys.append(std::move(k));
    return true;
}

Status KeyedFile::Impl::readKeptKeys(const KeptKeysDecl& table, std::span<const int> wanted, KeptKeys& keys) {
    const std::span<const int> kept = table.kept;
    keys = KeptKeys();
    keys.columns = wanted.size();
    if (Status status = enter(); !status.ok()) return status;
    if (!usableFields(decl, table)) return Status();
    for (int w : wanted)
        if (w < 0 || size_t(w) >= kept.size()) return Status();
    pauseReading();
    // The check, the version and the rows in one state of the file.
    const bool own = sqlite3_get_autocommit(db) != 0;
    if (own)
        if (int rc = exec(db, "BEGIN"); rc != SQLITE_OK) return sqliteFailure(db, rc);
    auto finish = [&](int rc) {
        // SQLite can end a transaction by itself on some errors, hence the second test before
        // COMMIT.
        if (own && !sqlite3_get_autocommit(db)) exec(db, "COMMIT");
        if (rc == SQLITE_OK || rc == SQLITE_DONE) return Status();
        keys = KeptKeys();
        keys.columns = wanted.size();
        return sqliteFailure(db, rc);
    };
    int rc = dataVersion(db, keys.version);
    bool trusted = false;
    if (rc == SQLITE_OK) rc = trustedTables(db, decl, table, trusted);
    if (rc != SQLITE_OK || !trusted) return finish(rc);
    // Straight from the pages, in parts on threads of their own, while this connection's read lock
    // keeps writers out and it has nothing unwritten; else, or where the pages hold anything
    // unexpected, through SQLite.
    const bool shared = own || (inTransaction && !wroteInTransaction);
    if (shared && readKeptPages(table, wanted, keys)) {
        keys.trusted = true;
        return finish(SQLITE_OK);
    }
    const size_t columns = keys.columns;
    keys = KeptKeys();
    keys.columns = columns;
    std::string sql = "SELECT pointer";
    for (int w : wanted) sql += ", " + quoted(decl, kept[size_t(w)]);
    // find searches by halves, so the order is required.
    sql += std::string(" FROM ") + kKeysTable + " ORDER BY pointer";
    Statement rows;
    if ((rc = rows.prepare(db, sql)) != SQLITE_OK) return finish(rc);
    std::vector<std::string_view> row(wanted.size());
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int64_t pointer = sqlite3_column_int64(rows.get(), 0);
        // Skipped because the narrowing would give a wrong record: 4294967297 would become 1.
        if (pointer < 1 || pointer > INT32_MAX) continue;
        for (size_t c = 0; c < wanted.size(); ++c) row[c] = columnText(rows.get(), int(c) + 1);
        keys.add(int32_t(pointer), row);
    }
    keys.trusted = rc == SQLITE_DONE;
    return finish(rc);
}

// OK does not mean the keys were written: a set that is unusable or out of date is dropped
// quietly.
Status KeyedFile::Impl::keepKeys(const KeptKeysDecl& table, const KeptKeys& made) {
    const std::span<const int> kept = table.kept;
    const std::string_view stamp = table.stamp;
    if (Status status = enter(); !status.ok()) return status;
    if (!canWrite()) return Status::error(kAccessDenied);
    if (inTransaction || !sqlite3_get_autocommit(db)) return Status::error(kLogoutActive);
    if (!usableFields(decl, table) || made.columns != kept.size()) return Status();
    // Nothing to add to good tables. An empty untrusted set goes on, so that the tables and
    // triggers get made.
    if (made.trusted && made.rows() == 0) return Status();
    pauseReading();
    // Another process's lock is never waited for: the keys are made again at the next opening.
    sqlite3_busy_timeout(db, 0);
    struct WaitAgain {
        sqlite3* db;
        ~WaitAgain() { sqlite3_busy_timeout(db, kDefaultWaitMs); }
    } waitAgain{db};
    // COMMIT can fail too, for instance while another process reads. The failure is taken before
    // ROLLBACK, which would replace the connection's error.
    auto finish = [&](int rc) {
        if (rc == SQLITE_OK || rc == SQLITE_DONE) rc = exec(db, "COMMIT");
        if (rc == SQLITE_OK) return Status();
        Status failure = sqliteFailure(db, rc);
        if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
        return failure;
    };
    // IMMEDIATE takes the write lock at once, so no other writer can commit between the version
    // check and the COMMIT.
    int rc = exec(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    uint64_t version = 0;
    if ((rc = dataVersion(db, version)) != SQLITE_OK) return finish(rc);
    if (version != made.version) {
        exec(db, "ROLLBACK");
        return Status();
    }
    if (!made.trusted) {
        std::string sql;
        // The triggers belong to records, so dropping the keys table would leave them behind, and
        // creating them again would fail.
        for (const char* trigger : kTriggers) sql += std::string("DROP TRIGGER IF EXISTS ") + trigger + "; ";
        sql += std::string("DROP TABLE IF EXISTS ") + kKeysTable + "; DROP TABLE IF EXISTS " + kStampTable +
               "; ";
        for (const auto& [name, create] : keptKeysSchema(decl, table)) sql += create + "; ";
        if ((rc = exec(db, sql)) != SQLITE_OK) return finish(rc);
        Statement s;
        rc = s.prepare(db, std::string("INSERT INTO ") + kStampTable + " (stamp) VALUES (?1)");
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(s.get(), 1, stamp.data(), int(stamp.size()), SQLITE_STATIC);
            rc = sqlite3_step(s.get());
        }
        if (rc != SQLITE_DONE) return finish(rc);
    }
    // For two kept fields this selects ?1, ?2, ?3. A record that is gone by now gets no row.
    std::string sql = std::string("INSERT OR REPLACE INTO ") + kKeysTable + " SELECT ?1";
    for (size_t c = 0; c < kept.size(); ++c) sql += ", ?" + std::to_string(c + 2);
    sql += " WHERE EXISTS (SELECT 1 FROM records WHERE pointer = ?1)";
    Statement insert;
    if ((rc = insert.prepare(db, sql)) != SQLITE_OK) return finish(rc);
    for (size_t r = 0; r < made.rows(); ++r) {
        sqlite3_reset(insert.get());
        sqlite3_bind_int64(insert.get(), 1, made.pointers[r]);
        for (size_t c = 0; c < kept.size(); ++c) {
            const std::string_view k = made.key(r, c);
            // An empty key still needs a non-null pointer: SQLite binds a null one as NULL, which
            // the NOT NULL column refuses.
            sqlite3_bind_blob(insert.get(), int(c) + 2, k.data(), int(k.size()), SQLITE_STATIC);
        }
        if ((rc = sqlite3_step(insert.get())) != SQLITE_DONE) return finish(rc);
    }
    insert.finalize();
    return finish(SQLITE_OK);
}

}  // namespace quillery::records
