// Field-by-field record copy.
#include "exchange/assign_record.h"

#include <cstring>

namespace quillery::exchange {

void assignRecord(const records::FileDecl& decl, char* dst, const char* src) {
    for (const records::FieldDecl& f : decl.fields)
        std::memset(dst + f.offset, f.type == records::FieldType::String ? ' ' : 0, size_t(f.width));
    for (const records::FieldDecl& f : decl.fields)
        std::memcpy(dst + f.offset, src + f.offset, size_t(f.width));
}

}  // namespace quillery::exchange
