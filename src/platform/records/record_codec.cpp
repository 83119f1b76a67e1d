// Record image <-> table row.
#include "platform/records/record_codec.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/text/fixed_string.h"
#include "platform/text/packed.h"

namespace quillery::records {

// Two limits apply: the declared width in characters and the image width in bytes. The result must
// not exceed the second, because readField subtracts its length from the width.
std::string_view fittedText(const FieldDecl& f, std::string_view stored) {
    return text::fitChars(stored, size_t(f.declaredWidth()), size_t(f.width));
}

// Brings a number into the field's range instead of letting it wrap: for a Byte 300 becomes 255
// and -5 becomes 0, for a Long 3,000,000,000 becomes 2,147,483,647. A text field gives 0.
int64_t clampedNumber(const FieldDecl& f, int64_t v) {
    switch (f.type) {
        case FieldType::Decimal:
            return v > text::PackedDecimal::kMaxCents    ? text::PackedDecimal::kMaxCents
                   : v < -text::PackedDecimal::kMaxCents ? -text::PackedDecimal::kMaxCents
                                                         : v;
        case FieldType::Long:
            return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : v);
        case FieldType::Byte:
            return v < 0 ? 0 : (v > 255 ? 255 : v);
        default:
            return 0;
    }
}

void putNumber(const FieldDecl& f, int64_t v, char* dst) {
    // Must come before the narrowing casts below: without it 300 would be stored in a Byte as 44.
    v = clampedNumber(f, v);
    switch (f.type) {
        case FieldType::Decimal: {
            text::PackedDecimal p;
            (void)p.setCents(v);
            // Copied bytewise, so dst needs no alignment; the 4 bytes are the width declIsUsable
            // demands of such fields.
            std::memcpy(dst, &p, 4);
            break;
        }
        case FieldType::Long: {
            text::LeInt32 x{static_cast<int32_t>(v)};
            std::memcpy(dst, &x, 4);
            break;
        }
        default:
            *dst = char(uint8_t(v));
            break;
    }
}

namespace {

// Text field `f` in column `column` of the current row of `st`, as a read puts it into the image.
std::string_view storedText(const FieldDecl& f, sqlite3_stmt* st, int column) {
    // The text is fetched before its length, so that the length is that of the UTF-8 form. The
    // memory is SQLite's and lasts until the statement moves on, so the caller must copy at once.
    // A null result is treated as an empty text.
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    if (!t) return {};
    return fittedText(f, std::string_view(t, size_t(sqlite3_column_bytes(st, column))));
}

// Fills the whole width of the field, so nothing of the previous record remains: "abc" in a width
// of 8 is three bytes and five blanks.
void readField(const FieldDecl& f, sqlite3_stmt* st, int column, char* rec) {
    char* dst = rec + f.offset;
    if (f.type == FieldType::String) {
        std::string_view t = storedText(f, st, column);
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (!t.empty()) std::memcpy(dst, t.data(), t.size());
        std::memset(dst + t.size(), ' ', size_t(f.width) - t.size());
        return;
    }
    putNumber(f, sqlite3_column_int64(st, column), dst);
}

}  // namespace

void readRecord(const FileDecl& decl, sqlite3_stmt* st, char* rec) {
    const int n = int(decl.fields.size());
    for (int i = 0; i < n; ++i) readField(decl.fields[size_t(i)], st, i, rec);
}

// The columns follow the selection, not the declaration: for fields {2, 0} column 0 fills field 2
// and column 1 fills field 0, as physicalReadSql lists them.
void readFields(const FileDecl& decl, std::span<const int> fields, sqlite3_stmt* st, char* rec) {
    for (size_t j = 0; j < fields.size(); ++j) readField(decl.fields[size_t(fields[j])], st, int(j), rec);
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
        case FieldType::Byte:
            // Read as unsigned: where char is signed, 200 would otherwise come back as -56.
            return uint8_t(*src);
        default:
            return 0;
    }
}

std::string declaredImage(const FileDecl& decl, const char* rec) {
    std::vector<const FieldDecl*> order;
    for (const FieldDecl& f : decl.fields) order.push_back(&f);
    // Laid out by offset, whatever the order of declaration; fields at the same offset keep their
    // declared order.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->offset < b->offset; });
    std::string out;
    out.reserve(size_t(decl.declaredSize()));
    int end = 0;  // the end in `rec` of what is laid out so far
    for (const FieldDecl* f : order) {
        if (f->offset > end) out.append(size_t(f->offset - end), ' ');
        if (f->type == FieldType::String) {
            const std::string_view t =
                text::rtrim(fittedText(*f, std::string_view(rec + f->offset, size_t(f->width))));
            out += t;
            // Padded by characters, not bytes: three characters that take four bytes in a declared
            // width of 10 get seven blanks, 11 bytes in all.
            out.append(size_t(f->declaredWidth()) - text::charCount(t), ' ');
        } else {
            out.append(rec + f->offset, size_t(f->width));
        }
        end = std::max(end, f->offset + f->width);
    }
    if (decl.recordSize > end) out.append(size_t(decl.recordSize - end), ' ');
    return out;
}

void bindField(const FileDecl& decl, int field, sqlite3_stmt* st, int param, const char* rec) {
    const FieldDecl& f = decl.fields[size_t(field)];
    if (f.type == FieldType::String) {
        // A blank text is stored as '', the value that optCondition compares with.
        std::string_view t = text::rtrim(std::string_view(rec + f.offset, size_t(f.width)));
        sqlite3_bind_text(st, param, t.data(), int(t.size()), SQLITE_STATIC);
    } else {
        sqlite3_bind_int64(st, param, fieldNumber(f, rec));
    }
}

// Parameter numbers match insertSql. The pointer is not bound here, as SQLite gives it out on
// insertion.
void bindRecord(const FileDecl& decl, sqlite3_stmt* st, const char* rec) {
    for (int i = 0; i < int(decl.fields.size()); ++i) bindField(decl, i, st, i + 1, rec);
}

// Texts are compared byte by byte, so a change of case alone counts as a difference, even where a
// key ignores case.
bool sameField(const FieldDecl& f, const char* a, const char* b) {
    if (f.type == FieldType::String) {
        std::string_view x(a + f.offset, size_t(f.width)), y(b + f.offset, size_t(f.width));
        return text::rtrim(x) == text::rtrim(y);
    }
    return fieldNumber(f, a) == fieldNumber(f, b);
}

}  // namespace quillery::records
