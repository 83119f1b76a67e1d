// quillery-cli's library filing and accent fold: the calls of the two classes, answered by the
// module that holds their work on ICU (filing_module.h), loaded at the first of them. A command
// that never files by the library's order nor folds accents never loads it, nor ICU.
#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files/program_part.h"
#include "platform/filing/filing_module.h"

namespace quillery::filing {

namespace {

// The module's entries, loaded once. A program that cannot load them says so and ends with status 1:
// its first call comes before it has filed, searched or written anything.
const ModuleEntries& entries() {
    static const ModuleEntries* const loaded = [] {
        const std::string path = files::programPart(kModuleName, R_OK);
        std::string problem;
        const ModuleEntries* found = nullptr;
        if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); !module) {
            problem = ::dlerror();  // names the file
        } else if (auto get = reinterpret_cast<ModuleEntriesFunction>(::dlsym(module, kEntriesSymbol));
                   !get) {
            problem = ::dlerror();
        } else if (found = get();
                   found->filingSize != sizeof(LibraryFiling) || found->foldSize != sizeof(AccentFold)) {
            problem = path + " was built for another version of the program";
        }
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: library filing and accent folding cannot be loaded: %s\n",
                         program_invocation_short_name, problem.c_str());
            std::exit(1);
        }
        return found;
    }();
    return *loaded;
}

}  // namespace

const LibraryFiling& LibraryFiling::ofEnvironment(std::string_view languageField) {
    return entries().ofEnvironment(languageField);
}

std::string LibraryFiling::stamp() const { return entries().stamp(*this); }

std::string_view LibraryFiling::withoutArticle(std::string_view text, Language language) const {
    return entries().withoutArticle(*this, text, language);
}

std::string LibraryFiling::sortKey(std::string_view text, TextKind kind, Language language) const {
    return entries().sortKey(*this, text, kind, language);
}

int LibraryFiling::letterOfKey(std::string_view key) const { return entries().letterOfKey(*this, key); }

Language languageNamed(std::string_view value) { return entries().languageNamed(value); }

const AccentFold& AccentFold::instance() { return entries().accentFold(); }

void AccentFold::fold(std::string_view text, std::string& out, std::vector<size_t>* from) const {
    entries().fold(*this, text, out, from);
}

}  // namespace quillery::filing
