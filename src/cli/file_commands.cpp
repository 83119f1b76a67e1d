// quillery-cli create and check: a new collection as the catalogue window makes one, and a check
// that opens a file as a report would, repairing only when asked.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "store/header_record.h"
#include "store/warnings.h"

namespace quillery::cli {

namespace {

int fail(const std::string& path) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), store::warningErrorText().c_str());
    return 1;
}

// The findings of a whole-file check, one a line; the first ten are enough to tell the damage.
void sayProblems(const std::string& path, const std::vector<std::string>& problems) {
    const size_t shown = problems.size() < 10 ? problems.size() : 10;
    for (size_t i = 0; i < shown; ++i) std::fprintf(stderr, "%s: %s\n", path.c_str(), problems[i].c_str());
    if (problems.size() > shown)
        std::fprintf(stderr, "%s: and %zu more findings\n", path.c_str(), problems.size() - shown);
}

// Builds every key anew: in place, or, when the damage keeps the old keys from being dropped, by
// writing the file anew from its records beside it. Works on an open or a closed file, and leaves it
// open in `mode` on success.
int mendKeys(records::KeyedFile& file, uint8_t mode) {
    if (file.buildKeys() == 0) return file.isOpen() ? 0 : file.open(mode);
    (void)file.close();
    if (int rc = file.rebuild(); rc != 0) return rc;
    return file.open(mode);
}

// A repair that could not mend the records: what was wrong, and that no record was changed.
int cannotMend(const std::string& path, bool keysRebuilt) {
    std::fprintf(stderr, "%s: damaged collection: %s\n", path.c_str(), store::warningErrorText().c_str());
    std::fprintf(stderr, "%s: records that cannot be read could not be mended; %s\n", path.c_str(),
                 keysRebuilt ? "no record was changed" : "the file was left as it is");
    return 1;
}

}  // namespace

int runCreate(const Args& args) {
    std::string path;
    bool force = false;
    bool bad = args.empty() || args.size() > 2;
    for (const auto& a : args) {
        if (a == "--force")
            force = true;
        else if (a.starts_with("-") || !path.empty())
            bad = true;
        else
            path = a;
    }
    if (bad || path.empty()) return 2;
    // A collection is replaced by an empty one only when the caller says so, as import and export do.
    struct stat st {};
    if (!force && ::lstat(path.c_str(), &st) == 0) {
        std::fprintf(stderr, "%s already exists; give --force to replace it\n", path.c_str());
        return 1;
    }
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    if (file.create() != 0) return fail(path);
    if (file.open() != 0) return fail(path);
    store::makeHeaderRecord(rec);
    if (file.add() != 0) return fail(path);
    if (file.close() != 0) return fail(path);
    return 0;
}

int runCheck(const Args& args) {
    std::string path;
    bool repair = false;
    for (const auto& a : args) {
        if (a == "--repair")
            repair = true;
        else if (a.starts_with("-"))
            return 2;
        else if (path.empty())
            path = a;
        else
            path.clear(), repair = false;
    }
    if (path.empty() || args.size() > 2) return 2;
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    // Read-only and sharing everything, so a collection the window holds can be checked too.
    const uint8_t mode = repair ? records::kShareReadWrite : (records::kReadOnly | records::kDenyNone);
    int code = file.open(mode);
    if (code == records::kIsLocked) {
        (void)file.send("Recover=10");
        code = file.open(mode);
    }
    bool mended = false;
    if (code == records::kRebuildKey && repair) {
        if (mendKeys(file, mode) != 0) return cannotMend(path, false);
        std::printf("%s: keys rebuilt\n", path.c_str());
        mended = true;
        code = 0;
    }
    if (code != 0) return fail(path);
    const int64_t n = file.records();
    if (records::errorCode() != 0) return fail(path);
    // Every record and every key entry is read: a damaged page is found wherever it lies.
    std::vector<std::string> problems;
    int checked = file.checkWhole(problems);
    if (checked != 0 && repair) {
        sayProblems(path, problems);
        problems.clear();
        if (mendKeys(file, mode) != 0) return cannotMend(path, mended);
        std::printf("%s: keys rebuilt\n", path.c_str());
        mended = true;
        checked = file.checkWhole(problems);
    }
    if (checked != 0) {
        const records::SavedError failure = records::savedError();
        sayProblems(path, problems);
        records::restoreError(failure);
        if (repair) return cannotMend(path, mended);
        std::fprintf(stderr, "%s: damaged collection: %s\n", path.c_str(), store::warningErrorText().c_str());
        return 1;
    }
    std::printf("%s: sound collection, %lld records\n", path.c_str(), static_cast<long long>(n));
    return 0;
}

}  // namespace quillery::cli
