// Records as stored, and their image with the padding squeezed.
#include "platform/records/stored_record.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/records/record_codec.h"
#include "platform/text/fixed_string.h"

namespace quillery::records {

int32_t StoredRecord::pointer() const { return int32_t(sqlite3_column_int64(m_st, int(m_decl.fields.size()))); }

std::string_view StoredRecord::text(int field) const {
    const FieldDecl& f = m_decl.fields[size_t(field)];
    if (f.type != FieldType::String) return {};
    return text::rtrim(storedText(f, m_st, field));
}

int64_t StoredRecord::number(int field) const {
    const FieldDecl& f = m_decl.fields[size_t(field)];
    return clampedNumber(f, sqlite3_column_int64(m_st, field));
}

std::vector<int> StoredRecord::imageOrder(const FileDecl& decl) {
    std::vector<int> order(decl.fields.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return decl.fields[size_t(a)].offset < decl.fields[size_t(b)].offset; });
    return order;
}

void StoredRecord::squeezedImage(size_t keep, std::string& out) const {
    out.clear();
    int end = 0;  // the end of the image made so far
    for (int i : m_order) {
        const FieldDecl& f = m_decl.fields[size_t(i)];
        if (f.offset > end) out.append(std::min(size_t(f.offset - end), keep), ' ');
        if (f.type == FieldType::String) {
            std::string_view t = storedText(f, m_st, i);
            out.append(t);
            out.append(std::min(size_t(f.width) - t.size(), keep), ' ');
        } else {
            char bytes[4];
            putNumber(f, sqlite3_column_int64(m_st, i), bytes);
            out.append(bytes, size_t(f.width));
        }
        end = f.offset + f.width;
    }
    if (m_decl.recordSize > end) out.append(std::min(size_t(m_decl.recordSize - end), keep), ' ');
}

}  // namespace quillery::records
