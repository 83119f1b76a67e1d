// The physical-order passes over a collection.
#include "catalogue/core/book_scan.h"

#include <array>

#include "platform/records/error.h"

namespace quillery::catalogue {

namespace {

int field(const char* name) { return store::bookFileDecl().fieldIndex(name); }

// What the lists need of a record.
const std::array<int, 6>& listFields() {
    static const std::array<int, 6> fields = {field("DELETED"),  field("TITLE"),     field("AUTHOR"),
                                              field("CATEGORY"), field("AUTHORKEY"), field("TITLEKEY")};
    return fields;
}

// The end of the file (33) ends a pass as it should; any other code is a read that failed, and
// the pass did not meet every record.
int endOrFailure(int rc) {
    if (rc != records::kRecordNotAvailable) return rc;
    records::clearError();
    return records::kNoError;
}

// One part of a search: its matches and the image it searches, apart from the other parts'.
struct alignas(64) SearchPart {
    std::vector<ListEntry> matches;
    std::string image;
};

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
    return resultEntry(rec.titleKey.trimmed(), rec.authorKey.trimmed(), pointer);
}

ListEntry resultEntry(std::string_view titleKey, std::string_view authorKey, int32_t pointer) {
    ListEntry e;
    e.pointer = pointer;
    if (!titleKey.empty()) {
        e.sortKey = titleKey;
        e.keyType = 1;
    } else {
        e.sortKey = authorKey;
        e.keyType = 2;
    }
    return e;
}

int scanBooks(records::KeyedFile& file, const store::BookRecord& buffer, ScanMode mode,
              const std::function<void(int32_t pointer)>& onBook) {
    int firstError = records::kNoError;
    records::SavedError firstFailure;
    if (int rc = file.set(listFields()); rc != records::kNoError) return rc;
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

int scanMatches(records::KeyedFile& file, const TextSearch& search, std::vector<ListEntry>& matches) {
    matches.clear();
    static const int deleted = field("DELETED");
    static const int titleKey = field("TITLEKEY");
    static const int authorKey = field("AUTHORKEY");
    const int parts = records::KeyedFile::readingParts();
    std::vector<SearchPart> found(static_cast<size_t>(parts));
    const int rc = file.readStored(parts, true, [&](int part, const records::StoredRecord& record) {
        if (record.number(deleted) != 0) return;
        SearchPart& p = found[size_t(part)];
        if (!search.occursInRecord(record, p.image)) return;
        p.matches.push_back(resultEntry(record.text(titleKey), record.text(authorKey), record.pointer()));
    });
    if (rc != records::kNoError) return rc;
    size_t total = 0;
    for (const SearchPart& p : found) total += p.matches.size();
    matches.reserve(total);
    for (SearchPart& p : found)
        for (ListEntry& e : p.matches) matches.push_back(std::move(e));
    return records::kNoError;
}

}  // namespace quillery::catalogue
