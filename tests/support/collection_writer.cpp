/*
 * Builds collection files through KeyedFile, one record buffer serving every add. writeCollection
 * puts a header record in front of the books and leaves the writing to writeRecords.
 */
#include "support/collection_writer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/records/keyed_file.h"
#include "store/header_record.h"

namespace quillery::testing {

std::vector<int32_t> writeRecords(const std::string& path, std::span<const store::BookRecord> records) {
    auto buf = std::make_unique<store::BookRecord>();
    // The file works on the memory of *buf, so buf must outlive it and each record is copied there
    // before add().
    records::KeyedFile file(store::bookFileDecl(), std::span<char>(buf->image(), store::kRecordSize));
    file.setName(path);
    std::vector<int32_t> pointers;
    bool ok = file.create() == 0 && file.open() == 0 && file.begin() == 0;
    for (const store::BookRecord& r : records) {
        if (!ok) break;
        *buf = r;
        ok = file.add() == 0;
        pointers.push_back(file.pointer());
    }
    ok = ok && file.commit() == 0;
    // close() stands first so that it runs even after an earlier step failed.
    ok = file.close() == 0 && ok;
    EXPECT_TRUE(ok) << "cannot write the collection " << path;
    return pointers;
}

std::vector<int32_t> writeCollection(const std::string& path, std::span<const store::BookRecord> books) {
    std::vector<store::BookRecord> all(books.size() + 1);
    store::makeHeaderRecord(all[0]);
    std::copy(books.begin(), books.end(), all.begin() + 1);
    std::vector<int32_t> pointers = writeRecords(path, all);
    // Drops the header's pointer, so that result i belongs to books[i].
    if (!pointers.empty()) pointers.erase(pointers.begin());
    return pointers;
}

}  // namespace quillery::testing
