// The read-only passes of quillery-cli, built from the window's own scan, entries and list order.
#include "catalogue/core/collection_query.h"

#include <memory>
#include <span>

#include "catalogue/core/book_scan.h"
#include "catalogue/core/entry_list.h"
#include "catalogue/core/text_search.h"
#include "platform/records/error.h"

namespace quillery::catalogue {

namespace {

// Reading only, and letting the window (which denies other writers) keep the file open meanwhile.
constexpr uint8_t kQueryMode = records::kReadOnly | records::kDenyNone;

struct OpenedFile {
    std::unique_ptr<store::BookRecord> buffer = std::make_unique<store::BookRecord>();
    records::KeyedFile file{store::bookFileDecl(), std::span<char>(buffer->image(), store::kRecordSize)};

    int open(const std::string& path) {
        file.setName(path);
        return file.open(kQueryMode);
    }

    // Closes the file after the failure `rc`, leaving the failure (with the store's message) as the
    // error code for the caller to report.
    int closeKeepingError(int rc) {
        const records::SavedError failure = records::savedError();
        (void)file.close();
        records::restoreError(failure);
        return rc;
    }
};

std::vector<std::string> keysOf(const EntryList& list) {
    std::vector<std::string> keys;
    keys.reserve(size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) keys.push_back(list.key(i));
    return keys;
}

}  // namespace

int listCollection(const std::string& path, bool byAuthor, std::vector<std::string>& keys) {
    keys.clear();
    OpenedFile f;
    if (int rc = f.open(path); rc != records::kNoError && rc != records::kAlreadyOpen) return rc;
    BookLists lists;
    const int rc = scanBooks(f.file, ScanMode::ReadOnly, false, lists);
    if (rc != records::kNoError) return f.closeKeepingError(rc);
    (void)f.file.close();
    EntryList list;
    list.assign(std::move(lists.entries), byAuthor ? KeyField::Author : KeyField::Title);
    keys = keysOf(list);
    return records::kNoError;
}

int findInCollection(const std::string& path, std::string_view text, bool ignoreCase,
                     std::vector<std::string>& keys) {
    keys.clear();
    OpenedFile f;
    if (int rc = f.open(path); rc != records::kNoError && rc != records::kAlreadyOpen) return rc;
    TextSearch search(text, ignoreCase);
    std::vector<ListEntry> matches;
    if (!search.empty()) {
        const int rc = scanMatches(f.file, search, matches);
        if (rc != records::kNoError) return f.closeKeepingError(rc);
    }
    (void)f.file.close();
    EntryList list;
    list.assign(std::move(matches), KeyField::Sort);
    keys = keysOf(list);
    return records::kNoError;
}

}  // namespace quillery::catalogue
