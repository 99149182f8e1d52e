#include "app/platform/QtTranslations.h"

#include <QApplication>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtDialogsSpeakChinese();
};

void TestTranslations::qtDialogsSpeakChinese()
{
    // The catalogue comes with the project's dependencies, so it must load here.
    QVERIFY(tessera::installQtTranslations(*QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("文件名称(&N)："));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
