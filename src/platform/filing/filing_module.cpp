// The entries of quillery-filing.so: the filing and the fold of this folder, reached by the
// module's one visible symbol.
#include "platform/filing/filing_module.h"

namespace quillery::filing {
namespace {

const ModuleEntries kEntries{
    .ofEnvironment = &LibraryFiling::ofEnvironment,
    .stamp = [](const LibraryFiling& f) { return f.stamp(); },
    .withoutArticle = [](const LibraryFiling& f, std::string_view text,
                         Language language) { return f.withoutArticle(text, language); },
    .sortKey = [](const LibraryFiling& f, std::string_view text, TextKind kind,
                  Language language) { return f.sortKey(text, kind, language); },
    .letterOfKey = [](const LibraryFiling& f, std::string_view key) { return f.letterOfKey(key); },
    .languageNamed = &languageNamed,
    .accentFold = &AccentFold::instance,
    .fold = [](const AccentFold& a, std::string_view text, std::string& out,
               std::vector<size_t>* from) { a.fold(text, out, from); },
};

}  // namespace
}  // namespace quillery::filing

extern "C" __attribute__((visibility("default"))) const quillery::filing::ModuleEntries*
quillery_filing_entries() {
    return &quillery::filing::kEntries;
}
