// The physical-order passes over a collection.
#include "catalogue/core/book_scan.h"

#include <algorithm>
#include <memory>

#include "catalogue/core/name_list.h"
#include "store/filing_keys.h"
#include "store/title_language.h"

namespace quillery::catalogue {

namespace {

// Reads a collection in physical order on several threads and builds entry lists, name lists or
// search matches from it. Each thread part writes only to its own slot of a vector, so the
// visiting code needs no locks; once the reading has succeeded, the slots are joined in part
// order, which keeps the physical order. Records found unlisted are only noted while reading and
// are deleted afterwards, one by one. Field positions are looked up by name once and kept in
// static variables, which relies on the file declaration staying the same while the program runs.
int field(const char* name) { return store::bookFileDecl().fieldIndex(name); }

// One part of the pass of the lists: what it met, apart from the other parts'.
struct alignas(64) ListPart {
    // The alignment keeps two parts out of the same 64-byte block, which two threads would
    // otherwise both be writing.
    EntryBatch entries;
    std::vector<int32_t> listed;
    std::vector<int32_t> unlisted;
    NameCollector categories, authors;
    records::KeptKeys made;
    size_t keptAt = SIZE_MAX;  // where the last look-up in the kept keys ended
};

// Deletes the records the parts of a pass found not listed; the status of the first deletion that
// failed, the others tried all the same.
records::Status deleteUnlisted(records::KeyedFile& file, const std::vector<ListPart>& parts) {
    // Starts out as a success; the test below relies on that to keep only the first failure.
    records::Status firstFailure;
    for (const ListPart& p : parts) {
        for (int32_t pointer : p.unlisted) {
            records::Status removed = file.get(pointer);
            // remove() takes no pointer and acts on the record just fetched, so it is skipped when
            // the fetch failed.
            if (removed.ok()) removed = file.remove();
            if (!removed.ok() && firstFailure.ok()) firstFailure = removed;
        }
    }
    return firstFailure;
}

// The sort key of a book in the results of a search and its type: its title key (1), or its
// author key (2) when the title key is blank.
std::pair<std::string_view, uint8_t> resultKey(std::string_view titleKey, std::string_view authorKey) {
    // The view returned points into the caller's text and lasts no longer than it. A blank title
    // key with the author key "SMITH" gives {"SMITH", 2}.
    if (!titleKey.empty()) return {titleKey, 1};
    return {authorKey, 2};
}

// One part of a search: its matches and the image it searches, apart from the other parts'.
struct alignas(64) SearchPart {
    EntryBatch matches;
    // Handed to the search for each record of the part, so threads never share this working
    // buffer.
    std::string image;
};

}  // namespace

bool isListedBook(const store::BookRecord& rec) { return store::isCollectionBook(rec); }

ListEntry bookEntry(const store::BookRecord& rec, int32_t pointer, int languageField) {
    ListEntry e;
    e.pointer = pointer;
    e.authorKey = rec.authorKey.str();
    e.titleKey = rec.titleKey.str();
    e.category = rec.category.str();
    e.language = uint8_t(store::titleLanguage(rec, languageField));
    return e;
}

ListEntry resultEntry(const store::BookRecord& rec, int32_t pointer, int languageField) {
    // Trimmed first, because the choice between title and author key tests for an empty text.
    return resultEntry(rec.titleKey.trimmed(), rec.authorKey.trimmed(), pointer,
                       uint8_t(store::titleLanguage(rec, languageField)));
}

ListEntry resultEntry(std::string_view titleKey, std::string_view authorKey, int32_t pointer,
                      uint8_t language) {
    const auto [key, type] = resultKey(titleKey, authorKey);
    ListEntry e;
    e.pointer = pointer;
    e.language = language;
    e.sortKey = key;
    e.keyType = type;
    return e;
}

// Each listed record takes one of three paths: without filing it is added with its stored keys
// only; with a kept row it refers to that row; otherwise its keys are made on the spot and also
// collected for the caller to store.
records::Status scanBooks(records::KeyedFile& file, ScanMode mode, bool collectNames, BookLists& lists,
                          const filing::LibraryFiling* filing) {
    // Emptied first, so a failed read leaves no entries or names from an earlier pass.
    lists = {};
    const int languageField = store::titleLanguageField(filing);
    // Shared because the entries take it over at the end and refer to its rows after this function
    // has returned.
    auto kept = std::make_shared<records::KeptKeys>();
    if (filing) {
        const int columns[] = {store::kKeptTitleKey, store::kKeptAuthorKey};
        // Keys that cannot be read are made: the order is the same.
        if (!store::readFilingKeys(file, *filing, columns, *kept).ok()) *kept = records::KeptKeys();
        lists.madeKeys.trusted = kept->trusted;
        lists.madeKeys.version = kept->version;
    }
    static const int deleted = field("DELETED"), title = field("TITLE"), author = field("AUTHOR"),
                     category = field("CATEGORY"), authorKey = field("AUTHORKEY"),
                     titleKey = field("TITLEKEY");
    // The fields read: every one up to the last of those.
    static const int needed = 1 + std::max({deleted, title, author, category, authorKey, titleKey});
    // A language field of -1 gives 0 here and changes nothing; one beyond the others widens the
    // read.
    const int fields = std::max(needed, languageField + 1);
    const int parts = records::KeyedFile::readingParts();
    std::vector<ListPart> found(static_cast<size_t>(parts));
    records::Status read =
        file.readStored(parts, true, fields, [&](int part, const records::StoredRecord& record) {
            ListPart& p = found[size_t(part)];
            // The same test as in purgeBooks(); the two must agree, or a purge would delete books
            // that the lists show.
            if (record.number(deleted) != 0 || record.text(title).empty()) {
                p.unlisted.push_back(record.pointer());
                return;
            }
            const std::string_view bookCategory = record.text(category);
            const uint8_t language = uint8_t(store::titleLanguage(record, languageField));
            if (!filing) {
                p.entries.add(record.pointer(), {}, record.text(authorKey), record.text(titleKey),
                              bookCategory, 0, language);
            } else if (const size_t row = kept->find(record.pointer(), p.keptAt); row != SIZE_MAX) {
                // Stores the row's number in the kept keys, so the entries are usable only
                // together with those keys.
                p.entries.addKept(record.pointer(), record.text(authorKey), record.text(titleKey),
                                  bookCategory, language, uint32_t(row));
            } else {
                store::KeptRow made;
                store::makeKeptRow(*filing, record, filing::Language(language), made);
                p.entries.addFiled(record.pointer(), record.text(authorKey), record.text(titleKey),
                                   bookCategory, language, made[store::kKeptTitleKey],
                                   made[store::kKeptAuthorKey]);
                p.made.columns = store::kKeptColumns;
                p.made.add(record.pointer(), made);
            }
            if (collectNames) {
                // Reached by listed books only, so a category or author found solely in deleted
                // records does not appear.
                p.categories.add(bookCategory);
                p.authors.add(record.text(author));
            }
        });
    if (!read.ok()) return read;
    size_t books = 0;
    for (const ListPart& p : found) books += p.entries.size();
    lists.entries.reserve(books);
    NameCollector categories, authors;
    lists.madeKeys.columns = store::kKeptColumns;
    for (ListPart& p : found) {
        lists.entries.append(std::move(p.entries));
        lists.madeKeys.append(std::move(p.made));
        // Each part has removed its own duplicates, but a name met by two parts comes twice; the
        // second collector merges them.
        for (std::string& name : p.categories.take()) categories.add(name);
        for (std::string& name : p.authors.take()) authors.add(name);
    }
    lists.categories = categories.take();
    lists.authors = authors.take();
    lists.entries.setFiledWith(filing);
    if (filing) lists.entries.setKept(std::move(kept));
    if (mode == ScanMode::ReadOnly) return records::Status();
    // Runs after the threads have finished, since fetching a record to delete it uses the file's
    // own record buffer.
    return deleteUnlisted(file, found);
}

records::Status purgeBooks(records::KeyedFile& file, std::vector<int32_t>& listed) {
    listed.clear();
    static const int deleted = field("DELETED"), title = field("TITLE");
    // Only the mark and the title decide, so reading stops at the later of the two.
    static const int fields = 1 + std::max(deleted, title);
    const int parts = records::KeyedFile::readingParts();
    std::vector<ListPart> found(static_cast<size_t>(parts));
    records::Status read =
        file.readStored(parts, true, fields, [&](int part, const records::StoredRecord& record) {
            ListPart& p = found[size_t(part)];
            const bool isListed = record.number(deleted) == 0 && !record.text(title).empty();
            (isListed ? p.listed : p.unlisted).push_back(record.pointer());
        });
    if (!read.ok()) return read;
    // Filled before the deletions, so the caller has the listed books even when the status reports
    // a failed deletion.
    for (const ListPart& p : found) listed.insert(listed.end(), p.listed.begin(), p.listed.end());
    return deleteUnlisted(file, found);
}

records::Status scanMatches(records::KeyedFile& file, const TextSearch& search, EntryBatch& matches,
                            int languageField) {
    matches = {};
    static const int deleted = field("DELETED");
    static const int titleKey = field("TITLEKEY");
    static const int authorKey = field("AUTHORKEY");
    const int parts = records::KeyedFile::readingParts();
    std::vector<SearchPart> found(static_cast<size_t>(parts));
    // All fields are read, since the text may occur anywhere in the record.
    const int fields = int(store::bookFileDecl().fields.size());
    auto visit = [&](int part, const records::StoredRecord& record) {
        // The title is not tested here, so a match without one is still found and sorts by its
        // author key.
        if (record.number(deleted) != 0) return;
        SearchPart& p = found[size_t(part)];
        if (!search.occursInRecord(record, p.image)) return;
        // Packed as it is found: many matches make no allocation each.
        const auto [key, type] = resultKey(record.text(titleKey), record.text(authorKey));
        p.matches.add(record.pointer(), key, {}, {}, {}, type,
                      uint8_t(store::titleLanguage(record, languageField)));
    };
    records::Status read = file.readStored(parts, true, fields, visit, search.recordBytes());
    if (!read.ok()) return read;
    size_t total = 0;
    for (const SearchPart& p : found) total += p.matches.size();
    // The total is known before joining, so the list is given its full size once instead of
    // growing with each part.
    matches.reserve(total);
    for (SearchPart& p : found) matches.append(std::move(p.matches));
    return records::Status();
}

}  // namespace quillery::catalogue
