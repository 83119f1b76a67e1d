// How an in-memory list tells whoever shows it (a list box or combo box model) that its rows change.
// The calls come in pairs around the change, so a view model can announce the change before and
// after it, as Qt's item models require.
#pragma once

namespace quillery::catalogue {

class ListListener {
  public:
    virtual ~ListListener() = default;
    // One row is inserted at `row` (rows from `row` on move down by one).
    virtual void beginInsert(int row) { (void)row; }
    virtual void endInsert() {}
    // The row at `row` goes away (later rows move up by one).
    virtual void beginRemove(int row) { (void)row; }
    virtual void endRemove() {}
    // Every row may change: the list was emptied, refilled or re-sorted.
    virtual void beginReset() {}
    virtual void endReset() {}
};

}  // namespace quillery::catalogue
