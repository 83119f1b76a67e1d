// The sorted book lists: lines packed in one array with their texts in one buffer, the rows as line
// numbers in key order (for the list of every book in the other order too), a pointer index for
// removal, and the one appended row of a book being added.
#include "catalogue/core/entry_list.h"

#include <algorithm>
#include <future>
#include <numeric>
#include <system_error>
#include <thread>

#include "catalogue/core/letter_value.h"
#include "platform/filing/library_filing.h"
#include "platform/records/keyed_file.h"
#include "platform/text/fixed_string.h"
#include "platform/text/key_sort.h"

namespace quillery::catalogue {

namespace {

using Line = EntryBatch::Line;

// Adds a line, its texts without trailing blanks, to `lines` and `texts`; returns its number.
uint32_t addTo(std::vector<Line>& lines, PackedTexts& texts, int32_t pointer, std::string_view sortKey,
               std::string_view authorKey, std::string_view titleKey, std::string_view category,
               uint8_t keyType, uint8_t language, std::string_view titleFiling = {},
               std::string_view authorFiling = {}) {
    // Keys and categories are field values of a few hundred bytes at most.
    auto sized = [](std::string_view t) { return text::rtrim(t).substr(0, UINT16_MAX); };
    // Sizes are stored in 16 bits, so each text is cut to what its size can count; otherwise the
    // offsets of the texts behind it would be wrong.
    sortKey = sized(sortKey);
    authorKey = sized(authorKey);
    titleKey = sized(titleKey);
    category = sized(category);
    Line l;
    // A sort key is a few bytes a character; one that would not fit is left out (the key's own
    // text then decides).
    if (titleFiling.size() > UINT16_MAX) titleFiling = {};
    if (authorFiling.size() > UINT16_MAX) authorFiling = {};
    // The six texts lie back to back in this order and a line keeps only their sizes. viewOf,
    // keyOf, categoryOf and filingOf find a text by adding up the sizes before it, so a change of
    // order here must be made in all of them.
    l.text = texts.add({sortKey, authorKey, titleKey, category, titleFiling, authorFiling});
    l.pointer = pointer;
    l.sortSize = uint16_t(sortKey.size());
    l.authorSize = uint16_t(authorKey.size());
    l.titleSize = uint16_t(titleKey.size());
    l.categorySize = uint16_t(category.size());
    l.keyType = keyType;
    l.language = language;
    l.titleFilingSize = uint16_t(titleFiling.size());
    l.authorFilingSize = uint16_t(authorFiling.size());
    lines.push_back(l);
    return uint32_t(lines.size() - 1);
}

}  // namespace

// Leaves both filing keys empty. EntryList::assign has fileLines make them when the list has a
// filing that the batch was not filed with.
void EntryBatch::add(int32_t pointer, std::string_view sortKey, std::string_view authorKey,
                     std::string_view titleKey, std::string_view category, uint8_t keyType,
                     uint8_t language) {
    addTo(m_lines, m_text, pointer, sortKey, authorKey, titleKey, category, keyType, language);
}

// Takes sort keys that are made already. They are of use only when the batch's m_filedWith is the
// list's own filing; otherwise assign makes them afresh.
void EntryBatch::addFiled(int32_t pointer, std::string_view authorKey, std::string_view titleKey,
                          std::string_view category, uint8_t language, std::string_view titleFiling,
                          std::string_view authorFiling) {
    addTo(m_lines, m_text, pointer, {}, authorKey, titleKey, category, 0, language, titleFiling,
          authorFiling);
}

void EntryBatch::addKept(int32_t pointer, std::string_view authorKey, std::string_view titleKey,
                         std::string_view category, uint8_t language, uint32_t row) {
    addTo(m_lines, m_text, pointer, {}, authorKey, titleKey, category, 0, language);
    // The line stores no filing key of its own; this row number tells filingOf to read it from
    // m_kept instead.
    m_lines.back().kept = row;
}

void EntryBatch::add(const ListEntry& e) {
    add(e.pointer, e.sortKey, e.authorKey, e.titleKey, e.category, e.keyType, e.language);
}

// The places stored in the added lines count from the first block of their own batch. take returns
// how far those blocks moved, and each place is shifted by that much before the line joins this
// batch.
void EntryBatch::append(EntryBatch&& more) {
    const uint64_t moved = m_text.take(std::move(more.m_text));
    m_lines.reserve(m_lines.size() + more.m_lines.size());
    for (Line l : more.m_lines) {
        l.text += moved;
        m_lines.push_back(l);
    }
    more.m_lines = {};
}

// Texts of one call always lie together in one block, which is what lets a line find them all from
// one place. If they do not fit behind the last ones, a new block is begun and the rest of the old
// one stays unused. Together they must fit in kBlockSize.
uint64_t PackedTexts::add(std::initializer_list<std::string_view> texts) {
    size_t size = 0;
    for (std::string_view t : texts) size += t.size();
    if (m_blocks.empty() || m_used + size > kBlockSize) {
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        m_used = 0;
    }
    // The block number sits above kBlockBits and the offset below it: offset 100 in the third
    // block is (2 << kBlockBits) | 100.
    const uint64_t place = (uint64_t(m_blocks.size() - 1) << kBlockBits) | m_used;
    char* to = m_blocks.back().get() + m_used;
    for (std::string_view t : texts) to = std::copy(t.begin(), t.end(), to);
    m_used += size;
    return place;
}

// Moves whole blocks, so no text is copied and only block numbers change: with 3 blocks here, the
// other's block 0 becomes block 3 and the shift returned is 3 << kBlockBits. Adding goes on in the
// last block taken over, hence its m_used.
uint64_t PackedTexts::take(PackedTexts&& more) {
    if (more.m_blocks.empty()) return 0;
    const uint64_t moved = uint64_t(m_blocks.size()) << kBlockBits;
    for (auto& block : more.m_blocks) m_blocks.push_back(std::move(block));
    m_used = more.m_used;
    more = PackedTexts();
    return moved;
}

namespace {

// Steps through the packed texts by their stored sizes, and leaves out the filing keys that follow
// the category.
EntryView viewOf(const Line& l, const PackedTexts& texts) {
    const char* t = texts.at(l.text);
    EntryView v;
    v.pointer = l.pointer;
    v.keyType = l.keyType;
    v.language = l.language;
    v.sortKey = {t, l.sortSize};
    t += l.sortSize;
    v.authorKey = {t, l.authorSize};
    t += l.authorSize;
    v.titleKey = {t, l.titleSize};
    t += l.titleSize;
    v.category = {t, l.categorySize};
    return v;
}

}  // namespace

EntryView EntryBatch::at(size_t i) const { return viewOf(m_lines[i], m_text); }

EntryView EntryList::view(const Line& l) const { return viewOf(l, m_text); }

// The result points into m_text. Adding lines does not move it, because full blocks stay where
// they are, but it ends when fileLines, compactWhenSparse or dropLines replaces the texts.
std::string_view EntryList::keyOf(const Line& l, KeyField field) const {
    const char* t = m_text.at(l.text);
    switch (field) {
        case KeyField::Sort:
            return {t, l.sortSize};
        case KeyField::Author:
            return {t + l.sortSize, l.authorSize};
        case KeyField::Title:
            break;
    }
    return {t + l.sortSize + l.authorSize, l.titleSize};
}

std::string_view EntryList::categoryOf(const Line& l) const {
    return {m_text.at(l.text) + l.sortSize + l.authorSize + l.titleSize, l.categorySize};
}

// Kept keys are numbered 0 for the title and 1 for the author. KeyField::Sort reads the title's
// place, where fileLines and addLine put the single filing key of a list in that order.
std::string_view EntryList::filingOf(const Line& l, KeyField field) const {
    if (l.kept != EntryBatch::kNotKept) return m_kept->key(l.kept, field == KeyField::Author ? 1 : 0);
    const char* t = m_text.at(l.text) + l.sortSize + l.authorSize + l.titleSize + l.categorySize;
    if (field == KeyField::Author) return {t + l.titleFilingSize, l.authorFilingSize};
    return {t, l.titleFilingSize};
}

// A title key files without its leading article, an author key with the article of its title set
// aside; the results of a search hold either.
std::string EntryList::filingKeyOf(std::string_view key, uint8_t keyType, KeyField field,
                                   uint8_t language) const {
    using filing::TextKind;
    // In a list ordered by its sort keys, key type 2 marks an author key; any other type is filed
    // as a title.
    const bool authorKey = field == KeyField::Author || (field == KeyField::Sort && keyType == 2);
    return m_filing->sortKey(key, authorKey ? TextKind::AuthorKey : TextKind::Title,
                             filing::Language(language));
}

// Compares the filing keys, then the keys' own text, then the pointers. The pointer gives books
// with equal keys a fixed order, so that a line's row can be found again by binary search.
bool EntryList::before(uint32_t a, uint32_t b, KeyField field) const {
    int c = m_filing ? filingOf(m_lines[a], field).compare(filingOf(m_lines[b], field)) : 0;
    if (c == 0) c = keyOf(a, field).compare(keyOf(b, field));
    return c < 0 || (c == 0 && m_lines[a].pointer < m_lines[b].pointer);
}

int EntryList::letter(int row) const {
    const Line& l = lineOfRow(row);
    if (!m_filing) return letterValue(keyOf(l, m_order));
    const std::string_view filed = filingOf(l, m_order);
    // A stored filing key counts only if the present filing made it. An empty one beside a key
    // that has text was left out by addTo for its length, so it is made again here for its letter.
    if (m_filedWith == m_filing && (!filed.empty() || keyOf(l, m_order).empty()))
        return m_filing->letterOfKey(filed);
    return m_filing->letterOfKey(filingKeyOf(keyOf(l, m_order), l.keyType, m_order, l.language));
}

// Finds the first row that does not come before the given filing key, key and pointer, or
// rows.size() when all do. Its three tests must stay the same as those of `before`, which sorted
// the rows; otherwise the binary search looks in the wrong half.
size_t EntryList::lowerBound(const std::vector<uint32_t>& rows, KeyField field, std::string_view filing,
                             std::string_view key, int32_t pointer) const {
    // Stored keys have no trailing blanks, so the one looked for must lose its own before the
    // plain comparison.
    key = text::rtrim(key);
    auto it = std::lower_bound(rows.begin(), rows.end(), 0, [&](uint32_t line, int) {
        int c = m_filing ? filingOf(m_lines[line], field).compare(filing) : 0;
        if (c == 0) c = keyOf(line, field).compare(key);
        return c < 0 || (c == 0 && m_lines[line].pointer < pointer);
    });
    return size_t(it - rows.begin());
}

// Makes the filing keys of every line anew for the present filing and order, building fresh lines
// and texts since the keys are packed among the other texts. Rows are not sorted here; the caller
// does that afterwards.
void EntryList::fileLines() {
    m_filedWith = m_filing;
    const size_t n = m_lines.size();
    if (!m_filing) {
        // The filing keys come last among a line's texts, so setting their sizes to 0 drops them
        // without moving anything.
        for (Line& l : m_lines) l.titleFilingSize = l.authorFilingSize = 0;
        return;
    }
    // Sort keys take about a microsecond and a half each: a long list makes them on several
    // threads, each into lines and texts of its own, joined in order afterwards.
    const size_t threads = n < 8192 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    struct Part {
        std::vector<Line> lines;
        PackedTexts texts;
    };
    std::vector<Part> parts(threads);
    const bool both = bothOrdersKept();
    auto fileRange = [&](size_t part) {
        Part& p = parts[part];
        // Each part ends where the next begins, so no line is missed or filed twice: 10000 lines
        // on 3 threads give 0 to 3333, 3333 to 6666 and 6666 to 10000.
        const size_t from = n * part / threads, to = n * (part + 1) / threads;
        p.lines.reserve(to - from);
        for (size_t i = from; i < to; ++i) {
            const EntryView v = view(m_lines[i]);
            std::string title, author;
            if (m_order == KeyField::Sort) {
                title = filingKeyOf(v.sortKey, v.keyType, KeyField::Sort, v.language);
            } else {
                // Only the orders that will be sorted get a filing key, as making one is the
                // costly step.
                if (both || m_order == KeyField::Title)
                    title = filingKeyOf(v.titleKey, 0, KeyField::Title, v.language);
                if (both || m_order == KeyField::Author)
                    author = filingKeyOf(v.authorKey, 0, KeyField::Author, v.language);
            }
            addTo(p.lines, p.texts, v.pointer, v.sortKey, v.authorKey, v.titleKey, v.category, v.keyType,
                  v.language, title, author);
        }
    };
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(fileRange, t);
    // The calling thread does the first part itself. The threads only read the list and write to a
    // part of their own, so they need no lock, but m_lines and m_text must not be replaced until
    // all have been joined.
    fileRange(0);
    for (std::thread& w : workers) w.join();
    std::vector<Line> lines;
    lines.reserve(n);
    PackedTexts texts;
    // Joining the parts in order gives every line its old number back, and m_rows and m_byPointer
    // refer to lines by number.
    for (Part& p : parts) {
        const uint64_t moved = texts.take(std::move(p.texts));
        for (Line l : p.lines) {
            l.text += moved;
            lines.push_back(l);
        }
        p.lines = {};
    }
    m_lines = std::move(lines);
    m_text = std::move(texts);
}

// Returns the line numbers in the order of `field`, with `before` as the full comparison. It
// changes no member, so assign can run it on another thread while the lines stay as they are.
std::vector<uint32_t> EntryList::sortedLines(const std::vector<uint32_t>& lines, KeyField field) const {
    return text::sortedByKey(
        lines, [&](uint32_t line) { return m_filing ? filingOf(m_lines[line], field) : keyOf(line, field); },
        [&](uint32_t a, uint32_t b) { return before(a, b, field); });
}

// Stores the line without showing it: placeLine or append gives it a row. A sort of the other
// order may still be reading m_lines, which can move in memory when it grows, so that sort is
// settled first.
uint32_t EntryList::addLine(const ListEntry& e) {
    settleOtherOrder();
    std::string title, author;
    if (m_filing) {
        auto filed = [&](const std::string& key, KeyField field) {
            // The key is filed without its trailing blanks, as fileLines files the stored keys, so
            // a line added later sorts like the ones already there.
            return filingKeyOf(text::rtrim(key), e.keyType, field, e.language);
        };
        if (m_order == KeyField::Sort) {
            title = filed(e.sortKey, KeyField::Sort);
        } else {
            if (bothOrdersKept() || m_order == KeyField::Title) title = filed(e.titleKey, KeyField::Title);
            if (bothOrdersKept() || m_order == KeyField::Author)
                author = filed(e.authorKey, KeyField::Author);
        }
    }
    return addTo(m_lines, m_text, e.pointer, e.sortKey, e.authorKey, e.titleKey, e.category, e.keyType,
                 e.language, title, author);
}

// Carries the filing keys over instead of making them again, so both lists must have the same
// filing. Keys that `from` reads from its m_kept are copied into the texts here, and the new line
// does not depend on that list.
uint32_t EntryList::copyLine(const EntryList& from, uint32_t line) {
    const Line& l = from.m_lines[line];
    const EntryView v = from.view(l);
    return addTo(m_lines, m_text, v.pointer, v.sortKey, v.authorKey, v.titleKey, v.category, v.keyType,
                 v.language, from.filingOf(l, KeyField::Title), from.filingOf(l, KeyField::Author));
}

// Enters a stored line that has no row yet into the rows, the other order if that is kept, and the
// pointer index. The row is worked out first because the listener must be told of it before the
// rows change.
int EntryList::placeLine(uint32_t line) {
    settleOtherOrder();
    const int32_t pointer = m_lines[line].pointer;
    const size_t row = lowerBoundOf(m_rows, m_order, line);
    if (m_listener) m_listener->beginInsert(int(row));
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(row), line);
    if (bothOrdersKept()) {
        const KeyField other = otherOrder(m_order);
        m_otherRows.insert(m_otherRows.begin() + std::ptrdiff_t(lowerBoundOf(m_otherRows, other, line)),
                           line);
    }
    // m_byPointer stays sorted by pointer for the binary searches in contains, eraseRow and
    // removePointer; a line with a pointer already there goes behind the earlier ones.
    auto at = std::upper_bound(m_byPointer.begin(), m_byPointer.end(), pointer,
                               [&](int32_t p, uint32_t l) { return p < m_lines[l].pointer; });
    m_byPointer.insert(at, line);
    ++m_heldLines;
    if (m_listener) m_listener->endInsert();
    return int(row);
}

