#pragma once

#include <QObject>

#include <cstdint>

class QAction;
class QDockWidget;
class QMainWindow;

namespace tessera {

class CTesseraDoc;
class DocumentDockSource;
class InspectorDock;
class Prompts;
class WindowCommands;
class WindowListDock;

// Puts the window list and the inspector into the main window, beside the canvas on the right, and keeps them
// on the document. Each is shown or hidden by its command and remembers the choice in the settings store
// (hidden at first). Where the docks sit is stored when the window closes after a dock was shown, and put back
// only when a dock is shown at start: with both hidden the window is laid out as if they did not exist. The docks
// are made when one is first shown or asked for: most sessions start with both hidden.
class DockController : public QObject {
    Q_OBJECT
public:
    // `listToggle` and `inspectorToggle` are the commands that show and hide the docks (either may be null).
    DockController(QMainWindow& window, QAction* listToggle, QAction* inspectorToggle, CTesseraDoc& document,
                   Prompts& prompts, WindowCommands& windows);
    ~DockController() override;

    // The docks, made (hidden) if they were not yet.
    WindowListDock* windowList();
    InspectorDock* inspector();
    DocumentDockSource& source() const { return *m_source; }

    // Show or hide a dock and remember the choice.
    void setWindowListShown(bool shown);
    void setInspectorShown(bool shown);
    bool windowListShown() const;
    // The stored places were put back at start: the sizes in them are the user's.
    bool placesRestored() const { return m_placesRestored; }

Q_SIGNALS:
    void windowListShownChanged(bool shown);
    void inspectorShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the stored places of the window's bars and docks back; the bars and the other docks keep the
    // visibility they were given before.
    void restorePlaces();
    void makeDocks();
    void savePlaces();
    // After a dock was shown or hidden, by its command or its own close button.
    void follow(QDockWidget* dock, QAction* toggle, bool& stored, void (DockController::*announce)(bool));

    QMainWindow& m_window;
    QAction* m_listToggle;
    QAction* m_inspectorToggle;
    Prompts& m_prompts;
    WindowCommands& m_windows;
    DocumentDockSource* m_source = nullptr;
    WindowListDock* m_list = nullptr;
    InspectorDock* m_inspector = nullptr;
    bool m_listStored = false;
    bool m_inspectorStored = false;
    bool m_everShown = false; // a dock was shown in this run: its place is worth keeping
    bool m_placesRestored = false;
};

} // namespace tessera
