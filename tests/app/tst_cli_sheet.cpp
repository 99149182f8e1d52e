// tessera-cli sheet: the installer sheet read back as text (pdftotext for PDF, the text elements of the SVG) and
// checked against the geometry, the status bar's texts, `info` and `publish`.
#include "core/support/BlockFixtures.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/publish/DevicePath.h"
#include "core/text/FixedDecimal.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace tessera;
using namespace tessera::test;

#if defined(Q_OS_WIN)
// The sheets are read back with poppler's pdftotext and pdfinfo, Linux programs a Windows test cannot start.
#define SKIP_WITHOUT_POPPLER() QSKIP("pdftotext and pdfinfo are Linux programs; a Windows test cannot start them")
#else
// An expression that does nothing still takes the semicolon, so the macro can stand alone as the
// body of an if, as in tableMatchesLayout.
#define SKIP_WITHOUT_POPPLER() static_cast<void>(0)
#endif

namespace {

// Every run here, tessera-cli's or a PDF tool's, may take two minutes: drawing a sheet is the slowest thing the
// command line does.
CliRun runSlow(const QStringList& args, CliOptions options = {})
{
    options.timeoutMs = 120000;
    return runCli(args, options);
}

// Path of the program under test, taken from the environment. findingsUnderTable uses its
// directory to find the drawing helper.
QString cliPath() { return QString::fromLocal8Bit(qgetenv("TESSERA_CLI")); }

// Splitting at any run of whitespace drops column padding and line breaks, so the tests compare
// the words and their order but not their spacing.
QStringList words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of a PDF's text, page by page when `page` is given.
QStringList pdfWords(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // pdftotext counts pages from 1, which leaves 0 free to mean the whole document. First and
    // last page are the same, so only that page is read.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    const CliRun r = runSlow(args << pdf << QStringLiteral("-"), {.program = QStringLiteral("pdftotext")});
    // The marker is a single word that occurs in no expected text, so a failed run shows up as a
    // failed search in the caller.
    return r.exitCode == 0 ? words(QString::fromUtf8(r.out)) : QStringList{QStringLiteral("<pdftotext failed>")};
}

// Gives −1 when pdfinfo printed no page line, which equals no expected count.
int pdfPages(const QString& pdf)
{
    const CliRun r = runSlow({pdf}, {.program = QStringLiteral("pdfinfo")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(r.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words of an SVG's text, in document order. The generator writes one group per drawn text and splits a
// text into runs by script ("Z顺序" becomes "Z" and "顺序"), so the runs of a group are joined first.
QStringList svgWords(const QByteArray& svg)
{
    QStringList result;
    QString group;
    // Closes the current group: its joined runs are split into words and the buffer is emptied for
    // the next one. Flushing an empty buffer adds nothing.
    const auto flush = [&] {
        result << words(group);
        group.clear();
    };
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Reading the element's text also consumes its end tag, and text in nested elements is
        // included. Runs are appended without a space, since one would split a word such as "Z顺序"
        // in two.
        if (token == QXmlStreamReader::StartElement && xml.name() == u"text")
            group += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if ((token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) &&
                 xml.name() == u"g")
            flush();
    }
    // Picks up text that no group tag followed.
    flush();
    // A parse error discards all words collected so far, so that a broken file cannot pass on the
    // part that was readable.
    return xml.hasError() ? QStringList{QStringLiteral("<bad svg>")} : result;
}

// Where `sequence` occurs in `haystack` as consecutive words, or −1.
qsizetype findSequence(const QStringList& haystack, const QStringList& sequence)
{
    // The bound keeps the compared slice inside the list, and a sequence longer than the list
    // gives −1 at once. For example, {b, c} in {a, b, c} is compared at 0 and found at 1.
    for (qsizetype i = 0; i + sequence.size() <= haystack.size(); ++i)
        if (haystack.mid(i, sequence.size()) == sequence)
            return i;
    return -1;
}

// The fourteen column titles in the order expectedRow returns its cells. X, Y, 宽 and 高 come twice:
// first for the device pixels, then for the values as stored.
const QStringList kHeaderWords{QStringLiteral("窗口"),     QStringLiteral("Z顺序"), QStringLiteral("参考点"),
                               QStringLiteral("X"),        QStringLiteral("Y"),     QStringLiteral("宽"),
                               QStringLiteral("高"),       QStringLiteral("X"),     QStringLiteral("Y"),
                               QStringLiteral("宽"),       QStringLiteral("高"),    QStringLiteral("宽高比"),
                               QStringLiteral("裁剪类型"), QStringLiteral("裁剪值")};

// Windows with every reference corner (and a corner byte no corner stands for) in absolute, relative and mixed
// modes, every aspect mode and every crop type with pixel and percentage crops.
LayoutBlock everyCornerAndMode()
{
    LayoutBlock block;
    // Twelve windows pair each of the four corners with each of the three coordinate modes; the
    // thirteenth carries the corner byte that stands for none.
    constexpr int kWindows = 13;
    block.setCount(kWindows);
    storeLayoutName(block, QStringLiteral("大厅东墙"));
    for (int i = 0; i < kWindows; ++i) {
        WindowRecordView r = block.record(i);
        r.setCorner(i == 12 ? uint8_t(5) : uint8_t(i % 4));
        // The largest value is 12 × 19 = 228, so nothing wraps and each window has its own Z
        // order. A row printed for the wrong window would therefore show.
        r.setZOrder(uint8_t(i * 19 % 256));
        r.setAspectMode(uint8_t(i % 7));
        r.setCropType(uint8_t(i % 3));
        // Windows 0 to 3 get mode 0, 4 to 7 mode 1, 8 to 11 mode 2, and window 12 is back at 0.
        // The corner changes with each window within such a block of four.
        const int modes = i / 4 % 3; // 0 absolute, 1 relative, 2 X and W absolute, Y and H relative
        // Window 3 is absolute and gets 100 + 37 × 3 = 211 pixels; window 5 is relative and gets
        // 0.05 + 0.0125 × 5 = 0.1125.
        setEntry(r, Axis::X, modes == 1, modes == 1 ? 0.05 + 0.0125 * i : 100 + 37 * i);
        setEntry(r, Axis::Y, modes != 0, modes != 0 ? 0.125 + 0.01 * i : 50 + 29 * i);
        // One third has no exact decimal form, so the sheet has to round it just as the status bar
        // does.
        setEntry(r, Axis::W, modes == 1, modes == 1 ? 1.0 / 3.0 : 300 + 11 * i);
        setEntry(r, Axis::H, modes != 0, modes != 0 ? 0.2 + 0.005 * i : 200 + 7 * i);
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            CoordinateEntryView e = r.entry(a);
            // Adding the axis to the index makes the same axis switch between pixel and percentage
            // crops from one window to the next.
            const bool relative = (i + int(a)) % 2 == 1;
            e.setCropMode(relative ? 1 : 0);
            // The thirds need rounding when printed: window 1 stores 12.5 + 1/3, which expectedRow
            // writes as 12.83%.
            if (relative)
                e.setCropPercent(12.5f + float(i) / 3.0f);
            else
                e.setCropPixels(10 * i + int(a));
        }
    }
    return block;
}

// The table row of window `index` as the sheet should print it: the device pixels from RecordToRect on the
// device screen; Z order, corner and stored values as the status bar prints them; aspect and crop type as
// `info` names them; crop values from `info --json`.
QStringList expectedRow(const LayoutBlock& block, int index, const QString& infoText, const QJsonObject& infoJson)
{
    const ConstWindowRecordView r = block.record(index);
    const PixelRect device = RecordToRect(kDeviceScreen, r);

    // "选中窗口：窗口N，Z顺序：z，参考点：…，X坐标：v[…]，Y坐标：…，宽：…，高：…"
    const QStringList status = windowInfoText(block, index).split(QStringLiteral("，"));
    // Cuts a value out of one part of the status text: what follows the full-width colon, up to
    // the bracket. "X坐标：211[…]" gives "211". Z order and corner have no bracket; indexOf then
    // gives −1, and left(−1) returns the whole text.
    const auto statusValue = [&](int part) {
        QString text = status.value(part);
        text = text.mid(text.indexOf(u'：') + 1);
        return text.left(text.indexOf(u'['));
    };

    // The spaces after the number keep window 1 from matching the lines of windows 10 to 13. The
    // two captures are the names of the aspect mode and of the crop type.
    const QRegularExpression windowLine(
        QStringLiteral("^window %1  .*aspect \\d+ \\((.*)\\)  crop type \\d+ \\((.*)\\)$").arg(index + 1),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch info = windowLine.match(infoText);

    const QJsonObject w = infoJson.value(QStringLiteral("windows")).toArray().at(index).toObject();
    // Crop type 0 has no crop values, and the cell shows a dash in their place.
    QString crop = QStringLiteral("—");
    if (w.value(QStringLiteral("cropType")).toInt() != 0) {
        QStringList values;
        // The four values are joined as x/y/w/h, each in its own unit: a relative one with two
        // decimals and a percent sign, a pixel one as a whole number.
        for (const char* axis : {"x", "y", "w", "h"}) {
            const QJsonObject e = w.value(QLatin1String(axis)).toObject();
            values << (e.value(QStringLiteral("cropMode")).toString() == u"relative"
                           ? formatFixed(e.value(QStringLiteral("crop")).toDouble(), 2) + u'%'
                           : QString::number(e.value(QStringLiteral("crop")).toInt()));
        }
        crop = values.join(u'/');
    }

    // The order has to follow kHeaderWords, and a cell must hold no whitespace: the sheet's text
    // is split into words, so a cell with a space would never be found.
    return {QStringLiteral("窗口%1").arg(index + 1),
            statusValue(1),
            statusValue(2),
            QString::number(device.left),
            QString::number(device.top),
            QString::number(device.width()),
            QString::number(device.height()),
            statusValue(3),
            statusValue(4),
            statusValue(5),
            statusValue(6),
            info.captured(1),
            info.captured(2),
            crop};
}

} // namespace

class TestCliSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableMatchesLayout_data();
    void tableMatchesLayout();
    void continuesOnSecondPage();
    void packageDigest_data();
    void packageDigest();
    void pngOfPageOne();
    void findingsUnderTable();
    void fullDiskKeepsEarlierSheet();
    void refusals_data();
    void refusals();

private:
    // Writes the layout into m_dir and returns its full path, or an empty string when saving
    // fails.
    QString save(const QString& name, const LayoutBlock& block);

    // Shared by the tests, so their file names must not clash. The prefix "refused" belongs to
    // refusals, which lists the files that start with it.
    QTemporaryDir m_dir;
};

QString TestCliSheet::save(const QString& name, const LayoutBlock& block)
{
    const QString path = m_dir.filePath(name);
    return saveSplitFile(path, block).ok() ? path : QString();
}

void TestCliSheet::tableMatchesLayout_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("pdf") << QStringLiteral("pdf");
    QTest::newRow("svg") << QStringLiteral("svg");
}

// Runs sheet and both forms of info on the same layout file, builds each expected row from info's
// output and the core functions, and looks for it in the sheet's words.
void TestCliSheet::tableMatchesLayout()
{
    QFETCH(QString, extension);
    // Only the PDF row needs poppler; the SVG is parsed in the test itself and is checked on
    // Windows too.
    if (extension == u"pdf")
        SKIP_WITHOUT_POPPLER();
    const LayoutBlock block = everyCornerAndMode();
    const QString split = save(QStringLiteral("wall.split"), block);
    QVERIFY(!split.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("wall.") + extension);
    const CliRun sheet = runSlow({QStringLiteral("sheet"), split, QStringLiteral("-o"), out});
    QVERIFY2(sheet.exitCode == 0, qPrintable(sheet.errText()));

    const CliRun info = runSlow({QStringLiteral("info"), split});
    const CliRun json = runSlow({QStringLiteral("info"), split, QStringLiteral("--json")});
    QCOMPARE(info.exitCode, 0);
    QCOMPARE(json.exitCode, 0);
    const QJsonObject infoJson = QJsonDocument::fromJson(json.out).object();

    const QStringList text = extension == u"pdf" ? pdfWords(out) : svgWords(readAll(out));
    // Title and layout name are joined by a full-width colon with no space, so they form one word
    // in the list.
    QVERIFY(text.contains(QStringLiteral("安装说明：大厅东墙")));
    QVERIFY(text.contains(QStringLiteral("wall.split")));
    QVERIFY(text.contains(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(findSequence(text, kHeaderWords) >= 0);
    // Neither --project nor --slot was given, so the sheet must not show a package digest.
    // packageDigest covers the runs that give them.
    QVERIFY(!text.contains(QStringLiteral("升级包MD5")));

    // Starts below the first valid index, so a row found at 0 would still count as later than the
    // one before.
    qsizetype previous = -1;
    for (int i = 0; i < block.windowCount(); ++i) {
        const QStringList row = expectedRow(block, i, QString::fromUtf8(info.out), infoJson);
        // An empty cell means that info's line did not match or the status text had too few parts.
        // It is reported here, before it turns into a misleading "row not found".
        QVERIFY2(!row.contains(QString()), qPrintable(row.join(u' ')));
        const qsizetype at = findSequence(text, row);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("row not found: ") + row.join(u' ')));
        QVERIFY2(at > previous, "rows out of window order");
        previous = at;
    }
}

void TestCliSheet::continuesOnSecondPage()
{
    SKIP_WITHOUT_POPPLER();
    LayoutBlock block;
    // Enough windows that the table cannot end on the first page.
    QVERIFY(fillNewLayout(block, {QStringLiteral("三十六"), 36, true}));
    const QString split = save(QStringLiteral("many.split"), block);
    const QString pdf = m_dir.filePath(QStringLiteral("many.pdf"));
    QCOMPARE(runSlow({QStringLiteral("sheet"), split, QStringLiteral("-o"), pdf}).exitCode, 0);

    QCOMPARE(pdfPages(pdf), 2);
    const QStringList first = pdfWords(pdf, 1);
    const QStringList second = pdfWords(pdf, 2);
    QVERIFY(findSequence(first, kHeaderWords) >= 0);
    QVERIFY2(findSequence(second, kHeaderWords) >= 0, "the second page repeats the column header");
    QVERIFY(second.contains(QStringLiteral("安装说明：三十六（续）")));

    // Rows 1..m on page 1 and m+1..36 on page 2, each once, in window order.
    int lastOnFirst = 0;
    for (int i = 0; i < 36; ++i) {
        const PixelRect r = RecordToRect(kDeviceScreen, block.record(i));
        // The first seven columns are enough to tell the windows apart; the stored values and the
        // crop are left to tableMatchesLayout.
        const QStringList row{QStringLiteral("窗口%1").arg(i + 1),
                              QString::number(block.record(i).zOrder()),
                              QStringLiteral("左上角"),
                              QString::number(r.left),
                              QString::number(r.top),
                              QString::number(r.width()),
                              QString::number(r.height())};
        const bool onFirst = findSequence(first, row) >= 0;
        const bool onSecond = findSequence(second, row) >= 0;
        // Unequal flags mean exactly one page has the row: this fails both for a row that is
        // missing and for one printed twice.
        QVERIFY2(onFirst != onSecond, qPrintable(row.join(u' ')));
        if (onFirst) {
            // lastOnFirst is the number of rows found on page 1 so far, so the next one there must
            // have that index. If rows 0 to 9 are there and row 10 is not, finding row 11 would
            // compare 10 with 11 and fail.
            QCOMPARE(lastOnFirst, i);
            lastOnFirst = i + 1;
        }
    }
    // Both pages must hold rows: 0 would mean an empty first table, 36 an empty second one.
    QVERIFY(lastOnFirst > 0 && lastOnFirst < 36);
}

// "options" is what sheet is given; "project" and "slot" are what it should work with after
// filling in defaults. A missing project becomes 9999, a missing slot 1.
void TestCliSheet::packageDigest_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("slot");
    QTest::newRow("project and slot") << QStringList{QStringLiteral("--project"), QStringLiteral("0815"),
                                                     QStringLiteral("--slot"), QStringLiteral("3")}
                                      << QStringLiteral("0815") << 3;
    QTest::newRow("slot only: the default project")
        << QStringList{QStringLiteral("--slot"), QStringLiteral("4")} << QStringLiteral("9999") << 4;
    QTest::newRow("project only: slot 1")
        << QStringList{QStringLiteral("--project"), QStringLiteral("1234")} << QStringLiteral("1234") << 1;
}

