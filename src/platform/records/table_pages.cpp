// The b-tree of a table read page by page: interior pages lead to the leaves that hold the rows
// wanted, each leaf's cells are decoded, payloads that spill onto overflow pages are put together.
#include "platform/records/table_pages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "platform/text/byte_scan.h"

namespace quillery::records {
namespace {

constexpr int kMaxDepth = 32;
// The length of the value a type of one byte stands for, in a number's column ([0]) and in a
// text's ([1]); -1 for a type that does not belong there (which SQLite would convert).
constexpr auto kLengths = [] {
    std::array<std::array<int16_t, 128>, 2> l{};
    for (int t = 0; t < 128; ++t) {
        l[0][size_t(t)] = int16_t(t >= 1 && t <= 4 ? t : t == 5 ? 6 : t == 6 ? 8 : t == 8 || t == 9 ? 0 : -1);
        l[1][size_t(t)] = int16_t(t >= 12 ? (t - 12) / 2 : -1);
    }
    return l;
}();

// The most pages read at once: enough that the cost of a read is spread over many pages.
constexpr size_t kRunPages = 16;

std::atomic<int64_t> g_rowsRead{0};
std::atomic<int64_t> g_rowsPassedOver{0};

uint32_t be16(const unsigned char* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A varint of more than one byte at p.
size_t longVarint(const unsigned char* p, const unsigned char* end, uint64_t& v) {
    v = 0;
    for (size_t i = 0; i < 8; ++i) {
        if (p + i >= end) return 0;
        v = v << 7 | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) return i + 1;
    }
    if (p + 8 >= end) return 0;
    v = v << 8 | p[8];
    return 9;
}

// A varint at p (at most 9 bytes, none past end); returns its length, 0 when it runs past end.
// Most are one byte (the types of short texts and small numbers), read here without a call.
inline size_t varint(const unsigned char* p, const unsigned char* end, uint64_t& v) {
    if (p < end && *p < 0x80) {
        v = *p;
        return 1;
    }
    return longVarint(p, end, v);
}

}  // namespace

struct TablePages::Reading {
    const TablePages& table;
    int64_t& after;
    int64_t last;
    const Visitor& visit;
    const std::string_view wanted;
    std::vector<unsigned char> root;               // the root page
    std::vector<std::vector<unsigned char>> runs;  // per depth of the tree, children read together
    std::vector<std::vector<uint32_t>> children;   // per depth, the children to read
    std::vector<unsigned char> payload;            // a payload put together from its pages
    std::vector<unsigned char> overflow;
    std::vector<StoredValue> values;
    std::string_view record;  // the payload the last record decoded lies in, every value of it
    // Whether rows may be passed over (not when a blank is wanted: nearly every image has one), and whether a
    // number's image may hold a wanted byte that the number as stored does not.
    const bool passing = !wanted.empty() && wanted.find(' ') == std::string_view::npos;
    const bool numbersAdd = numberImageMayAddAnyOf(wanted);
    int64_t rows = 0;    // rows visited or passed over
    int64_t passed = 0;  // rows passed over

    // Each page of a sound tree is read at most once in a reading, overflow pages included: a
    // damaged tree whose pointers go round in circles runs out of pages and is left to SQLite.
    uint64_t pagesLeft = table.m_pageCount;

    bool load(uint32_t number, std::vector<unsigned char>& page) { return loadRun(number, 1, page); }

    // Loads the `count` pages from page `number` on, which lie one after another in the file, with
    // one read.
    bool loadRun(uint32_t number, size_t count, std::vector<unsigned char>& pages) {
        if (pagesLeft < count) return false;
        pagesLeft -= count;
        const size_t size = size_t(table.m_pageSize) * count;
        if (pages.size() < size) pages.resize(size);
        const off_t at = off_t(number - 1) * table.m_pageSize;
        return number >= 1 && pread(table.m_fd, pages.data(), size, at) == ssize_t(size);
    }

    enum class Decoded { Whole, Short, Foreign };

