// quillery-cli create and check: a new collection as the catalogue window makes one, and a check
// that opens a file as a report would, repairing only when asked.
#include <cstdio>
#include <string>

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

}  // namespace

int runCreate(const Args& args) {
    if (args.size() != 1 || args[0].starts_with("-")) return 2;
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(args[0]);
    if (file.create() != 0) return fail(args[0]);
    if (file.open() != 0) return fail(args[0]);
    store::makeHeaderRecord(rec);
    if (file.add() != 0) return fail(args[0]);
    if (file.close() != 0) return fail(args[0]);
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
    if (code == records::kRebuildKey && repair) {
        if (file.buildKeys() != 0) return fail(path);
        std::printf("%s: keys rebuilt\n", path.c_str());
        code = file.open(mode);
    }
    if (code != 0) return fail(path);
    const int64_t n = file.records();
    if (records::errorCode() != 0) return fail(path);
    std::printf("%s: sound collection, %lld records\n", path.c_str(), static_cast<long long>(n));
    return 0;
}

}  // namespace quillery::cli
