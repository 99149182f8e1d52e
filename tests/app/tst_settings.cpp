/*
 * Checks that the settings table, the stored settings, the running editor and the documented
 * settings page agree. Some tests work on the table and store alone. Others prepare the store
 * first and then start the editor through AppFixture, so that the editor reads what was prepared,
 * and afterwards reopen the store to see what was kept. The tests share nothing but that store,
 * which is cleared before each run.
 */
#include "app/check/CheckController.h"
#include "app/docks/DockController.h"
#include "app/editor/ViewOptions.h"
#include "app/platform/Settings.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/shell/RecentFiles.h"
#include "app/support/AppFixture.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and again before every data row, so no row sees
    // what an earlier one stored.
    void init() { clearSettings(); }

    void tableHasOneRowPerSettingUnderItsOwnKey()
    {
        const std::vector<SettingInfo>& table = settingsTable();
        QSet<QString> keys;
        for (size_t i = 0; i < table.size(); ++i) {
            QCOMPARE(size_t(table[i].setting), i); // settingInfo() finds a row by its place
            QVERIFY2(!keys.contains(table[i].key), qPrintable(table[i].key));
            keys.insert(table[i].key);
            // A default must already have the row's declared type: a row declared as int with a
            // default of QVariant(false) would fail here.
            QCOMPARE(table[i].defaultValue.metaType().id(), int(table[i].type));
        }
        // The loop alone would pass a table that lacks its last rows. With places equal to enum
        // values, ending at RecentFiles fixes the length at RecentFiles + 1, so a setting added
        // after RecentFiles must change this line too.
        QCOMPARE(table.back().setting, Setting::RecentFiles);
    }

    void readGivesTheDefaultUntilAValueIsStored()
    {
        const auto settings = openSettings();
        QCOMPARE(readSetting(*settings, Setting::AutosaveSeconds), QVariant(300));
        QCOMPARE(readSetting(*settings, Setting::Snapping), QVariant(false));
        writeSetting(*settings, Setting::Snapping, true);
        QCOMPARE(readSetting(*settings, Setting::Snapping), QVariant(true));
        // Written past writeSetting() to put text where a number belongs. "soon" does not convert
        // to an int, so reading gives the default 300, not 0.
        settings->setValue(settingInfo(Setting::AutosaveSeconds).key, QStringLiteral("soon"));
        QCOMPARE(readSetting(*settings, Setting::AutosaveSeconds), QVariant(300));
    }

    // A command that changes a setting stores it under the table's key and announces it by the table's signal.
    // A stored choice of the device-proportions option of earlier versions turns the device view on once; a stored
    // device view choice wins over it.
    void deviceProportionsCarryOverToTheDeviceView_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("deviceView");
        // An invalid QVariant stands for a device view choice that was never stored.
        QTest::newRow("only the old key") << QVariant() << true;
        QTest::newRow("the device view chosen off since") << QVariant(false) << false;
    }

    void deviceProportionsCarryOverToTheDeviceView()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, deviceView);
        {
            // The scope closes this QSettings, which writes its changes out, before the editor
            // starts and reads them.
            auto settings = openSettings();
            settings->setValue(QStringLiteral("Settings/DeviceProportions"), true);
            if (stored.isValid())
                writeSetting(*settings, Setting::DeviceView, stored);
        }
        AppFixture f;
        QVERIFY(f.started);
        QCOMPARE(f.frame().viewOptions()->deviceView(), deviceView);
        QCOMPARE(f.frame().action(ID_VIEW_DEVICE_VIEW)->isChecked(), deviceView);
        const auto settings = openSettings();
        // The old key has to be gone after the start; if it stayed, a later start could apply it
        // again over a newer choice.
        QVERIFY(!settings->contains(QStringLiteral("Settings/DeviceProportions")));
        QCOMPARE(readSetting(*settings, Setting::DeviceView).toBool(), deviceView);
    }

    // Each setting here must be a bool that is off by default, as one trigger of its command is
    // expected to turn it on.
    void commandsStoreAndAnnounceThroughTheTable_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<uint>("command");
        QTest::newRow("snapping") << int(Setting::Snapping) << uint(ID_VIEW_SNAP);
        QTest::newRow("preview") << int(Setting::Preview) << uint(ID_VIEW_PREVIEW);
        QTest::newRow("device view") << int(Setting::DeviceView) << uint(ID_VIEW_DEVICE_VIEW);
        QTest::newRow("check panel") << int(Setting::CheckPanel) << uint(ID_VIEW_CHECK_PANEL);
        QTest::newRow("window list") << int(Setting::WindowList) << uint(ID_VIEW_WINDOW_LIST);
        QTest::newRow("inspector") << int(Setting::Inspector) << uint(ID_VIEW_INSPECTOR);
    }

    void commandsStoreAndAnnounceThroughTheTable()
    {
        QFETCH(int, setting);
        QFETCH(uint, command);
        const SettingInfo& info = settingInfo(Setting(setting));
        AppFixture f;
        QVERIFY(f.started);
        // changeSignal reads "Owner::signal(arguments)". For an owner of ViewOptions the colons
        // are at 11, so left(11) is the class and mid(13) the signal's signature.
        const qsizetype colons = info.changeSignal.indexOf(QStringLiteral("::"));
        QVERIFY(colons > 0);
        const QString owner = info.changeSignal.left(colons);
        QObject* announcer = owner == QStringLiteral("ViewOptions") ? static_cast<QObject*>(f.frame().viewOptions())
            : owner == QStringLiteral("DockController")             ? static_cast<QObject*>(f.frame().docks())
                                                                    : static_cast<QObject*>(f.frame().checks());
        // An owner that is neither of the two named above falls through to checks(); comparing
        // class names makes an unknown owner fail here and not pass for the wrong object.
        QCOMPARE(QString::fromLatin1(announcer->metaObject()->className()), QStringLiteral("tessera::") + owner);
        // "2" is the prefix the SIGNAL() macro puts before a signature; QSignalSpy's string
        // constructor needs it to take the text for a signal.
        const QByteArray signal = "2" + info.changeSignal.mid(colons + 2).toLatin1();
        QSignalSpy spy(announcer, signal.constData());
        QVERIFY(spy.isValid());

        QVERIFY(!readSetting(*openSettings(), info.setting).toBool());
        f.trigger(command);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.front().front(), QVariant(true));
        QCOMPARE(openSettings()->value(info.key), QVariant(true));
    }

    void aspectStoredAndAnnounced()
    {
        AppFixture f;
        QVERIFY(f.started);
        const QString choice = f.frame().viewOptions()->aspectMenu()->actions().back()->data().toString();
        QSignalSpy spy(f.frame().viewOptions(), &ViewOptions::aspectChanged);
        f.frame().viewOptions()->setAspect(choice);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(readSetting(*openSettings(), Setting::PreviewAspect).toString(), choice);
    }

    // The settings page shows the file as the program writes it: the same section headers, spelled as in the file.
    void documentedSectionsAreTheFilesSections()
    {
        TESSERA_POSIX_ONLY("the settings are a registry key on Windows, not the file docs/settings.md shows");
        QString fileName;
        {
            const auto settings = openSettings();
            // Writing even the defaults puts every section into the file. The recent files are
            // left out because RecentFiles::save() writes them below.
            for (const SettingInfo& row : settingsTable())
                if (row.setting != Setting::RecentFiles)
                    writeSetting(*settings, row.setting, row.defaultValue);
            RecentFiles recent(4);
            recent.add(QStringLiteral("/layouts/hall.split"));
            recent.save(*settings);
            // The file is read directly further down, so the values must have reached the disk by
            // then.
            settings->sync();
            fileName = settings->fileName();
        }
        const QRegularExpression header(QStringLiteral("^\\[[^\\]]*\\]"), QRegularExpression::MultilineOption);
        auto headers = [&](const QString& text) {
            QStringList found;
            for (auto it = header.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            // Sorted, so the page may show the sections in another order; a header that is missing
            // or repeated still differs.
            found.sort();
            return found;
        };
        const QString written = QString::fromUtf8(readAll(fileName));
        const QString page = QString::fromUtf8(
            readAll(qEnvironmentVariable("TESSERA_TEST_DATA") + QStringLiteral("/../../docs/settings.md")));
        const qsizetype block = page.indexOf(QStringLiteral("```ini\n"));
        QVERIFY(block >= 0);
        // The search for the closing fence starts 7 characters on, past the opening "```ini\n".
        // With block at 100 and the closing fence at 400, 300 characters are taken.
        const QString shown = page.mid(block, page.indexOf(QStringLiteral("```\n"), block + 7) - block);
        QCOMPARE(headers(shown), headers(written));
        // QSettings percent-encodes the spaces of a section name, so the page has to show %20 as
        // well.
        QVERIFY(written.contains(QStringLiteral("[Recent%20File%20List]")));
    }

    // A store whose folder cannot be made (a home the user may not write) keeps nothing: the status bar says so
    // once, naming the folder, and the editor goes on.
    void unwritableStoreSaidOnce()
    {
        TESSERA_POSIX_ONLY("the settings are a registry key on Windows, with no folder whose mode refuses them");
        if (runsAsRoot())
            QSKIP("root may write into any folder; the unwritable store is tested as an ordinary user");
        const QString store = QFileInfo(openSettings()->fileName()).absolutePath();
        const QString parent = QFileInfo(store).absolutePath();
        // The store's folder must be gone: while it exists, its own mode decides about writing,
        // and the parent's would refuse nothing.
        QVERIFY(QDir(store).removeRecursively());
        QVERIFY(QDir().mkpath(parent));
        // Read and execute without write: the parent can be entered, but no folder can be made in
        // it.
        QVERIFY(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A failed check returns from the function early, so a guard gives the write permission
        // back. Declared before the fixture, it runs after the editor has been torn down.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });

        AppFixture f;
        QVERIFY(f.started);
        QCOMPARE(f.frame().statusBar()->currentMessage(), QString());
        f.trigger(ID_VIEW_SNAP);
        QCOMPARE(f.frame().statusBar()->currentMessage(),
                 QStringLiteral("无法保存设置：无法写入 %1。本次运行中更改的设置在退出后不会保留。").arg(store));
        // The option itself is on for this run.
        QVERIFY(f.frame().action(ID_VIEW_SNAP)->isChecked());
        // Cleared so that a second report would show: the next changed setting must leave the bar
        // empty.
        f.frame().statusBar()->clearMessage();
        f.trigger(ID_VIEW_PREVIEW);
        QCOMPARE(f.frame().statusBar()->currentMessage(), QString());
        QVERIFY(f.prompts.messages.empty());
    }
};

// The Q_OBJECT class is defined in this .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
