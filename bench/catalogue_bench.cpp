// The catalogue at the scale it is built for: opening a 100,000-book collection (purge pass, list
// of every book, categories and authors), a save in it with its list updates, and a Find over it.
// Each is reported beside a reference in the same process: a bare physical-order read of the same
// file, and a bare two-write transaction, so the figures compare across machines.
//
// `catalogue_bench --write-collection PATH [BOOKS]` only writes the generated collection and exits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "catalogue/core/catalogue.h"
#include "null_view.h"
#include "platform/dialogs/quiet_dialogs.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "store/header_record.h"

namespace {

using namespace quillery;
using bench::NullView;

// Used for the size of the shelf, for the processed counts and for the checks on the results. It
// must stay above 4242, or the book that BM_Find looks for is never written.
constexpr int kBooks = 100000;

// A plausible shelf: titles of two to four words, about 5,000 authors, 24 categories, a few lines
// of notes on every fourth book. Book 4242 alone mentions "Quetzalcoatl".
void writeCollection(const std::string& path, int books) {
    // A few words with letters outside ASCII are mixed in, so that list building and search also
    // meet multi-byte text.
    static const char* words[] = {
        "Night",  "River",  "Garden", "Winter", "House", "Stone", "Letters", "Silent", "Golden", "Empire",
        "Shadow", "Island", "Memory", "Storm",  "Light", "Road",  "Glass",   "Iron",   "Summer", "Song",
        "Fire",   "Secret", "Last",   "Wild",   "the",   "of",    "and",     "a",      "émigré", "Ødegaard"};
    static const char* first[] = {"Anna", "John", "Mary",  "Peter", "Zoë",   "Karl", "Li",
                                  "Omar", "Ines", "Tomás", "Ruth",  "Yusuf", "Eva",  "Noah",
                                  "Hana", "Olga", "Ivan",  "Sara",  "Ali",   "Jan"};
    static const char* cats[] = {"Novel",  "Poetry",     "Essay",     "History",  "Science",   "Travel",
                                 "Drama",  "Art",        "Biography", "Crime",    "Children",  "Cooking",
                                 "Music",  "Philosophy", "Religion",  "Sport",    "Reference", "Humour",
                                 "Nature", "Politics",   "Law",       "Medicine", "Fantasy",   "Classics"};
    // The fixed seed repeats the same draws on each run. One more or one fewer draw in the loop
    // below changes the books that follow it.
    std::mt19937 rng(42);
    // Takes the array by reference so that std::size sees its real length; a list can grow without
    // another change.
    auto pick = [&](auto& arr) { return arr[rng() % std::size(arr)]; };
    auto rec = std::make_unique<store::BookRecord>();
    // The file works on the record's own memory: append() writes what rec holds at that moment.
    // rec is declared first and so outlives f.
    records::KeyedFile f(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
    f.setName(path);
    // Failures abort here, since timings over a half-written shelf would look valid and mean
    // nothing.
    if (f.create() != 0 || f.open() != 0) std::abort();
    // The header takes the first record, so book i of the loop becomes record i + 2.
    store::makeHeaderRecord(*rec);
    if (f.append() != 0) std::abort();
    for (int i = 0; i < books; ++i) {
        rec->clear();
        std::string title = pick(words);
        // One to three further words after the first, which gives the two to four of the title.
        for (int w = 1 + int(rng() % 3); w > 0; --w) title += std::string(" ") + pick(words);
        rec->title = title;
        // 20 first names times 250 numbers gives the 5,000 possible authors.
        rec->author = std::string(pick(first)) + " Author" + std::to_string(rng() % 250);
        rec->category = pick(cats);
        rec->publisher = "Publisher " + std::to_string(rng() % 300);
        rec->isbn = "978-" + std::to_string(1000000000 + rng() % 899999999);
        rec->location = "Shelf " + std::to_string(rng() % 60);
        if (!rec->value.setCents(int64_t(rng() % 100000))) std::abort();
        if (i % 4 == 0)
            rec->contents = "Bought at a fair; the binding is loose and the " + title + " plates are foxed.";
        // 4242 is not a multiple of 4, so this book has no note from the line above, and the word
        // stands in a field of its own.
        if (i == 4242) rec->contents = "Notes on Quetzalcoatl";
        rec->created = store::stampNow();
        rec->changed = rec->created;
        store::buildKeys(*rec);
        if (f.append() != 0) std::abort();
    }
    if (f.buildKeys() != 0 || f.close() != 0) std::abort();
}

const std::string& shelfPath() {
    // The static initialiser writes the shelf once per process, on the first call. The benchmarks
    // call this before their timed loops, so its cost is not measured, and they all work on the
    // same file.
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "qly-catalogue-bench.qly").string();
        writeCollection(p, kBooks);
        return p;
    }();
    return path;
}

