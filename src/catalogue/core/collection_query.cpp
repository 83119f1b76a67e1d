// The read-only passes of quillery-cli, built from the window's own scan, entries and list order.
#include "catalogue/core/collection_query.h"

#include <memory>
#include <span>

#include "catalogue/core/book_scan.h"
#include "catalogue/core/entry_list.h"
#include "catalogue/core/text_search.h"
#include "store/title_language.h"

namespace quillery::catalogue {

namespace {

// Reading only, and letting the window (which denies other writers) keep the file open meanwhile.
constexpr uint8_t kQueryMode = records::kReadOnly | records::kDenyNone;

struct OpenedFile {
    std::unique_ptr<store::BookRecord> buffer = std::make_unique<store::BookRecord>();
    records::KeyedFile file{store::bookFileDecl(), std::span<char>(buffer->image(), store::kRecordSize)};

    records::Status open(const std::string& path) {
        file.setName(path);
        return file.open(kQueryMode);
    }

    // Closes the file, read to the end or not: the reading's status is what the caller reports, and
    // a file opened to read only has nothing to lose at its close.
    void close() { (void)file.close(); }
};

std::vector<std::string> keysOf(const EntryList& list) {
    std::vector<std::string> keys;
    keys.reserve(size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) keys.emplace_back(list.key(i));
    return keys;
}

}  // namespace

records::Status listCollection(const std::string& path, bool byAuthor, std::vector<std::string>& keys,
                               const filing::LibraryFiling* filing) {
    keys.clear();
    OpenedFile f;
    if (records::Status opened = f.open(path); !opened.ok() && opened != records::kAlreadyOpen) return opened;
    BookLists lists;
    const records::Status scanned = scanBooks(f.file, ScanMode::ReadOnly, false, lists, filing);
    f.close();
    if (!scanned.ok()) return scanned;
    EntryList list;
    list.setFiling(filing);
    list.assign(std::move(lists.entries), byAuthor ? KeyField::Author : KeyField::Title);
    keys = keysOf(list);
    return records::Status();
}

records::Status findInCollection(const std::string& path, std::string_view text, bool ignoreCase,
                                 std::vector<std::string>& keys, bool ignoreAccents,
                                 const filing::LibraryFiling* filing) {
    keys.clear();
    OpenedFile f;
    if (records::Status opened = f.open(path); !opened.ok() && opened != records::kAlreadyOpen) return opened;
    TextSearch search(text, ignoreCase, ignoreAccents);
    EntryBatch matches;
    const records::Status scanned =
        search.empty() ? records::Status()
                       : scanMatches(f.file, search, matches, store::titleLanguageField(filing));
    f.close();
    if (!scanned.ok()) return scanned;
    EntryList list;
    list.setFiling(filing);
    list.assign(std::move(matches), KeyField::Sort);
    keys = keysOf(list);
    return records::Status();
}

}  // namespace quillery::catalogue