// publish gets project and slot spelled out, while sheet gets only the row's options. Equal
// digests therefore show that sheet fills in the same defaults and computes the same package.
void TestCliSheet::packageDigest()
{
    SKIP_WITHOUT_POPPLER();
    QFETCH(QStringList, options);
    QFETCH(QString, project);
    QFETCH(int, slot);
    // A directory of its own, because the last check compares the complete list of files in it.
    QTemporaryDir dir;
    const QString split = dir.filePath(QStringLiteral("wall.split"));
    QVERIFY(saveSplitFile(split, everyCornerAndMode()).ok());

    const CliRun publish =
        runSlow({QStringLiteral("publish"), split, QStringLiteral("-o"), dir.filePath(QStringLiteral("p.img")),
                 QStringLiteral("--project"), project, QStringLiteral("--slot"), QString::number(slot)});
    QCOMPARE(publish.exitCode, 0);
    const QString digest = QString::fromLatin1(publish.out).trimmed();
    // The digest is printed as hex, two digits to a byte: 32 digits for 16 bytes.
    QCOMPARE(digest.size(), 32);

    const QString pdf = dir.filePath(QStringLiteral("wall.pdf"));
    QCOMPARE(runSlow(QStringList{QStringLiteral("sheet"), split, QStringLiteral("-o"), pdf} + options).exitCode, 0);
    const QStringList text = pdfWords(pdf);
    QVERIFY2(text.contains(digest), qPrintable(digest));
    QVERIFY(text.contains(project));
    // The command line counts slots from 1 and these functions from 0, so slot 3 is looked up as
    // 2.
    QVERIFY(text.contains(QStringLiteral("%1（%2）").arg(slotName(slot - 1), devicePathForSlot(slot - 1))));
    // The sheet only computes the package; it writes none.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("p.img"), QStringLiteral("wall.pdf"), QStringLiteral("wall.split")}));
}