int EntryList::insert(const ListEntry& e) { return placeLine(addLine(e)); }

int EntryList::append(const ListEntry& e) {
    // There is room for one appended row only, so an earlier one is first moved to its sorted
    // place.
    sort();
    const int row = int(m_rows.size());
    if (m_listener) m_listener->beginInsert(row);
    // The appended line is in neither the rows nor the pointer index and is not counted in
    // m_heldLines. Its row number is m_rows.size(), and searches have to test m_tail separately.
    m_tail = addLine(e);
    if (m_listener) m_listener->endInsert();
    return row;
}

// Moves the appended row to its sorted place, which the listener sees as a removal followed by an
// insertion. The line itself stays stored and keeps its number. Without an appended row nothing
// happens.
void EntryList::sort() {
    if (m_tail < 0) return;
    const int row = int(m_rows.size());
    if (m_listener) m_listener->beginRemove(row);
    const auto line = uint32_t(m_tail);
    // Cleared before endRemove, so that the list is already one row shorter when the listener is
    // told.
    m_tail = -1;
    if (m_listener) m_listener->endRemove();
    placeLine(line);
}

// `row` must be a row of the list; it is not checked. Only the references to the line go, and its
// data stay in m_lines until compactWhenSparse packs the list.
void EntryList::eraseRow(int row) {
    settleOtherOrder();
    if (m_listener) m_listener->beginRemove(row);
    if (row == int(m_rows.size())) {
        m_tail = -1;
    } else {
        const uint32_t line = m_rows[size_t(row)];
        const int32_t pointer = m_lines[line].pointer;
        // The search gives the first line with this pointer; if the book is held twice, the loop
        // goes on to the very line shown in this row.
        auto byPointer = std::lower_bound(m_byPointer.begin(), m_byPointer.end(), pointer,
                                          [&](uint32_t l, int32_t p) { return m_lines[l].pointer < p; });
        while (*byPointer != line) ++byPointer;
        m_byPointer.erase(byPointer);
        if (bothOrdersKept()) {
            const KeyField other = otherOrder(m_order);
            // Here too an equal key and pointer may belong to another line, so the line number
            // decides which entry is erased.
            size_t at = lowerBoundOf(m_otherRows, other, line);
            while (m_otherRows[at] != line) ++at;
            m_otherRows.erase(m_otherRows.begin() + std::ptrdiff_t(at));
        }
        m_rows.erase(m_rows.begin() + row);
        --m_heldLines;
    }
    if (m_listener) m_listener->endRemove();
}

