// The File menu's installer sheet export, through the scripted save dialog, read back with pdftotext.
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/layout/CTesseraDoc.h"
#include "app/layout/DocumentController.h"
#include "app/publish/CDlgProjNum.h"
#include "app/sheet/SheetExporter.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/publish/DevicePath.h"
#include "core/support/FileSizeLimit.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

#if defined(Q_OS_WIN)
// The sheets are read back with poppler's pdftotext and pdfinfo, Linux programs a Windows test cannot start.
#define SKIP_WITHOUT_POPPLER() QSKIP("pdftotext and pdfinfo are Linux programs; a Windows test cannot start them")
#else
#define SKIP_WITHOUT_POPPLER() static_cast<void>(0)
#endif

namespace {

QStringList pdfWords(const QString& pdf)
{
    const CliRun r =
        runCli({QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
               {.program = QStringLiteral("pdftotext")});
    if (r.exitCode != 0)
        return {QStringLiteral("<pdftotext failed>")};
    return r.outText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Every window's row of the table (after the column header) gives its device pixels from RecordToRect: window
// number, Z order, corner, then X, Y, W, H.
bool holdsEveryWindow(const QStringList& text, const LayoutBlock& block)
{
    for (int i = 0; i < block.windowCount(); ++i) {
        const PixelRect r = RecordToRect(kDeviceScreen, block.record(i));
        const QStringList pixels{QString::number(r.left), QString::number(r.top), QString::number(r.width()),
                                 QString::number(r.height())};
        const qsizetype at = text.indexOf(QStringLiteral("窗口%1").arg(i + 1), text.indexOf(QStringLiteral("裁剪值")));
        if (at < 0 || text.mid(at + 3, 4) != pixels)
            return false;
    }
    return true;
}

// Page 1 of a PDF rasterised by pdftoppm at `dpi`.
QImage firstPage(const QString& pdf, int dpi)
{
    const CliRun r = runCli({QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf},
                            {.program = QStringLiteral("pdftoppm")});
    if (r.exitCode != 0)
        return {};
    return QImage::fromData(r.out, "PNG");
}

std::function<int(QDialog&)> fillTarget(const QString& number, int slot)
{
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgProjNum&>(d);
        dlg.projectEdit()->clear();
        QTest::keyClicks(dlg.projectEdit(), number);
        dlg.slotList()->setCurrentIndex(slot);
        dlg.okButton()->click();
        return dlg.result();
    };
}

// A started editor holding a saved nine-window layout.
struct NineWindows {
    AppFixture f;
    QTemporaryDir dir;
    QString split = dir.filePath(QStringLiteral("大厅.split"));

    bool ready()
    {
        if (!f.started)
            return false;
        f.prompts.dialogs.push_back(fillNewLayout(9, true, QStringLiteral("大厅")));
        f.trigger(ID_FILE_NEW);
        const bool saved = f.controller().DoSave(split);
        f.prompts.clearRecords();
        return saved;
    }
};

} // namespace

class TestExportSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void besideTheDocument();
    void neverSavedProposesDatedName();
    void formatFromExtension_data();
    void formatFromExtension();
    void afterPublishCarriesPackage();
    void failedWriteKeepsOldSheet();
};

