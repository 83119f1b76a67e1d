// The value scan behind the range drop-downs.
#include "custom/custom_queue.h"

#include <algorithm>
#include <string_view>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "store/warnings.h"

namespace quillery::custom {

CustomQueue buildCustomQueue(const std::string& collectionPath, const CustomField* field) {
    CustomQueue queue;
    std::vector<std::string>& values = queue.values;
    if (!field) return queue;
    store::BookRecord book;
    records::KeyedFile file(store::bookFileDecl(), {book.image(), store::kRecordSize});
    file.setName(collectionPath);
    if (records::Status opened = file.open(); !opened.ok())
        return {{}, false, store::warningErrorText(opened)};
    // Only the deleted mark and the field itself are read of each record; the buffer starts
    // cleared, so the rest of it stays blank.
    const records::FileDecl& decl = store::bookFileDecl();
    const int fields[] = {decl.fieldIndex("DELETED"),
                          decl.fieldIndex(std::string_view(field->column).substr(4))};
    const bool inTransaction = file.begin(1) == records::kNoError;
    records::Status status = file.set(fields);
    if (status.ok()) status = file.next();  // past the header record
    while (status.ok()) {
        status = file.next();
        if (!status.ok() || book.deleted != 0) continue;
        std::string v = field->value(book);
        if (!v.empty()) values.push_back(std::move(v));
    }
    // Only the end of the file ends the pass; any other code is a failed read.
    if (status != records::kRecordNotAvailable) queue = {{}, false, store::warningErrorText(status)};
    // The pass wrote nothing: ending its reading transaction and closing the file cannot lose
    // anything, and what the user is told is the pass's own status.
    if (inTransaction) (void)file.commit();
    (void)file.close();
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return queue;
}

}  // namespace quillery::custom
