#include "app/docks/WindowListDock.h"

#include "app/docks/DockDocument.h"
#include "app/docks/WindowListModel.h"
#include "core/inspect/WindowTable.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace tessera {

WindowListDock::WindowListDock(DockDocument& document, QWidget* parent) : QDockWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("WindowList"));
    // On the system palette, not on the frame's canvas colour behind it.
    setAutoFillBackground(true);
    m_model = new WindowListModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("windowTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDragEnabled(true);
    m_table->setDragDropMode(QAbstractItemView::InternalMove);
    m_table->setDragDropOverwriteMode(false);
    m_table->setDropIndicatorShown(true);
    m_table->verticalHeader()->hide();
    // Columns as wide as their contents, so that a dock beside the canvas shows most of a row at once.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicator(WindowListModel::Window, Qt::AscendingOrder);
    setWidget(m_table);

    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                if (column == WindowListModel::Window || column == WindowListModel::ZOrder) {
                    m_model->sort(column, order);
                    showSelection();
                    return;
                }
                // Only the window order and the stacking order are orders of the list.
                const QSignalBlocker blocker(m_table->horizontalHeader());
                m_table->horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
            });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { takeSelection(); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { takeSelection(); });
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int32_t window = m_model->windowAt(index.row());
        if (window >= 0)
            Q_EMIT propertiesRequested(window);
    });
    connect(m_model, &WindowListModel::restackRequested, this,
            [this](const std::vector<int32_t>& windows, int position) {
                m_document.apply(restackEdit(windows, position));
            });
    connect(&m_document, &DockDocument::layoutChanged, this, &WindowListDock::refresh);
    connect(&m_document, &DockDocument::selectionChanged, this, &WindowListDock::showSelection);

    retranslate();
}

void WindowListDock::retranslate()
{
    setWindowTitle(tr("窗口列表"));
    m_table->setAccessibleName(windowTitle());
    refresh();
}

void WindowListDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void WindowListDock::refresh()
{
    // The reset drops the view's selection; while m_showing is set, no signal can write that empty
    // selection to the document.
    m_showing = true;
    m_model->setLayout(m_document.block());
    m_showing = false;
    showSelection();
}

int WindowListDock::fittingWidth()
{
    // The columns as wide as their contents are now, not at the header's next pass.
    QHeaderView* header = m_table->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    int columns = 0;
    for (int c = WindowListModel::Window; c <= WindowListModel::H; ++c)
        columns += header->sectionSize(c);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    // Beside the table's viewport: the dock's frame and margins, the table's frame and any scroll bar.
    const int outside = width() - m_table->viewport()->width();
    return columns + outside + (m_table->verticalScrollBar()->isVisible() ? 0 : bar);
}

void WindowListDock::showSelection()
{
    // The primary window's row is scrolled to up or down; sideways the table stays where the user put it (its
    // index is in the first column, which scrolling to it would bring back into view).
    const int across = m_table->horizontalScrollBar()->value();
    m_showing = true;
    QItemSelection rows;
    for (int32_t window : m_document.selection()) {
        const int row = m_model->rowOf(window);
        if (row >= 0)
            rows.select(m_model->index(row, 0), m_model->index(row, WindowListModel::ColumnCount - 1));
    }
    QItemSelectionModel* selection = m_table->selectionModel();
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
    const int primaryRow = m_model->rowOf(m_document.primaryWindow());
    if (primaryRow >= 0) {
        const QModelIndex primary = m_model->index(primaryRow, 0);
        selection->setCurrentIndex(primary, QItemSelectionModel::NoUpdate);
        m_table->scrollTo(primary);
        m_table->horizontalScrollBar()->setValue(across);
    }
    m_showing = false;
}

// With windows 5, 2, 7 selected in the document and 2, 3, 5 chosen here in window order, the
// result is 5, 2, 3.
void WindowListDock::takeSelection()
{
    if (m_showing)
        return;
    std::vector<int32_t> chosen;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        chosen.push_back(m_model->windowAt(index.row()));
    // Windows that stay selected keep their place in the selection; new ones follow in the list's order.
    std::vector<int32_t> windows;
    for (int32_t w : m_document.selection()) {
        if (std::find(chosen.begin(), chosen.end(), w) != chosen.end())
            windows.push_back(w);
    }
    std::vector<int> newRows;
    for (int32_t w : chosen) {
        if (std::find(windows.begin(), windows.end(), w) == windows.end())
            newRows.push_back(m_model->rowOf(w));
    }
    std::sort(newRows.begin(), newRows.end());
    for (int row : newRows)
        windows.push_back(m_model->windowAt(row));

    const auto isChosen = [&](int32_t w) { return std::find(windows.begin(), windows.end(), w) != windows.end(); };
    // The current row may be one just deselected with Ctrl, or there may be none (windowAt gives
    // -1). Then the old primary stays if still chosen, else the first window takes over; -1 goes
    // with an empty selection.
    int32_t primary = m_model->windowAt(m_table->selectionModel()->currentIndex().row());
    if (!isChosen(primary))
        primary =
            isChosen(m_document.primaryWindow()) ? m_document.primaryWindow() : (windows.empty() ? -1 : windows[0]);
    // One click can raise both selection signals; the second finds nothing different and stops
    // here.
    if (windows == m_document.selection() && primary == m_document.primaryWindow())
        return;
    m_document.setSelection(std::move(windows), primary);
}

} // namespace tessera
