// The Qt model behind a list box or combo box: reads rows straight from the caller's in-memory list
// through a ListSource, never copying it. Qt must hear of a change before it happens, while our
// callers change their list first and tell us after; so the model keeps its own row count, changed
// only when told, and never reads a row past what the list has.
#pragma once

#include <QAbstractListModel>

#include "platform/ui/list_source.h"

namespace quillery::ui {

class ListModel : public QAbstractListModel {
  public:
    explicit ListModel(QObject* parent) : QAbstractListModel(parent) {}

    void setSource(ListSource source);
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);
    void reset();
    std::string rowText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    ListSource m_source;
    int m_rows = 0;
};

}  // namespace quillery::ui
