// The comma-delimited reader: one pass over a large buffer, values copied straight into the record
// image, no allocation per field or per record.
#include "exchange/csv_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "exchange/file_error.h"
#include "exchange/number_scanner.h"
#include "platform/records/error.h"
#include "platform/text/packed.h"
#include "platform/text/utf8.h"

namespace quillery::exchange {

namespace {

constexpr size_t kChunk = size_t(1) << 20;
constexpr size_t kSlack = 16;
constexpr char kCtrlZ = 26;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Collects one text value into its field: as many characters as the field holds (and never more
// bytes than it has), cut so that no character is split.
class CsvReader::Sink {
  public:
    Sink(char* dst, size_t chars, size_t bytes) : m_dst(dst), m_chars(chars), m_bytes(bytes) {}

    void add(const char* data, size_t size) {
        if (m_cut) return;
        size_t take = 0;
        if (size <= m_chars && size <= m_bytes - m_size) {
            // No more bytes than characters left: all of it fits.
            take = size;
            m_chars -= text::charCount({data, size});
        } else {
            for (; take < size && m_size + take < m_bytes; ++take) {
                if (isContinuation(static_cast<unsigned char>(data[take]))) continue;
                if (m_chars == 0) break;
                --m_chars;
            }
        }
        std::memcpy(m_dst + m_size, data, take);
        m_size += take;
        if (take < size) {
            m_cut = true;
            m_firstDropped = static_cast<unsigned char>(data[take]);
        }
    }

    size_t size() const { return m_size; }
    bool cut() const { return m_cut; }

    // The field was blank before the value; a cut character's first bytes are blanked again.
    void finish() {
        if (!m_cut || !isContinuation(m_firstDropped)) return;
        size_t n = m_size;
        while (n > 0 && isContinuation(static_cast<unsigned char>(m_dst[n - 1]))) --n;
        if (n > 0 && static_cast<unsigned char>(m_dst[n - 1]) >= 0xC0) --n;
        std::memset(m_dst + n, ' ', m_size - n);
    }

  private:
    char* m_dst;
    size_t m_chars;  // characters the field has room for still
    size_t m_bytes;
    size_t m_size = 0;
    bool m_cut = false;
    unsigned char m_firstDropped = 0;
};

CsvReader::CsvReader(const records::FileDecl& decl) : m_decl(decl), m_cleared(size_t(decl.recordSize), ' ') {
    for (const records::FieldDecl& f : decl.fields)
        if (f.type != records::FieldType::String)
            std::memset(m_cleared.data() + f.offset, 0, size_t(f.width));
}

CsvReader::~CsvReader() { close(); }

void CsvReader::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_buf.clear();
    m_buf.shrink_to_fit();
    m_raw.clear();
    m_raw.shrink_to_fit();
    m_pos = m_end = nullptr;
}

records::Status CsvReader::open(const std::string& path) {
    close();
    m_path = path;
    // Without waiting for a writer: a pipe is refused below, never waited on.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) return fileError(errno, "Cannot read", path);
    struct stat st;
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A pipe, a device or a folder has no end that can be counted on (/dev/zero never ends).
        close();
        return records::noted(
            records::Status::worded("type", "%1 is not a file (a folder, a pipe or a device)", {path}));
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_buf.resize(3 * (kChunk + 4) + kSlack);
    m_raw.resize(kChunk + 4);

    // Whether any line ends in CR LF: in a file without one, a line feed ends a record. A file with
    // CR LF shows it in its first line, so only a file without one is looked at to its end here.
    bool bom = false;
    bool first = true;
    bool crlf = false;
    char before = 0;  // the last byte of the piece before
    while (!crlf) {
        const ssize_t n = ::read(m_fd, m_raw.data(), kChunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            close();
            return fileError(err, "Cannot read", path);
        }
        if (n == 0) break;
        const char* start = m_raw.data();
        const char* end = start + n;
        if (first && n >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) bom = true;
        first = false;
        for (const char* p = start; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p))));
             ++p) {
            if ((p > start ? p[-1] : before) == '\r') {
                crlf = true;
                break;
            }
        }
        before = end[-1];
    }
    m_lineFeedEnds = !crlf;
    m_eol = crlf ? '\r' : '\n';
    m_eolSize = crlf ? 2 : 1;
    if (::lseek(m_fd, bom ? 3 : 0, SEEK_SET) < 0) {
        const int err = errno;
        close();
        return fileError(err, "Cannot read", path);
    }
    m_decoder = MixedDecoder();
    m_rawHeld = 0;
    m_pos = m_end = m_buf.data();
    m_inputDone = false;
    m_readErrno = 0;
    m_done = false;
    m_linesBefore = 0;
    m_notNumbers = {};
    m_longRecords = {};
    return records::noted(records::Status());
}

