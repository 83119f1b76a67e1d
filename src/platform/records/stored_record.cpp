// Records as stored, and their image with the padding squeezed.
#include "platform/records/stored_record.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "platform/records/record_codec.h"
#include "platform/text/byte_scan.h"
#include "platform/text/fixed_string.h"

namespace quillery::records {

std::vector<int> StoredRecord::imageOrder(const FileDecl& decl) {
    std::vector<int> order(decl.fields.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return decl.fields[size_t(a)].offset < decl.fields[size_t(b)].offset;
    });
    return order;
}

int32_t StoredRecord::fromRow(const FileDecl& decl, sqlite3_stmt* st, StoredValue* values) {
    const int n = int(decl.fields.size());
    for (int i = 0; i < n; ++i) {
        StoredValue& v = values[i];
        if (decl.fields[size_t(i)].type == FieldType::String) {
            v.text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            v.size = v.text ? size_t(sqlite3_column_bytes(st, i)) : 0;
        } else {
            v.number = sqlite3_column_int64(st, i);
        }
    }
    return int32_t(sqlite3_column_int64(st, n));
}

std::string_view StoredRecord::cutText(int field) const {
    const StoredValue& v = m_values[field];
    return fittedText(m_decl.fields[size_t(field)], std::string_view(v.text ? v.text : "", v.size));
}

std::string_view StoredRecord::text(int field) const {
    if (m_decl.fields[size_t(field)].type != FieldType::String) return {};
    return text::rtrim(cutText(field));
}

int64_t StoredRecord::number(int field) const {
    return clampedNumber(m_decl.fields[size_t(field)], m_values[field].number);
}

std::string_view StoredRecord::squeezedImage(size_t keep, std::string& buffer) const {
    // No piece is longer than the bytes it stands for, so the image fits in the record's size.
    if (buffer.size() < size_t(m_decl.recordSize)) buffer.resize(size_t(m_decl.recordSize));
    char* const start = buffer.data();
    char* const limit = start + buffer.size();
    char* out = start;
    auto blanks = [&](size_t n) {
        // A few blanks (the most a search keeps, as a rule) as one store of eight, the buffer
        // allowing: the bytes beyond them are written over next.
        if (n <= 8 && limit - out >= 8)
            std::memcpy(out, "        ", 8);
        else
            std::memset(out, ' ', n);
        out += n;
    };
    int end = 0;  // the end of the image made so far
    for (int i : m_order) {
        const FieldDecl& f = m_decl.fields[size_t(i)];
        if (f.offset > end) blanks(std::min(size_t(f.offset - end), keep));
        if (f.type == FieldType::String) {
            // Padded as in the declared layout: to the field's width in characters. A text of no
            // more bytes than the field has characters fits whole.
            const size_t width = size_t(f.declaredWidth());
            const StoredValue& v = m_values[i];
            const std::string_view t = v.size <= width ? std::string_view(v.text, v.size) : cutText(i);
            if (!t.empty()) std::memcpy(out, t.data(), t.size());
            out += t.size();
            // Counting characters only when the padding may be shorter than `keep`.
            blanks(t.size() + keep <= width ? keep : std::min(width - text::charCount(t), keep));
        } else {
            putNumber(f, m_values[i].number, out);
            out += f.width;
        }
        end = f.offset + f.width;
    }
    if (m_decl.recordSize > end) blanks(std::min(size_t(m_decl.recordSize - end), keep));
    return {start, size_t(out - start)};
}

bool StoredRecord::imageMayHoldAnyOf(std::string_view bytes) const {
    if (bytes.empty()) return false;
    if (bytes.find(' ') != std::string_view::npos) return true;
    if (!m_stored.empty()) {
        if (text::containsAnyByte(m_stored, bytes)) return true;
    } else {
        for (size_t i = 0; i < m_decl.fields.size(); ++i) {
            const StoredValue& v = m_values[i];
            if (m_decl.fields[i].type == FieldType::String && v.size != 0 &&
                text::containsAnyByte({v.text, v.size}, bytes))
                return true;
        }
    }
    return numbersHoldAnyOf(m_decl, m_values, bytes);
}

namespace {

// A byte of packed decimal digits: two digits, the first of them, in a decimal's first byte, may
// be the sign 0xD.
bool packedDigits(unsigned char b) { return (b & 0x0F) <= 9 && (b >> 4 <= 9 || b >> 4 == 0xD); }

}  // namespace

bool numbersHoldAnyOf(const FileDecl& decl, const StoredValue* values, std::string_view bytes) {
    const bool decimals =
        std::any_of(bytes.begin(), bytes.end(), [](char b) { return packedDigits(uint8_t(b)); });
    const size_t n = decl.fields.size();
    for (size_t i = 0; i < n; ++i) {
        const FieldDecl& f = decl.fields[i];
        if (f.type == FieldType::String || (f.type == FieldType::Decimal && !decimals)) continue;
        char number[8];
        putNumber(f, values[i].number, number);
        for (char b : bytes)
            if (std::memchr(number, b, size_t(f.width))) return true;
    }
    return false;
}

bool numberImageMayAddAnyOf(std::string_view bytes) {
    // A number of 32 bits or fewer has in its image the bytes it is stored with and zero or sign
    // bytes (0x00, 0xFF); 0 and 1 are stored as no byte; a value too large for the field is
    // clamped to 0x7FFFFFFF, -0x80000000 or 255.
    static constexpr std::string_view kAdded("\x00\x01\x7F\x80\xFF", 5);
    return std::any_of(bytes.begin(), bytes.end(), [](char b) {
        return packedDigits(uint8_t(b)) || kAdded.find(b) != std::string_view::npos;
    });
}

bool StoredRecord::imageMayHold(std::string_view text, size_t keep, size_t rareAt) const {
    if (m_stored.empty() || text.empty()) return true;
    if (text::findThrough(m_stored, text, std::min(rareAt, text.size() - 1)) != std::string_view::npos)
        return true;
    // Else an occurrence would have to reach out of a text: into its padding and through it (only
    // when the padding is shorter than `keep` blanks) into what follows, or into a number. What
    // follows a text in the image is checked only where it is another text: a number's bytes are
    // checked anyway.
    bool shortPadding = false;  // the text before has fewer than `keep` blanks after it
    int end = 0;                // where the field before ends
    for (int i : m_order) {
        const FieldDecl& f = m_decl.fields[size_t(i)];
        const StoredValue& v = m_values[i];
        if (shortPadding && (f.type == FieldType::String || f.offset != end)) return true;
        if (f.type == FieldType::String) {
            shortPadding = v.size + keep > size_t(f.declaredWidth());  // a character is a byte or more
        } else {
            shortPadding = false;
            char number[8];
            putNumber(f, v.number, number);
            for (int k = 0; k < f.width; ++k)
                if (text.find(number[k]) != std::string_view::npos) return true;
        }
        end = f.offset + f.width;
    }
    return shortPadding && m_decl.recordSize > end;
}

}  // namespace quillery::records
