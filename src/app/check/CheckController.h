#pragma once

#include <QObject>

class QAction;
class QLabel;
class QMainWindow;

namespace tessera {

class CheckPanel;
class CTesseraDoc;
class WindowCommands;

// Keeps the check panel on the current layout: the checks run after every edit, undo, redo and replacement of
// the layout (never inside a drag step: once the drag ends), while the panel is shown, and the status bar says
// so when the hidden panel would list errors. A picked finding selects its windows; a double click opens the
// first one's properties. Whether the panel is shown is kept in the settings store (off at first). The panel is
// made when it is first shown or asked for: most sessions start with it hidden.
class CheckController : public QObject {
    Q_OBJECT
public:
    // The panel docks in `window`, its note goes into the window's status bar; `toggle` is the command that
    // shows and hides the panel (it may be null).
    CheckController(QMainWindow& window, QAction* toggle, CTesseraDoc& document, WindowCommands& windows);

    // The panel, made (hidden) if it was not yet.
    CheckPanel* panel();
    // The status bar's note about errors, shown only while the panel is hidden and the layout has errors.
    QLabel* statusNote() const { return m_statusNote; }

    // Shows or hides the panel and remembers the choice.
    void setPanelShown(bool shown);
    bool panelShown() const;
    // Runs the checks on the layout as it is now.
    void refresh();

Q_SIGNALS:
    void panelShownChanged(bool shown);

private:
    void selectWindows(const QList<int>& windows);

    QMainWindow& m_window;
    QAction* m_toggle;
    CTesseraDoc& m_document;
    WindowCommands& m_windows;
    CheckPanel* m_panel = nullptr;
    QLabel* m_statusNote = nullptr;
};

} // namespace tessera
