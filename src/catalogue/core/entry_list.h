// The sorted lists of books behind the tabs and the list box: the list of every book, the list of
// the selected category, and the results of a search. Each list is kept in the order of one of its
// key fields, the one the list box shows, with equal keys in record-pointer order.
#pragma once

#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/core/list_listener.h"

namespace quillery::filing {
class LibraryFiling;
}
namespace quillery::records {
struct KeptKeys;
}

namespace quillery::catalogue {

// One line of a list as it is handed to the list: a book by its record pointer, with copies of its
// keys. Texts compare as blank-padded text, exactly and in byte order; the list keeps them without
// their trailing blanks.
struct ListEntry {
    int32_t pointer = 0;
    std::string sortKey;    // the results of a search: title key, or author key when that is blank
    std::string authorKey;  // the book's author key
    std::string titleKey;   // the book's title key
    uint8_t keyType = 0;    // results of a search: 1 title key, 2 author key; else 0
    std::string category;   // the list of every book only
    uint8_t language = 0;   // the language its title files in (filing::Language; 0 the locale's)
};

// One line of a list as it is read back: the same fields, viewing the list's own copy of the texts
// (without trailing blanks). Valid until the list next changes.
struct EntryView {
    int32_t pointer = 0;
    std::string_view sortKey;
    std::string_view authorKey;
    std::string_view titleKey;
    uint8_t keyType = 0;
    std::string_view category;
    uint8_t language = 0;
};

// Which key field a list is ordered by and shows.
enum class KeyField { Title, Author, Sort };

// Texts kept one after another in blocks of 1 MiB, never moved once written: a text is found by its
// place (block number and offset in one number), and a batch joins another by taking its blocks.
class PackedTexts {
  public:
    static constexpr int kBlockBits = 20;
    static constexpr size_t kBlockSize = size_t(1) << kBlockBits;

    // Copies `texts` one after another, together into one block (a new one when the last has no
    // room: their sizes must add up to at most kBlockSize); returns the place of the first.
    uint64_t add(std::initializer_list<std::string_view> texts);
    const char* at(uint64_t place) const {
        return m_blocks[place >> kBlockBits].get() + (place & (kBlockSize - 1));
    }
    // Takes the blocks of `more`, after these, and returns what the places of its texts grow by.
    uint64_t take(PackedTexts&& more);

  private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = kBlockSize;  // bytes written into the last block
};

// Lines gathered for a list (EntryList::assign()), packed: a fixed part per line and the texts of
// all lines one after another, so that a million books make no allocation each.
class EntryBatch {
  public:
    void add(const ListEntry& e);
    void add(int32_t pointer, std::string_view sortKey, std::string_view authorKey, std::string_view titleKey,
             std::string_view category, uint8_t keyType = 0, uint8_t language = 0);
    // Adds a line of the list of every book with the sort keys library filing files it by: of its
    // title key and of its author key, made by `filing` (see setFiledWith()).
    void addFiled(int32_t pointer, std::string_view authorKey, std::string_view titleKey,
                  std::string_view category, uint8_t language, std::string_view titleFiling,
                  std::string_view authorFiling);
    // The same with the sort keys of row `row` of the kept keys (setKept()): the title key's in its
    // column 0, the author key's in its column 1, not copied.
    void addKept(int32_t pointer, std::string_view authorKey, std::string_view titleKey,
                 std::string_view category, uint8_t language, uint32_t row);
    // The kept sort keys the lines of addKept() refer to (read from the collection), shared with
    // the list the batch is assigned to.
    void setKept(std::shared_ptr<const records::KeptKeys> kept) { m_kept = std::move(kept); }
    // The filing that made the sort keys of every line (each added by addFiled() or addKept()); a
    // list of that filing takes them as they are instead of making them.
    void setFiledWith(const filing::LibraryFiling* filing) { m_filedWith = filing; }
    // Moves the lines of `more` after these; `more` is left empty.
    void append(EntryBatch&& more);
    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    // Line `i` (0 <= i < size()) as added, viewing the batch's own copy of its texts.
    EntryView at(size_t i) const;
    void reserve(size_t lines) { m_lines.reserve(lines); }

