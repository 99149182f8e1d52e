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

        QCOMPARE(entryDevicePixels(a, c, !toRelative, text), std::optional<int32_t>(pixels));
        QCOMPARE(convertEntryText(a, c, toRelative, text), std::optional<QString>(converted));
        QCOMPARE(entryDevicePixels(a, c, toRelative, converted), std::optional<int32_t>(pixels));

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
        QCOMPARE(entryReadout(Axis(axis), uint8_t(corner), relative, text), readout);
        // A field without a readout keeps its text when its mode switches.
        if (readout.isEmpty())
            QCOMPARE(convertEntryText(Axis(axis), uint8_t(corner), !relative, text), std::optional<QString>());
    }

    // A change of reference corner rewrites X and Y so that the window the form's OK writes lies on the same
    // device pixels, for every pair of corners and every mix of modes of a position and its size.
    void cornerChangeKeepsTheWindow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("positionRelative");
        QTest::addColumn<bool>("sizeRelative");
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
                for (int mix = 0; mix < 4; ++mix)
                    QTest::addRow("%d to %d, position %s, size %s", from, to, mix & 1 ? "relative" : "absolute",
                                  mix & 2 ? "relative" : "absolute")
                        << from << to << bool(mix & 1) << bool(mix & 2);
    }

    void cornerChangeKeepsTheWindow()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, positionRelative);
        QFETCH(bool, sizeRelative);
        WindowForm form(0, baseRecord(uint8_t(from)));
        // Relative values whose device pixels round: halves and thirds.
        const QString positions[2][2] = {{u"100"_qs, u"50"_qs}, {u"33.33"_qs, u"1.25"_qs}};
        const QString sizes[2][2] = {{u"641"_qs, u"361"_qs}, {u"33.4"_qs, u"3.75"_qs}};
        for (int i = 0; i < 2; ++i) {
            form.fields().mode[size_t(i)] = positionRelative ? kRelative : kAbsolute;
            form.fields().value[size_t(i)] = positions[positionRelative][i];
            form.fields().mode[size_t(i + 2)] = sizeRelative ? kRelative : kAbsolute;
            form.fields().value[size_t(i + 2)] = sizes[sizeRelative][i];
        }
        const PixelRect before = confirmedRect(form);
        form.selectCorner(to);
        QCOMPARE(form.fields().corner, to);
        // The texts keep their modes; only a position whose side changed is rewritten.
        const bool xMoved = onFarSide(Axis::X, uint8_t(from)) != onFarSide(Axis::X, uint8_t(to));
        const bool yMoved = onFarSide(Axis::Y, uint8_t(from)) != onFarSide(Axis::Y, uint8_t(to));
        QCOMPARE(form.fields().value[0] != positions[positionRelative][0], xMoved);
        QCOMPARE(form.fields().value[1] != positions[positionRelative][1], yMoved);
        QCOMPARE(confirmedRect(form), before);
        QCOMPARE(form.workingCopy().view().corner(), uint8_t(to));
    }

    void cornerChangeTexts()
    {
        // By hand: 100 from the left of a 640 wide window is 1180 from the right; 33.33 % (640) of a 33.4 % (641)
        // window is 639 from the right, which "33.3" lands on and "33" does not.
        QCOMPARE(entryTextForCorner(Axis::X, 0, 1, false, u"100", false, u"640"), std::optional<QString>(u"1180"_qs));
        QCOMPARE(entryTextForCorner(Axis::X, 0, 3, true, u"33.33", true, u"33.4"), std::optional<QString>(u"33.3"_qs));
        QCOMPARE(entryTextForCorner(Axis::Y, 2, 0, false, u"0", false, u"1080"), std::optional<QString>(u"0"_qs));
        // Off the screen stays off the screen, on the other side of the measure.
        QCOMPARE(entryTextForCorner(Axis::Y, 0, 2, false, u"-100", false, u"200"), std::optional<QString>(u"980"_qs));
        // Nothing to rewrite: the same side, a size or a text without a number.
        QCOMPARE(entryTextForCorner(Axis::X, 0, 2, false, u"100", false, u"640"), std::optional<QString>());
        QCOMPARE(entryTextForCorner(Axis::W, 0, 1, false, u"640", false, u"640"), std::optional<QString>());
        QCOMPARE(entryTextForCorner(Axis::X, 0, 1, false, u"-", false, u"640"), std::optional<QString>());
        QCOMPARE(entryTextForCorner(Axis::X, 0, 1, false, u"100", true, u""), std::optional<QString>());

        // Through the form: a list without a selection stands for the record's corner, and a position beside a
        // size without a number keeps its text.
        WindowRecord rec = baseRecord(0);
        rec.view().setCorner(7); // a damaged corner byte: measured from the top left, no list item
        WindowForm form(0, rec);
        QCOMPARE(form.fields().corner, -1);
        form.fields().value[3] = QString();
        form.selectCorner(3);
        QCOMPARE(form.fields().value[0], u"1180"_qs);
        QCOMPARE(form.fields().value[1], u"50"_qs);
    }

    void cropReadout_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<bool>("pastWhole");
        auto row = [](const char* name, Axis axis, bool relative, const char16_t* text, const char16_t* readout,
                      bool past) {
            QTest::newRow(name) << int(axis) << relative << QString::fromUtf16(text) << QString::fromUtf16(readout)
                                << past;
        };
        row("absolute X of the width", Axis::X, false, u"480", u"= 25 %", false);
        row("absolute Y of the height", Axis::Y, false, u"270", u"= 25 %", false);
        row("absolute H the whole height", Axis::H, false, u"1080", u"= 100 %", false);
        row("absolute W one pixel past", Axis::W, false, u"1921", u"= 100.05 %", true);
        row("absolute Y past the height", Axis::Y, false, u"1920", u"= 177.78 %", true);
        row("absolute negative", Axis::X, false, u"-10", u"= -0.52 %", false);
        row("relative X in pixels", Axis::X, true, u"25", u"= 480 px", false);
        row("relative H in pixels", Axis::H, true, u"12.5", u"= 135 px", false);
        row("relative the whole", Axis::W, true, u"100", u"= 1920 px", false);
        row("relative past", Axis::W, true, u"100.01", u"= 1920 px", true);
        row("relative far past", Axis::Y, true, u"150", u"= 1620 px", true);
        row("empty", Axis::X, false, u"", u"", false);
        row("a lone point", Axis::X, true, u".", u"", false);
        row("relative far beyond", Axis::W, true, u"99999999", u"", true);
    }

    void cropReadout()
    {
        QFETCH(int, axis);
        QFETCH(bool, relative);
        QFETCH(QString, text);
        QFETCH(QString, readout);
        QFETCH(bool, pastWhole);
        QCOMPARE(tessera::cropReadout(Axis(axis), relative, text), readout);

        // The form marks a readout past the whole video, and shows none while the crop rows are hidden.
        WindowForm form(0, baseRecord(0));
        form.selectCropType(int(CropType::Region));
        form.fields().cropMode[size_t(axis)] = relative ? kRelative : kAbsolute;
        form.fields().cropValue[size_t(axis)] = text;
        QCOMPARE(form.cropPastWhole(Axis(axis)), pastWhole);
        QCOMPARE(form.cropReadout(Axis(axis)), !pastWhole ? readout : readout.isEmpty() ? u"!"_qs : readout + u" !"_qs);
        form.selectCropType(int(CropType::None));
        QCOMPARE(form.cropReadout(Axis(axis)), QString());
        QVERIFY(!form.cropPastWhole(Axis(axis)));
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