int EntryList::removePointer(int32_t pointer) {
    int removed = 0;
    if (m_tail >= 0 && m_lines[size_t(m_tail)].pointer == pointer) {
        eraseRow(int(m_rows.size()));
        ++removed;
    }
    for (;;) {
        // eraseRow changes m_byPointer and ends its iterators, so each round searches again until
        // no line with the pointer is left.
        auto it = std::lower_bound(m_byPointer.begin(), m_byPointer.end(), pointer,
                                   [&](uint32_t l, int32_t p) { return m_lines[l].pointer < p; });
        if (it == m_byPointer.end() || m_lines[*it].pointer != pointer) break;
        const uint32_t line = *it;
        size_t row = lowerBoundOf(m_rows, m_order, line);
        // Several rows may share a key and a pointer only if the same book was inserted twice.
        while (m_rows[row] != line) ++row;
        eraseRow(int(row));
        ++removed;
    }
    compactWhenSparse();
    return removed;
}

// Removed lines stay in the arrays until they are most of them; then the held ones are packed
// again. Row numbers do not change, so whoever shows the list sees nothing of it.
void EntryList::compactWhenSparse() {
    // The numbers of the lines are about to change, so the other order must be complete before its
    // entries can be renumbered.
    settleOtherOrder();
    const size_t held = m_heldLines + (m_tail >= 0 ? 1 : 0);
    // With 500 lines held, packing starts at 2024 stored lines, 1524 of them removed. The fixed
    // 1024 spares short lists from being packed after every few removals.
    if (m_lines.size() < 1024 + 2 * held) return;
    std::vector<Line> lines;
    PackedTexts texts;
    lines.reserve(held);
    // Maps each old line number to its new one; kNoLine marks a line not copied yet.
    std::vector<uint32_t> moved(m_lines.size(), kNoLine);
    auto keep = [&](uint32_t line) {
        if (moved[line] == kNoLine) {
            const Line& l = m_lines[line];
            const EntryView v = view(l);
            moved[line] =
                addTo(lines, texts, v.pointer, v.sortKey, v.authorKey, v.titleKey, v.category, v.keyType,
                      v.language, filingOf(l, KeyField::Title), filingOf(l, KeyField::Author));
        }
        return moved[line];
    };
    // The rows and the appended line go first because keep copies the lines. The other order and
    // the pointer index hold the same lines as the rows, so for them the new number is only looked
    // up.
    for (uint32_t& line : m_rows) line = keep(line);
    if (m_tail >= 0) m_tail = keep(uint32_t(m_tail));
    for (uint32_t& line : m_otherRows) line = moved[line];
    for (uint32_t& line : m_byPointer) line = moved[line];
    m_lines = std::move(lines);
    m_text = std::move(texts);
}

