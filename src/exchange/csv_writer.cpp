// The comma-delimited writer. Output goes through one buffer of a few megabytes, so a collection
// of any size is written in a few hundred system calls.
#include "exchange/csv_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "exchange/file_error.h"
#include "platform/files/file_io.h"
#include "platform/records/error.h"
#include "platform/text/fixed_string.h"
#include "platform/text/packed.h"

namespace quillery::exchange {

namespace {
constexpr size_t kFlushAt = size_t(4) << 20;
// The longest line a record can make: every text byte a doubled quotation mark, plus quotes,
// numbers and delimiters.
size_t longestLine(const records::FileDecl& decl) {
    return size_t(decl.recordSize) * 2 + decl.fields.size() * 16 + 2;
}

}  // namespace

CsvWriter::CsvWriter(const records::FileDecl& decl) : m_decl(decl) {}

CsvWriter::~CsvWriter() {
    if (m_fd >= 0) ::close(m_fd);
}

records::Status CsvWriter::create(const std::string& path, const std::string& shownAs) {
    if (m_fd >= 0) (void)close();  // the writer is used for one file at a time: nothing to lose
    m_shownAs = shownAs;
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) return fileError(errno, "Cannot create", shownAs);
    struct stat st;
    if (::fstat(m_fd, &st) != 0 || st.st_size != 0) {
        ::close(m_fd);
        m_fd = -1;
        return fileError(EEXIST, "Cannot create", shownAs);
    }
    m_buf.resize(kFlushAt + longestLine(m_decl));
    m_used = 0;
    m_written = 0;
    return records::noted(records::Status());
}

void CsvWriter::appendText(const char* data, size_t size) {
    char* out = m_buf.data() + m_used;
    *out++ = '"';
    const char* end = data + size;
    while (data < end) {
        const void* q = std::memchr(data, '"', size_t(end - data));
        const char* stop = q ? static_cast<const char*>(q) + 1 : end;
        std::memcpy(out, data, size_t(stop - data));
        out += stop - data;
        if (q) *out++ = '"';  // the quotation mark just copied, doubled
        data = stop;
    }
    *out++ = '"';
    m_used = size_t(out - m_buf.data());
}

records::Status CsvWriter::append(const char* image) {
    if (m_fd < 0) {
        return records::noted(records::Status::error(records::kAccessDenied));
    }
    bool first = true;
    for (const records::FieldDecl& f : m_decl.fields) {
        if (!first) m_buf[m_used++] = ',';
        first = false;
        const char* field = image + f.offset;
        char* out = m_buf.data() + m_used;
        switch (f.type) {
            case records::FieldType::String: {
                const std::string_view v = text::rtrim({field, size_t(f.width)});
                appendText(v.data(), v.size());
                break;
            }
            case records::FieldType::Decimal: {
                text::PackedDecimal d;
                std::memcpy(static_cast<void*>(&d), field, sizeof d);
                int32_t cents = d.cents();
                if (cents < 0) {
                    *out++ = '-';
                    cents = -cents;
                }
                out = std::to_chars(out, out + 16, cents / 100).ptr;
                *out++ = '.';
                *out++ = char('0' + cents % 100 / 10);
                *out++ = char('0' + cents % 10);
                m_used = size_t(out - m_buf.data());
                break;
            }
            case records::FieldType::Long: {
                text::LeInt32 v;
                std::memcpy(static_cast<void*>(&v), field, sizeof v);
                m_used = size_t(std::to_chars(out, out + 16, v.get()).ptr - m_buf.data());
                break;
            }
            case records::FieldType::Byte:
                m_used = size_t(std::to_chars(out, out + 16, unsigned(uint8_t(*field))).ptr - m_buf.data());
                break;
        }
    }
    m_buf[m_used++] = '\r';
    m_buf[m_used++] = '\n';
    if (m_used >= kFlushAt) return writeOut();
    return records::noted(records::Status());
}

records::Status CsvWriter::writeOut() {
    size_t done = 0;
    while (done < m_used) {
        const ssize_t n = files::write(m_fd, m_buf.data() + done, m_used - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            // What could not be written is dropped, so that close() does not try again.
            m_used = 0;
            return fileError(err, "Cannot write", m_shownAs);
        }
        done += size_t(n);
    }
    // The disk starts on what has been written while the next lines are made, so that the sync at
    // the end waits only for the last piece.
    (void)::sync_file_range(m_fd, off_t(m_written), off_t(m_used), SYNC_FILE_RANGE_WRITE);
    m_written += m_used;
    m_used = 0;
    return records::noted(records::Status());
}

records::Status CsvWriter::flush() {
    if (m_fd < 0) {
        return records::noted(records::Status());
    }
    return writeOut();
}

records::Status CsvWriter::close() {
    if (m_fd < 0) {
        return records::noted(records::Status());
    }
    records::Status status = writeOut();
    if (status.ok() && files::dataSync(m_fd) != 0) status = fileError(errno, "Cannot write", m_shownAs);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && status.ok()) return fileError(errno, "Cannot write", m_shownAs);
    if (!status.ok()) return status;
    return records::noted(records::Status());
}

void CsvWriter::discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_used = 0;
}

}  // namespace quillery::exchange
