// The name of the file a conversion writes: the chosen file's name with its extension replaced.
#pragma once

#include <string>
#include <string_view>

namespace quillery::exchange {

// `path` with the extension of its file name replaced by `extension` (given without a period):
// everything up to and including the period that starts the extension, then `extension`. Only the
// file name counts, never a folder name holding a period ("/data/my.books/library.qly" gives
// "/data/my.books/library.CSV"); a name without extension, or one whose only period starts it
// (".books"), gets a period and `extension` added.
std::string targetName(std::string_view path, std::string_view extension);

inline constexpr std::string_view kCsvExtension = "CSV";
inline constexpr std::string_view kCollectionExtension = "QLY";

}  // namespace quillery::exchange
