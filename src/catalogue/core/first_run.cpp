// The first start's choice of collection.
#include "catalogue/core/first_run.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"

namespace quillery::catalogue {

namespace {

bool opensAsCollection(const std::string& path) {
    store::BookRecord rec;
    records::KeyedFile file(store::bookFileDecl(), {rec.image(), store::kRecordSize});
    file.setName(path);
    return file.open() == records::kNoError;  // closed again as `file` goes
}

// Nothing at all under the name: no file, no folder, not even a link that leads nowhere.
bool nameIsFree(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

FirstRunCollection firstRunCollection(const std::filesystem::path& folder) {
    const std::string example = (folder / "Example.qly").string();
    if (opensAsCollection(example)) return {example, false};
    const std::string newFile = (folder / "Newfile.qly").string();
    if (opensAsCollection(newFile)) return {newFile, false};
    for (int n = 1; n < 10000; ++n) {
        const std::string name =
            n == 1 ? newFile : (folder / ("Newfile" + std::to_string(n) + ".qly")).string();
        if (nameIsFree(name)) return {name, true};
    }
    // Every name taken: "Newfile.qly" is opened, which fails and says why; nothing is replaced.
    return {newFile, false};
}

}  // namespace quillery::catalogue
