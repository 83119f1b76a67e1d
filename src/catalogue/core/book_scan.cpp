// The physical-order passes over a collection.
#include "catalogue/core/book_scan.h"

#include "platform/records/error.h"

namespace quillery::catalogue {

namespace {

// The end of the file (33) ends a pass as it should; any other code is a read that failed, and the
// pass did not meet every record.
int endOrFailure(int rc) {
    if (rc != records::kRecordNotAvailable) return rc;
    records::clearError();
    return records::kNoError;
}

}  // namespace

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
    records::SavedError firstFailure;
    if (int rc = file.set(); rc != records::kNoError) return rc;
    if (int rc = file.next(); rc != records::kNoError) return endOrFailure(rc);  // the header record
    int rc;
    while ((rc = file.next()) == records::kNoError) {
        if (isListedBook(buffer)) {
            onBook(file.pointer());
        } else if (mode == ScanMode::Purge) {
            int removed = file.remove();
            if (removed != records::kNoError && firstError == records::kNoError) {
                firstError = removed;
                firstFailure = records::savedError();
            }
        }
    }
    if (rc != records::kRecordNotAvailable) return rc;
    records::restoreError(firstFailure);
    return firstError;
}

int scanMatches(records::KeyedFile& file, const store::BookRecord& buffer, const TextSearch& search,
                const std::function<void(int32_t pointer)>& onMatch) {
    if (int rc = file.set(); rc != records::kNoError) return rc;
    if (int rc = file.next(); rc != records::kNoError) return endOrFailure(rc);  // the header record
    int rc;
    while ((rc = file.next()) == records::kNoError) {
        if (buffer.deleted != 0) continue;
        if (search.occursIn(std::string_view(buffer.image(), store::kRecordSize))) onMatch(file.pointer());
    }
    return endOrFailure(rc);
}

}  // namespace quillery::catalogue
