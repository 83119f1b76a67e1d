// Library filing and the accent fold as a module of their own (quillery-filing.so), which
// quillery-cli loads at their first use (filing_loader.cpp) so that its other work starts without
// loading ICU. The module hands over its entries: one per call of the two classes, each running
// the module's own code on an object the module made. quillery-cli has the C++ runtime linked in
// while the module and ICU run on the shared one: what crosses between them is texts and vectors of
// numbers, whose memory both runtimes take from and give back to the C library's malloc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/filing/accent_fold.h"
#include "platform/filing/library_filing.h"

namespace quillery::filing {

inline constexpr const char* kModuleName = "quillery-filing.so";
inline constexpr const char* kEntriesSymbol = "quillery_filing_entries";

struct ModuleEntries {
    // A module built from other headers than the loader's is not used: its objects would not be
    // laid out as the loader reads them.
    uint32_t filingSize = sizeof(LibraryFiling);
    uint32_t foldSize = sizeof(AccentFold);

    const LibraryFiling& (*ofEnvironment)(std::string_view);
    std::string (*stamp)(const LibraryFiling&);
    std::string_view (*withoutArticle)(const LibraryFiling&, std::string_view, Language);
    std::string (*sortKey)(const LibraryFiling&, std::string_view, TextKind, Language);
    int (*letterOfKey)(const LibraryFiling&, std::string_view);
    Language (*languageNamed)(std::string_view);
    const AccentFold& (*accentFold)();
    void (*fold)(const AccentFold&, std::string_view, std::string&, std::vector<size_t>*);
};

using ModuleEntriesFunction = const ModuleEntries* (*)();

}  // namespace quillery::filing
