#include "core/editor/Geometry.h"
#include "core/properties/EntryPixels.h"
#include "core/properties/WindowForm.h"
#include "support/RectFixtures.h"

#include <QtTest>

#include <optional>

using namespace tessera;

namespace {

// Which reference corners a case holds for: the side an X or Y is measured from, or every corner.
enum class Side { Any, Near, Far };

struct ConversionCase {
    Axis axis;
    Side side;
    bool toRelative;
    const char16_t* text;
    const char16_t* converted;
    int32_t pixels;
};

// Expected by hand from the mapping's rounding (halves up, a far-side X or Y rounded as the far edge's position).
const ConversionCase kConversions[] = {
    // Relative to absolute.
    {Axis::X, Side::Any, false, u"0", u"0", 0},
    {Axis::X, Side::Any, false, u"100", u"1920", 1920},
    {Axis::X, Side::Any, false, u"25", u"480", 480},
    {Axis::X, Side::Any, false, u"33.33", u"640", 640}, // 639.936: truncation would give 639
    {Axis::X, Side::Any, false, u"0.13", u"2", 2},
    {Axis::X, Side::Any, false, u"-1.04", u"-20", -20},
    // 13.5 and 40.5 device pixels: from the top a half goes down the screen, from the bottom it goes up it.
    {Axis::Y, Side::Near, false, u"1.25", u"14", 14},
    {Axis::Y, Side::Far, false, u"1.25", u"13", 13},
    {Axis::Y, Side::Near, false, u"3.75", u"41", 41},
    {Axis::Y, Side::Far, false, u"3.75", u"40", 40},
    {Axis::Y, Side::Any, false, u"0", u"0", 0},
    {Axis::Y, Side::Any, false, u"100", u"1080", 1080},
    {Axis::W, Side::Any, false, u"100", u"1920", 1920},
    {Axis::W, Side::Any, false, u"5", u"96", 96},
    {Axis::W, Side::Any, false, u"33.33", u"640", 640},
    {Axis::W, Side::Any, false, u"0", u"0", 0},
    {Axis::H, Side::Any, false, u"100", u"1080", 1080},
    {Axis::H, Side::Any, false, u"1.25", u"14", 14},
    {Axis::H, Side::Any, false, u"0", u"0", 0},
    // Absolute to relative: the shortest percentage that lands on the same device pixel.
    {Axis::X, Side::Any, true, u"0", u"0", 0},
    {Axis::X, Side::Any, true, u"1920", u"100", 1920},
    {Axis::X, Side::Any, true, u"480", u"25", 480},
    {Axis::X, Side::Any, true, u"641", u"33.4", 641},  // "33" lands on 634
    {Axis::X, Side::Any, true, u"640", u"33.33", 640}, // "33.3" lands on 639
    {Axis::X, Side::Any, true, u"1", u"0.05", 1},
    {Axis::X, Side::Any, true, u"-20", u"-1.04", -20},
    {Axis::Y, Side::Any, true, u"0", u"0", 0},
    {Axis::Y, Side::Any, true, u"1080", u"100", 1080},
    {Axis::Y, Side::Any, true, u"270", u"25", 270},
    {Axis::Y, Side::Any, true, u"13", u"1.2", 13}, // "1.25" would be 14 from the top
    {Axis::Y, Side::Any, true, u"1", u"0.1", 1},
    {Axis::W, Side::Any, true, u"1920", u"100", 1920},
    {Axis::W, Side::Any, true, u"96", u"5", 96},
    {Axis::W, Side::Any, true, u"641", u"33.4", 641},
    {Axis::H, Side::Any, true, u"1080", u"100", 1080},
    {Axis::H, Side::Any, true, u"14", u"1.3", 14},
    {Axis::H, Side::Any, true, u"540", u"50", 540},
};

bool onFarSide(Axis axis, uint8_t corner)
{
    if (axis == Axis::X)
        return corner == 1 || corner == 3;
    if (axis == Axis::Y)
        return corner == 2 || corner == 3;
    return false;
}

const char* axisName(Axis axis)
{
    static const char* const names[4] = {"X", "Y", "W", "H"};
    return names[int(axis)];
}

// A window at absolute (100, 50) sized 640 × 360 with the given reference corner, no crop.
WindowRecord baseRecord(uint8_t corner)
{
    WindowRecord rec;
    WindowRecordView r = rec.view();
    r.setCorner(corner);
    r.setAspectMode(kAspectNotSet);
    const int32_t values[4] = {100, 50, 640, 360};
    for (int i = 0; i < 4; ++i)
        r.entry(Axis(i)).setPixels(values[i]);
    return rec;
}

// The device rectangle of the window the form's OK writes. A size below the form's minimum is refused after it
// is read, which leaves the rectangle complete.
PixelRect confirmedRect(WindowForm& form)
{
    (void)form.confirm();
    return RecordToRect(kDeviceScreen, form.workingCopy().view());
}

constexpr int kAbsolute = int(CoordMode::Absolute), kRelative = int(CoordMode::Relative);

} // namespace

