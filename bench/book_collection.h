// A collection of books for the benchmarks: realistic field values from a fixed seed, written once
// through append() and buildKeys() and kept in the temporary folder for later runs.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::bench {

inline const char* pick(std::mt19937& rng, std::initializer_list<const char*> list) {
    return list.begin()[rng() % list.size()];
}

// Fills `rec` with book number `i`: a title, an author from a few thousand, a category of twenty,
// publisher, edition, ISBN, dates, location, value and, for some books, notes of a few hundred bytes.
inline void makeBook(store::BookRecord& rec, int i, std::mt19937& rng) {
    rec.clear();
    std::string title =
        std::string(pick(rng, {"The", "A", "Of", "Beyond", "Under", "Last", "Silent"})) + " " +
        pick(rng, {"Garden", "River", "Empire", "Winter", "Letters", "Shadow", "Voyage", "House"}) + " " +
        std::to_string(i);
    std::string author = std::string(pick(rng, {"Austen", "Tolstoy", "Herbert", "Le Guin", "Borges", "Eco",
                                                "Mann", "Woolf", "Calvino", "Murakami"})) +
                         ", " + pick(rng, {"Anna", "Ben", "Clara", "David", "Eva", "Frank"}) + " " +
                         std::to_string(rng() % 500);
    rec.title = title;
    rec.author = author;
    rec.category =
        pick(rng, {"Fiction", "History",    "Science",  "Poetry",   "Travel", "Art",      "Biography",
                   "Crime",   "Philosophy", "Children", "Cookery",  "Music",  "Religion", "Drama",
                   "Essays",  "Reference",  "Nature",   "Politics", "Sport",  "Humour"});
    rec.publisher =
        pick(rng, {"Penguin", "Faber & Faber", "Gallimard", "Suhrkamp", "Vintage", "Folio Society"});
    rec.edition = pick(rng, {"First", "Second", "Third", "Revised", ""});
    rec.isbn = "978-" + std::to_string(100000000 + rng() % 900000000);
    rec.copyDate = std::to_string(1850 + rng() % 170);
    rec.printDate = std::to_string(1900 + rng() % 120);
    rec.location = "Shelf " + std::to_string(rng() % 80);
    rec.condition = pick(rng, {"Fine", "Very good", "Good", "Fair", "Poor"});
    rec.rating = pick(rng, {"*", "**", "***", "****", "*****"});
    rec.length = std::to_string(80 + rng() % 900) + " pages";
    rec.buyDate = std::to_string(70000 + rng() % 20000);
    (void)rec.value.setCents(int64_t(rng() % 2000000));
    (void)rec.buyPrice.setCents(int64_t(rng() % 500000));
    if (rng() % 10 == 0) rec.lentTo = pick(rng, {"Marie", "Paul", "Lena"});
    if (rng() % 4 == 0)
        rec.contents = "Bought at a fair. " + std::string(100 + rng() % 400, 'x') + " Signed by the author.";
    rec.created.date = 80000 + i / 100;
    rec.created.time = 1 + int32_t(rng() % 8640000);
    rec.changed = rec.created;
    store::buildKeys(rec);
}

// The path of a collection of `books` books (after a header record), made on the first call.
inline std::string cachedCollection(int books) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "quillery-bench";
    fs::create_directories(dir);
    std::string path = (dir / ("books-" + std::to_string(books) + ".qly")).string();
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(rec.image(), store::kRecordSize));
    file.setName(path);
    if (file.open(records::kReadOnly | records::kDenyNone) == 0 && file.records() == books + 1) return path;
    (void)file.close();
    std::fprintf(stderr, "building %s ...\n", path.c_str());
    if (file.create() != 0 || file.open() != 0) return {};
    rec.clear();
    if (file.append() != 0) return {};
    std::mt19937 rng(20261220);
    if (file.begin() != 0) return {};
    for (int i = 0; i < books; ++i) {
        makeBook(rec, i, rng);
        if (file.append() != 0) return {};
    }
    if (file.commit() != 0 || file.buildKeys() != 0 || file.close() != 0) return {};
    return path;
}

}  // namespace quillery::bench
