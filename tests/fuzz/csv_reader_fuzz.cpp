// libFuzzer target for comma-delimited files: any bytes must read as records or stop with an error
// code, without a crash, a hang or undefined behaviour, and every text field read must be UTF-8.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "exchange/csv_reader.h"
#include "exchange/text_encoding.h"
#include "platform/records/error.h"
#include "store/book_record.h"

using namespace quillery;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/qly-csv-fuzz-" + std::to_string(::getpid()) + ".csv";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    exchange::CsvReader reader(store::bookFileDecl());
    if (reader.open(path) != 0) return 0;
    store::BookRecord rec;
    size_t records = 0;
    records::Status rc;
    while ((rc = reader.next(rec.image())) == 0) {
        // A record takes at least one byte of the file, so there are never more records than bytes.
        if (++records > size) __builtin_trap();
        for (const auto& field : store::bookFileDecl().fields) {
            if (field.type != records::FieldType::String) continue;
            exchange::Utf8Validator check;
            check.feed(rec.image() + field.offset, size_t(field.width));
            if (!check.finish()) __builtin_trap();
        }
        if (rec.buyPrice.cents() > 9999999 || rec.value.cents() < -9999999) __builtin_trap();
    }
    if (rc != records::kRecordNotAvailable && rc != records::kFileSystemError) __builtin_trap();
    return 0;
}