    // Decodes the fields wanted of the record whose first `available` bytes lie at `rec`: Short
    // when they reach beyond those bytes, Foreign when the record is not as the columns say.
    Decoded decode(const unsigned char* rec, size_t available) {
        const unsigned char* end = rec + available;
        uint64_t headerSize = 0;
        size_t n = varint(rec, end, headerSize);
        if (!n) return Decoded::Short;
        if (headerSize < n) return Decoded::Foreign;
        if (headerSize > available) return Decoded::Short;
        const unsigned char* type = rec + n;
        const unsigned char* typesEnd = rec + headerSize;
        const unsigned char* body = typesEnd;
        const size_t fields = table.m_decl.fields.size();
        const uint8_t* const isText = table.m_isText.data();
        for (size_t column = 0; column <= fields; ++column) {
            uint64_t t = 0;
            if (type >= typesEnd) return Decoded::Foreign;  // fewer columns than the table's
            size_t k = varint(type, typesEnd, t);
            if (!k) return Decoded::Foreign;
            type += k;
            if (column == 0) {  // the rowid's own column, always NULL
                if (t != 0) return Decoded::Foreign;
                continue;
            }
            if (column > table.m_fields) continue;  // only its type is looked at
            StoredValue& v = values[column - 1];
            if (isText[column - 1]) {
                // A number or NULL where a text belongs: SQLite converts it.
                if (t < 12) return Decoded::Foreign;
                const uint64_t length = (t - 12) / 2;
                if (length > uint64_t(end - body)) return Decoded::Short;
                v.text = reinterpret_cast<const char*>(body);
                v.size = size_t(length);
                body += length;
                continue;
            }
            static const int kBytes[] = {0, 1, 2, 3, 4, 6, 8};
            if (t == 8 || t == 9) {
                v.number = int64_t(t - 8);
                continue;
            }
            // NULL, a real, a text or a blob where a number belongs: SQLite converts it.
            if (t < 1 || t > 6) return Decoded::Foreign;
            const int bytes = kBytes[t];
            if (bytes > end - body) return Decoded::Short;
            uint64_t u = body[0] & 0x80 ? ~uint64_t(0) : 0;
            for (int i = 0; i < bytes; ++i) u = u << 8 | body[i];
            v.number = int64_t(u);
            body += bytes;
        }
        // No more columns than the table's.
        return type == typesEnd ? Decoded::Whole : Decoded::Foreign;
    }

    // The whole payload of a cell whose local part of `localSize` bytes lies at `local` and is
    // followed by the number of its first overflow page; false when the pages disagree.
    bool gather(const unsigned char* local, uint64_t size, size_t localSize, const unsigned char* pageEnd,
                const unsigned char*& out) {
        if (local + localSize + 4 > pageEnd) return false;
        payload.assign(local, local + localSize);
        uint32_t next = be32(local + localSize);
        const size_t chunk = table.m_usableSize - 4;
        while (payload.size() < size) {
            if (next == 0 || !load(next, overflow)) return false;
            const size_t take = std::min<size_t>(chunk, size - payload.size());
            payload.insert(payload.end(), overflow.begin() + 4, overflow.begin() + 4 + long(take));
            next = be32(overflow.data());
        }
        out = payload.data();
        return true;
    }

    // Decodes a cell's record, putting its payload together only when the fields wanted reach
    // beyond the page.
    bool decodeCell(const unsigned char* local, uint64_t size, size_t localSize,
                    const unsigned char* pageEnd) {
        if (local + localSize > pageEnd) return false;
        Decoded d = decode(local, localSize);
        record = {reinterpret_cast<const char*>(local), localSize};
        if (d == Decoded::Short && localSize < size) {
            const unsigned char* whole = nullptr;
            if (!gather(local, size, localSize, pageEnd, whole)) return false;
            d = decode(whole, size_t(size));
            record = {reinterpret_cast<const char*>(whole), size_t(size)};
        }
        return d == Decoded::Whole;
    }

