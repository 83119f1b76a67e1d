// Reading a comma-delimited file whole for the tests, and one field of a record as text.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "exchange/csv_reader.h"
#include "platform/records/error.h"
#include "platform/text/packed.h"
#include "store/book_record.h"

namespace quillery::testing {

// The field `name` of `rec` as text: strings without trailing blanks, DECIMAL with two decimals
// ("-3.50"), LONG and BYTE as integers.
inline std::string fieldText(const store::BookRecord& rec, const std::string& name) {
    const records::FileDecl& decl = store::bookFileDecl();
    const int index = decl.fieldIndex(name);
    if (index < 0) return "<no field " + name + ">";
    const records::FieldDecl& f = decl.fields[size_t(index)];
    const char* p = rec.image() + f.offset;
    switch (f.type) {
        case records::FieldType::String: {
            std::string s(p, size_t(f.width));
            return s.erase(s.find_last_not_of(' ') + 1);
        }
        case records::FieldType::Decimal: {
            text::PackedDecimal d;
            std::memcpy(static_cast<void*>(&d), p, 4);
            const int c = d.cents();
            const int a = c < 0 ? -c : c;
            std::string frac = std::to_string(a % 100);
            return (c < 0 ? "-" : "") + std::to_string(a / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
        }
        case records::FieldType::Long: {
            text::LeInt32 v;
            std::memcpy(static_cast<void*>(&v), p, 4);
            return std::to_string(v.get());
        }
        case records::FieldType::Byte:
            return std::to_string(unsigned(uint8_t(*p)));
    }
    return {};
}

struct ReadResult {
    std::vector<store::BookRecord> records;
    int endCode = 0;         // the code that ended the reading: 33 at a clean end
    std::string endMessage;  // the store's own message with it (for 90)
};

inline ReadResult readAll(const std::string& path) {
    ReadResult r;
    exchange::CsvReader reader(store::bookFileDecl());
    if (int rc = reader.open(path).code(); rc != 0) {
        r.endCode = rc;
        return r;
    }
    store::BookRecord rec;
    for (;;) {
        const int rc = reader.next(rec.image()).code();
        if (rc != 0) {
            r.endCode = rc;
            r.endMessage = records::fileError();
            break;
        }
        r.records.push_back(rec);
    }
    return r;
}

// A line of 35 columns (or `count`), empty but for the given ones (1-based), each written as given.
inline std::string line(std::initializer_list<std::pair<int, std::string>> values, int count = 35) {
    std::vector<std::string> cols(static_cast<size_t>(count));
    for (const auto& [col, text] : values) cols[size_t(col - 1)] = text;
    std::string out;
    for (size_t i = 0; i < cols.size(); ++i) out += std::string(i ? "," : "") + cols[i];
    return out + "\r\n";
}

}  // namespace quillery::testing
