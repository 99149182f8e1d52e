#pragma once

#include "core/recovery/RecoveryStore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMainWindow;
class QSettings;

namespace tessera {

class CTesseraDoc;
class Prompts;

// Keeps a recovery copy of the layout while it has unsaved changes, and offers the copies of crashed instances
// at start-up. The copy is written on a timer (Settings/AutosaveSeconds, default 300, 0 for never) only while
// the document is modified, and removed as soon as the document is clean again (save, new, open) and at a
// clean exit.
class AutosaveController : public QObject {
    Q_OBJECT
public:
    static constexpr int kStatusMessageMilliseconds = 30000;

    // `window` is the main window: the parent of the questions, its title names a copy, its status bar shows the
    // notices (none without it).
    AutosaveController(Prompts& prompts, QMainWindow* window, CTesseraDoc& document, const QString& folder,
                       int intervalSeconds);
    ~AutosaveController() override;

    // The interval from the settings store: key Settings/AutosaveSeconds; negative or unreadable values give
    // the default.
    static int intervalFromSettings(QSettings& settings);
    // Where the copies live: the per-user application data folder.
    static QString defaultFolder();

    // Takes this instance's lock and starts the timer (unless the interval is 0). False when the folder cannot
    // be used; the editor then runs without autosave.
    bool start();
    // Asks about each copy a crashed instance left, newest first, until one is restored. Damaged copies are
    // reported and set aside; copies that cannot be claimed because the folder cannot be written are reported
    // and left for a later start.
    void offerRecovery();
    // One timer tick: writes the copy when the document is modified. The first failure after a success (or
    // after start) is said once in the status bar.
    void autosaveNow();
    // The document became clean: its copy is no longer needed.
    void onDocumentClean();
    // Clean exit.
    void shutdown();

    QTimer& timer() { return m_timer; }
    RecoveryStore& store() { return m_store; }

private:
    bool restore(const RecoveryCopy& copy);
    // `text` is untranslated, with %1 for the folder.
    void showStatus(const char* text);
    QString nativeFolder() const;

    Prompts& m_prompts;
    QPointer<QMainWindow> m_window;
    CTesseraDoc& m_document;
    RecoveryStore m_store;
    QTimer m_timer;
    int m_intervalSeconds;
    bool m_failureShown = false;
};

} // namespace tessera
