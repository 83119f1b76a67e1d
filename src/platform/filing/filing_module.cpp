// The entries of quillery-filing.so: the filing and the fold of this folder, reached by the
// module's one visible symbol.
#include "platform/filing/filing_module.h"

namespace quillery::filing {
namespace {

const ModuleEntries kEntries{
    .ofEnvironment = &LibraryFiling::ofEnvironment,
    .withoutArticle = [](const LibraryFiling& f, std::string_view text) { return f.withoutArticle(text); },
    .sortKey = [](const LibraryFiling& f, std::string_view text,
                  TextKind kind) { return f.sortKey(text, kind); },
    .letterOfKey = [](const LibraryFiling& f, std::string_view key) { return f.letterOfKey(key); },
    .compareToBound = [](const LibraryFiling& f, std::string_view text, std::string_view bound,
                         TextKind kind) { return f.compareToBound(text, bound, kind); },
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