    static constexpr uint32_t kNotKept = UINT32_MAX;
    // How a line is packed: its texts lie at `text`, in this order: sort key, author key, title key,
    // category, and under library filing the sort keys the list files it by: of its title key (of
    // its sort key in the results of a search), then of its author key.
    struct Line {
        uint64_t text = 0;
        int32_t pointer = 0;
        uint16_t sortSize = 0, authorSize = 0, titleSize = 0, categorySize = 0;
        uint16_t titleFilingSize = 0, authorFilingSize = 0;
        uint8_t keyType = 0;
        uint8_t language = 0;
        // The row of the kept sort keys that holds the line's, or kNotKept: its own are then among
        // its texts.
        uint32_t kept = kNotKept;
    };

  private:
    friend class EntryList;
    std::vector<Line> m_lines;
    PackedTexts m_text;
    std::shared_ptr<const records::KeptKeys> m_kept;
    const filing::LibraryFiling* m_filedWith = nullptr;
};

// A list ordered by one key field. Insertion, removal by pointer and look-up by key take
// O(log n) comparisons (plus moving the row numbers of later rows); reading by position is O(1).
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
    // their keys' character codes, and then by pointer. Takes effect for rows inserted from now on
    // and at the next assign() or reorder(): the caller fills the list again. `filing` must
    // outlive the list.
    void setFiling(const filing::LibraryFiling* filing) { m_filing = filing; }
    const filing::LibraryFiling* filing() const { return m_filing; }
    // The letter of the letter bar `row` files under (see letterValue()).
    int letter(int row) const;
    int size() const { return int(m_rows.size()) + (m_tail >= 0 ? 1 : 0); }
    bool empty() const { return size() == 0; }
    // The entry at `row` (0 <= row < size()).
    EntryView at(int row) const { return view(lineOfRow(row)); }
    // The key the list box shows for `row`: the list's order field.
    std::string_view key(int row) const { return keyOf(lineOfRow(row), m_order); }

    // Inserts `e` at its place in key order; returns its row.
    int insert(const ListEntry& e);
    // Appends `e` after every other row, whatever its key. There is at most one such row: a second
    // append first moves the earlier one to its place in order.
    int append(const ListEntry& e);
    // Moves an appended row to its place in key order.
    void sort();
    // Removes every row whose pointer is `pointer`; returns how many went. Not an error if none.
    int removePointer(int32_t pointer);
    // Row of the first entry whose key equals `key` (trailing blanks not counted), or -1. Under a
    // filing that takes titles' languages from a field, the entry's title is looked for in
    // `language` first, then in the others.
    int find(std::string_view key, uint8_t language = 0) const;
    // True when some row has this pointer.
    bool contains(int32_t pointer) const;
    // True when the ordered rows are the books at exactly these pointers, ascending (the appended
    // row is not counted).
    bool holdsExactly(std::span<const int32_t> pointers) const;

    void clear();
    // Replaces the whole content by `entries` in the order `order` (sorted here, once).
    void assign(std::vector<ListEntry> entries, KeyField order);
    void assign(EntryBatch entries, KeyField order);
    // Replaces the whole content by those entries of `from` whose category is `category` (blank-padded
    // comparison), in the order of `from` (this list takes its order field). One pass over `from` in
    // the order its lines were stored, which costs little beside the rows it copies.
    void assignCategory(const EntryList& from, std::string_view category);

    // The list of every book is shown in title or in author order, and switches between them: with
    // this set, it keeps its rows in the other of the two orders as well (sorted after assign() on a
    // thread of its own, and kept up by every change), so that reorder() between them sorts nothing.
    void keepBothOrders() { m_keepBoth = true; }
    // Puts the rows in the order of `order`, the appended row among them. The listener sees a reset.
    void reorder(KeyField order);

