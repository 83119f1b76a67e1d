// A sorted list of distinct names: the categories and the authors of the open collection, which
// feed the drop-downs of the category and author fields and, for categories, the tabs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "catalogue/core/list_listener.h"

namespace quillery::catalogue {

class NameList {
  public:
    int size() const { return int(m_names.size()); }
    bool empty() const { return m_names.empty(); }
    // The name at `row` (0 <= row < size()), without trailing blanks.
    const std::string& at(int row) const { return m_names[size_t(row)]; }
    // Row of `name` (trailing blanks not counted; exact and case-sensitive otherwise), or -1.
    int find(std::string_view name) const;

    // Adds `name` at its place in ascending order unless it is blank or already listed. Returns
    // its new row, or -1 when nothing was inserted.
    int insert(std::string_view name);
    // Removes the name at `row`.
    void removeAt(int row);
    void clear();
    // Replaces the content by `names`, which may be unsorted and hold duplicates and blanks.
    void assign(std::vector<std::string> names);

    void setListener(ListListener* listener) { m_listener = listener; }

  private:
    int lowerBound(std::string_view name) const;

    std::vector<std::string> m_names;  // ascending, distinct, none blank
    ListListener* m_listener = nullptr;
};

// The distinct names a pass over the collection meets, collected as it meets them (a collection
// of 100,000 books has a few thousand authors): for NameList::assign().
class NameCollector {
  public:
    // Counts `name` without its trailing blanks; a blank name is not counted.
    void add(std::string_view name);
    // The distinct names met so far, in no particular order; the collector is left empty.
    std::vector<std::string> take();

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> m_seen;
};

}  // namespace quillery::catalogue
