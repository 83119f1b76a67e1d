// Counting records ahead of a conversion.
#include "cli/record_totals.h"

#include <cstdio>
#include <vector>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::cli {

int64_t collectionRecords(const std::string& path) {
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    if (file.open(records::kReadOnly | records::kDenyNone) != records::kNoError) return 0;
    const int64_t n = file.records();  // the file closes as it goes
    return n > 0 ? n : 0;
}

int64_t csvRecords(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 0;
    // Where the reader is: at the start of a value, inside a bare or an enclosed one, on a quotation
    // mark inside an enclosed one (closing it, or the first of a doubled pair), or after the closing
    // mark, where everything up to the next comma is ignored.
    enum class At { ValueStart, Bare, Enclosed, Quote, AfterClose } at = At::ValueStart;
    int64_t records = 0;
    bool recordStarted = false;  // bytes of a record not yet ended by CR LF
    bool recordStart = true;     // no byte of the current record read yet
    char previous = 0;
    std::vector<char> buf(size_t(1) << 20);
    size_t n;
    bool ended = false;
    while (!ended && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (recordStart && c == 26) {
                ended = true;
                break;
            }
            if (at == At::Quote) {
                at = c == '"' ? At::Enclosed : At::AfterClose;
                if (at == At::Enclosed) {
                    previous = c;
                    continue;
                }
            }
            if (at == At::Enclosed) {
                if (c == '"') at = At::Quote;
            } else if (c == '\n' && previous == '\r') {
                ++records;
                recordStarted = false;
                recordStart = true;
                at = At::ValueStart;
                previous = c;
                continue;
            } else if (c == ',') {
                at = At::ValueStart;
            } else if (at == At::ValueStart && c == '"') {
                at = At::Enclosed;
            } else if (at == At::ValueStart && c != ' ' && c != '\t' && c != '\r') {
                at = At::Bare;
            }
            recordStarted = true;
            recordStart = false;
            previous = c;
        }
    }
    std::fclose(in);
    return records + (recordStarted ? 1 : 0);
}

}  // namespace quillery::cli
