// The physical-order passes over a collection.
#include "catalogue/core/book_scan.h"

#include "platform/records/error.h"

namespace quillery::catalogue {

bool isListedBook(const store::BookRecord& rec) { return rec.deleted == 0 && !rec.title.blank(); }

ListEntry bookEntry(const store::BookRecord& rec, int32_t pointer) {
    ListEntry e;
    e.pointer = pointer;
    e.authorKey = rec.authorKey.str();
    e.titleKey = rec.titleKey.str();
    e.category = rec.category.str();
    return e;
}

ListEntry resultEntry(const store::BookRecord& rec, int32_t pointer) {
    ListEntry e;
    e.pointer = pointer;
    if (!rec.titleKey.blank()) {
        e.sortKey = rec.titleKey.str();
        e.keyType = 1;
    } else {
        e.sortKey = rec.authorKey.str();
        e.keyType = 2;
    }
    return e;
}

int scanBooks(records::KeyedFile& file, const store::BookRecord& buffer, ScanMode mode,
              const std::function<void(int32_t pointer)>& onBook) {
    int firstError = records::kNoError;
    if (file.set() != records::kNoError) return firstError;
    if (file.next() != records::kNoError) return firstError;  // the header record
    while (file.next() == records::kNoError) {
        if (isListedBook(buffer)) {
            onBook(file.pointer());
        } else if (mode == ScanMode::Purge) {
            int rc = file.remove();
            if (rc != records::kNoError && firstError == records::kNoError) firstError = rc;
        }
    }
    return firstError;
}

void scanMatches(records::KeyedFile& file, const store::BookRecord& buffer, const TextSearch& search,
                 const std::function<void(int32_t pointer)>& onMatch) {
    if (file.set() != records::kNoError) return;
    if (file.next() != records::kNoError) return;  // the header record
    while (file.next() == records::kNoError) {
        if (buffer.deleted != 0) continue;
        if (search.occursIn(std::string_view(buffer.image(), store::kRecordSize))) onMatch(file.pointer());
    }
}

}  // namespace quillery::catalogue
