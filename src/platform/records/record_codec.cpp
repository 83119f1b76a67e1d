// Record image <-> table row.
#include "platform/records/record_codec.h"

#include <cstring>
#include <string_view>

#include "platform/text/fixed_string.h"
#include "platform/text/packed.h"

namespace quillery::records {

void readRecord(const FileDecl& decl, sqlite3_stmt* st, char* rec) {
    const int n = int(decl.fields.size());
    for (int i = 0; i < n; ++i) {
        const FieldDecl& f = decl.fields[size_t(i)];
        char* dst = rec + f.offset;
        if (f.type == FieldType::String) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            size_t len = t ? size_t(sqlite3_column_bytes(st, i)) : 0;
            size_t width = size_t(f.width);
            if (len > width) len = text::utf8Prefix(std::string_view(t, len), width).size();
            if (len) std::memcpy(dst, t, len);
            std::memset(dst + len, ' ', width - len);
            continue;
        }
        int64_t v = sqlite3_column_int64(st, i);
        switch (f.type) {
            case FieldType::Decimal: {
                text::PackedDecimal p;
                if (v > text::PackedDecimal::kMaxCents) v = text::PackedDecimal::kMaxCents;
                if (v < -text::PackedDecimal::kMaxCents) v = -text::PackedDecimal::kMaxCents;
                (void)p.setCents(v);
                std::memcpy(dst, &p, 4);
                break;
            }
            case FieldType::Long: {
                if (v > INT32_MAX) v = INT32_MAX;
                if (v < INT32_MIN) v = INT32_MIN;
                text::LeInt32 x{static_cast<int32_t>(v)};
                std::memcpy(dst, &x, 4);
                break;
            }
            default:
                *dst = char(uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)));
                break;
        }
    }
}

int64_t fieldNumber(const FieldDecl& f, const char* rec) {
    const char* src = rec + f.offset;
    switch (f.type) {
        case FieldType::Decimal: {
            text::PackedDecimal p;
            std::memcpy(&p, src, 4);
            return p.cents();
        }
        case FieldType::Long: {
            text::LeInt32 x;
            std::memcpy(&x, src, 4);
            return x.get();
        }
        case FieldType::Byte: return uint8_t(*src);
        default: return 0;
    }
}

void bindField(const FileDecl& decl, int field, sqlite3_stmt* st, int param, const char* rec) {
    const FieldDecl& f = decl.fields[size_t(field)];
    if (f.type == FieldType::String) {
        std::string_view t = text::rtrim(std::string_view(rec + f.offset, size_t(f.width)));
        sqlite3_bind_text(st, param, t.data(), int(t.size()), SQLITE_STATIC);
    } else {
        sqlite3_bind_int64(st, param, fieldNumber(f, rec));
    }
}

void bindRecord(const FileDecl& decl, sqlite3_stmt* st, const char* rec) {
    for (int i = 0; i < int(decl.fields.size()); ++i) bindField(decl, i, st, i + 1, rec);
}

bool sameField(const FieldDecl& f, const char* a, const char* b) {
    if (f.type == FieldType::String) {
        std::string_view x(a + f.offset, size_t(f.width)), y(b + f.offset, size_t(f.width));
        return text::rtrim(x) == text::rtrim(y);
    }
    return fieldNumber(f, a) == fieldNumber(f, b);
}

}  // namespace quillery::records
