// The fill rule of the detail area.
#include "platform/reporting/band_placement.h"

#include <algorithm>

namespace quillery::reporting {

// Tries the current row, then the next row, then a fresh page, and remembers the cell it settles
// on as the one the next call continues from.
BandPlacement::Spot BandPlacement::place(int cellWidth, int cellHeight) {
    if (!m_empty && m_column + 1 < m_maxAcross && m_rowX + cellWidth <= m_width + kTolerance &&
        m_rowY + cellHeight <= m_height + kTolerance) {
        Spot s{m_rowX, m_rowY, false, ++m_column, m_row};
        m_rowX += cellWidth;
        m_rowHeight = std::max(m_rowHeight, cellHeight);
        return s;
    }
    Spot s{0, nextRowTop(), false, 0, m_empty ? 0 : m_row + 1};
    // An empty page skips this test, so an oversized cell stays at its top without asking for
    // another page.
    if (!m_empty && (s.y + cellHeight > m_height + kTolerance || s.row >= m_maxDown)) s = {0, 0, true, 0, 0};
    m_empty = false;
    m_rowX = cellWidth;
    m_rowY = s.y;
    m_rowHeight = cellHeight;
    m_column = 0;
    m_row = s.row;
    return s;
}

}  // namespace quillery::reporting
