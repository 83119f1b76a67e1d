// The sorted lists of books behind the tabs and the list box: the list of every book, the list of
// the selected category, and the results of a search. Each list is kept in the order of one of its
// key fields, the one the list box shows, with equal keys in record-pointer order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/core/list_listener.h"

namespace quillery::filing {
class LibraryFiling;
}

namespace quillery::catalogue {

// One line of a list: a book by its record pointer, with copies of its keys. Texts are held
// without trailing blanks; they compare as blank-padded text, exactly and in byte order.
struct ListEntry {
    int32_t pointer = 0;
    std::string sortKey;    // the results of a search: title key, or author key when that is blank
    std::string authorKey;  // the book's author key
    std::string titleKey;   // the book's title key
    uint8_t keyType = 0;    // results of a search: 1 title key, 2 author key; else 0
    std::string category;   // the list of every book only
    // Under library filing, the sort key of the field the list is ordered by (made by the list);
    // empty in the order of character codes.
    std::string filingKey;
};

// Which key field a list is ordered by and shows.
enum class KeyField { Title, Author, Sort };

const std::string& keyOf(const ListEntry& e, KeyField field);

// A list ordered by one key field. Insertion, removal by pointer and look-up by key take
// O(log n) comparisons (plus moving the pointers of later rows); reading by position is O(1).
// Besides the ordered rows a list can hold one appended row at its end, out of order: the blank
// line of a book being added (see append()).
class EntryList {
  public:
    explicit EntryList(KeyField order = KeyField::Title) : m_order(order) {}
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    KeyField order() const { return m_order; }
    // The filing the list is ordered by: library filing, or null for the character codes of the
    // keys (the default). Rows are ordered by their keys' sort keys, rows that file as the same by
    // their keys' character codes, and then by pointer. Takes effect for rows inserted or assigned
    // from now on: the caller fills the list again. `filing` must outlive the list.
    void setFiling(const filing::LibraryFiling* filing) { m_filing = filing; }
    const filing::LibraryFiling* filing() const { return m_filing; }
    // The letter of the letter bar `row` files under (see letterValue()).
    int letter(int row) const;
    int size() const { return int(m_rows.size()) + (m_tail ? 1 : 0); }
    bool empty() const { return size() == 0; }
    // The entry at `row` (0 <= row < size()).
    const ListEntry& at(int row) const;
    // The key the list box shows for `row`: the list's order field.
    const std::string& key(int row) const { return keyOf(at(row), m_order); }

    // Inserts `e` at its place in key order; returns its row.
    int insert(ListEntry e);
    // Appends `e` after every other row, whatever its key. There is at most one such row: a second
    // append first moves the earlier one to its place in order.
    int append(ListEntry e);
    // Moves an appended row to its place in key order.
    void sort();
    // Removes every row whose pointer is `pointer`; returns how many went. Not an error if none.
    int removePointer(int32_t pointer);
    // Row of the first entry whose key equals `key` (trailing blanks not counted), or -1.
    int find(std::string_view key) const;
    // True when some row has this pointer.
    bool contains(int32_t pointer) const;

    void clear();
    // Replaces the whole content by `entries` in the order `order` (sorted here, once).
    void assign(std::vector<ListEntry> entries, KeyField order);
    // The same for entries made one by one as a pass meets them: they become the rows themselves.
    void assign(std::vector<std::unique_ptr<ListEntry>> entries, KeyField order);
    // Replaces the whole content by those entries of `from` for which `keep` is true, in the order
    // of `from` (which must have the same order field).
    template <typename Pred>
    void assignFiltered(const EntryList& from, Pred keep);

    void setListener(ListListener* listener) { m_listener = listener; }

  private:
    bool less(const ListEntry& a, const ListEntry& b) const;
    void file(ListEntry& e) const;
    void fileAll(std::vector<std::unique_ptr<ListEntry>>& entries) const;
    std::string filingKeyOf(std::string_view key, uint8_t keyType) const;
    int lowerBound(std::string_view filingKey, std::string_view key, int32_t pointer) const;
    int findFiled(std::string_view key, uint8_t keyType) const;
    void eraseRow(int row);
    void beginReset();
    void endReset();

    KeyField m_order;
    std::vector<std::unique_ptr<ListEntry>> m_rows;                  // ordered by (key, pointer)
    std::unique_ptr<ListEntry> m_tail;                               // the appended row, if any
    std::unordered_multimap<int32_t, const ListEntry*> m_byPointer;  // ordered rows only
    ListListener* m_listener = nullptr;
    const filing::LibraryFiling* m_filing = nullptr;
};

template <typename Pred>
void EntryList::assignFiltered(const EntryList& from, Pred keep) {
    beginReset();
    m_rows.clear();
    m_tail.reset();
    m_byPointer.clear();
    m_order = from.m_order;
    m_filing = from.m_filing;
    for (const auto& row : from.m_rows) {
        if (!keep(*row)) continue;
        m_rows.push_back(std::make_unique<ListEntry>(*row));
        m_byPointer.emplace(row->pointer, m_rows.back().get());
    }
    endReset();
}

}  // namespace quillery::catalogue
