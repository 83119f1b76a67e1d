// The opening pass over 100,000 books: every record read in physical order into the 14,516-byte
// buffer, inside one transaction, against a bare SQLite scan of the same columns that only touches
// each value. The pass should stay within about three times the bare scan.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "book_collection.h"
#include "platform/records/filtered_view.h"
#include "platform/records/schema.h"

namespace {

using namespace quillery;

// Times four ways of going through one cached collection: a full pass in a transaction, a filtered
// and ordered view, opening and closing alone, and plain SQLite as the yardstick. The collection
// is obtained before each timed loop, so building it is not counted. The three that use the record
// layer bind a file to a record's memory and then name it before opening.
constexpr int kBooks = 100000;

void BM_OpenPass(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    store::BookRecord rec;
    // The file works directly on rec's bytes, so each successful next() below changes rec.deleted.
    // Declaring rec first also makes it outlive the file.
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec.image(), store::kRecordSize));
    file.setName(path);
    int64_t live = 0;
    for (auto _ : state) {
        // The steps run left to right and stop at the first failure, so no transaction is begun on
        // a file that did not open.
        if (file.open() != 0 || file.begin() != 0 || file.set() != 0) {
            state.SkipWithError("cannot open");
            break;
        }
        // Reset for each pass, so the count is that of the last pass and not a running total.
        live = 0;
        while (file.next() == 0) live += rec.deleted == 0;
        (void)file.commit();
        (void)file.close();
    }
    benchmark::DoNotOptimize(live);
    // One record more than the books is counted: 100,001 per pass.
    state.SetItemsProcessed(state.iterations() * (kBooks + 1));
}
BENCHMARK(BM_OpenPass)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// A report's reading: every book in title order through a filtered view.
void BM_TitleReportView(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec.image(), store::kRecordSize));
    file.setName(path);
    if (file.open() != 0) {
        state.SkipWithError("cannot open");
        return;
    }
    records::FilteredView view(file);
    (void)view.setOrder(store::kTitleKeyKey);
    (void)view.setFilter("MOV:Deleted = 0 AND MOV:TITLE <> ''");
    int64_t n = 0;
    for (auto _ : state) {
        n = 0;
        if (view.open() != 0) break;
        while (view.next() == 0) ++n;
    }
    benchmark::DoNotOptimize(n);
    // Counts only rows the filter let through, taking the last pass's n for each iteration.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TitleReportView)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Opening and closing alone: the layout check and the cheap check of the keys.
void BM_OpenClose(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec.image(), store::kRecordSize));
    file.setName(path);
    for (auto _ : state) {
        if (file.open() != 0) {
            state.SkipWithError("cannot open");
            break;
        }
        (void)file.close();
    }
}
BENCHMARK(BM_OpenClose)->Unit(benchmark::kMicrosecond);

void BM_BareSqliteScan(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    // Built from the same declaration as the record file, so column c of a row matches fields[c]
    // below.
    const std::string sql = "SELECT " + records::schema::selectList(store::bookFileDecl()) + " FROM records";
    size_t touched = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        const auto& fields = store::bookFileDecl().fields;
        const int cols = int(fields.size());
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                if (fields[size_t(c)].type == records::FieldType::String) {
                    // Asking for the text first settles its form, so the byte count on the next
                    // line belongs to that same text.
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    touched += size_t(sqlite3_column_bytes(st, c));
                } else {
                    touched += size_t(sqlite3_column_int64(st, c));
                }
            }
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    benchmark::DoNotOptimize(touched);
    state.SetItemsProcessed(state.iterations() * (kBooks + 1));
}
BENCHMARK(BM_BareSqliteScan)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
