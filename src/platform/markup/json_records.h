// The records of a JSON document as lists of named values: what an export that holds one object per
// record (an array of objects, or an object of objects under their ids) says of each record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillery::markup {

struct JsonValue {
    std::string name;   // the path of member names: "title", "authors.lf"
    std::string value;  // a string as it is, a number in its shortest form, true or false
};
using JsonRecord = std::vector<JsonValue>;

// Reads the records of `text`: the objects of a top-level array in their order, or the objects that
// are the members of a top-level object, in the order of their names read as numbers (an object
// keeps no order of its own, and ids grow as records are added). Inside a record an array gives one
// value per item under its name, and an object names its members by path, except members named by
// a number ({"0": ..., "2": ...}), which are items. Nulls give no value; members that are not
// objects are no records.
// Nothing on success; otherwise where reading stopped and what is wrong.
struct JsonProblem {
    int64_t offset = 0;  // the byte
    std::string what;    // in the toolkit's words: "missing value"
};
std::optional<JsonProblem> readJsonRecords(std::string_view text, std::vector<JsonRecord>& out);

}  // namespace quillery::markup
