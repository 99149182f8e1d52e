/*
 * Starts the editor inside a test process with a throwaway home directory and scripted prompts,
 * and gives tests short ways to drive it. The home is made during static initialisation and
 * removed when the process ends. The fixture's constructor lets the caller queue answers, then
 * creates the application, initialises it and waits for its window; the other methods reach into
 * that running instance. The dialog helpers return closures to be queued in the prompts, where
 * they run once the editor opens a dialog.
 */
#include "app/support/AppFixture.h"

#include "app/AppTexts.h"
#include "app/document/CDlgNewSplit.h"
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/editor/CTesseraView.h"
#include "app/platform/Settings.h"
#include "app/shell/CMainFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace tessera::test {

namespace {

// Runs before main: the settings path is fixed the first time any QSettings is made.
struct PrivateHomeSetup {
    QString home;
    PrivateHomeSetup()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tessera-app-test-XXXXXX"));
        dir.setAutoRemove(false); // removed with everything in it when the program ends
        if (dir.isValid())
            home = dir.path();
        const QByteArray h = home.toLocal8Bit();
        qputenv("HOME", h);
        qputenv("XDG_CONFIG_HOME", h + "/config");
        qputenv("XDG_DATA_HOME", h + "/data");
        qputenv("XDG_CACHE_HOME", h + "/cache");
        qputenv("XDG_RUNTIME_DIR", h + "/runtime");
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QStandardPaths::setTestModeEnabled(true);
    }
    ~PrivateHomeSetup()
    {
        // An empty path means no directory was made. QDir of an empty string is the current
        // directory, which must not be wiped.
        if (!home.isEmpty())
            QDir(home).removeRecursively();
    }
};

PrivateHomeSetup& setup()
{
    // Built on first use, so a static initialiser elsewhere that asks for the home finds it ready.
    static PrivateHomeSetup setup;
    return setup;
}

// The comma expression runs setup() for its effect; the value only gives the constant something to
// hold.
const bool kSetUpEarly = (setup(), true);

} // namespace

QString privateHome()
{
    (void)kSetUpEarly;
    return setup().home;
}

void clearSettings()
{
    const auto settings = openSettings();
    settings->clear();
    settings->sync();
}

AppFixture::AppFixture(const QStringList& arguments, const std::function<void(ScriptedPrompts&)>& beforeStart)
{
    // Must come before InitInstance(), which may already ask questions.
    if (beforeStart)
        beforeStart(prompts);
    app = std::make_unique<CTesseraApp>(&prompts);
    started = app->InitInstance(arguments);
    // Accelerators reach only the active window.
    if (started) {
        app->mainFrame()->activateWindow();
        activeAtStart = QTest::qWaitForWindowActive(app->mainFrame());
    }
}

// The application holds a pointer to `prompts`, so it goes first.
AppFixture::~AppFixture() { app.reset(); }

CMainFrame& AppFixture::frame() const { return *app->mainFrame(); }
CTesseraDoc& AppFixture::doc() const { return *app->document(); }
DocumentController& AppFixture::controller() const { return app->documentController(); }
CTesseraView& AppFixture::view() const { return *app->mainFrame()->activeView(); }

void AppFixture::load(const LayoutBlock& block) const { doc().replaceLayout(block, LayoutOrigin::Opened); }

bool AppFixture::edit(const LayoutBlock& block) const
{
    Edit e;
    // Accepts every block; whether the layout really changed is for apply() to tell.
    e.change = [&block](LayoutBlock& b) {
        b = block;
        return true;
    };
    return doc().apply(e).changed;
}

bool AppFixture::showCanvas(int width, int height) const
{
    view().setFixedSize(width, height);
    const bool exposed = QTest::qWaitForWindowExposed(&frame());
    view().setFocus();
    return exposed;
}

void AppFixture::trigger(uint32_t id) const
{
    QAction* a = frame().action(id);
    // On failure QVERIFY2 returns from this method only; the calling test is marked failed but
    // runs on.
    QVERIFY2(a, qPrintable(QStringLiteral("no action for command %1").arg(id)));
    a->trigger();
}

void typeText(QWidget* widget, const QString& text)
{
    // keyClicks only knows ASCII; send each character as the text of a key press of its own.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond U+FFFF takes two QChars, so U+1F600 goes out as one key press with
        // both halves.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, ch, Qt::NoModifier);
    }
}

std::function<int(QDialog&)> fillNewLayout(int windowChoice, bool fillScreen, const QString& name)
{
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgNewSplit&>(d);
        typeText(dlg.nameEdit(), name);
        // `windowChoice` counts from 1, the list from 0: choice 1 selects row 0.
        dlg.windowList()->setCurrentIndex(windowChoice - 1);
        dlg.fillCheck()->setChecked(fillScreen);
        dlg.okButton()->click();
        return dlg.result();
    };
}

std::function<int(QDialog&)> cancelDialog()
{
    return [](QDialog& d) {
        d.reject();
        return d.result();
    };
}

std::function<int(QDialog&)> fillRename(const QString& name)
{
    return [=](QDialog& d) {
        // The cast throws std::bad_cast if another dialog took this script.
        auto& dlg = dynamic_cast<CDlgNewSplit&>(d);
        dlg.nameEdit()->clear();
        typeText(dlg.nameEdit(), name);
        dlg.okButton()->click();
        return dlg.result();
    };
}

} // namespace tessera::test
