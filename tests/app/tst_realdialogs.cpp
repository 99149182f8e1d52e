// The real message boxes and file dialogs behind QtPrompts: outside text is shown as plain text, and the file
// dialogs start in the document's folder, the folder last used, or at home.
#include "app/AppTexts.h"
#include "app/platform/DialogFolders.h"
#include "app/platform/Prompts.h"
#include "app/platform/Settings.h"
#include "app/support/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tessera;
using namespace tessera::test;

namespace {

// Runs `inspect` on the modal dialog of type T as soon as it is shown (polling, since exec() owns the loop).
template <typename T>
void whenShown(std::function<void(T*)> inspect)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            inspect(dialog);
        }
    });
    timer->start();
}

} // namespace

class TestRealDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        (void)privateHome();
        clearSettings();
    }

    void messageTextIsPlain()
    {
        const QString name = QStringLiteral("<font size=7>大</font>\n第二行.split");
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().contains(QStringLiteral("第二行")))
                    shown = label->text();
            }
            box->button(QMessageBox::Ok)->click();
        });
        QtPrompts prompts;
        prompts.error(nullptr, QStringLiteral("无法打开 %1。").arg(name));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, QStringLiteral("无法打开 %1。").arg(name));
    }

    void fileDialogsStartInTheRightFolder()
    {
        QTemporaryDir documents;
        QTemporaryDir elsewhere;
        QString documentPath;
        QtPrompts prompts;
        prompts.setDocumentPathSource([&] { return documentPath; });
        QStringList filters;
        const auto startOfOpen = [&]() -> QString {
            QString start;
            whenShown<QFileDialog>([&](QFileDialog* dialog) {
                start = dialog->directory().absolutePath();
                filters = dialog->nameFilters();
                dialog->reject();
            });
            (void)prompts.openFileName(nullptr, QStringLiteral("打开"), AppTexts::fileFilter());
            return start;
        };

        // Nothing known: home, never the working folder.
        QDir::setCurrent(elsewhere.path());
        QCOMPARE(startOfOpen(), QDir::homePath());
        QCOMPARE(filters, (QStringList{QStringLiteral("Tessera Files (*.split)"), QStringLiteral("所有文件(*.*)")}));

        // The folder last chosen in a dialog is kept in the settings store.
        const QString chosen = QDir(elsewhere.path()).filePath(QStringLiteral("a.split"));
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            // Typed as a user would type it (selectFile() settles asynchronously).
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit);
            nameEdit->setText(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(prompts.saveFileName(nullptr, QStringLiteral("另存为"), QStringLiteral("无标题.split"),
                                      AppTexts::fileFilter(), AppTexts::defaultSuffix()),
                 chosen);
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(startOfOpen(), QDir(elsewhere.path()).absolutePath());
        QCOMPARE(readSetting(*openSettings(), Setting::LastFolder).toString(), QDir(elsewhere.path()).absolutePath());

        // A document with a path: its folder, and a proposed bare name lands there.
        documentPath = QDir(documents.path()).filePath(QStringLiteral("hall.split"));
        QCOMPARE(startOfOpen(), QDir(documents.path()).absolutePath());
        QString proposed;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        (void)prompts.saveFileNameNoOverwriteQuestion(nullptr, QStringLiteral("另存为"),
                                                      QStringLiteral("split_upgrade_2026-12-16.img"),
                                                      QStringLiteral("升级包文件 (*.img)"), QStringLiteral("img"));
        QCOMPARE(proposed, QDir(documents.path()).filePath(QStringLiteral("split_upgrade_2026-12-16.img")));
    }
};

QTEST_MAIN(TestRealDialogs)
#include "tst_realdialogs.moc"
