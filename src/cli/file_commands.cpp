// quillery-cli create and check: a new collection as the catalogue window makes one, and a check
// that opens a file as a report would, repairing only when asked.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/core/duplicate_groups.h"
#include "cli/commands.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "store/header_record.h"
#include "store/warnings.h"

namespace quillery::cli {

namespace {

int fail(const std::string& path, const records::Status& status) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), store::warningErrorText(status).c_str());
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
records::Status mendKeys(records::KeyedFile& file, uint8_t mode) {
    if (file.buildKeys() == 0) return file.isOpen() ? records::Status() : file.open(mode);
    // A file that stays open is refused by rebuild(), which says so.
    (void)file.close();
    if (records::Status status = file.rebuild(); !status.ok()) return status;
    return file.open(mode);
}

// A repair that could not mend the records (`status` says why): what was wrong, and that no
// record was changed.
int cannotMend(const std::string& path, const records::Status& status, bool keysRebuilt) {
    std::fprintf(stderr, "%s: damaged collection: %s\n", path.c_str(),
                 store::warningErrorText(status).c_str());
    std::fprintf(stderr, "%s: records that cannot be read could not be mended; %s\n", path.c_str(),
                 keysRebuilt ? "no record was changed" : "the file was left as it is");
    return 1;
}

// Notes on a sound collection: the ISBNs whose check digit is wrong. They change nothing about the
// collection being sound; only a failed read makes the check fail.
int noteWrongIsbns(records::KeyedFile& file, const std::string& path) {
    std::vector<catalogue::HeldCopy> books;
    if (records::Status read = catalogue::readHeldCopies(file, books); !read.ok()) return fail(path, read);
    for (const std::string& note : catalogue::wrongCheckDigits(books))
        std::printf("%s: note: %s\n", path.c_str(), note.c_str());
    return 0;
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
    records::Status status = file.create();
    if (status.ok()) status = file.open();
    store::makeHeaderRecord(rec);
    if (status.ok()) status = file.add();
    if (status.ok()) status = file.close();
    return status.ok() ? 0 : fail(path, status);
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
    records::Status status = file.open(mode);
    if (status == records::kIsLocked) {
        file.send("Recover=10");
        status = file.open(mode);
    }
    bool mended = false;
    if (records::isDamagedDescription(status)) {
        // What is lost is only what makes the file a collection, which the records and this
        // program's layout give again.
        if (!repair) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), status.message().c_str());
            return 1;
        }
        if (records::Status mend = file.rebuild(); !mend.ok()) return cannotMend(path, mend, false);
        std::printf("%s: the collection's description was written anew from its records\n", path.c_str());
        mended = true;
        status = file.open(mode);
    }
    if (status == records::kRebuildKey && repair) {
        if (records::Status mend = mendKeys(file, mode); !mend.ok()) return cannotMend(path, mend, false);
        std::printf("%s: keys rebuilt\n", path.c_str());
        mended = true;
        status = records::Status();
    }
    if (!status.ok()) return fail(path, status);
    const int64_t n = file.records();
    if (!records::lastError().ok()) return fail(path, records::lastError());
    // Every record and every key entry is read: a damaged page is found wherever it lies.
    std::vector<std::string> problems;
    records::Status checked = file.checkWhole(problems);
    if (!checked.ok() && repair) {
        sayProblems(path, problems);
        problems.clear();
        if (records::Status mend = mendKeys(file, mode); !mend.ok()) return cannotMend(path, mend, mended);
        std::printf("%s: keys rebuilt\n", path.c_str());
        mended = true;
        checked = file.checkWhole(problems);
        if (!checked.ok()) {
            // Keys built anew leave the records' own pages as they were: records that lie out of
            // order (pages swapped by a disk fault) are put in order by writing the file anew from
            // them. Records met twice or not at all stop that, and the file stays as it is.
            problems.clear();
            (void)file.close();  // nothing was appended: its close has nothing to lose
            records::Status rewritten = file.rebuild();
            if (rewritten.ok()) rewritten = file.open(mode);
            if (!rewritten.ok()) return cannotMend(path, rewritten, mended);
            std::printf("%s: the collection was written anew from its records, in order\n", path.c_str());
            checked = file.checkWhole(problems);
        }
    }
    if (!checked.ok()) {
        sayProblems(path, problems);
        if (repair) return cannotMend(path, checked, mended);
        std::fprintf(stderr, "%s: damaged collection: %s\n", path.c_str(),
                     store::warningErrorText(checked).c_str());
        return 1;
    }
    std::printf("%s: sound collection, %lld records\n", path.c_str(), static_cast<long long>(n));
    return noteWrongIsbns(file, path);
}

}  // namespace quillery::cli
