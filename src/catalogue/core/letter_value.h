// The letter of a list key for the letter bar: the first character upper-cased, minus 64, so A is
// 1 and Z is 26; digits and punctuation give less than 1 and a blank key gives -32.
#pragma once

#include <string_view>

namespace quillery::catalogue {

int letterValue(std::string_view key);

}  // namespace quillery::catalogue
