// The sorted book lists: ordered rows of unique entries, a pointer index for removal, and the one
// appended row of a book being added.
#include "catalogue/core/entry_list.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "catalogue/core/letter_value.h"
#include "platform/filing/library_filing.h"
#include "platform/text/fixed_string.h"

namespace quillery::catalogue {

const std::string& keyOf(const ListEntry& e, KeyField field) {
    switch (field) {
        case KeyField::Author:
            return e.authorKey;
        case KeyField::Sort:
            return e.sortKey;
        case KeyField::Title:
            break;
    }
    return e.titleKey;
}

namespace {

std::string ListEntry::*memberOf(KeyField field) {
    switch (field) {
        case KeyField::Author:
            return &ListEntry::authorKey;
        case KeyField::Sort:
            return &ListEntry::sortKey;
        case KeyField::Title:
            break;
    }
    return &ListEntry::titleKey;
}

// Entries hold their texts without trailing blanks, so that keys compare as plain byte strings.
void normalize(ListEntry& e) {
    for (std::string* t : {&e.sortKey, &e.authorKey, &e.titleKey, &e.category})
        t->resize(text::rtrim(*t).size());
}

}  // namespace

const ListEntry& EntryList::at(int row) const {
    if (row < int(m_rows.size())) return *m_rows[size_t(row)];
    return *m_tail;
}

bool EntryList::less(const ListEntry& a, const ListEntry& b) const {
    auto field = memberOf(m_order);
    int c = a.filingKey.compare(b.filingKey);
    if (c == 0) c = (a.*field).compare(b.*field);
    return c < 0 || (c == 0 && a.pointer < b.pointer);
}

// A title key files without its leading article, an author key with the article of its title set
// aside; the results of a search hold either.
std::string EntryList::filingKeyOf(std::string_view key, uint8_t keyType) const {
    using filing::TextKind;
    const bool authorKey = m_order == KeyField::Author || (m_order == KeyField::Sort && keyType == 2);
    return m_filing->sortKey(key, authorKey ? TextKind::AuthorKey : TextKind::Title);
}

void EntryList::file(ListEntry& e) const {
    if (m_filing)
        e.filingKey = filingKeyOf(keyOf(e, m_order), e.keyType);
    else
        e.filingKey.clear();
}

int EntryList::letter(int row) const {
    const ListEntry& e = at(row);
    if (!m_filing) return letterValue(keyOf(e, m_order));
    return m_filing->letterOfKey(e.filingKey.empty() ? filingKeyOf(keyOf(e, m_order), e.keyType)
                                                     : e.filingKey);
}

int EntryList::lowerBound(std::string_view filingKey, std::string_view key, int32_t pointer) const {
    key = text::rtrim(key);
    auto field = memberOf(m_order);
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), 0, [&](const auto& row, int) {
        int c = std::string_view(row->filingKey).compare(filingKey);
        if (c == 0) c = std::string_view(row.get()->*field).compare(key);
        return c < 0 || (c == 0 && row->pointer < pointer);
    });
    return int(it - m_rows.begin());
}

int EntryList::insert(ListEntry e) {
    normalize(e);
    file(e);
    auto entry = std::make_unique<ListEntry>(std::move(e));
    int row = lowerBound(entry->filingKey, keyOf(*entry, m_order), entry->pointer);
    if (m_listener) m_listener->beginInsert(row);
    m_byPointer.emplace(entry->pointer, entry.get());
    m_rows.insert(m_rows.begin() + row, std::move(entry));
    if (m_listener) m_listener->endInsert();
    return row;
}

int EntryList::append(ListEntry e) {
    normalize(e);
    sort();
    int row = int(m_rows.size());
    if (m_listener) m_listener->beginInsert(row);
    m_tail = std::make_unique<ListEntry>(std::move(e));
    if (m_listener) m_listener->endInsert();
    return row;
}

void EntryList::sort() {
    if (!m_tail) return;
    int row = int(m_rows.size());
    if (m_listener) m_listener->beginRemove(row);
    ListEntry e = std::move(*m_tail);
    m_tail.reset();
    if (m_listener) m_listener->endRemove();
    insert(std::move(e));
}

void EntryList::eraseRow(int row) {
    if (m_listener) m_listener->beginRemove(row);
    if (row == int(m_rows.size())) {
        m_tail.reset();
    } else {
        const ListEntry* e = m_rows[size_t(row)].get();
        auto [lo, hi] = m_byPointer.equal_range(e->pointer);
        for (auto it = lo; it != hi; ++it) {
            if (it->second == e) {
                m_byPointer.erase(it);
                break;
            }
        }
        m_rows.erase(m_rows.begin() + row);
    }
    if (m_listener) m_listener->endRemove();
}

