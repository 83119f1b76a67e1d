// The target-name rule of both conversions.
#include "exchange/target_name.h"

namespace quillery::exchange {

// Cuts the path after its last period, if that lies inside the file name, and appends the
// extension as given: "a.tar.gz" with "CSV" becomes "a.tar.CSV".
std::string targetName(std::string_view path, std::string_view extension) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    std::string out;
    if (dot != std::string_view::npos && dot > nameStart)
        out.assign(path.substr(0, dot + 1));
    else
        out.assign(path).push_back('.');
    out.append(extension);
    return out;
}

}  // namespace quillery::exchange