// Searches the sorted rows for the key as filed for one key type and language, and gives -1 if it
// is not there. The appended row is not searched.
int EntryList::findFiled(std::string_view key, uint8_t keyType, uint8_t language) const {
    const std::string filed =
        m_filing ? filingKeyOf(text::rtrim(key), keyType, m_order, language) : std::string();
    // The lowest pointer value makes the search stop at the first of several rows with this key.
    // For an absent key it stops at the next greater one, hence the comparison that follows.
    const size_t row = lowerBound(m_rows, m_order, filed, key, INT32_MIN);
    if (row < m_rows.size() && text::compareFixed(keyOf(m_rows[row], m_order), key) == 0) return int(row);
    return -1;
}

// A key's place depends on how it was filed, and a search with the wrong key type or language
// looks in the wrong place. So the search is repeated for the ways the key may have been filed
// until one finds it. The appended row is tried last, and -1 means the key is in neither.
int EntryList::find(std::string_view key, uint8_t language) const {
    auto inLanguage = [&](uint8_t l) {
        int row = findFiled(key, 1, l);
        // The results of a search file a title key and an author key each in its own way.
        if (row < 0 && m_filing && m_order == KeyField::Sort) row = findFiled(key, 2, l);
        return row;
    };
    int row = inLanguage(language);
    // The key may belong to a book in another language than the one asked for.
    if (m_filing && !m_filing->languageField().empty())
        for (uint8_t l = 0; row < 0 && l <= uint8_t(filing::Language::Portuguese); ++l)
            if (l != language) row = inLanguage(l);
    if (row >= 0) return row;
    if (m_tail >= 0 && text::compareFixed(keyOf(uint32_t(m_tail), m_order), key) == 0)
        return int(m_rows.size());
    return -1;
}

