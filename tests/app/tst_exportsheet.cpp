// The File menu's installer sheet export, through the scripted target and save dialogs, read back with pdftotext.
#include "app/document/CTesseraDoc.h"
#include "app/document/DocumentController.h"
#include "app/publish/CDlgProjNum.h"
#include "app/sheet/SheetExporter.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Geometry.h"
#include "core/publish/DevicePath.h"
#include "core/publish/UpgradePackage.h"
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
#include <QScopeGuard>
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

// Runs the sheet export command in a real editor with scripted dialogs, then judges the written
// file from outside: pdftotext turns the PDF back into words and pdftoppm turns page 1 into
// pixels. The answers to dialogs are queued before a command is triggered, because they are
// consumed while it runs; the recorded asks and messages are checked afterwards. Expected pixel
// positions are worked out from the document's own block with RecordToRect, so the sheet is
// compared with the layout and not with fixed numbers.
QStringList pdfWords(const QString& pdf)
{
    const CliRun r =
        runCli({QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
               {.program = QStringLiteral("pdftotext")});
    // A failed run gives one marker word, so a search for a sheet text fails. A check that some
    // text is absent would pass on it, so such a check needs a positive one beside it.
    if (r.exitCode != 0)
        return {QStringLiteral("<pdftotext failed>")};
    // Any run of white space separates words, so the padding between columns disappears and a
    // table row becomes consecutive words. A text with a space inside is spread over several words
    // and cannot be found as one.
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
        // The search starts at the last column header, so the same window name earlier on the
        // sheet is not taken for its table row. Whole words are compared: 窗口1 does not match 窗口10.
        const qsizetype at = text.indexOf(QStringLiteral("窗口%1").arg(i + 1), text.indexOf(QStringLiteral("裁剪值")));
        // Skips the name, the Z order and the corner: with the name at word 40, X, Y, W and H are
        // words 43 to 46. A row cut short gives fewer than four words and so counts as different.
        if (at < 0 || text.mid(at + 3, 4) != pixels)
            return false;
    }
    return true;
}

// Page 1 of a PDF rasterised by pdftoppm at `dpi`.
QImage firstPage(const QString& pdf, int dpi)
{
    // With no output name given, pdftoppm writes the image to standard output, which is where the
    // bytes are taken from.
    const CliRun r = runCli({QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf},
                            {.program = QStringLiteral("pdftoppm")});
    // A null image stands for failure; the caller must test for it before dividing by its height.
    if (r.exitCode != 0)
        return {};
    return QImage::fromData(r.out, "PNG");
}

// What the target dialog opened with: its project number and chosen slot.
struct TargetShown {
    QString number;
    int slot = -1;
};

// Notes what the target dialog opened with into `shown` (when given), then fills it in and presses OK; with an
// empty number it presses Cancel instead.
std::function<int(QDialog&)> fillTarget(const QString& number, int slot, TargetShown* shown = nullptr)
{
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgProjNum&>(d);
        if (shown)
            *shown = {dlg.projectEdit()->text(), dlg.slotList()->currentIndex()};
        if (number.isEmpty()) {
            dlg.cancelButton()->click();
            return dlg.result();
        }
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
    // Made from `dir`, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    QString split = dir.filePath(QStringLiteral("大厅.split"));

    // Reports the outcome as a bool for the caller's QVERIFY, since that macro returns without a
    // value and does not fit a function that returns one.
    bool ready()
    {
        if (!f.started)
            return false;
        f.prompts.dialogs.push_back(fillNewLayout(9, true, QStringLiteral("大厅")));
        f.trigger(ID_FILE_NEW);
        const bool saved = f.controller().DoSave(split);
        // Drops what the set-up itself recorded, so that the tests count only the asks and
        // messages of their own commands.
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
    void cancelledTargetWritesNothing();
    void writtenMessageFollowsTheLanguage();
    void failedWriteKeepsOldSheet();
};

void TestExportSheet::besideTheDocument()
{
    SKIP_WITHOUT_POPPLER();
    NineWindows w;
    QVERIFY(w.ready());
    const QString proposed = w.dir.filePath(QStringLiteral("大厅_sheet.pdf"));
    // Never published: the target dialog asks for the package, opening with its defaults.
    TargetShown shown;
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("0815"), 1, &shown));
    w.f.prompts.savePaths.push_back(proposed);
    w.f.trigger(ID_EXPORT_SHEET);
    QCOMPARE(w.f.prompts.dialogTitles, QStringList{QStringLiteral("升级包信息")});
    QCOMPARE(shown.number, QStringLiteral("9999"));
    QCOMPARE(shown.slot, 0);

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
    // The facts of the package Publish writes for that target; none is written.
    const std::optional<UpgradePackage> package =
        buildUpgradePackage(QStringLiteral("0815"), devicePathForSlot(1), w.f.doc().block());
    QVERIFY(package);
    QVERIFY(text.contains(QStringLiteral("升级包MD5")));
    QVERIFY(text.contains(digestHex(package->digest)));
    QVERIFY(text.contains(QStringLiteral("0815")));
    QVERIFY(text.contains(QStringLiteral("%1（%2）").arg(slotName(1), devicePathForSlot(1))));
    QCOMPARE(QDir(w.dir.path()).entryList({QStringLiteral("*.img")}, QDir::Files), QStringList());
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
    f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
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
    // The hexadecimal escape ends at P, which is not a hexadecimal digit, so the bytes are 0x89
    // followed by PNG.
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
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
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

    // The layout is the published one: its package's facts, without a question.
    const QString pdf = w.dir.filePath(QStringLiteral("published.pdf"));
    w.f.prompts.clearRecords();
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    QVERIFY(w.f.prompts.dialogTitles.isEmpty());
    QStringList text = pdfWords(pdf);
    QVERIFY(text.contains(digest));
    QVERIFY(text.contains(QStringLiteral("2018")));
    QVERIFY(text.contains(QStringLiteral("%1（%2）").arg(slotName(2), devicePathForSlot(2))));

    // Once the layout has changed since, that package no longer describes it: the target dialog asks again,
    // opening with what was published, and the sheet carries the new layout's package for that target.
    LayoutBlock moved = w.f.doc().block();
    moved.record(0).entry(Axis::X).setMode(0);
    moved.record(0).entry(Axis::X).setPixels(12);
    QVERIFY(w.f.edit(moved));
    TargetShown shown;
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("2018"), 2, &shown));
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    QCOMPARE(shown.number, QStringLiteral("2018"));
    QCOMPARE(shown.slot, 2);
    text = pdfWords(pdf);
    QVERIFY(!text.contains(digest));
    const std::optional<UpgradePackage> package =
        buildUpgradePackage(QStringLiteral("2018"), devicePathForSlot(2), w.f.doc().block());
    QVERIFY(package);
    QVERIFY(text.contains(digestHex(package->digest)));
    QVERIFY(holdsEveryWindow(text, w.f.doc().block()));

    // A target given for a sheet is what the next sheet's dialog opens with; Publish still opens with its
    // defaults.
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("0042"), 3));
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    w.f.prompts.dialogs.push_back(fillTarget(QString(), 0, &shown));
    w.f.trigger(ID_EXPORT_SHEET);
    QCOMPARE(shown.number, QStringLiteral("0042"));
    QCOMPARE(shown.slot, 3);
    w.f.prompts.dialogs.push_back(fillTarget(QString(), 0, &shown));
    w.f.trigger(ID_PUBLISH);
    QCOMPARE(shown.number, QStringLiteral("9999"));
    QCOMPARE(shown.slot, 0);
}

