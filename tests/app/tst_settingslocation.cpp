// Where the editor's settings live: the store under the "Tessera" organisation, the one-time copy of an earlier
// version's store, and the home folder when HOME is not set.
#include "app/platform/SettingsLocation.h"
#include "app/support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace tessera;
using namespace tessera::test;

namespace {

std::unique_ptr<QSettings> legacyStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, legacySettingsOrganisation(),
                                       QStringLiteral("Tessera"));
}

void removeStores()
{
    QFile::remove(openAppSettings()->fileName());
    QFile::remove(legacyStore()->fileName());
}

} // namespace

class TestSettingsLocation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        (void)privateHome();
        QVERIFY(ensureHomeFolder());
        removeStores();
    }
    void cleanup() { removeStores(); }

    void storeIsUnderTheTesseraOrganisation()
    {
        const auto settings = openAppSettings();
        QVERIFY(settings);
#if defined(Q_OS_WIN)
        // The registry key every version has used, under the old organisation name.
        QCOMPARE(settings->fileName(),
                 QStringLiteral("\\HKEY_CURRENT_USER\\Software\\应用程序向导生成的本地应用程序\\Tessera"));
        return;
#endif
        const QFileInfo file(settings->fileName());
        QCOMPARE(file.fileName(), QStringLiteral("Tessera.conf"));
        QCOMPARE(file.dir().dirName(), QStringLiteral("Tessera"));
        QVERIFY(settings->fileName().startsWith(privateHome()));
    }

    // The earlier store is copied once, then left alone: later changes to it do not come over again, and the
    // old file stays for an older version.
    void earlierStoreIsMigratedOnce()
    {
#if defined(Q_OS_WIN)
        QSKIP("on Windows the store is the earlier versions' own registry key: there is nothing to migrate");
#endif
        {
            const auto legacy = legacyStore();
            legacy->setValue(QStringLiteral("Settings/Language"), QStringLiteral("en"));
            legacy->setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/srv/a.split"));
            legacy->sync();
        }
        {
            const auto settings = openAppSettings();
            QCOMPARE(settings->value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("en"));
            QCOMPARE(settings->value(QStringLiteral("Recent File List/File1")).toString(),
                     QStringLiteral("/srv/a.split"));
            QVERIFY(QFileInfo::exists(settings->fileName()));
            settings->setValue(QStringLiteral("Settings/Language"), QStringLiteral("zh"));
        }
        {
            const auto legacy = legacyStore();
            QVERIFY(QFileInfo::exists(legacy->fileName()));
            QCOMPARE(legacy->value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("en"));
            legacy->setValue(QStringLiteral("Settings/Snapping"), true);
        }
        const auto settings = openAppSettings();
        QCOMPARE(settings->value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("zh"));
        QVERIFY(!settings->contains(QStringLiteral("Settings/Snapping")));
    }

    // With HOME unset or pointing at the root folder, the account's home is taken; nothing is written under /.
    void missingHomeFallsBackToTheAccountsHome_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<bool>("unset");
        QTest::newRow("unset") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("root") << QByteArray("/") << false;
    }
    void missingHomeFallsBackToTheAccountsHome()
    {
#if defined(Q_OS_WIN)
        QSKIP("Windows keeps the settings in the registry and knows the user's folders without HOME");
#endif
        QFETCH(QByteArray, home);
        QFETCH(bool, unset);
        const QByteArray saved = qgetenv("HOME");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        const bool known = ensureHomeFolder();
        const QString chosen = qEnvironmentVariable("HOME");
        qputenv("HOME", saved);
        QVERIFY(ensureHomeFolder());
        // The account database of a build machine has a home for the user running the tests.
        QVERIFY(known);
        QVERIFY(!chosen.isEmpty());
        QVERIFY(!QDir(chosen).isRoot());
        QVERIFY(QFileInfo(chosen).isDir());
    }
};

QTEST_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