bool EntryList::contains(int32_t pointer) const {
    if (m_tail >= 0 && m_lines[size_t(m_tail)].pointer == pointer) return true;
    auto it = std::lower_bound(m_byPointer.begin(), m_byPointer.end(), pointer,
                               [&](uint32_t l, int32_t p) { return m_lines[l].pointer < p; });
    return it != m_byPointer.end() && m_lines[*it].pointer == pointer;
}

// `pointers` must be in ascending order, because they are compared place by place with the pointer
// index. The same pointers in another order give false, and an appended row is not counted.
bool EntryList::holdsExactly(std::span<const int32_t> pointers) const {
    if (pointers.size() != m_byPointer.size()) return false;
    for (size_t i = 0; i < pointers.size(); ++i)
        if (m_lines[m_byPointer[i]].pointer != pointers[i]) return false;
    return true;
}

void EntryList::beginReset() {
    if (m_listener) m_listener->beginReset();
}

void EntryList::endReset() {
    if (m_listener) m_listener->endReset();
}

// Tells the listener nothing, so callers put it between beginReset and endReset. The other order
// is settled first because its sort may still be reading the lines dropped here. The order and the
// filing stay set.
void EntryList::dropLines() {
    settleOtherOrder();
    m_lines = {};
    m_text = {};
    m_kept = {};
    m_rows = {};
    m_otherRows = {};
    m_byPointer = {};
    m_tail = -1;
    m_heldLines = 0;
}

