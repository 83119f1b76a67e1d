// The value scan behind the range drop-downs.
#include "custom/custom_queue.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/title_language.h"
#include "store/warnings.h"

namespace quillery::custom {

namespace {

// True when `a` and `b` are equal as the keys' case-insensitive texts compare them (ASCII letters
// folded, every other byte as it is).
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Sorts distinct values in byte order, as items holding their first eight bytes as a number, so
// that most comparisons never reach the texts.
void sortByBytes(std::vector<std::string>& values) {
    struct Item {
        uint64_t head;
        uint32_t index;
    };
    std::vector<Item> items;
    items.reserve(values.size());
    for (uint32_t i = 0; i < values.size(); ++i) {
        uint64_t head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < values[i].size() ? static_cast<unsigned char>(values[i][b]) : 0u);
        items.push_back({head, i});
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return a.head != b.head ? a.head < b.head : values[a.index] < values[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(values.size());
    for (const Item& item : items) sorted.push_back(std::move(values[item.index]));
    values = std::move(sorted);
}

// The list from the index of the key that starts with the field: its entries hold every value in
// the key's case-insensitive order, so that the records themselves need not be read. Each run of
// values equal but for case gives its distinct values; the pointers of deleted records come from the
// key of the deleted mark, the header is the first record. False when the file does not answer so
// (the list must then come from the records).
bool listFromKey(records::KeyedFile& file, const CustomField& field, std::vector<std::string>& values) {
    const records::FileDecl& decl = store::bookFileDecl();
    const int column = decl.fieldIndex(std::string_view(field.column).substr(4));
    const records::KeyDecl& key = decl.keys[size_t(field.key)];
    if (key.components.empty() || key.components[0] != column ||
        decl.fields[size_t(column)].type != records::FieldType::String)
        return false;
    std::vector<int32_t> deleted;
    if (!file.readKeyStarts(store::kDeleteKey,
                            [&](const records::StoredValue& v, int32_t pointer) {
                                if (v.number != 0) deleted.push_back(pointer);
                            })
             .ok())
        return false;
    std::sort(deleted.begin(), deleted.end());
    if (!file.set().ok() || !file.next().ok()) return false;
    const int32_t header = file.pointer();
    values.clear();
    size_t runStart = 0;  // the first value of the run of values equal but for case
    const bool read =
        file.readKeyStarts(field.key,
                           [&](const records::StoredValue& v, int32_t pointer) {
                               const std::string_view value(v.text, v.size);
                               if (value.empty() || pointer == header ||
                                   std::binary_search(deleted.begin(), deleted.end(), pointer))
                                   return;
                               if (runStart < values.size() && equalIgnoringCase(values[runStart], value)) {
                                   for (size_t i = runStart; i < values.size(); ++i)
                                       if (values[i] == value) return;
                               } else {
                                   runStart = values.size();
                               }
                               values.emplace_back(value);
                           })
            .ok();
    if (!read) return false;
    sortByBytes(values);
    return true;
}

// The values, distinct and in byte order, put in the order `filing` files them (a title without
// the article of its language: `languages[i]` is that of values[i], none the locale's); values
// that file the same keep their byte order.
void fileValues(std::vector<std::string>& values, const CustomField& field,
                const filing::LibraryFiling& filing, const std::vector<filing::Language>& languages = {}) {
    const auto kind =
        std::string_view(field.column) == "MOV:Title" ? filing::TextKind::Title : filing::TextKind::Plain;
    std::vector<std::pair<std::string, std::string>> filed;
    filed.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        filed.emplace_back(
            filing.sortKey(values[i], kind, i < languages.size() ? languages[i] : filing::Language::OfLocale),
            std::move(values[i]));
    std::sort(filed.begin(), filed.end());
    values.clear();
    for (auto& [key, v] : filed) values.push_back(std::move(v));
}

}  // namespace

CustomQueue buildCustomQueue(const std::string& collectionPath, const CustomField* field,
                             const filing::LibraryFiling* filing) {
    CustomQueue queue;
    std::vector<std::string>& values = queue.values;
    if (!field) return queue;
    store::BookRecord book;
    records::KeyedFile file(store::bookFileDecl(), {book.image(), store::kRecordSize});
    file.setName(collectionPath);
    if (records::Status opened = file.open(); !opened.ok()) return {{}, false, opened};
    // Only the deleted mark and the field itself are read of each record; the buffer starts
    // cleared, so the rest of it stays blank.
    const records::FileDecl& decl = store::bookFileDecl();
    std::vector<int> fields = {decl.fieldIndex("DELETED"),
                               decl.fieldIndex(std::string_view(field->column).substr(4))};
    // Titles whose books name their language file by it: the key alone does not tell it.
    const int language =
        std::string_view(field->column) == "MOV:Title" ? store::titleLanguageField(filing) : -1;
    if (language >= 0) fields.push_back(language);
    const bool inTransaction = file.begin(1) == records::kNoError;
    if (language < 0 && listFromKey(file, *field, values)) {
        if (inTransaction) (void)file.commit();
        (void)file.close();
        if (filing) fileValues(values, *field, *filing);
        return queue;
    }
    values.clear();
    book.clear();
    // A title met in several languages files in the first of them (in the order of Language).
    std::vector<std::pair<std::string, filing::Language>> titles;
    records::Status status = file.set(fields);
    if (status.ok()) status = file.next();  // past the header record
    while (status.ok()) {
        status = file.next();
        if (!status.ok() || book.deleted != 0) continue;
        std::string v = field->value(book);
        if (v.empty()) continue;
        if (language >= 0)
            titles.emplace_back(std::move(v), store::titleLanguage(book, language));
        else
            values.push_back(std::move(v));
    }
    // Only the end of the file ends the pass; any other code is a failed read.
    if (status != records::kRecordNotAvailable) queue = {{}, false, status};
    // The pass wrote nothing: ending its reading transaction and closing the file cannot lose
    // anything, and what the user is told is the pass's own status.
    if (inTransaction) (void)file.commit();
    (void)file.close();
    if (language >= 0) {
        std::sort(titles.begin(), titles.end());
        titles.erase(std::unique(titles.begin(), titles.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     titles.end());
        std::vector<filing::Language> languages;
        for (auto& [title, in] : titles) {
            values.push_back(std::move(title));
            languages.push_back(in);
        }
        fileValues(values, *field, *filing, languages);
        return queue;
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (filing) fileValues(values, *field, *filing);
    return queue;
}

}  // namespace quillery::custom
