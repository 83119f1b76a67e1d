// Where printed detail bands land in the detail area. Each band takes a cell: its x plus its width
// across, its y plus its height down. Cells fill the area across, then down:
//   - the first cell of a page goes to the top left corner of the area;
//   - the next goes to the right of the previous one while the row's cells and it fit in the area's
//     width plus one thousandth of an inch; otherwise it starts a new row at the left edge, right
//     below the tallest cell of the row before;
//   - a cell that would reach below the bottom of the area plus one thousandth starts a new page.
// A cell taller than the whole area is placed at the top of a page all the same; the report then
// splits it across pages (report.h says how). A page may also be limited to a number of cells
// across and rows down (a sheet of labels holds only its own): a cell that would make a further
// column starts a new row, and a row past the last starts a new page. Pure arithmetic, in
// thousandths of an inch.
#pragma once

#include <climits>

namespace quillery::reporting {

class BandPlacement {
  public:
    BandPlacement(int areaWidth, int areaHeight, int maxAcross = INT_MAX, int maxDown = INT_MAX)
        : m_width(areaWidth), m_height(areaHeight), m_maxAcross(maxAcross), m_maxDown(maxDown) {}

    struct Spot {
        int x = 0, y = 0;         // cell's corner relative to the area's corner
        bool newPage = false;     // the page before must be finished first
        int column = 0, row = 0;  // of the cell on its page, from 0
    };
    // Places the next cell.
    Spot place(int cellWidth, int cellHeight);

    // Top of the next row on this page: 0 on an empty page.
    int nextRowTop() const { return m_empty ? 0 : m_rowY + m_rowHeight; }
    bool pageEmpty() const { return m_empty; }
    int areaHeight() const { return m_height; }
    int areaWidth() const { return m_width; }
    // Starts a fresh page (after a page has been finished outside place()).
    void newPage() {
        m_empty = true;
        m_rowX = m_rowY = m_rowHeight = 0;
        m_column = m_row = 0;
    }
    // Makes a row of one cell at `y` of the current page that ends the row (a split band's last part).
    void fullRow(int y, int height) {
        m_row = m_empty ? 0 : m_row + 1;
        m_empty = false;
        m_rowX = m_width + 2;
        m_rowY = y;
        m_rowHeight = height;
    }

  private:
    static constexpr int kTolerance = 1;
    int m_width, m_height, m_maxAcross, m_maxDown;
    bool m_empty = true;
    int m_rowX = 0, m_rowY = 0, m_rowHeight = 0;
    int m_column = 0, m_row = 0;  // of the last cell placed
};

}  // namespace quillery::reporting
