// The printed page: landscape by default, the drawing at the device's proportions, labels in proportion, fill kept;
// and quick print says why when there is no printer.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/LayoutPrintout.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CTesseraApp.h"
#include "app/support/AppFixture.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "render/CanvasPainter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// Rows of `image` holding at least one pixel of `color`.
int rowsWith(const QImage& image, QColor color, const QRect& within)
{
    int rows = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y) == color) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

LayoutBlock Preset(int windows)
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.windowChoice = windows;
    fillNewLayout(block, choice);
    return block;
}

} // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawingAreaKeepsTheDeviceProportions_data()
    {
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("area");
        QTest::newRow("portrait A4 at 600 dpi") << QRect(0, 0, 4760, 6779) << QRect(0, 2051, 4760, 2677);
        QTest::newRow("landscape A4 at 600 dpi") << QRect(0, 0, 6779, 4760) << QRect(0, 473, 6779, 3813);
        QTest::newRow("taller than 16:9 is wide") << QRect(0, 0, 1920, 2000) << QRect(0, 460, 1920, 1080);
        QTest::newRow("wider than 16:9") << QRect(0, 0, 4000, 1080) << QRect(1040, 0, 1920, 1080);
    }

    void drawingAreaKeepsTheDeviceProportions()
    {
        QFETCH(QRect, page);
        QFETCH(QRect, area);
        QCOMPARE(LayoutPrintout::drawingArea(page), area);
    }

    void labelsScaleWithTheDrawing()
    {
        // A page four times the canvas gets labels four times the screen's.
        const LayoutPrintout::ScreenScale screen{1444, 33};
        QCOMPARE(LayoutPrintout::labelPixelSize(1444, screen), 33);
        QCOMPARE(LayoutPrintout::labelPixelSize(4 * 1444, screen), 132);

        QImage page(2000, 2800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        LayoutPrintout::paintPage(painter, page.rect(), Preset(1), {}, -1, screen);
        painter.end();
        const QRect area = LayoutPrintout::drawingArea(page.rect());
        // The fill covers the drawing and nothing outside it.
        QCOMPARE(page.pixelColor(area.center()), CanvasPainter::kFillColor);
        QCOMPARE(page.pixelColor(area.center().x(), area.top() - 1), QColor(Qt::white));
        QCOMPARE(page.pixelColor(area.center().x(), area.bottom() + 1), QColor(Qt::white));
        // The label is about as tall against the drawing as on screen (33 pixels on a 1444-pixel canvas).
        const int labelRows = rowsWith(page, CanvasPainter::kLabelColor, area);
        const int expected = 33 * area.width() / 1444;
        QVERIFY2(labelRows > expected / 2 && labelRows <= expected,
                 qPrintable(QStringLiteral("label %1 rows high, expected about %2").arg(labelRows).arg(expected)));
    }

    // Printed from the device view, screen no window covers is marked as on screen, its hatch as far apart against
    // the drawing as on screen; printed from the canvas it keeps the window fill.
    void deviceViewPrintoutMarksUncoveredScreen()
    {
        NewLayoutChoice choice;
        choice.windowChoice = 1;
        choice.fillScreen = false; // one window over the screen's top-left quarter
        LayoutBlock block;
        fillNewLayout(block, choice);
        const auto print = [&block](bool deviceView) {
            QImage page(2000, 2800, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            LayoutPrintout::paintPage(painter, page.rect(), block, {}, -1,
                                      LayoutPrintout::ScreenScale{1000, 33, deviceView});
            return page;
        };
        const QRect area = LayoutPrintout::drawingArea(QRect(0, 0, 2000, 2800));
        const int y = area.top() + area.height() * 3 / 4;
        const QImage device = print(true);
        // Along a row of the uncovered half: the ground broken by a hatch line every 16 pixels (8 on a screen
        // showing the device screen 1000 pixels wide, the drawing being 2000).
        int lines = 0;
        for (int x = area.center().x() + 1; x < area.right(); ++x) {
            const QColor c = device.pixelColor(x, y);
            QVERIFY2(c == CanvasPainter::kUncoveredColor || c == CanvasPainter::kUncoveredHatchColor,
                     qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            lines += c == CanvasPainter::kUncoveredHatchColor && device.pixelColor(x - 1, y) != c;
        }
        const int expected = (area.right() - area.center().x()) / 16;
        QVERIFY2(qAbs(lines - expected) <= 1, qPrintable(QStringLiteral("%1 hatch lines").arg(lines)));
        QCOMPARE(print(false).pixelColor(area.center().x() + 100, y), CanvasPainter::kFillColor);
    }

    void printerStartsInLandscape()
    {
        AppFixture f;
        QCOMPARE(f.app->printer().pageLayout().orientation(), QPageLayout::Landscape);
    }

    void quickPrintWithoutPrinterSaysWhy()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has a printer");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("print.split"));
        QVERIFY(saveSplitFile(file, Preset(4)).ok());
        AppFixture f({QStringLiteral("tessera"), QStringLiteral("--print"), file});
        QVERIFY(!f.started);
        QCOMPARE(f.app->exitCode(), 1);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QCOMPARE(f.prompts.messages[0].text, QStringLiteral("无法打印：没有安装打印机。"));
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
