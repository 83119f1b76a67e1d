// Telling the files dropped on the window apart by their extensions.
#include "catalogue/core/dropped_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace quillery::catalogue {

// Upper-cases the path's extension and compares it with the two fixed ones before walking the
// picture patterns, so the result depends on the name alone and the file is not opened.
DroppedFile droppedFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (ext.size() < 2) return DroppedFile::Other;
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ext == ".QLY") return DroppedFile::Collection;
    if (ext == ".CSV") return DroppedFile::CommaDelimited;
    std::string_view patterns = QUILLERY_PICTURE_PATTERNS;
    for (size_t at = 0; at < patterns.size();) {
        // After the last semicolon find gives npos; min turns that into the end of the list, so
        // the final pattern is still compared.
        size_t end = std::min(patterns.find(';', at), patterns.size());
        if (patterns.substr(at + 1, end - at - 1) == ext) return DroppedFile::Picture;  // after the "*"
        at = end + 1;
    }
    return DroppedFile::Other;
}

}  // namespace quillery::catalogue
