// libFuzzer target for other catalogues' exports: any bytes must be recognised as one format or
// none, read as books or refused with a message, and built into records, without a crash, a hang
// or undefined behaviour; the account must add up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/migrate/book_builder.h"
#include "exchange/migrate/catalogue_format.h"
#include "exchange/migrate/source_file.h"

using namespace quillery;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    migrate::SourceFile file;
    migrate::loadSourceBytes(std::string(reinterpret_cast<const char*>(data), size), file);
    for (const migrate::CatalogueFormat& format : migrate::catalogueFormats()) {
        if (!format.recognises(file)) continue;
        migrate::SourceCatalogue catalogue;
        if (!format.read(file, catalogue, dialogs::english()).empty()) continue;
        migrate::BookBuilder builder(format.mapping, "/pictures", catalogue.pictures);
        store::BookRecord book;
        for (const migrate::SourceBook& source : catalogue.books) builder.build(source, book);
        const migrate::Account& a = builder.account();
        if (a.inFields + a.inNotes + a.dropped != a.values) std::abort();
    }
    return 0;
}