void EntryList::indexPointers() {
    // Every line is held here. Read in the order they were stored, as numbers of pointer and line;
    // the lines of a pass over the file come in pointer order already and need no sorting.
    std::vector<uint64_t> byPointer;
    byPointer.reserve(m_lines.size());
    // Flipping the top bit makes unsigned numbers sort like signed pointers: -1 becomes 0x7FFFFFFF
    // and 1 becomes 0x80000001. The line number in the lower half keeps lines with equal pointers
    // in stored order.
    for (uint32_t line = 0; line < m_lines.size(); ++line)
        byPointer.push_back(uint64_t(uint32_t(m_lines[line].pointer) ^ 0x80000000u) << 32 | line);
    if (!std::is_sorted(byPointer.begin(), byPointer.end())) std::sort(byPointer.begin(), byPointer.end());
    m_byPointer.clear();
    m_byPointer.reserve(byPointer.size());
    // The cast drops the pointer half and leaves the line number.
    for (uint64_t entry : byPointer) m_byPointer.push_back(uint32_t(entry));
}

void EntryList::clear() {
    beginReset();
    dropLines();
    endReset();
}

void EntryList::assign(std::vector<ListEntry> entries, KeyField order) {
    EntryBatch batch;
    for (const ListEntry& e : entries) batch.add(e);
    entries = {};
    assign(std::move(batch), order);
}

