// The value scan behind the range drop-downs.
#include "custom/custom_queue.h"

#include <algorithm>
#include <string_view>

#include "platform/records/error.h"
#include "platform/records/keyed_file.h"

namespace quillery::custom {

std::vector<std::string> buildCustomQueue(const std::string& collectionPath, const CustomField* field) {
    std::vector<std::string> values;
    if (!field) return values;
    store::BookRecord book;
    records::KeyedFile file(store::bookFileDecl(), {book.image(), store::kRecordSize});
    file.setName(collectionPath);
    if (file.open() != records::kNoError) return values;
    // Only the deleted mark and the field itself are read of each record; the buffer starts
    // cleared, so the rest of it stays blank.
    const records::FileDecl& decl = store::bookFileDecl();
    const int fields[] = {decl.fieldIndex("DELETED"), decl.fieldIndex(std::string_view(field->filterField).substr(4))};
    const bool inTransaction = file.begin(1) == records::kNoError;
    if (file.set(fields) == records::kNoError && file.next() == records::kNoError) {  // past the header record
        while (file.next() == records::kNoError) {
            if (book.deleted != 0) continue;
            std::string v = field->value(book);
            if (!v.empty()) values.push_back(std::move(v));
        }
    }
    if (inTransaction) (void)file.commit();
    (void)file.close();
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

}  // namespace quillery::custom
