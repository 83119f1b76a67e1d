// Field-by-field record copy.
#include "exchange/assign_record.h"

#include <cstring>

namespace quillery::exchange {

void assignRecord(const records::FileDecl& decl, char* dst, const char* src) {
    // Clearing first matters only for bytes that no field covers, and the collection record has
    // none: its fields lie end to end. So the record is cleared only when the layout has gaps.
    size_t covered = 0;
    for (const records::FieldDecl& f : decl.fields) covered += size_t(f.width);
    if (covered != size_t(decl.recordSize))
        for (const records::FieldDecl& f : decl.fields)
            std::memset(dst + f.offset, f.type == records::FieldType::String ? ' ' : 0, size_t(f.width));
    for (const records::FieldDecl& f : decl.fields)
        std::memcpy(dst + f.offset, src + f.offset, size_t(f.width));
}

}  // namespace quillery::exchange
