// Name look-ups in a file declaration.
#include "platform/records/file_decl.h"

#include <algorithm>
#include <cctype>

namespace quillery::records {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

int FileDecl::fieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

int FileDecl::keyIndex(std::string_view name) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (sameName(keys[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace quillery::records
