// Readings that hand records over as stored: one range of pointers per thread, read straight from
// the file's pages where they can be and else on a connection of the thread's own, while the
// file's own connection holds the read lock for all of them. A range is found by its pointers, which
// in a damaged tree (pages swapped or copied over others) lie elsewhere than the interior pages say:
// each part hands over rising pointers of its own range only, and the parts together must hand over
// as many records as a plain count of the table finds, or the pass says the file is damaged.
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "platform/records/keyed_file_impl.h"
#include "platform/records/schema.h"
#include "platform/records/table_pages.h"

namespace quillery::records {
namespace {

constexpr int kMaxParts = 8;
// A range of fewer pointers is not worth a thread of its own. At 10,000 records four parts find
// a text a fifth sooner than two did, and list the books a tenth sooner.
constexpr int64_t kPointersPerPart = 2048;

using Visitor = std::function<void(int part, const StoredRecord& record)>;

struct Part {
    int64_t reached = 0;  // the records after this pointer are still to be read ...
    int64_t last = 0;     // ... up to this one
    bool done = false;
    int64_t rows = 0;      // records handed over
    bool foreign = false;  // a record out of the range or out of order was met
};

// Reads what is left of `part` through `st` (physicalRangeSql). Returns SQLite's result, SQLITE_DONE
// when the part is done.
int readPart(const FileDecl& decl, const std::vector<int>& order, sqlite3_stmt* st, int index, Part& part,
             const Visitor& visit) {
    sqlite3_bind_int64(st, 1, part.reached);
    sqlite3_bind_int64(st, 2, part.last);
    std::vector<StoredValue> values(decl.fields.size());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int32_t pointer = StoredRecord::fromRow(decl, st, values.data());
        // SQLite finds the first record of the range by its pointer and then walks on in the tree's
        // order: in a damaged tree that order is not the pointers'.
        if (pointer <= part.reached || pointer > part.last) {
            part.foreign = true;
            rc = SQLITE_CORRUPT;
            break;
        }
        visit(index, StoredRecord(decl, order, pointer, values.data()));
        part.reached = pointer;
        ++part.rows;
    }
    sqlite3_reset(st);
    part.done = rc == SQLITE_DONE;
    return rc;
}

// What is left of `part` read straight from the file's pages, when they can be; true when the
// part is done.
bool readPartFromPages(const TablePages* pages, const FileDecl& decl, const std::vector<int>& order,
                       int index, Part& part, const Visitor& visit, std::string_view wanted) {
    if (!pages) return false;
    int64_t passed = 0;
    part.done = pages->read(
        part.reached, part.last,
        [&](int32_t pointer, const StoredValue* values, std::string_view record) {
            visit(index, StoredRecord(decl, order, pointer, values, record));
            ++part.rows;
        },
        wanted, &passed);
    part.rows += passed;
    return part.done;
}

// A part on a connection of its own. It never waits: a writer of another process that is waiting
// for the file keeps new readers out, and then the file's own connection, which holds its lock,
// reads the rest of the part afterwards. Whatever else stops it is left to that connection too,
// which meets the same failure and reports it.
void readPartAlone(const std::string& name, const TablePages* pages, const FileDecl& decl,
                   const std::vector<int>& order, int index, Part& part, const Visitor& visit,
                   std::string_view wanted) {
    if (readPartFromPages(pages, decl, order, index, part, visit, wanted)) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, 0);
        Statement st;
        if (st.prepare(db, schema::physicalRangeSql(decl)) == SQLITE_OK)
            (void)readPart(decl, order, st.get(), index, part, visit);  // an unfinished part is read again
        // (and a damaged one meets the same record there and is reported)
    }
    sqlite3_close_v2(db);
}

}  // namespace

int KeyedFile::readingParts() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMaxParts);
}