    void setListener(ListListener* listener) { m_listener = listener; }

  private:
    using Line = EntryBatch::Line;
    static constexpr uint32_t kNoLine = UINT32_MAX;

    const Line& lineOfRow(int row) const {
        return m_lines[row < int(m_rows.size()) ? m_rows[size_t(row)] : uint32_t(m_tail)];
    }
    EntryView view(const Line& line) const;
    std::string_view keyOf(const Line& line, KeyField field) const;
    std::string_view keyOf(uint32_t line, KeyField field) const { return keyOf(m_lines[line], field); }
    std::string_view categoryOf(const Line& line) const;
    // The sort key `line` files under in the order of `field` (empty in the order of character codes).
    std::string_view filingOf(const Line& line, KeyField field) const;
    std::string filingKeyOf(std::string_view key, uint8_t keyType, KeyField field, uint8_t language) const;
    // Whether `a` comes before `b` in the order of `field`.
    bool before(uint32_t a, uint32_t b, KeyField field) const;
    int findFiled(std::string_view key, uint8_t keyType, uint8_t language) const;
    // Makes every line's sort keys anew under the list's filing (on several threads for a long list).
    void fileLines();
    bool bothOrdersKept() const { return m_keepBoth && m_order != KeyField::Sort; }
    static KeyField otherOrder(KeyField order) {
        return order == KeyField::Title ? KeyField::Author : KeyField::Title;
    }
    // The first row of `rows` (ordered by `field`) not before (filing key, key, pointer).
    size_t lowerBound(const std::vector<uint32_t>& rows, KeyField field, std::string_view filing,
                      std::string_view key, int32_t pointer) const;
    size_t lowerBoundOf(const std::vector<uint32_t>& rows, KeyField field, uint32_t line) const {
        return lowerBound(rows, field, filingOf(m_lines[line], field), keyOf(line, field),
                          m_lines[line].pointer);
    }
    // `lines` sorted by `field`, then pointer.
    std::vector<uint32_t> sortedLines(const std::vector<uint32_t>& lines, KeyField field) const;
    uint32_t addLine(const ListEntry& e);
    uint32_t copyLine(const EntryList& from, uint32_t line);
    int placeLine(uint32_t line);  // among the ordered rows, in every order kept; returns its row
    void eraseRow(int row);
    void indexPointers();
    void dropLines();
    // Waits for the other order, when it is still being sorted.
    void settleOtherOrder() {
        if (m_otherSorting.valid()) m_otherRows = m_otherSorting.get();
    }
    void compactWhenSparse();
    void beginReset();
    void endReset();

    KeyField m_order;
    bool m_keepBoth = false;
    std::vector<Line> m_lines;  // every line added since the last assign(), some no longer held
    PackedTexts m_text;         // their texts
    std::shared_ptr<const records::KeptKeys> m_kept;  // the sort keys of the lines that have a kept row
    std::vector<uint32_t> m_rows;                     // the ordered rows: lines by (key, pointer)
    std::vector<uint32_t> m_otherRows;  // with both orders kept: the same lines in the other order
    std::vector<uint32_t> m_byPointer;  // the same lines by pointer
    int64_t m_tail = -1;                // the appended row's line, if any
    size_t m_heldLines = 0;             // lines held by a row
    ListListener* m_listener = nullptr;
    const filing::LibraryFiling* m_filing = nullptr;
    const filing::LibraryFiling* m_filedWith = nullptr;  // the filing the lines' sort keys were made by
    // The other order while it is sorted on a thread of its own (reading the lines, which nothing
    // changes meanwhile); last, so that it is waited for before anything else goes.
    std::future<std::vector<uint32_t>> m_otherSorting;
};

}  // namespace quillery::catalogue
