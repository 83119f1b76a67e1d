// A book as another catalogue's file holds it, before it is mapped onto our fields: its values in
// the order the file gives them, each under the name the file gives it.
#pragma once

#include <string>
#include <vector>

namespace quillery::migrate {

struct SourceValue {
    std::string name;   // the file's own name: a column header, an element or key name
    std::string value;  // UTF-8, as the file has it (entities and escapes undone)
};

struct SourceBook {
    std::vector<SourceValue> values;

    void add(std::string name, std::string value) { values.push_back({std::move(name), std::move(value)}); }
};

// A picture carried inside the file (the cover pictures of a collection archive), by the name the
// books use for it.
struct SourcePicture {
    std::string name;
    std::string bytes;
};

// Everything read from one file.
struct SourceCatalogue {
    std::vector<SourceBook> books;
    std::vector<SourcePicture> pictures;
};

}  // namespace quillery::migrate
