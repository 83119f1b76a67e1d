// libFuzzer target for collection files: any bytes, opened as a collection, must open or be refused
// with one of the store's codes, and an opened file must read to its end or stop with a code, in
// physical and in key order, without a crash, a hang or undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

using namespace quillery;

namespace {

bool isOpenCode(int rc) {
    switch (rc) {
        case records::kNoError:
        case records::kIsLocked:
        case records::kRebuildKey:
        case records::kInvalidLayout:
        case records::kFileSystemError:
            return true;
        default:
            return false;
    }
}

// Reads on until the end (33) or a failure (90); never more records than the file holds pages for.
void readAll(records::KeyedFile& file, size_t bound) {
    size_t n = 0;
    records::Status rc;
    while ((rc = file.next()) == records::kNoError)
        if (++n > bound) __builtin_trap();
    if (rc != records::kRecordNotAvailable && rc != records::kFileSystemError) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/qly-open-fuzz-" + std::to_string(::getpid()) + ".qly";
    ::unlink((path + "-journal").c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    static store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    // Read only: a fuzzed file is never written, and a journal from one run never reaches the next.
    const int rc = file.open(records::kReadOnly | records::kDenyNone).code();
    if (!isOpenCode(rc)) __builtin_trap();
    if (rc != records::kNoError) return 0;
    // Every record takes more than a byte of the file.
    const size_t bound = size;
    if (file.set() == records::kNoError) readAll(file, bound);
    for (int key : {0, 8, 23}) {
        if (file.setKey(key) == records::kNoError) readAll(file, bound);
    }
    // Only that nothing crashes matters here.
    (void)file.get(1);
    (void)file.records();
    (void)file.close();
    return 0;
}