void TestCliSheet::pngOfPageOne()
{
    LayoutBlock block;
    QVERIFY(fillNewLayout(block, {QString(), 36, true}));
    const QString split = save(QStringLiteral("png.split"), block);
    // The upper-case extension checks that the format is recognised whatever the case of the
    // letters.
    const QString png = m_dir.filePath(QStringLiteral("sheet.PNG"));
    QCOMPARE(runSlow({QStringLiteral("sheet"), split, QStringLiteral("-o"), png}).exitCode, 0);
    const QImage image(png, "PNG");
    // A4 landscape at 150 dpi.
    QCOMPARE(image.size(), QSize(1754, 1240));
    // 150 dpi in dots per metre: 150 / 0.0254 = 5905.5, rounded up.
    QCOMPARE(image.dotsPerMeterX(), 5906);
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    // The device screen at its true proportions, filled with the canvas colour somewhere in its middle.
    int fill = 0;
    // Looks at every fourth pixel of row 400, 439 in all. More than 150 hits mean that over 600
    // pixels' width of the row has the canvas colour.
    for (int x = 0; x < image.width(); x += 4)
        fill += image.pixelColor(x, 400) == QColor(56, 71, 94) ? 1 : 0;
    QVERIFY2(fill > 150, qPrintable(QString::number(fill)));

    // Standard output gives the same image, and writes nothing where it runs.
    QTemporaryDir workDir;
    // "-" has no extension to take the format from, so --format names it. The run gets an empty
    // working directory so that any stray file would be noticed.
    const CliRun r = runSlow({QStringLiteral("sheet"), split, QStringLiteral("-o"), QStringLiteral("-"),
                              QStringLiteral("--format"), QStringLiteral("png")},
                             {.workDir = workDir.path()});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, readAll(png));
    QVERIFY(QDir(workDir.path()).isEmpty());
}

