#pragma once

#include <QDockWidget>

#include <cstdint>
#include <vector>

class QTableView;

namespace tessera {

class DockDocument;
class WindowListModel;

// "窗口列表": every window of the layout in a table, its selection the document's. Clicks with Shift and Ctrl
// and the keyboard select as in any list and the document's selection follows (the current row's window is the
// primary one); a selection made elsewhere shows here. In stacking order, dragging rows restacks the windows
// as one edit. A double click asks for the window's properties dialog.
class WindowListDock : public QDockWidget {
    Q_OBJECT
public:
    explicit WindowListDock(DockDocument& document, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    WindowListModel* model() const { return m_model; }

    // Reads the layout and the selection again (the document announces when). Neither scrolls the table
    // sideways: what the user scrolled to stays in view.
    void refresh();
    void showSelection();
    // The dock's width that shows the columns from the window's name to its height whole, with room for the
    // vertical scroll bar; measured on the dock as it is laid out, so only while it is shown.
    int fittingWidth();

Q_SIGNALS:
    void propertiesRequested(int32_t window);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void takeSelection();

    DockDocument& m_document;
    WindowListModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    bool m_showing = false; // the view is being set from the document: not a choice of the user
};

} // namespace tessera