    // True when decode() would find the record of `size` bytes at `rec` whole, found sooner: a
    // type of one byte (nearly every one) gives the length of its value in its column through a
    // table, without a branch on the column's kind.
    bool sound(const unsigned char* rec, size_t size) const {
        const unsigned char* end = rec + size;
        uint64_t headerSize = 0;
        const size_t n = varint(rec, end, headerSize);
        if (!n || headerSize < n || headerSize > size) return false;
        const unsigned char* type = rec + n;
        const unsigned char* typesEnd = rec + headerSize;
        if (type >= typesEnd || *type != 0) return false;  // the rowid's own column, always NULL
        ++type;
        uint64_t body = 0;
        bool known = true;
        for (const uint8_t text : table.m_isText) {
            if (type >= typesEnd) return false;
            uint64_t t = *type;
            if (t < 0x80) {
                const int16_t length = kLengths[text][t];
                known &= length >= 0;
                body += uint16_t(length);
                ++type;
                continue;
            }
            const size_t k = longVarint(type, typesEnd, t);
            if (!k || !text || (t - 12) / 2 > size) return false;  // a long type is a long text's
            body += (t - 12) / 2;
            type += k;
        }
        return known && type == typesEnd && body <= size - headerSize;
    }

    // True when the record of `size` bytes at `rec`, lying whole in its page, holds none of the
    // wanted bytes (as the page does, unless `pageHeld`), is as the columns say, and its numbers'
    // images hold none either. Its numbers are looked at only where their images may hold a byte
    // that is not in them as stored.
    bool passesOver(const unsigned char* rec, size_t size, const unsigned char* pageEnd, bool pageHeld) {
        if (rec + size > pageEnd || table.m_fields != table.m_decl.fields.size()) return false;
        if (pageHeld && text::containsAnyByte({reinterpret_cast<const char*>(rec), size}, wanted))
            return false;
        if (!numbersAdd) return sound(rec, size);
        return decode(rec, size) == Decoded::Whole && !numbersHoldAnyOf(table.m_decl, values.data(), wanted);
    }

    // Reads the rows of the tree whose root is page `number` that lie after `after` up to `last`.
    bool walk(uint32_t number) { return load(number, root) && walkPage(number, root.data(), 0); }