// The drawing helper lists findings under the table when it is given any.
void TestCliSheet::findingsUnderTable()
{
    SKIP_WITHOUT_POPPLER();
    LayoutBlock block;
    QVERIFY(fillNewLayout(block, {QString(), 4, true}));
    // The helper is expected in the same directory as tessera-cli.
    const QString helper = QFileInfo(cliPath()).dir().filePath(QStringLiteral("tessera-render"));
    // The helper takes the layout file's bytes on standard input and returns the sheet on standard
    // output. The date is passed in, so the text to expect does not depend on the day of the run.
    const CliRun drawn =
        runCli({QStringLiteral("sheet"), QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--date"),
                QStringLiteral("2026-01-02"), QStringLiteral("--finding"), QStringLiteral("窗口2与窗口3重叠"),
                QStringLiteral("--finding"), QStringLiteral("窗口4超出屏幕")},
               {.input = splitFileBytes(block), .program = helper});
    QCOMPARE(drawn.exitCode, 0);
    const QString pdf = m_dir.filePath(QStringLiteral("findings.pdf"));
    QVERIFY(writeAll(pdf, drawn.out));

    const QStringList text = pdfWords(pdf);
    // The search starts at the column header, so that a window name drawn above the table is not
    // taken for the table's last row.
    const qsizetype lastRow = text.indexOf(QStringLiteral("窗口4"), findSequence(text, kHeaderWords));
    const qsizetype heading = text.indexOf(QStringLiteral("检查结果"));
    QVERIFY(lastRow > 0);
    QVERIFY(heading > lastRow);
    // Neither finding contains a space, so each is one word, and the two follow the heading in the
    // order they were given.
    QCOMPARE(text.mid(heading + 1, 2),
             (QStringList{QStringLiteral("窗口2与窗口3重叠"), QStringLiteral("窗口4超出屏幕")}));
    QVERIFY(text.contains(QStringLiteral("2026-01-02")));

    // tessera-cli sheet lists the layout checks' findings itself: window 2 moved wholly off the screen.
    block.record(1).entry(Axis::X).setMode(0);
    block.record(1).entry(Axis::X).setPixels(5000);
    const QString faulty = save(QStringLiteral("faulty.split"), block);
    const QString faultyPdf = m_dir.filePath(QStringLiteral("faulty.pdf"));
    QCOMPARE(runSlow({QStringLiteral("sheet"), faulty, QStringLiteral("-o"), faultyPdf}).exitCode, 0);
    const QStringList faultyText = pdfWords(faultyPdf);
    const qsizetype checks = faultyText.indexOf(QStringLiteral("检查结果"));
    QVERIFY(checks > 0);
    // value() gives an empty string past the end of the list, so a heading with nothing below it
    // fails the comparison and does not abort the test.
    QCOMPARE(faultyText.value(checks + 1), QStringLiteral("E103"));
}

