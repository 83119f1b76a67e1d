// Name look-ups in a file declaration.
#include "platform/records/file_decl.h"

#include "platform/text/upper_case.h"

namespace quillery::records {

int FileDecl::fieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (text::equalIgnoringCase(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

int FileDecl::keyIndex(std::string_view name) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (text::equalIgnoringCase(keys[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace quillery::records
