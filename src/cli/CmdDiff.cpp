/*
 * Compares two layouts and prints the differences as text or JSON, optionally after writing a
 * picture of them. Arguments are validated first, then both files are loaded, then the picture is
 * made, and the differences are printed last, so trouble in an earlier step ends the run before
 * any difference is printed. compareLayouts decides whether the layouts are the same and supplies
 * the text, while compareForView adds window numbers, pixels and rectangles for the JSON. Failures
 * end with 2 because 1 is the answer that the layouts differ.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DrawingHelper.h"
#include "cli/Terminal.h"

#include "core/editor/LayoutCompare.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutDiff.h"
#include "core/layout/SplitFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tessera::cli {

namespace {

// The size pattern lets five digits through, so 16385 to 99999 are refused by this limit alone.
constexpr int kMaxSide = 16384;

// A layout that lacks the window gives JSON null, so a reader can tell an absent window from one
// that sits at 0,0.
QJsonValue rectJson(bool present, const PixelRect& r)
{
    if (!present)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("x"), r.left},
                       {QStringLiteral("y"), r.top},
                       {QStringLiteral("w"), r.width()},
                       {QStringLiteral("h"), r.height()}};
}

} // namespace

int runDiff(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Compares two layouts field by field, in the words of 'info', and names the bytes 'info' "
        "does not show when they differ. Exit 0 when the layouts are the same, 1 when they differ, "
        "2 when a file cannot be read or the arguments are wrong."));
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QCoreApplication::translate("tessera-cli", "The first .split file."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QCoreApplication::translate("tessera-cli", "The second .split file."));
    const QCommandLineOption json(
        QStringLiteral("json"), QCoreApplication::translate("tessera-cli", "Print one JSON object instead of lines."));
    const QCommandLineOption render(
        QStringLiteral("render"),
        QCoreApplication::translate("tessera-cli",
                                    "Also write a PNG image: B as the device shows it, with A's outline dashed and an "
                                    "arrow to B's where a window moved or resized, added windows marked new and "
                                    "removed ones drawn as ghosts."),
        QStringLiteral("OUT.png"));
    const QCommandLineOption size(
        QStringLiteral("size"),
        QCoreApplication::translate("tessera-cli", "Size of the --render image in pixels (default 1920x1080)."),
        QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    parser.addOption(json);
    parser.addOption(render);
    parser.addOption(size);
    // Both paths are indexed below without a length check, which relies on the two files required
    // here.
    if (auto done = parseCommandLine(parser, args, 2))
        return *done;

    const QStringList paths = parser.positionalArguments();
    // Trouble is 2 here, as for diff(1), so that 1 keeps meaning "they differ".
    const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    // Without --size this matches the default 1920x1080. Text that does not match leaves both
    // sides at 0, so the range test below refuses '800' in the same way as '0x600'.
    const QRegularExpressionMatch m = sizePattern.match(parser.value(size));
    const int width = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int height = m.hasMatch() ? m.captured(2).toInt() : 0;
    // isSet is false for a default value, so this catches only a --size that was typed.
    if (parser.isSet(size) && !parser.isSet(render))
        return fail(kExitUsage, QCoreApplication::translate("tessera-cli", "diff: --size goes with --render"));
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "diff: --size must be WxH with sides from 1 to %1, got '%2'")
                .arg(kMaxSide)
                .arg(parser.value(size)));
    if (parser.isSet(render)) {
        if (namesStandardOutput(parser.value(render)))
            return fail(
                kExitUsage,
                QCoreApplication::translate(
                    "tessera-cli", "diff: --render needs a file name: standard output carries the differences"));
        // Settled before anything is drawn, because a picture saved over A or B would destroy the
        // layout. The status returned is 2 whatever refuseOutputOverInput answered.
        if (refuseOutputOverInput(parser.value(render), paths))
            return kExitUsage;
    }

    LayoutBlock a, b;
    // A is loaded first, and B is not tried when A fails.
    if (loadLayout(paths[0], a) || loadLayout(paths[1], b))
        return kExitUsage;

    // The helper gets both layouts as one run of bytes, A then B, and --first tells it where A
    // ends: with an A of 1000 bytes, B starts at offset 1000. The bytes are made from the loaded
    // blocks and not read again from disk, so the picture and the printed differences rest on the
    // same data.
    if (parser.isSet(render)) {
        const QByteArray first = splitFileBytes(a);
        const std::optional<QByteArray> image = runDrawingHelper(
            QStringLiteral("diff"),
            {QStringLiteral("compare"), QStringLiteral("--size"), QStringLiteral("%1x%2").arg(width).arg(height),
             QStringLiteral("--first"), QString::number(first.size())},
            first + splitFileBytes(b));
        if (!image || !writeDrawing(parser.value(render), *image))
            return kExitUsage;
    }

    const LayoutCompareResult view = compareForView(a, b);
    const LayoutComparison comparison = compareLayouts(a, b);
    if (parser.isSet(json)) {
        QJsonArray fields;
        for (const LayoutChange& c : view.changes) {
            const LayoutDifference& d = c.difference;
            QJsonObject o;
            // The same in every language: the field's key and the values as codes and numbers.
            o.insert(QStringLiteral("field"), d.key);
            o.insert(QStringLiteral("a"), d.beforeValue);
            o.insert(QStringLiteral("b"), d.afterValue);
            // Windows are counted from 0 inside and from 1 in the output, so index 0 is printed as
            // 1. A negative index leaves the key out.
            if (c.window >= 0)
                o.insert(QStringLiteral("window"), c.window + 1);
            if (c.beforePixels)
                o.insert(QStringLiteral("aPixels"), *c.beforePixels);
            if (c.afterPixels)
                o.insert(QStringLiteral("bPixels"), *c.afterPixels);
            fields.append(o);
        }
        QJsonArray windows;
        for (const WindowDelta& w : view.windows) {
            windows.append(QJsonObject{{QStringLiteral("window"), w.index + 1},
                                       {QStringLiteral("moved"), w.moved},
                                       {QStringLiteral("resized"), w.resized},
                                       {QStringLiteral("added"), w.added()},
                                       {QStringLiteral("removed"), w.removed()},
                                       {QStringLiteral("other"), w.other},
                                       {QStringLiteral("a"), rectJson(w.inA, w.before)},
                                       {QStringLiteral("b"), rectJson(w.inB, w.after)}});
        }
        QJsonArray offsets;
        for (int offset : comparison.otherBytes)
            offsets.append(offset);
        QJsonObject root;
        root.insert(QStringLiteral("a"), paths[0]);
        root.insert(QStringLiteral("b"), paths[1]);
        root.insert(QStringLiteral("same"), comparison.same());
        root.insert(QStringLiteral("differences"), fields);
        root.insert(QStringLiteral("otherBytes"), offsets);
        root.insert(QStringLiteral("windows"), windows);
        printOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
    } else {
        QString text;
        for (const LayoutDifference& d : comparison.fields)
            text += printable(d.text()) + u'\n';
        // Bytes that differ outside the named fields need a line too, or a run could end with 1
        // and print nothing.
        if (!comparison.otherBytes.isEmpty())
            text += comparison.otherBytesText() + u'\n';
        printOut(text);
    }
    // Output that did not arrive is trouble, not an answer.
    if (outputLost())
        return finishOutput(kExitUsage);
    // Text and JSON take the status from the same comparison, so --json does not change the
    // answer.
    return comparison.same() ? kExitOk : kExitFailure;
}

} // namespace tessera::cli