// The argument chooses between bare reads (0) and one transaction around the whole pass (1), which
// shows what the framing itself costs or saves. Opening and closing the file are part of the time
// in both cases.
void BM_ReadAllRecords(benchmark::State& state) {
    const bool framed = state.range(0) != 0;
    auto rec = std::make_unique<store::BookRecord>();
    records::KeyedFile f(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
    f.setName(shelfPath());
    for (auto _ : state) {
        if (f.open() != 0) state.SkipWithError("open");
        if (framed) (void)f.begin(1);
        int n = 0;
        // The pass ends at the first result of next() that is not 0. n counts the header too; it
        // exists only to keep the loop from being optimised away.
        if (f.set() == 0)
            while (f.next() == 0) ++n;
        benchmark::DoNotOptimize(n);
        if (framed) (void)f.commit();
        (void)f.close();
    }
    state.SetItemsProcessed(state.iterations() * kBooks);
}

void BM_ReloadCollection(benchmark::State& state) {
    NullView view;
    dialogs::QuietDialogs dialogs;
    auto cat = std::make_unique<catalogue::Catalogue>(view, dialogs);
    cat->setCollection(shelfPath());
    for (auto _ : state) {
        cat->reloadCollection();
        // The check and the closing are kept out of the time, and closing here makes each
        // iteration start from a closed collection.
        state.PauseTiming();
        if (cat->state().allQueue.size() != kBooks) state.SkipWithError("wrong count");
        cat->closeCollection();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBooks);
    state.counters["categories"] = cat->state().categoryQueue.size();
    state.counters["authors"] = cat->state().authorQueue.size();
}

// Times saveBook() alone: choosing a random entry and typing a new title happen while the clock is
// stopped. The counter in the title gives each save of a run a different text.
void BM_SaveBook(benchmark::State& state) {
    NullView view;
    dialogs::QuietDialogs dialogs;
    auto cat = std::make_unique<catalogue::Catalogue>(view, dialogs);
    cat->setCollection(shelfPath());
    cat->reloadCollection();
    auto& s = cat->state();
    std::mt19937 rng(7);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cat->pickEntry(int(rng() % uint32_t(s.allQueue.size())));
        cat->enterField();
        s.book.title = "Retitled " + std::to_string(n++);
        state.ResumeTiming();
        cat->saveBook();
    }
    // A save should replace a book in the lists, not add or drop one, so the count must end where
    // it began.
    if (s.allQueue.size() != kBooks) state.SkipWithError("a save lost or doubled a book");
    cat->closeCollection();
}

// The same two writes a save makes, bare: rewrite one record and add one, in one transaction.
void BM_BareSaveTransaction(benchmark::State& state) {
    auto rec = std::make_unique<store::BookRecord>();
    records::KeyedFile f(store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize));
    f.setName(shelfPath());
    if (f.open() != 0) state.SkipWithError("open");
    std::mt19937 rng(7);
    for (auto _ : state) {
        (void)f.begin(1);
        // Records 2 to 100,001, which skips the header in record 1. The get() also loads rec,
        // which put() then writes back unchanged and add() writes again as a new record.
        if (f.get(2 + int32_t(rng() % kBooks)) == 0) {
            (void)f.put();
            rec->deleted = 1;  // hidden, and purged by the next opening
            (void)f.add();
        }
        (void)f.commit();
    }
    (void)f.close();
}

// The argument chooses the exact search (0) or the one ignoring case (1). The collection is loaded
// before the clock starts, so only the search is timed.
void BM_Find(benchmark::State& state) {
    NullView view;
    dialogs::QuietDialogs dialogs;
    auto cat = std::make_unique<catalogue::Catalogue>(view, dialogs);
    cat->setCollection(shelfPath());
    cat->reloadCollection();
    const bool ignoreCase = state.range(0) != 0;
    // The lower-case text differs from the note in its first letter, so the second variant finds
    // the book only if case is really ignored.
    for (auto _ : state) cat->find(ignoreCase ? "quetzalcoatl" : "Quetzalcoatl", ignoreCase);
    if (cat->state().tabQueue.size() != 1) state.SkipWithError("expected one match");
    state.SetItemsProcessed(state.iterations() * kBooks);
    // Counts the full record size for each book, whatever the search actually reads, so the byte
    // rate is a nominal one.
    state.SetBytesProcessed(state.iterations() * int64_t(kBooks) * store::kRecordSize);
    cat->closeCollection();
}

// Benchmarks run in the order registered here, so this reference reads the shelf before the save
// benchmarks change it. Process CPU time includes other threads, and real time sets the rates and
// the number of iterations.
BENCHMARK(BM_ReadAllRecords)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("inTransaction")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadCollection)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
// Registered just before BM_SaveBook so that the reference and the save stand together in the
// report.
BENCHMARK(BM_BareSaveTransaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("ignoreCase")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments, so no benchmark runs and no shelf
    // is made in the temporary folder. A BOOKS that is not a number reads as 0 and gives a file
    // with the header alone.
    if (argc >= 3 && std::strcmp(argv[1], "--write-collection") == 0) {
        writeCollection(argv[2], argc >= 4 ? std::atoi(argv[3]) : kBooks);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