Status KeyedFile::Impl::readStored(int parts, bool skipFirst, int fields, const Visitor& visit,
                                   std::string_view wanted) {
    Impl& d = *this;
    if (Status status = d.enter(); !status.ok()) return status;
    d.pauseReading();
    // A transaction of our own, holding the read lock from the first read of the bounds to the
    // end; or the caller's, as long as it has nothing unwritten that only this connection sees.
    const bool own = !d.inTransaction && sqlite3_get_autocommit(d.db);
    const bool shared = own || (d.inTransaction && !d.wroteInTransaction);
    if (own)
        if (int rc = exec(d.db, "BEGIN"); rc != SQLITE_OK) return sqliteFailure(d.db, rc);
    auto finish = [&](Status status) {
        if (own && !sqlite3_get_autocommit(d.db)) exec(d.db, "COMMIT");
        return status;
    };

    Statement bounds;
    // Each bound a query of its own: min() and max() side by side in one query make SQLite read
    // the whole table, one alone only the first or last record.
    int rc = bounds.prepare(d.db,
                            "SELECT (SELECT min(pointer) FROM records), (SELECT max(pointer) FROM records), "
                            "(SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = 'records')");
    if (rc == SQLITE_OK) rc = sqlite3_step(bounds.get());
    if (rc != SQLITE_ROW) return finish(sqliteFailure(d.db, rc));
    // Every part read rising pointers of its own range, so no record was handed over twice; as many
    // as a plain count of the table finds means none was missed. The count may have been made while
    // the parts were read (`counted`), in the same read transaction.
    std::optional<std::pair<Status, int64_t>> counted;
    auto proven = [&](int64_t rows) {
        if (!counted) {
            int64_t stored = 0;
            Status status = d.count(stored);
            counted.emplace(status, stored);
        }
        if (!counted->first.ok()) return finish(counted->first);
        return finish(rows == counted->second ? Status() : damagedFile());
    };
    if (sqlite3_column_type(bounds.get(), 0) == SQLITE_NULL) return proven(0);  // no records
    const int64_t first = sqlite3_column_int64(bounds.get(), 0);
    const int64_t last = sqlite3_column_int64(bounds.get(), 1);
    const int64_t root = sqlite3_column_int64(bounds.get(), 2);
    bounds.finalize();
    // The pages themselves can be read while this connection's read lock keeps writers out and it
    // has nothing unwritten of its own.
    std::optional<TablePages> table;
    if (shared && root > 0 && root <= UINT32_MAX) table.emplace(d.lock.fd(), uint32_t(root), d.decl, fields);
    const TablePages* pages = table && table->usable() ? &*table : nullptr;
    const int64_t after = skipFirst ? first : first - 1;
    if (last <= after) return proven(skipFirst ? 1 : 0);

    const int64_t most = shared ? std::clamp(parts, 1, kMaxParts) : 1;
    const int64_t n = std::clamp<int64_t>((last - after) / kPointersPerPart, 1, most);
    std::vector<Part> ranges(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) {
        ranges[size_t(k)].reached = after + (last - after) * k / n;
        ranges[size_t(k)].last = after + (last - after) * (k + 1) / n;
    }
    const std::vector<int> order = StoredRecord::imageOrder(d.decl);
    if (Status status = d.prepare(d.rangeStmt, schema::physicalRangeSql(d.decl)); !status.ok())
        return finish(status);

    std::vector<std::thread> threads;
    // With the pages at hand and several parts every part is read on a thread of its own, and this
    // connection counts the records meanwhile; else it reads the first part itself (a file of one
    // part, fewer than 4,096 records, is read sooner here than a thread is started for it).
    const bool counting = pages && n > 1;
    for (int64_t k = counting ? 0 : 1; k < n; ++k)
        threads.emplace_back(readPartAlone, std::cref(d.name), pages, std::cref(d.decl), std::cref(order),
                             int(k), std::ref(ranges[size_t(k)]), std::cref(visit), wanted);
    if (counting) {
        int64_t stored = 0;
        Status status = d.count(stored);
        counted.emplace(status, stored);
    } else if (!readPartFromPages(pages, d.decl, order, 0, ranges[0], visit, wanted)) {
        (void)readPart(d.decl, order, d.rangeStmt.get(), 0, ranges[0], visit);  // read again below
    }
    for (std::thread& t : threads) t.join();
    // What a part could not read on its own, this connection reads now, in part order.
    int64_t rows = skipFirst ? 1 : 0;
    for (int64_t k = 0; k < n; ++k) {
        Part& part = ranges[size_t(k)];
        if (!part.done) rc = readPart(d.decl, order, d.rangeStmt.get(), int(k), part, visit);
        if (part.foreign) return finish(damagedFile());
        if (!part.done) {
            d.rangeStmt.reset();
            return finish(sqliteFailure(d.db, rc));
        }
        rows += part.rows;
    }
    d.rangeStmt.reset();
    return proven(rows);
}

}  // namespace quillery::records