void EntryList::assign(EntryBatch entries, KeyField order) {
    beginReset();
    dropLines();
    m_order = order;
    m_lines = std::move(entries.m_lines);
    m_text = std::move(entries.m_text);
    m_kept = std::move(entries.m_kept);
    // Filing keys that came with the batch are kept only if this list's filing made them.
    // Otherwise fileLines makes them, before the sorts below that compare by them.
    m_filedWith = nullptr;
    if (m_filing && entries.m_filedWith == m_filing)
        m_filedWith = m_filing;
    else if (m_filing)
        fileLines();
    std::vector<uint32_t> all(m_lines.size());
    std::iota(all.begin(), all.end(), 0u);
    // The other order of a long list is sorted while the list is shown; the first change of the list
    // waits for it. A short one, or one whose thread cannot be had, is sorted here.
    if (bothOrdersKept()) {
        const KeyField other = otherOrder(m_order);
        // The task has its own copy of the line numbers but reads the lines through `this`. What
        // follows only fills m_rows and m_byPointer, which the task does not use; a change to the
        // lines would have to settle it first.
        if (all.size() >= 8192) {
            try {
                m_otherSorting =
                    std::async(std::launch::async, [this, all, other] { return sortedLines(all, other); });
            } catch (const std::system_error&) {
                m_otherSorting = {};
            }
        }
        if (!m_otherSorting.valid()) m_otherRows = sortedLines(all, other);
    }
    m_rows = sortedLines(all, m_order);
    m_heldLines = m_rows.size();
    indexPointers();
    endReset();
}

// Fills this list with the sorted rows of `from` that are in the category, taking over its order
// and filing. `from` must be another list, since this one is emptied before the copying. An
// appended row of `from` is not taken.
void EntryList::assignCategory(const EntryList& from, std::string_view category) {
    category = text::rtrim(category);
    // The lines and their texts lie in memory in the order they were added: read so, not row by
    // row, the pass streams through them instead of jumping.
    std::vector<bool> inCategory(from.m_lines.size());
    for (size_t line = 0; line < from.m_lines.size(); ++line)
        inCategory[line] = from.categoryOf(from.m_lines[line]) == category;
    beginReset();
    dropLines();
    m_order = from.m_order;
    m_filing = from.m_filing;
    m_filedWith = from.m_filedWith;
    // Walking the rows of `from` in order leaves the chosen ones sorted, so only the other order
    // needs a sort.
    for (uint32_t line : from.m_rows)
        if (inCategory[line]) m_rows.push_back(copyLine(from, line));
    if (bothOrdersKept()) m_otherRows = sortedLines(m_rows, otherOrder(m_order));
    m_heldLines = m_rows.size();
    indexPointers();
    endReset();
}

// The appended row is placed and the other order finished first, so that m_rows holds every line
// and m_otherRows can be swapped in. With the filing and order unchanged, the listener still sees
// a reset.
void EntryList::reorder(KeyField order) {
    sort();
    settleOtherOrder();
    beginReset();
    if (m_filedWith != m_filing) {
        // Another filing: every line is filed anew (keeping its number) and sorted again.
        m_order = order;
        fileLines();
        // Sorts the lines that have rows, not all of m_lines, which may still hold removed ones.
        const std::vector<uint32_t> held = m_rows;
        m_rows = sortedLines(held, m_order);
        m_otherRows = bothOrdersKept() ? sortedLines(held, otherOrder(m_order)) : std::vector<uint32_t>{};
    } else if (order != m_order) {
        if (bothOrdersKept() && order == otherOrder(m_order)) {
            // Both orders are kept up to date by placeLine and eraseRow, so changing between them
            // needs no sort.
            std::swap(m_rows, m_otherRows);
            m_order = order;
        } else {
            m_order = order;
            const std::vector<uint32_t> held = m_rows;
            m_rows = sortedLines(held, m_order);
            m_otherRows = bothOrdersKept() ? sortedLines(held, otherOrder(m_order)) : std::vector<uint32_t>{};
        }
    }
    endReset();
}

}  // namespace quillery::catalogue
