// The formats of other catalogues that an import understands, one row each: its name for --from,
// its title, how its content is recognised, its reader and its mapping table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/migrate/mapping.h"
#include "exchange/migrate/source_book.h"
#include "exchange/migrate/source_file.h"
#include "platform/dialogs/wording.h"

namespace quillery::migrate {

struct CatalogueFormat {
    std::string_view name;   // for --from: "goodreads"; two rows may share one (two exports)
    std::string_view title;  // "Goodreads library export"
    // True when the content is of this format: its header row, root element or first entry.
    bool (*recognises)(const SourceFile& file);
    // Reads every book (and picture) of `file` into `out`; "" or what is wrong, worded by `words`,
    // with the line or entry where it is.
    std::string (*read)(const SourceFile& file, SourceCatalogue& out, const dialogs::Wording& words);
    Mapping mapping;
};

// "Error: FILE: line N: what": a reader's message about a line of its file, worded by `words`, the
// line's number and `what` (already worded) put in as they are.
std::string lineErrorMessage(const std::string& path, int64_t line, const std::string& what,
                             const dialogs::Wording& words);

// Every format, in the order auto-detection tries them.
std::span<const CatalogueFormat> catalogueFormats();

// The distinct --from names, in table order, "auto" last.
std::vector<std::string_view> formatNames();

// True when `name` is a --from name ("auto" included).
bool knownFormatName(std::string_view name);

// The format of `file`: for "auto", the first row that recognises it; for another name, the first row
// of that name that does. Null when none does.
const CatalogueFormat* detectFormat(const SourceFile& file, std::string_view name);

// The rows of each format, defined beside its reader.
extern const CatalogueFormat kGoodreadsFormat;
extern const CatalogueFormat kLibraryThingTabFormat;
extern const CatalogueFormat kLibraryThingJsonFormat;
extern const CatalogueFormat kTellicoFormat;
extern const CatalogueFormat kGcstarFormat;
extern const CatalogueFormat kCalibreFormat;
extern const CatalogueFormat kBibtexFormat;

}  // namespace quillery::migrate
