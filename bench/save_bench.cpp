// The cost of a save in a collection of 100,000 books: inside one transaction the shown version is
// rewritten with its deleted mark set and the edited version is added with fresh keys; the commit
// syncs to disk. Also reports the file's size per book.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "book_collection.h"

namespace {

using namespace quillery;

constexpr int kBooks = 100000;

void BM_Save(benchmark::State& state) {
    const std::string cached = bench::cachedCollection(kBooks);
    if (cached.empty()) {
        state.SkipWithError("cannot build the collection");
        return;
    }
    // Saves change the file, so they go to a copy.
    const std::string work = cached + ".save-work";
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec.image(), store::kRecordSize));
    file.setName(cached);
    if (file.copy(work) != 0) {
        state.SkipWithError("cannot copy the collection");
        return;
    }
    file.setName(work);
    if (file.open() != 0) {
        state.SkipWithError("cannot open the copy");
        return;
    }
    std::mt19937 rng(7);
    store::BookRecord current;
    for (auto _ : state) {
        // The window holds the shown version; loading it is not part of the save.
        state.PauseTiming();
        int32_t ptr = 0;
        do {
            ptr = int32_t(2 + rng() % kBooks);
        } while (file.get(ptr) != 0 || rec.deleted != 0);
        current = rec;
        state.ResumeTiming();

        if (file.begin(1) != 0) state.SkipWithError("begin failed");
        rec = current;
        rec.deleted = 1;
        if (file.put() != 0) state.SkipWithError("put failed");
        rec = current;
        rec.title = current.title.str() + " (revised)";
        rec.changed.time = rec.changed.time + 1;
        store::buildKeys(rec);
        if (file.add() != 0) state.SkipWithError("add failed");
        if (file.commit() != 0) state.SkipWithError("commit failed");
    }
    (void)file.close();
    state.counters["bytes_per_book"] = double(std::filesystem::file_size(cached)) / kBooks;
    std::filesystem::remove(work);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
