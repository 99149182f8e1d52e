#include "core/io/TermsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessera;

class TestTermsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void named_data();
    void named();
};

void TestTermsFile::named_data()
{
    QTest::addColumn<QStringList>("files"); // made under the scratch folder
    QTest::addColumn<QString>("program");   // the program's folder
    QTest::addColumn<QString>("expected");

    const QString installed = QStringLiteral("usr/share/doc/tessera/copyright");
    const QString built = QStringLiteral("build/package-doc/copyright");
    QTest::newRow("installed") << QStringList{installed} << QStringLiteral("usr/bin") << installed;
    QTest::newRow("run from the build folder") << QStringList{built} << QStringLiteral("build/src") << built;
    // Installed files win over a build folder that happens to stand beside them.
    QTest::newRow("both") << QStringList{QStringLiteral("build/share/doc/tessera/copyright"), built}
                          << QStringLiteral("build/src") << QStringLiteral("build/share/doc/tessera/copyright");
    QTest::newRow("neither") << QStringList{} << QStringLiteral("usr/bin") << installed;
}

void TestTermsFile::named()
{
    QFETCH(QStringList, files);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(program));
    for (const QString& file : files) {
        QVERIFY(root.mkpath(QFileInfo(file).path()));
        QFile f(root.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The build folder's statement as the build names it for a program in build/src.
    QCOMPARE(termsFilePath(root.filePath(program), QStringLiteral("../package-doc/copyright")),
             QDir::cleanPath(root.filePath(expected)));
}

QTEST_APPLESS_MAIN(TestTermsFile)
#include "tst_termsfile.moc"
