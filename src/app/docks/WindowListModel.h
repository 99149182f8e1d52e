#pragma once

#include "core/inspect/WindowTable.h"
#include "core/layout/LayoutBlock.h"

#include <QAbstractTableModel>
#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// The rows of the window list: one per window, in window order or in stacking order. In stacking order rows can
// be dragged to another place; the drop is not applied here but asked for with restackRequested, and the rows
// follow once the layout is given again.
class WindowListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int { Window, ZOrder, Corner, X, Y, W, H, Relative, Aspect, CropType, Checks, ColumnCount };
    // The record index of the row's window.
    static constexpr int WindowIndexRole = Qt::UserRole;

    explicit WindowListModel(QObject* parent = nullptr);

    // Takes the layout as it is now and runs the layout checks on it.
    void setLayout(const LayoutBlock& block);
    // After a change of language: the texts of the rows and headers are made again.
    void retranslate();

    // Sorting by any column other than Window or ZOrder is ignored. ZOrder sorts by the drawing order:
    // ascending puts the bottom window first.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool sortedByStacking() const { return m_sortColumn == ZOrder; }

    int32_t windowAt(int row) const;
    // −1 for a window the layout does not have.
    int rowOf(int32_t window) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The place in the drawing order (moveInDrawingOrder's position) of windows dropped before display row
    // `row` (rowCount() for after the last row); nothing when the rows are not in stacking order.
    std::optional<int> dropPosition(const std::vector<int32_t>& windows, int row) const;

Q_SIGNALS:
    // Rows were dropped in stacking order: `windows` to be drawn together with `position` others below them.
    void restackRequested(const std::vector<int32_t>& windows, int position);

private:
    void arrangeRows();
    std::vector<int32_t> droppedWindows(const QMimeData* data) const;

    LayoutBlock m_block;
    WindowTable m_table;
    std::vector<int32_t> m_order; // display row → window index
    int m_sortColumn = Window;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace tessera