int EntryList::removePointer(int32_t pointer) {
    int removed = 0;
    if (m_tail && m_tail->pointer == pointer) {
        eraseRow(int(m_rows.size()));
        ++removed;
    }
    for (;;) {
        auto it = m_byPointer.find(pointer);
        if (it == m_byPointer.end()) break;
        const ListEntry* e = it->second;
        int row = lowerBound(e->filingKey, keyOf(*e, m_order), pointer);
        // Several rows may share a key and a pointer only if the same book was inserted twice.
        while (m_rows[size_t(row)].get() != e) ++row;
        eraseRow(row);
        ++removed;
    }
    return removed;
}

int EntryList::findFiled(std::string_view key, uint8_t keyType) const {
    const std::string filingKey = m_filing ? filingKeyOf(text::rtrim(key), keyType) : std::string();
    int row = lowerBound(filingKey, key, INT32_MIN);
    if (row < int(m_rows.size()) && text::compareFixed(keyOf(*m_rows[size_t(row)], m_order), key) == 0)
        return row;
    return -1;
}

int EntryList::find(std::string_view key) const {
    int row = findFiled(key, 1);
    // The results of a search file a title key and an author key each in its own way.
    if (row < 0 && m_filing && m_order == KeyField::Sort) row = findFiled(key, 2);
    if (row >= 0) return row;
    if (m_tail && text::compareFixed(keyOf(*m_tail, m_order), key) == 0) return int(m_rows.size());
    return -1;
}

bool EntryList::contains(int32_t pointer) const {
    return m_byPointer.count(pointer) > 0 || (m_tail && m_tail->pointer == pointer);
}

void EntryList::beginReset() {
    if (m_listener) m_listener->beginReset();
}

void EntryList::endReset() {
    if (m_listener) m_listener->endReset();
}

void EntryList::clear() {
    beginReset();
    m_rows.clear();
    m_tail.reset();
    m_byPointer.clear();
    endReset();
}

void EntryList::assign(std::vector<ListEntry> entries, KeyField order) {
    std::vector<std::unique_ptr<ListEntry>> rows;
    rows.reserve(entries.size());
    for (ListEntry& e : entries) rows.push_back(std::make_unique<ListEntry>(std::move(e)));
    assign(std::move(rows), order);
}

void EntryList::fileAll(std::vector<std::unique_ptr<ListEntry>>& entries) const {
    // Sort keys take about a microsecond and a half each: a long list makes them on several threads.
    const size_t n = entries.size();
    const size_t threads = n < 8192 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    auto fileRange = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) file(*entries[i]);
    };
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(fileRange, n * t / threads, n * (t + 1) / threads);
    fileRange(0, n / threads);
    for (std::thread& w : workers) w.join();
}

void EntryList::assign(std::vector<std::unique_ptr<ListEntry>> entries, KeyField order) {
    beginReset();
    m_order = order;
    m_rows.clear();
    m_tail.reset();
    m_byPointer.clear();
    // Sorted as items that hold the key's first sixteen bytes as two numbers and the key itself:
    // most comparisons end in the numbers, the rest compare the key without going through the
    // entry, and no entry is moved while sorting. Under library filing the key is the sort key,
    // and the key's own text decides between keys that file as the same.
    struct Item {
        uint64_t high, low;
        std::string_view key, tie;
        int32_t pointer;
        size_t index;  // in `entries`
    };
    auto word = [](std::string_view key, size_t from) {
        uint64_t w = 0;
        for (size_t i = from; i < from + 8; ++i)
            w = w << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
        return w;
    };
    auto field = memberOf(order);
    for (auto& e : entries) normalize(*e);
    if (m_filing) fileAll(entries);
    std::vector<Item> sorted;
    sorted.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        ListEntry& e = *entries[i];
        if (!m_filing) e.filingKey.clear();
        const std::string_view key = m_filing ? std::string_view(e.filingKey) : std::string_view(e.*field);
        const std::string_view tie = m_filing ? std::string_view(e.*field) : std::string_view();
        sorted.push_back({word(key, 0), word(key, 8), key, tie, e.pointer, i});
    }
    // The numbers order keys as their bytes do, a key that ends early as if followed by zero
    // bytes; equal numbers leave the rest of the key, and then the pointer, to decide.
    std::sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        int c = a.key.compare(b.key);
        if (c == 0) c = a.tie.compare(b.tie);
        return c < 0 || (c == 0 && a.pointer < b.pointer);
    });
    m_rows.reserve(sorted.size());
    for (const Item& item : sorted) m_rows.push_back(std::move(entries[item.index]));
    m_byPointer.reserve(m_rows.size());
    for (const auto& row : m_rows) m_byPointer.emplace(row->pointer, row.get());
    endReset();
}

}  // namespace quillery::catalogue