bool CsvReader::refill() {
    if (m_inputDone) return false;
    const size_t keep = size_t(m_end - m_pos);
    m_linesBefore += std::count(static_cast<const char*>(m_buf.data()), m_pos, '\n');
    std::memmove(m_buf.data(), m_pos, keep);
    m_pos = m_buf.data();
    m_end = m_pos + keep;
    for (;;) {
        const ssize_t n = ::read(m_fd, m_raw.data() + m_rawHeld, kChunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            m_readErrno = errno;
            m_inputDone = true;
            return false;
        }
        const bool last = n == 0;
        m_inputDone = last;
        const size_t size = m_rawHeld + size_t(n);
        size_t used = 0;
        const size_t got =
            m_decoder.decode(m_raw.data(), size, m_buf.data() + (m_end - m_buf.data()), last, used);
        m_end += got;
        // The first bytes of a character cut off at the end of the piece go in front of the next.
        m_rawHeld = size - used;
        std::memmove(m_raw.data(), m_raw.data() + used, m_rawHeld);
        if (got > 0) return true;
        if (last) return false;
    }
}

// A record terminator at m_pos, which holds m_eol: CR LF, or in a file without any CR LF a line feed.
bool CsvReader::atTerminator() { return m_lineFeedEnds || (ensure(2) && m_pos[1] == '\n'); }

bool CsvReader::ensure(size_t n) {
    while (size_t(m_end - m_pos) < n)
        if (!refill()) return false;
    return true;
}

void CsvReader::skipLeading() {
    for (;;) {
        if (m_pos == m_end && !refill()) return;
        const char c = *m_pos;
        if (c == ' ' || c == '\t') {
            ++m_pos;
        } else if (c == m_eol) {
            if (atTerminator()) return;  // a record terminator is never skipped
            ++m_pos;
        } else if (c == '\r') {
            ++m_pos;
        } else {
            return;
        }
    }
}

void CsvReader::skipRest() {
    for (;;) {
        if (m_pos == m_end && !refill()) return;
        const char* p = m_pos;
        while (p < m_end && *p != ',' && *p != m_eol) ++p;
        m_pos = p;
        if (p == m_end) continue;
        if (*p == ',') return;
        if (atTerminator()) return;
        ++m_pos;
    }
}

void CsvReader::readEnclosed(Sink* sink) {
    ++m_pos;  // the opening quotation mark
    for (;;) {
        if (m_pos == m_end && !refill()) {
            // The file ended inside the value: its closing quotation mark is missing, and the
            // value has swallowed every line after it.
            m_openAtEnd = true;
            return;
        }
        const char* p = m_pos;
        while (p < m_end && *p != '"' && *p != kCtrlZ) ++p;
        if (sink) sink->add(m_pos, size_t(p - m_pos));
        m_pos = p;
        if (p == m_end) continue;
        if (*p == kCtrlZ) {
            // The value ends here; the rest of it, to its closing quotation mark, is dropped.
            sink = nullptr;
            ++m_pos;
            continue;
        }
        if (!ensure(2) || m_pos[1] != '"') {
            ++m_pos;  // the closing quotation mark
            return;
        }
        if (sink) sink->add("\"", 1);
        m_pos += 2;
    }
}

void CsvReader::readBare(Sink* sink) {
    for (;;) {
        if (m_pos == m_end && !refill()) return;
        const char* p = m_pos;
        while (p < m_end && *p != ',' && *p != m_eol && *p != kCtrlZ) ++p;
        if (sink) sink->add(m_pos, size_t(p - m_pos));
        m_pos = p;
        if (p == m_end) continue;
        if (*p == ',') return;
        if (*p == kCtrlZ) {
            sink = nullptr;  // the value ends here; the rest is skipped after it
            ++m_pos;
            continue;
        }
        if (atTerminator()) return;
        if (sink) sink->add(m_pos, 1);  // a carriage return of its own is an ordinary character
        ++m_pos;
    }
}

int64_t CsvReader::lineAtPosition() const {
    return m_linesBefore + std::count(static_cast<const char*>(m_buf.data()), m_pos, '\n') + 1;
}

int64_t CsvReader::lineToNote(const NotedLines& noted) const {
    return noted.lines.size() < NotedLines::kListed ? lineAtPosition() : 0;
}

void CsvReader::note(NotedLines& noted, int64_t line) {
    ++noted.count;
    if (line && (noted.lines.empty() || noted.lines.back() != line)) noted.lines.push_back(line);
}