// The message that says where the sheet went is shown again in the language switched to, not left in the old one.
void TestExportSheet::writtenMessageFollowsTheLanguage()
{
    NineWindows w;
    QVERIFY(w.ready());
    const QString pdf = w.dir.filePath(QStringLiteral("hall.pdf"));
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
    w.f.prompts.savePaths.push_back(pdf);
    w.f.trigger(ID_EXPORT_SHEET);
    QCOMPARE(w.f.frame().statusBar()->currentMessage(),
             QStringLiteral("安装说明已写入 ") + QDir::toNativeSeparators(pdf));
    // The language change reaches the widgets as a posted event.
    const auto switchTo = [&w](uint32_t language) {
        w.f.trigger(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    const auto chinese = qScopeGuard([&] { switchTo(ID_LANGUAGE_CHINESE); });
    switchTo(ID_LANGUAGE_ENGLISH);
    QCOMPARE(w.f.frame().statusBar()->currentMessage(),
             QStringLiteral("Installer sheet written to ") + QDir::toNativeSeparators(pdf));
    switchTo(ID_LANGUAGE_CHINESE);
    QCOMPARE(w.f.frame().statusBar()->currentMessage(),
             QStringLiteral("安装说明已写入 ") + QDir::toNativeSeparators(pdf));
    // Once it has gone, a switch brings nothing back.
    w.f.frame().statusBar()->clearMessage();
    switchTo(ID_LANGUAGE_ENGLISH);
    QCOMPARE(w.f.frame().statusBar()->currentMessage(), QString());
}

void TestExportSheet::cancelledTargetWritesNothing()
{
    NineWindows w;
    QVERIFY(w.ready());
    w.f.prompts.dialogs.push_back(fillTarget(QString(), 0));
    w.f.prompts.savePaths.push_back(w.dir.filePath(QStringLiteral("none.pdf")));
    w.f.trigger(ID_EXPORT_SHEET);
    QCOMPARE(w.f.prompts.dialogTitles, QStringList{QStringLiteral("升级包信息")});
    // Nothing more is asked or shown, and no sheet is written.
    QVERIFY(w.f.prompts.fileAsks.empty());
    QVERIFY(w.f.prompts.messages.empty());
    QVERIFY(!QFile::exists(w.dir.filePath(QStringLiteral("none.pdf"))));
    QCOMPARE(w.f.frame().statusBar()->currentMessage(), QString());
}

void TestExportSheet::failedWriteKeepsOldSheet()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    NineWindows w;
    QVERIFY(w.ready());
    const QString pdf = w.dir.filePath(QStringLiteral("old.pdf"));
    const QByteArray old("an earlier sheet");
    QVERIFY(writeAll(pdf, old));
    w.f.prompts.dialogs.push_back(fillTarget(QStringLiteral("9999"), 0));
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
