/*
 * Turns a layout into table rows and turns dragged rows into a request to restack windows.
 * setLayout builds the row data from the block, and m_order then maps display rows to window
 * indexes; cell lookup, selection lookup and dragging all go through that map. Layout changes and
 * sorting rebuild it inside a model reset. A drag travels as window indexes from mimeData to
 * dropMimeData, which only emits restackRequested and leaves the rows as they are.
 */
#include "app/docks/WindowListModel.h"

#include "app/platform/ToolbarIcons.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutName.h"

#include <QApplication>
#include <QIcon>
#include <QMimeData>
#include <QStyle>

#include <algorithm>
#include <numeric>

namespace tessera {

namespace {

// Written by mimeData and required by droppedWindows; the payload is window indexes in decimal,
// separated by commas.
const QString kRowsMimeType = QStringLiteral("application/x-tessera-window-rows");

// Indexed by column - X, so the order must match the columns X to H: H is column 6 and X column 3,
// which gives entry 3, Axis::H.
constexpr std::array<Axis, 4> kAxes{Axis::X, Axis::Y, Axis::W, Axis::H};

} // namespace

WindowListModel::WindowListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes attached views drop their selection and current index, so a caller has to set
// them again afterwards.
void WindowListModel::setLayout(const LayoutBlock& block)
{
    beginResetModel();
    m_block = block;
    m_table = WindowTable::build(m_block, checkLayout(m_block));
    arrangeRows();
    endResetModel();
}

// Row texts are stored when the table is built, so it is built again from the kept block. The
// argument is m_block itself: setLayout must keep working when it assigns the block to itself.
void WindowListModel::retranslate() { setLayout(m_block); }

void WindowListModel::sort(int column, Qt::SortOrder order)
{
    if (column != Window && column != ZOrder)
        return;
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    arrangeRows();
    endResetModel();
}

// Changes m_order without telling views, so call it only between beginResetModel and
// endResetModel. With a drawing order of 2, 0, 1, ascending shows those rows as they are and
// descending shows 1, 0, 2.
void WindowListModel::arrangeRows()
{
    if (m_sortColumn == ZOrder) {
        m_order = m_table.drawingOrder();
    } else {
        m_order.resize(m_table.rows().size());
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_order.begin(), m_order.end());
}

int32_t WindowListModel::windowAt(int row) const
{
    return row >= 0 && row < int(m_order.size()) ? m_order[size_t(row)] : -1;
}

int WindowListModel::rowOf(int32_t window) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), window);
    return it == m_order.end() ? -1 : int(it - m_order.begin());
}

int WindowListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_order.size()); }

int WindowListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant WindowListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which windowAt gives -1, so it ends here too.
    const int32_t window = windowAt(index.row());
    if (window < 0)
        return {};
    // The table's rows are in window order, so they are indexed by window, not by display row.
    const WindowRow& row = m_table.rows()[size_t(window)];
    const int column = index.column();
    if (role == WindowIndexRole)
        return window;
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Window: return windowName(window);
        case ZOrder: return int(row.zOrder);
        case Corner: return row.cornerText;
        case X:
        case Y:
        case W:
        case H: return row.devicePixels(kAxes[size_t(column - X)]);
        case Relative: {
            const QString labels[4] = {QStringLiteral("X"), QStringLiteral("Y"), tr("宽"), tr("高")};
            QStringList marks;
            for (size_t a = 0; a < 4; ++a) {
                if (row.relative[a])
                    marks << labels[a];
            }
            return marks.join(u' ');
        }
        case Aspect: return row.aspectText;
        case CropType: return row.cropTypeText;
        case Checks: return row.flagCodes();
        default: return {};
        }
    }
    if (role == Qt::ToolTipRole) {
        // The cell shows device pixels; the tooltip shows the stored value behind them.
        if (column >= X && column <= H)
            return row.storedText[size_t(column - X)];
        if (column == Checks && !row.flags.empty())
            return row.flagLines();
        return {};
    }
    if (role == Qt::DecorationRole && column == Checks) {
        if (const std::optional<Severity> worst = row.worstSeverity())
            return severityIcon(*worst);
        return {};
    }
    if (role == Qt::TextAlignmentRole && column >= ZOrder && column <= H && column != Corner)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant WindowListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Window: return tr("窗口");
    case ZOrder: return tr("Z顺序");
    case Corner: return tr("参考点");
    case X: return QStringLiteral("X");
    case Y: return QStringLiteral("Y");
    case W: return tr("宽");
    case H: return tr("高");
    case Relative: return tr("相对值");
    case Aspect: return tr("宽高比");
    case CropType: return tr("裁剪类型");
    case Checks: return tr("检查");
    default: return {};
    }
}