class TestEntryPixels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every case on every corner it holds for: the converted text, the device pixel both texts read as, and the
    // window the dialog's OK writes before and after the switch lying on the same device pixels.
    void modeSwitchKeepsTheDevicePixel_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("toRelative");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<int>("pixels");
        for (const ConversionCase& c : kConversions) {
            for (uint8_t corner = 0; corner < 4; ++corner) {
                const bool far = onFarSide(c.axis, corner);
                if ((c.side == Side::Near && far) || (c.side == Side::Far && !far))
                    continue;
                QTest::addRow("%s corner %d %s %s", axisName(c.axis), int(corner),
                              c.toRelative ? "to relative" : "to absolute", qPrintable(QString::fromUtf16(c.text)))
                    << int(c.axis) << int(corner) << c.toRelative << QString::fromUtf16(c.text)
                    << QString::fromUtf16(c.converted) << int(c.pixels);
            }
        }
    }

    void modeSwitchKeepsTheDevicePixel()
    {
        QFETCH(int, axis);
        QFETCH(int, corner);
        QFETCH(bool, toRelative);
        QFETCH(QString, text);
        QFETCH(QString, converted);
        QFETCH(int, pixels);
        const Axis a = Axis(axis);
        const uint8_t c = uint8_t(corner);

        QCOMPARE(EntryDevicePixels(a, c, !toRelative, text), std::optional<int32_t>(pixels));
        QCOMPARE(ConvertEntryText(a, c, toRelative, text), std::optional<QString>(converted));
        QCOMPARE(EntryDevicePixels(a, c, toRelative, converted), std::optional<int32_t>(pixels));

        // The same switch through the form, which takes the corner from its list.
        WindowForm form(0, baseRecord(0));
        form.fields().corner = corner;
        form.fields().mode[size_t(axis)] = toRelative ? kAbsolute : kRelative;
        form.fields().value[size_t(axis)] = text;
        const PixelRect before = confirmedRect(form);
        form.selectMode(a, toRelative ? kRelative : kAbsolute);
        QCOMPARE(form.fields().value[size_t(axis)], converted);
        const PixelRect after = confirmedRect(form);
        QCOMPARE(form.workingCopy().view().entry(a).isRelative(), toRelative);
        QCOMPARE(after, before);
    }

    void readout_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readout");
        auto row = [](const char* name, Axis axis, int corner, bool relative, const char16_t* text,
                      const char16_t* readout) {
            QTest::newRow(name) << int(axis) << corner << relative << QString::fromUtf16(text)
                                << QString::fromUtf16(readout);
        };
        row("relative X", Axis::X, 0, true, u"25", u"= 480 px");
        row("relative X from the right", Axis::X, 3, true, u"25", u"= 480 px");
        row("relative Y half from the top", Axis::Y, 1, true, u"1.25", u"= 14 px");
        row("relative Y half from the bottom", Axis::Y, 2, true, u"1.25", u"= 13 px");
        row("relative with a trailing point", Axis::W, 0, true, u"50.", u"= 960 px");
        row("relative from the point", Axis::X, 0, true, u".5", u"= 10 px");
        row("absolute X", Axis::X, 0, false, u"480", u"= 25 %");
        row("absolute W", Axis::W, 0, false, u"641", u"= 33.4 %");
        row("absolute H", Axis::H, 0, false, u"14", u"= 1.3 %");
        row("absolute off the screen", Axis::X, 1, false, u"-20", u"= -1.04 %");
        // Read as OK reads an integer: up to the point.
        row("absolute with decimals", Axis::X, 0, false, u"12.7", u"= 0.6 %");
        row("empty relative", Axis::W, 0, true, u"", u"");
        row("empty absolute", Axis::W, 0, false, u"", u"");
        row("a lone sign", Axis::X, 0, false, u"-", u"");
        row("a lone point", Axis::X, 0, true, u".", u"");
        row("an absolute point", Axis::X, 0, false, u".5", u"");
        // Beyond any 32-bit device position: no readout rather than a wrapped one.
        row("relative far beyond", Axis::W, 0, true, u"99999999", u"");
        row("absolute far beyond", Axis::W, 0, false, u"2000000000", u"");
    }

    void readout()
    {
        QFETCH(int, axis);
        QFETCH(int, corner);
        QFETCH(bool, relative);
        QFETCH(QString, text);
        QFETCH(QString, readout);
        QCOMPARE(EntryReadout(Axis(axis), uint8_t(corner), relative, text), readout);
        // A field without a readout keeps its text when its mode switches.
        if (readout.isEmpty())
            QCOMPARE(ConvertEntryText(Axis(axis), uint8_t(corner), !relative, text), std::optional<QString>());
    }

    // The form converts only when the entry's mode really changes, reading the mode a list without a selection
    // stands for from the record, and shows the readout of what its fields hold.
    void formConvertsOnRealModeChanges()
    {
        WindowRecord rec = baseRecord(2);
        rec.view().entry(Axis::Y).setMode(2); // a damaged mode byte: relative, no list item
        rec.view().entry(Axis::Y).setFraction(0.0125);
        WindowForm form(0, rec);
        QCOMPARE(form.fields().mode[1], -1);
        QCOMPARE(form.fields().value[1], u"1.25"_qs);
        QCOMPARE(form.valueReadout(Axis::Y), u"= 13 px"_qs);
        QCOMPARE(form.valueReadout(Axis::X), u"= 5.2 %"_qs);

        form.selectMode(Axis::Y, kRelative);
        QCOMPARE(form.fields().value[1], u"1.25"_qs);
        form.selectMode(Axis::Y, kAbsolute);
        QCOMPARE(form.fields().value[1], u"13"_qs);
        QCOMPARE(form.valueReadout(Axis::Y), u"= 1.2 %"_qs);
        form.selectMode(Axis::Y, kAbsolute);
        QCOMPARE(form.fields().value[1], u"13"_qs);

        // The corner the list shows now, not the record's: from the top, 1.25 % is 14 pixels.
        form.fields().corner = 0;
        form.fields().value[1] = u"1.25"_qs;
        form.fields().mode[1] = kRelative;
        QCOMPARE(form.valueReadout(Axis::Y), u"= 14 px"_qs);
        form.selectMode(Axis::Y, kAbsolute);
        QCOMPARE(form.fields().value[1], u"14"_qs);

        form.fields().value[2] = QString();
        form.selectMode(Axis::W, kRelative);
        QCOMPARE(form.fields().value[2], QString());
        QCOMPARE(form.valueReadout(Axis::W), QString());
    }
};

QTEST_MAIN(TestEntryPixels)
#include "tst_entrypixels.moc"
