// The members of a zip archive held in memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillery::markup {

struct ZipMember {
    std::string name;   // its path inside the archive
    std::string bytes;  // its content, when it was asked for; else empty
};

// True when `bytes` start as a zip archive does (its local header signature).
bool looksLikeZip(const std::string& bytes);

// Lists the members of the archive `bytes` in their order, reading the content of those for which
// `wanted(name)` is true. False when it is not an archive that can be read, or a wanted member is
// damaged or larger than 256 MiB (then `out` is empty).
bool readZip(const std::string& bytes, const std::function<bool(const std::string&)>& wanted,
             std::vector<ZipMember>& out);

}  // namespace quillery::markup