    // The same, with the page loaded at `p`. The children of an interior page that lie one after
    // another in the file (as a table written in order has them) are read together.
    bool walkPage(uint32_t number, const unsigned char* p, int depth) {
        if (depth >= kMaxDepth) return false;
        const unsigned char* pageEnd = p + table.m_usableSize;
        const size_t head = number == 1 ? 100 : 0;
        const unsigned char kind = p[head];
        const uint32_t cells = be16(p + head + 3);
        if (kind == 0x05) {  // interior: each cell a left child holding the rowids up to its key
            const unsigned char* pointers = p + head + 12;
            if (pointers + 2 * cells > pageEnd) return false;
            // The children that may hold rows of the range, then the right-most one unless a key
            // reached the range's end. (A child whose rows all lie at or before `after` by the time
            // it is reached, in a damaged tree, is read and hands over nothing.)
            std::vector<uint32_t>& wanted = children[size_t(depth)];
            wanted.clear();
            bool ended = false;
            for (uint32_t i = 0; i < cells && !ended; ++i) {
                const uint32_t offset = be16(pointers + 2 * i);
                if (offset + 5 > table.m_usableSize) return false;
                uint64_t key = 0;
                if (!varint(p + offset + 4, pageEnd, key)) return false;
                if (int64_t(key) > after) wanted.push_back(be32(p + offset));
                ended = int64_t(key) >= last;
            }
            if (!ended) wanted.push_back(be32(p + head + 8));
            std::vector<unsigned char>& run = runs[size_t(depth)];
            const size_t pageSize = table.m_pageSize;
            for (size_t i = 0; i < wanted.size();) {
                size_t j = i + 1;
                while (j < wanted.size() && j - i < kRunPages && wanted[j] == wanted[j - 1] + 1) ++j;
                if (!loadRun(wanted[i], j - i, run)) return false;
                for (size_t k = i; k < j; ++k)
                    if (!walkPage(wanted[k], run.data() + (k - i) * pageSize, depth + 1)) return false;
                i = j;
            }
            return true;
        }
        if (kind != 0x0D) return false;  // not a table page
        const unsigned char* pointers = p + head + 8;
        if (pointers + 2 * cells > pageEnd) return false;
        const uint64_t usable = table.m_usableSize;
        const bool held =
            !passing || text::containsAnyByte({reinterpret_cast<const char*>(p), size_t(usable)}, wanted);
        const uint64_t maxLocal = usable - 35;
        const uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
        for (uint32_t i = 0; i < cells; ++i) {
            const uint32_t offset = be16(pointers + 2 * i);
            if (offset >= usable) return false;
            const unsigned char* c = p + offset;
            uint64_t size = 0, rowid = 0;
            size_t a = varint(c, pageEnd, size);
            if (!a) return false;
            size_t b = varint(c + a, pageEnd, rowid);
            if (!b) return false;
            const int64_t pointer = int64_t(rowid);
            if (pointer <= after) continue;
            if (pointer > last) return true;
            uint64_t localSize = size;
            if (size > maxLocal) {
                const uint64_t k = minLocal + (size - minLocal) % (usable - 4);
                localSize = k <= maxLocal ? k : minLocal;
            }
            if (passing && localSize == size && passesOver(c + a + b, size_t(size), pageEnd, held)) {
                after = pointer;
                ++rows;
                ++passed;
                continue;
            }
            if (!decodeCell(c + a + b, size, size_t(localSize), pageEnd)) return false;
            visit(int32_t(pointer), values.data(), record);
            after = pointer;
            ++rows;
        }
        return true;
    }
};

TablePages::TablePages(int fd, uint32_t root, const FileDecl& decl, int fields)
    : m_fd(fd),
      m_root(root),
      m_decl(decl),
      m_fields(std::min(size_t(std::max(fields, 0)), decl.fields.size())) {
    for (const FieldDecl& f : decl.fields) m_isText.push_back(f.type == FieldType::String);
    unsigned char h[100];
    if (fd < 0 || root == 0 || pread(fd, h, sizeof h, 0) != ssize_t(sizeof h)) return;
    if (std::memcmp(h, "SQLite format 3", 16) != 0) return;
    m_pageSize = be16(h + 16) == 1 ? 65536 : be16(h + 16);
    if (m_pageSize < 512 || (m_pageSize & (m_pageSize - 1)) != 0) return;
    if (h[20] > m_pageSize - 480) return;
    m_usableSize = m_pageSize - h[20];
    struct stat st;
    if (fstat(fd, &st) != 0) return;
    m_pageCount = uint64_t(st.st_size) / m_pageSize;
    // A rollback journal only (in write-ahead mode the newest pages are in the log), text in UTF-8.
    m_usable = h[18] == 1 && h[19] == 1 && be32(h + 56) == 1;
}

bool TablePages::read(int64_t& after, int64_t last, const Visitor& visit, std::string_view wanted,
                      int64_t* passed) const {
    if (!m_usable || after >= last) return m_usable;
    Reading r{*this,
              after,
              last,
              visit,
              wanted,
              {},
              std::vector<std::vector<unsigned char>>(kMaxDepth),
              std::vector<std::vector<uint32_t>>(kMaxDepth),
              {},
              {},
              std::vector<StoredValue>(m_decl.fields.size()),
              {}};
    const bool whole = r.walk(m_root);
    g_rowsRead.fetch_add(r.rows, std::memory_order_relaxed);
    g_rowsPassedOver.fetch_add(r.passed, std::memory_order_relaxed);
    if (passed) *passed = r.passed;
    return whole;
}

int64_t TablePages::rowsRead() { return g_rowsRead.load(std::memory_order_relaxed); }
int64_t TablePages::rowsPassedOver() { return g_rowsPassedOver.load(std::memory_order_relaxed); }

}  // namespace quillery::records