Qt::ItemFlags WindowListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!sortedByStacking())
        return flags;
    // Rows are dropped between rows, never onto one.
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags | Qt::ItemIsDropEnabled;
}

QStringList WindowListModel::mimeTypes() const { return {kRowsMimeType}; }

// A view passes one index per selected cell, so rows are deduplicated, then sorted into display
// order whatever the order of selection. With m_order 2, 0, 1 and rows 2 and 0 selected, the
// payload is "2,1".
QMimeData* WindowListModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && std::find(rows.begin(), rows.end(), index.row()) == rows.end())
            rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    QStringList windows;
    for (int row : rows)
        windows << QString::number(windowAt(row));
    auto* data = new QMimeData;
    data->setData(kRowsMimeType, windows.join(u',').toLatin1());
    return data;
}

// After a move, Qt's views try to remove or clear the source rows; this model overrides neither
// removeRows nor setData, so that changes nothing.
Qt::DropActions WindowListModel::supportedDropActions() const { return Qt::MoveAction; }

std::vector<int32_t> WindowListModel::droppedWindows(const QMimeData* data) const
{
    std::vector<int32_t> windows;
    if (!data || !data->hasFormat(kRowsMimeType))
        return windows;
    for (const QByteArray& part : data->data(kRowsMimeType).split(',')) {
        bool ok = false;
        const int window = part.toInt(&ok);
        // Parts that are not numbers, and windows the layout does not have, are skipped.
        if (ok && rowOf(window) >= 0)
            windows.push_back(window);
    }
    return windows;
}

bool WindowListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&) const
{
    return sortedByStacking() && action == Qt::MoveAction && !droppedWindows(data).empty();
}

// Counts the rows on the bottom side of the drop point, leaving out the moved windows because the
// position is among the others. Ascending rows 2, 0, 1, 3 with window 0 dropped before row 3: rows
// 0 to 2 hold 2, 0, 1, so the result is 2.
std::optional<int> WindowListModel::dropPosition(const std::vector<int32_t>& windows, int row) const
{
    if (!sortedByStacking())
        return std::nullopt;
    const int n = rowCount();
    row = std::clamp(row, 0, n);
    const auto isMoved = [&](int32_t w) { return std::find(windows.begin(), windows.end(), w) != windows.end(); };
    // The rows drawn below the drop point: those above it when the bottom window comes first, else those below.
    const bool bottomFirst = m_sortOrder == Qt::AscendingOrder;
    int below = 0;
    for (int r = bottomFirst ? 0 : row; r < (bottomFirst ? row : n); ++r) {
        if (!isMoved(windowAt(r)))
            ++below;
    }
    return below;
}

bool WindowListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // A drop onto a row goes before it; a drop below the last row after it.
    if (row < 0)
        row = parent.isValid() ? parent.row() : rowCount();
    const std::vector<int32_t> windows = droppedWindows(data);
    const std::optional<int> position = dropPosition(windows, row);
    if (!position)
        return false;
    Q_EMIT restackRequested(windows, *position);
    return true;
}

} // namespace tessera