// A file-size limit in the child stands in for a full disk: writes past it fail with EFBIG.
void TestCliSheet::fullDiskKeepsEarlierSheet()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    LayoutBlock small;
    QVERIFY(fillNewLayout(small, {QString(), 1, true}));
    LayoutBlock large;
    QVERIFY(fillNewLayout(large, {QString(), 36, true}));
    const QString smallSplit = save(QStringLiteral("one.split"), small);
    const QString largeSplit = save(QStringLiteral("all.split"), large);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // Puts a good sheet at the path that the failing run will try to replace.
    QCOMPARE(runSlow({QStringLiteral("sheet"), smallSplit, QStringLiteral("-o"), pdf}).exitCode, 0);
    const QByteArray before = readAll(pdf);
    QVERIFY(before.startsWith("%PDF"));

    // Half the size of the one-window sheet, so that the sheet with 36 windows runs into the limit
    // part way through writing.
    const auto limit = quint64(before.size() / 2);
    const CliRun r = runSlow({QStringLiteral("sheet"), largeSplit, QStringLiteral("-o"), pdf},
                             {.child = fileSizeLimitInChild(limit)});
    // The options are valid and only the writing fails, so the exit code is 1 and not the 2 that
    // refusals expects for bad usage.
    QCOMPARE(r.exitCode, 1);
    // The system's error is named, also when part of the file was written before the disk filled up.
    QVERIFY2(r.errText().contains(pdf + QStringLiteral(": cannot write the file: ") +
                                  QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(r.errText()));
    // The old sheet must be unchanged to the byte. The listing below includes hidden files, so a
    // temporary file left behind under a dotted name would show as well.
    QCOMPARE(readAll(pdf), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheet.pdf")});
}

void TestCliSheet::refusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Every file output named here starts with "refused" and lies in m_dir, where refusals looks
    // for files that should not exist.
    const QString out = m_dir.filePath(QStringLiteral("refused.pdf"));
    const auto o = [](const QString& path) { return QStringList{QStringLiteral("-o"), path}; };
    QTest::newRow("another extension") << o(m_dir.filePath(QStringLiteral("refused.txt"))) << 2
                                       << QStringLiteral("does not end in .pdf, .svg or .png");
    QTest::newRow("no extension") << o(m_dir.filePath(QStringLiteral("refused"))) << 2
                                  << QStringLiteral("does not end in .pdf, .svg or .png");
    QTest::newRow("no output") << QStringList{} << 2 << QStringLiteral("-o OUT.pdf|OUT.svg|OUT.png is required");
    QTest::newRow("format with a file") << o(out) + QStringList{QStringLiteral("--format"), QStringLiteral("svg")} << 2
                                        << QStringLiteral("--format is for -o - only");
    // Written to standard output because --format together with a file is refused for a different
    // reason, as the row above shows.
    QTest::newRow("unknown format") << o(QStringLiteral("-")) +
            QStringList{QStringLiteral("--format"), QStringLiteral("gif")}
                                    << 2 << QStringLiteral("--format must be pdf, svg or png");
    QTest::newRow("slot 5") << o(out) + QStringList{QStringLiteral("--slot"), QStringLiteral("5")} << 2
                            << QStringLiteral("--slot must be 1, 2, 3 or 4");
    // The options are well formed but the project number is not allowed, which gives exit code 1
    // where the usage errors above give 2.
    QTest::newRow("project 0000") << o(out) + QStringList{QStringLiteral("--project"), QStringLiteral("0000")} << 1
                                  << QStringLiteral("非法的项目号！");
}

void TestCliSheet::refusals()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    LayoutBlock block;
    QVERIFY(fillNewLayout(block, {QString(), 4, true}));
    // The input shares the prefix that is searched for below, so it is the one file the listing
    // should return.
    const QString split = save(QStringLiteral("refused.split"), block);
    const CliRun r = runSlow(QStringList{QStringLiteral("sheet"), split} + options);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.errText().contains(message), qPrintable(r.errText()));
    // A refused run writes nothing to standard output, so a caller that pipes it gets no partial
    // sheet.
    QVERIFY(r.out.isEmpty());
    const QStringList written = QDir(m_dir.path()).entryList({QStringLiteral("refused*")}, QDir::Files);
    QCOMPARE(written, QStringList{QStringLiteral("refused.split")});
}

// A core application is enough: the test loads images and reads text but opens no window or font
// of its own.
QTEST_GUILESS_MAIN(TestCliSheet)
#include "tst_cli_sheet.moc"