records::Status CsvReader::readNumber(const records::FieldDecl& field, size_t column, char* image) {
    NumberScanner scan(field.type == records::FieldType::Decimal);
    if (*m_pos == '"') {
        // A number in quotation marks, as programs write that quote every value, reads as the
        // number when the whole value (blanks around it aside) is one; anything else reads as 0.
        // The whole enclosed value is read either way, so a comma inside it does not shift the
        // columns after it.
        const int64_t line = lineToNote(m_notNumbers);
        char value[64];
        Sink sink(value, sizeof value, sizeof value);
        readEnclosed(&sink);
        std::string_view v(value, sink.size());
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
        if (v.empty() && !sink.cut()) return records::Status();
        bool whole = !sink.cut();
        for (size_t i = 0; whole && i < v.size(); ++i) whole = scan.feed(v[i]);
        if (!whole || !scan.any()) {
            note(m_notNumbers, line);
            return records::Status();
        }
    } else {
        for (;;) {
            if (m_pos == m_end && !refill()) break;
            if (!scan.feed(*m_pos)) break;
            ++m_pos;
        }
        if (!scan.any()) note(m_notNumbers, lineToNote(m_notNumbers));
    }
    char* dst = image + field.offset;
    const char* range = nullptr;  // the lowest and highest value the field holds
    const char* rangeEnd = nullptr;
    switch (field.type) {
        case records::FieldType::Decimal: {
            int32_t cents = 0;
            text::PackedDecimal d;
            if (!scan.cents(cents) || !d.setCents(cents)) {
                range = "-99999.99", rangeEnd = "99999.99";
                break;
            }
            std::memcpy(dst, static_cast<const void*>(&d), sizeof d);
            break;
        }
        case records::FieldType::Long: {
            int32_t v = 0;
            if (!scan.integer(v)) {
                range = "-2147483648", rangeEnd = "2147483647";
                break;
            }
            text::LeInt32 le(v);
            std::memcpy(dst, static_cast<const void*>(&le), sizeof le);
            break;
        }
        case records::FieldType::Byte:
            *dst = char(scan.lowByte());
            break;
        case records::FieldType::String:
            break;
    }
    if (!range) return records::Status();
    m_done = true;
    return records::noted(
        records::Status::worded("CSV", "Line %1: the number %2 in column %3 (%4) is outside %5 to %6",
                                {std::to_string(lineAtPosition()), std::string(scan.text()),
                                 std::to_string(column + 1), field.name, range, rangeEnd}));
}

records::Status CsvReader::unclosedValue(size_t column) {
    m_done = true;
    const std::string field = column < m_decl.fields.size() ? " (" + m_decl.fields[column].name + ")" : "";
    return records::noted(records::Status::worded(
        "CSV",
        "Line %1: the file ends inside the value in column %2%3, whose closing quotation mark is missing; "
        "the lines after its opening one would become part of it",
        {std::to_string(lineAtPosition()), std::to_string(column + 1), field}));
}

records::Status CsvReader::fail() {
    m_done = true;
    return fileError(m_readErrno, "Cannot read", m_path);
}

records::Status CsvReader::next(char* image) {
    if (m_fd < 0 || m_done) {
        return records::noted(records::Status::error(records::kRecordNotAvailable));
    }
    if ((m_pos == m_end && !refill()) || *m_pos == kCtrlZ) {
        m_done = true;
        if (m_readErrno) return fail();
        return records::noted(records::Status::error(records::kRecordNotAvailable));
    }
    std::memcpy(image, m_cleared.data(), m_cleared.size());
    const std::vector<records::FieldDecl>& fields = m_decl.fields;
    bool tooLong = false;
    for (size_t column = 0;; ++column) {
        skipLeading();
        if (m_pos == m_end) break;  // the end of the file ends the last record
        if (*m_pos == m_eol) {      // only stops here at a record terminator
            m_pos += m_eolSize;
            break;
        }
        if (*m_pos != ',') {
            if (column >= fields.size()) {
                // Values after the last column are dropped (read whole, so quoted line breaks in
                // them do not end the record early), and the record noted once.
                if (!tooLong) note(m_longRecords, lineToNote(m_longRecords));
                tooLong = true;
                if (*m_pos == '"')
                    readEnclosed(nullptr);
                else
                    readBare(nullptr);
            } else if (fields[column].type == records::FieldType::String) {
                const records::FieldDecl& f = fields[column];
                Sink sink(image + f.offset, size_t(f.declaredWidth()), size_t(f.width));
                if (*m_pos == '"')
                    readEnclosed(&sink);
                else
                    readBare(&sink);
                sink.finish();
            } else if (records::Status status = readNumber(fields[column], column, image); !status.ok()) {
                return status;
            }
            if (m_openAtEnd) return unclosedValue(column);
            skipRest();
            if (m_pos == m_end) break;
            if (*m_pos == m_eol) {
                m_pos += m_eolSize;
                break;
            }
        }
        ++m_pos;  // the field delimiter
    }
    if (m_readErrno) return fail();
    return records::noted(records::Status());
}

}  // namespace quillery::exchange
