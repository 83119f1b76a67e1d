// Rows of an in-memory list shown in a list box, read on demand.
#include "platform/ui/list_model.h"

#include <algorithm>

namespace quillery::ui {

void ListModel::setSource(ListSource source) {
    beginResetModel();
    m_source = std::move(source);
    // A source without a count function, or one that reports a negative count, leaves the model
    // empty.
    m_rows = m_source.count ? std::max(0, m_source.count()) : 0;
    endResetModel();
}

void ListModel::rowsInserted(int first, int count) {
    if (count <= 0) return;
    // A position past the end becomes an append: with 5 rows, first = 9 is taken as 5.
    first = std::clamp(first, 0, m_rows);
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void ListModel::rowsRemoved(int first, int count) {
    if (first < 0 || first >= m_rows || count <= 0) return;
    // A run reaching past the end is cut to the rows there are: of 10 rows, removing 4 from row 8
    // removes 2.
    count = std::min(count, m_rows - first);
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

void ListModel::reset() {
    beginResetModel();
    m_rows = m_source.count ? std::max(0, m_source.count()) : 0;
    endResetModel();
}

std::string ListModel::rowText(int row) const {
    // Both counts are checked because the caller's list may already be shorter than m_rows until
    // rowsRemoved is called; such a row reads as empty text.
    if (row < 0 || row >= m_rows || !m_source.count || row >= m_source.count()) return {};
    return m_source.text(row);
}

// A valid parent is itself a row, and rows of a flat list have no children.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QString::fromStdString(rowText(index.row()));
}

}  // namespace quillery::ui
