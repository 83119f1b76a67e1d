// The format table and its look-ups.
#include "exchange/migrate/catalogue_format.h"

#include <algorithm>

namespace quillery::migrate {

namespace {

// Goodreads and calibre before LibraryThing's tab-delimited export: a tab-delimited file never has
// their comma-delimited header, but a header row tells the three apart only by its names.
const CatalogueFormat* const kFormats[] = {
    &kGoodreadsFormat, &kCalibreFormat, &kLibraryThingTabFormat, &kLibraryThingJsonFormat,
    &kTellicoFormat,   &kGcstarFormat,  &kBibtexFormat,
};

std::vector<CatalogueFormat> table() {
    std::vector<CatalogueFormat> rows;
    for (const CatalogueFormat* f : kFormats) rows.push_back(*f);
    return rows;
}

}  // namespace

std::span<const CatalogueFormat> catalogueFormats() {
    static const std::vector<CatalogueFormat> rows = table();
    return rows;
}

std::vector<std::string_view> formatNames() {
    std::vector<std::string_view> names;
    for (const CatalogueFormat& f : catalogueFormats())
        if (std::find(names.begin(), names.end(), f.name) == names.end()) names.push_back(f.name);
    names.push_back("auto");
    return names;
}

bool knownFormatName(std::string_view name) {
    const std::vector<std::string_view> names = formatNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string lineErrorMessage(const std::string& path, int64_t line, const std::string& what,
                             const dialogs::Wording& words) {
    return words.say("Error: %1: line %2: %3", {path, std::to_string(line), what});
}

const CatalogueFormat* detectFormat(const SourceFile& file, std::string_view name) {
    for (const CatalogueFormat& f : catalogueFormats())
        if ((name == "auto" || f.name == name) && f.recognises(file)) return &f;
    return nullptr;
}

}  // namespace quillery::migrate
