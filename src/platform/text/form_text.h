// Texts made of fixed words and values: the words as one form with "%1", "%2", ... where the values
// go, which is what a translation knows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillery::text {

// `form` with each "%1" ... "%9" replaced by that value of `values` (from 1), in one pass: a "%"
// in a value stays as it is. A number without a value stays as written.
std::string fillForm(std::string_view form, const std::vector<std::string>& values);

}  // namespace quillery::text
