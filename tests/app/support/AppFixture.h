#pragma once

#include "app/shell/CTesseraApp.h"
#include "app/support/ScriptedPrompts.h"
#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringList>

class QWidget;

#include <functional>
#include <memory>

namespace tessera {
class CDlgNewSplit;
class CMainFrame;
class CTesseraDoc;
class DocumentController;
class CTesseraView;
} // namespace tessera

namespace tessera::test {

// The settings store and home of a test process are private: set up before main, so that no QSettings ever
// sees the user's real configuration.
QString privateHome();
// Removes the stored recent-file list, so each test starts from an empty one.
void clearSettings();

// A started editor with scripted prompts.
struct AppFixture {
    ScriptedPrompts prompts;
    std::unique_ptr<CTesseraApp> app;
    bool started = false;
    bool activeAtStart = false;

    // `beforeStart` scripts the prompts that start-up itself asks (the recovery question).
    explicit AppFixture(const QStringList& arguments = {QStringLiteral("tessera")},
                        const std::function<void(ScriptedPrompts&)>& beforeStart = {});
    ~AppFixture();

    CMainFrame& frame() const;
    CTesseraDoc& doc() const;
    // The questions and dialogs around the document (new, open, save).
    DocumentController& controller() const;
    CTesseraView& view() const;
    // Triggers a command as its menu item, key or button would (nothing happens while it is disabled).
    void trigger(uint32_t id) const;
    // Makes `block` the document's layout the way opening a file does: no history, nothing selected; the
    // modified flag stays as it was.
    void load(const LayoutBlock& block) const;
    // Makes `block` the document's layout by one edit: one history step and modified, if it differs from the
    // layout as it is. Returns whether it did.
    [[nodiscard]] bool edit(const LayoutBlock& block) const;
    // Gives the view a canvas of exactly this size and the keyboard focus, and shows the frame; false when the
    // frame was not exposed.
    [[nodiscard]] bool showCanvas(int width, int height) const;
};

// A dialog script that fills in the real new-layout dialog and presses OK (or Cancel).
std::function<int(QDialog&)> fillNewLayout(int windowChoice, bool fillScreen, const QString& name = {});
std::function<int(QDialog&)> cancelDialog();
// A dialog script that types `name` into the rename dialog's cleared field and presses OK.
std::function<int(QDialog&)> fillRename(const QString& name);

// Types text into a widget as key presses, any characters.
void typeText(QWidget* widget, const QString& text);

} // namespace tessera::test
