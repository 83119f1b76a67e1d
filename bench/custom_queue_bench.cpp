// The custom report's value list of titles over 100,000 books (one pass in stored order through
// the store, then one sort), beside SQLite itself answering the same question on the same file in
// the same program: SELECT DISTINCT title ... ORDER BY title over the live books. Five repetitions
// each, with min, median and max; the list should stay within about twice the query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

#include "book_collection.h"
#include "custom/custom_queue.h"

namespace {

using namespace quillery;

constexpr int kBooks = 100000;

double minOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void BM_CustomQueueTitles(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    const custom::CustomField* title = &custom::kCustomFields[0];
    size_t n = 0;
    for (auto _ : state) {
        std::vector<std::string> values = custom::buildCustomQueue(path, title).values;
        n = values.size();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["values"] = double(n);
}

void BM_SqliteDistinctTitles(benchmark::State& state) {
    const std::string path = bench::cachedCollection(kBooks);
    // The header record is the first one; deleted books and blank titles are left out, as ours does.
    const char* sql =
        "SELECT DISTINCT title FROM records WHERE deleted = 0 AND title <> '' "
        "AND pointer > (SELECT min(pointer) FROM records) ORDER BY title";
    size_t n = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::vector<std::string> values;
        while (sqlite3_step(st) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                size_t(sqlite3_column_bytes(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        n = values.size();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["values"] = double(n);
}

BENCHMARK(BM_CustomQueueTitles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minOf)
    ->ComputeStatistics("max", maxOf);
BENCHMARK(BM_SqliteDistinctTitles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minOf)
    ->ComputeStatistics("max", maxOf);

}  // namespace

BENCHMARK_MAIN();
