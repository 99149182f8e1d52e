// tessera-cli set sheet: the set's installer sheet read back as text (pdftotext) and checked against what
// `set publish` writes, and its PNG and SVG forms.
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;
using namespace Qt::StringLiterals;

namespace {

// Options are taken by value, so the longer timeout stays inside this call; the other fields, such
// as a different program to run, pass through unchanged.
CliRun runSlow(const QStringList& args, CliOptions options = {})
{
    options.timeoutMs = 120000;
    return runCli(args, options);
}

// Giving the same page to -f and -l cuts the output to that one page, and the final "-" sends the
// text to standard output. A failed run gives a marker that holds none of the expected strings, so
// the caller's check fails.
QString pdfText(const QString& pdf, int page)
{
    const CliRun r = runSlow({u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page), u"-l"_s,
                              QString::number(page), pdf, u"-"_s},
                             {.program = u"pdftotext"_s});
    return r.exitCode == 0 ? r.outText() : u"<pdftotext failed>"_s;
}

// Gives −1 when the output has no page line, which equals no page count a test expects.
int pdfPages(const QString& pdf)
{
    const CliRun r = runSlow({pdf}, {.program = u"pdfinfo"_s});
    // The multiline option lets ^ and $ match at each line; without it the pattern would have to
    // cover pdfinfo's whole output.
    const QRegularExpressionMatch m =
        QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption).match(r.outText());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestCliSetSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coverAndSlotPages();
    void pngIsTheCoverSvgEveryPage();

private:
    QTemporaryDir m_dir;
    // Path of the set file inside m_dir. It is filled in once by initTestCase and read by both
    // tests.
    QString m_set;
};

// Qt Test runs this once before the tests and skips them if it fails. Slots 1 and 3 are filled and
// slot 2 stays empty, so a sheet has both kinds to show.
void TestCliSetSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList args{u"set"_s,    u"new"_s,    u"-o"_s,        m_dir.filePath(u"hall.splitset"_s),
                     u"--name"_s, u"Hall A"_s, u"--project"_s, u"0001"_s};
    // Slot 1 gets l4.split with the layout name 布局4, slot 3 gets l36.split with 布局36. The names
    // differ so that a page can be matched to its slot.
    for (const auto& [slot, windows] : {std::pair{1, 4}, std::pair{3, 36}}) {
        LayoutBlock block;
        QVERIFY(fillNewLayout(block, {u"布局%1"_s.arg(windows), windows, true}));
        const QString split = m_dir.filePath(u"l%1.split"_s.arg(windows));
        QVERIFY(saveSplitFile(split, block).ok());
        args << u"--slot"_s << u"%1=%2"_s.arg(slot).arg(split);
    }
    QCOMPARE(runCli(args).exitCode, 0);
    m_set = m_dir.filePath(u"hall.splitset"_s);
    // The label goes into the set that the run above created, so this has to come second.
    QCOMPARE(
        runCli({u"set"_s, u"label"_s, m_set, u"--slot"_s, u"3"_s, u"--window"_s, u"7"_s, u"Camera east"_s}).exitCode,
        0);
}

void TestCliSetSheet::coverAndSlotPages()
{
    TESSERA_POSIX_ONLY("the sheet is read back with poppler's pdfinfo and pdftotext, Linux programs");
    const QString pdf = m_dir.filePath(u"hall.pdf"_s);
    const CliRun r = runSlow({u"set"_s, u"sheet"_s, m_set, u"-o"_s, pdf});
    QCOMPARE(r.exitCode, 0);
    // The cover, one page for the 4 windows of slot 1, two for the 36 of slot 3.
    QCOMPARE(pdfPages(pdf), 4);

    const CliRun published = runCli({u"set"_s, u"publish"_s, m_set, u"--out-dir"_s, m_dir.filePath(u"pk"_s)});
    QCOMPARE(published.exitCode, 0);
    // One line for each filled slot. Trimming drops the final newline, which would otherwise count
    // as a third, empty line.
    QCOMPARE(published.outText().trimmed().split(u'\n').size(), 2);
    // The cover shows the digest each package carries (its last 16 bytes), as the single sheet does.
    QStringList carried;
    for (const QString& name : {u"hall_slot1_upgrade.img"_s, u"hall_slot3_upgrade.img"_s}) {
        QFile package(QDir(m_dir.filePath(u"pk"_s)).filePath(name));
        QVERIFY(package.open(QIODevice::ReadOnly));
        // Sixteen bytes become 32 lowercase hex digits. The loop's order makes carried[0] slot 1's
        // digest and carried[1] slot 3's, as the page checks below rely on.
        carried << QString::fromLatin1(package.readAll().right(16).toHex());
    }
    const QString cover = pdfText(pdf, 1);
    for (const QString& s : {u"设备组安装说明：Hall A"_s, u"0001"_s, u"自定义1（/app/user-defined.split）"_s,
                             u"自定义3（/app/additional-user-defined2.split）"_s, u"自定义2"_s, u"（空）"_s,
                             u"hall_slot1_upgrade.img"_s, u"hall_slot3_upgrade.img"_s, carried[0], carried[1]})
        QVERIFY2(cover.contains(s), qPrintable(s + u" not on the cover:\n"_s + cover));

    const QString slot1 = pdfText(pdf, 2);
    QVERIFY2(slot1.contains(u"自定义1 · 安装说明：布局4"_s), qPrintable(slot1));
    QVERIFY(slot1.contains(carried[0]));
    // Page 3 is the first of slot 3's two pages and has to hold window 7 with its label.
    const QString slot3 = pdfText(pdf, 3);
    QVERIFY2(slot3.contains(u"窗口7：Camera east"_s), qPrintable(slot3));
    QVERIFY(slot3.contains(carried[1]));
}

void TestCliSetSheet::pngIsTheCoverSvgEveryPage()
{
    const QString png = m_dir.filePath(u"hall.png"_s);
    QCOMPARE(runSlow({u"set"_s, u"sheet"_s, m_set, u"-o"_s, png}).exitCode, 0);
    const QImage image(png);
    // One A4 landscape page at 150 dpi: 297 mm / 25.4 × 150 is about 1754, 210 mm gives 1240. An
    // image that failed to load would have size 0 x 0 and fail here too.
    QCOMPARE(image.size(), QSize(1754, 1240));

    const CliRun svg = runSlow({u"set"_s, u"sheet"_s, m_set, u"-o"_s, u"-"_s, u"--format"_s, u"svg"_s});
    QCOMPARE(svg.exitCode, 0);
    // Four pages of 2970 x 2100 units, one below the other: 4 × 2100 = 8400.
    QVERIFY2(svg.out.contains("viewBox=\"0 0 2970 8400\""), svg.out.left(600).constData());

    const CliRun refused = runCli({u"set"_s, u"sheet"_s, m_set, u"-o"_s, m_dir.filePath(u"hall.txt"_s)});
    QCOMPARE(refused.exitCode, 2);
}

QTEST_MAIN(TestCliSetSheet)
#include "tst_cli_setsheet.moc"