void TestExportSheet::besideTheDocument()
{
    SKIP_WITHOUT_POPPLER();
    NineWindows w;
    QVERIFY(w.ready());
    const QString proposed = w.dir.filePath(QStringLiteral("大厅_sheet.pdf"));
    w.f.prompts.savePaths.push_back(proposed);
    w.f.trigger(ID_EXPORT_SHEET);

    QCOMPARE(w.f.prompts.fileAsks.size(), size_t(1));
    const auto& ask = w.f.prompts.fileAsks[0];
    QVERIFY(ask.save);
    QCOMPARE(ask.title, QStringLiteral("导出安装说明"));
    QCOMPARE(ask.proposedPath, proposed);
    QCOMPARE(ask.filter, SheetExporter::sheetFilter());
    QCOMPARE(ask.filter.split(QStringLiteral(";;")).size(), 3);
    QCOMPARE(ask.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(w.f.prompts.messages.empty());

    const QStringList text = pdfWords(proposed);
    QVERIFY(text.contains(QStringLiteral("安装说明：大厅")));
    QVERIFY(text.contains(QStringLiteral("大厅.split")));
    QVERIFY(holdsEveryWindow(text, w.f.doc().block()));
    QVERIFY(!text.contains(QStringLiteral("升级包MD5")));
    QCOMPARE(w.f.prompts.unscripted, 0);
    // Written without a box: the status bar says where.
    QCOMPARE(w.f.frame().statusBar()->currentMessage(), QStringLiteral("安装说明已写入 ") + proposed);

    // Page 1 drawn: A4 landscape, the device screen in the canvas colour across over a third of the page's width
    // at a third of its height, and table rules and text further down.
    const QImage page = firstPage(proposed, 50);
    QVERIFY(!page.isNull());
    QVERIFY2(qAbs(double(page.width()) / page.height() - 297.0 / 210.0) < 0.01,
             qPrintable(QString::number(page.width())));
    int fill = 0;
    for (int x = 0; x < page.width(); ++x) {
        // Near the canvas colour: the rasteriser's colour handling may move it by a few steps.
        const QColor c = page.pixelColor(x, page.height() / 3);
        fill += qAbs(c.red() - 56) < 12 && qAbs(c.green() - 71) < 12 && qAbs(c.blue() - 94) < 12 ? 1 : 0;
    }
    QVERIFY2(fill > page.width() / 3, qPrintable(QString::number(fill)));
    int ink = 0;
    for (int y = page.height() * 2 / 3; y < page.height() * 5 / 6; ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(ink > 500, qPrintable(QString::number(ink)));
}

void TestExportSheet::neverSavedProposesDatedName()
{
    AppFixture f;
    QVERIFY(f.started);
    const QDate before = QDate::currentDate();
    f.trigger(ID_EXPORT_SHEET); // unscripted save dialog: Cancel
    const QDate after = QDate::currentDate();
    QCOMPARE(f.prompts.fileAsks.size(), size_t(1));
    const QString proposed = f.prompts.fileAsks[0].proposedPath;
    QVERIFY2(proposed == QStringLiteral("split_sheet_%1.pdf").arg(before.toString(Qt::ISODate)) ||
                 proposed == QStringLiteral("split_sheet_%1.pdf").arg(after.toString(Qt::ISODate)),
             qPrintable(proposed));
    QVERIFY(f.prompts.messages.empty());
}

void TestExportSheet::formatFromExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic"); // empty: refused
    QTest::newRow("svg") << QStringLiteral("s.svg") << QByteArray("<?xml");
    QTest::newRow("png") << QStringLiteral("s.png") << QByteArray("\x89PNG");
    QTest::newRow("PDF in capitals") << QStringLiteral("s.PDF") << QByteArray("%PDF");
    QTest::newRow("another extension") << QStringLiteral("s.txt") << QByteArray();
}

void TestExportSheet::formatFromExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    NineWindows w;
    QVERIFY(w.ready());
    const QString path = w.dir.filePath(name);
    w.f.prompts.savePaths.push_back(path);
    w.f.trigger(ID_EXPORT_SHEET);
    if (magic.isEmpty()) {
        QCOMPARE(w.f.prompts.messages.size(), size_t(1));
        QCOMPARE(w.f.prompts.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(w.f.prompts.messages[0].text, QStringLiteral("安装说明只能导出为 PDF、SVG 或 PNG 文件。"));
        QVERIFY(!QFile::exists(path));
    } else {
        QVERIFY(w.f.prompts.messages.empty());
        QVERIFY(readAll(path).startsWith(magic));
    }
}

void TestExportSheet::afterPublishCarriesPackage()
{
    SKIP_WITHOUT_POPPLER();
    NineWindows w;
    QVERIFY(w.ready());
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("2018"), 2));
    w.f.trigger(ID_PUBLISH);
    QCOMPARE(w.f.prompts.messages.size(), size_t(1));
    // The digest ends the message's first line; the package's path follows on the next.
    const QString digest = w.f.prompts.messages[0].text.section(u'\n', 0, 0).right(32);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(digest).hasMatch());

    const QString pdf = w.dir.filePath(QStringLiteral("published.pdf"));
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    QStringList text = pdfWords(pdf);
    QVERIFY(text.contains(digest));
    QVERIFY(text.contains(QStringLiteral("2018")));
    QVERIFY(text.contains(QStringLiteral("%1（%2）").arg(slotName(2), devicePathForSlot(2))));

    // Once the layout has changed since, that package no longer describes it.
    LayoutBlock moved = w.f.doc().block();
    moved.record(0).entry(Axis::X).setMode(0);
    moved.record(0).entry(Axis::X).setPixels(12);
    QVERIFY(w.f.edit(moved));
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    text = pdfWords(pdf);
    QVERIFY(!text.contains(digest));
    QVERIFY(!text.contains(QStringLiteral("升级包MD5")));
    QVERIFY(holdsEveryWindow(text, w.f.doc().block()));
}

void TestExportSheet::failedWriteKeepsOldSheet()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    NineWindows w;
    QVERIFY(w.ready());
    const QString pdf = w.dir.filePath(QStringLiteral("old.pdf"));
    const QByteArray old("an earlier sheet");
    QVERIFY(writeAll(pdf, old));
    w.f.prompts.savePaths.push_back(pdf);
    {
        FileSizeLimit limit(1000);
        QVERIFY(limit.ok());
        w.f.trigger(ID_EXPORT_SHEET);
    }
    QCOMPARE(w.f.prompts.messages.size(), size_t(1));
    QCOMPARE(w.f.prompts.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(w.f.prompts.messages[0].text, QStringLiteral("写入安装说明文件失败！"));
    QCOMPARE(readAll(pdf), old);
    QCOMPARE(w.f.frame().statusBar()->currentMessage(), QString());
    QCOMPARE(QDir(w.dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.pdf")});
}

QTEST_MAIN(TestExportSheet)
#include "tst_exportsheet.moc"
