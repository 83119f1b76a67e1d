// An in-memory list as a list box or combo box sees it: a row count and the text of one row. The
// list box reads the caller's container through it and never copies it, so it must stay valid
// while a control shows it; the caller tells the window when rows come and go (Window::rowsInserted,
// rowsRemoved, listReset).
#pragma once

#include <functional>
#include <string>

namespace quillery::ui {

struct ListSource {
    std::function<int()> count;
    std::function<std::string(int row)> text;  // row from 0; called only for rows that are shown

    // A source over any container with size() and operator[]; `column` gives the shown text of an
    // element (for a list of records, the field the list box displays).
    template <class Container, class Column>
    static ListSource over(const Container& c, Column column) {
        return {[&c] { return static_cast<int>(c.size()); },
                [&c, column](int row) { return std::string(column(c[static_cast<size_t>(row)])); }};
    }
};

}  // namespace quillery::ui
