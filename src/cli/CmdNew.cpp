#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/io/IoMessages.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

namespace tessera::cli {

int runNew(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a new layout as the new-layout dialog does and writes it as a .split file."));
    const QCommandLineOption windows(QStringLiteral("windows"),
                                     QStringLiteral("Number of windows, 1 to 36, or 'pip' for picture-in-picture."),
                                     QStringLiteral("N|pip"));
    const QCommandLineOption quarter(QStringLiteral("quarter"),
                                     QStringLiteral("Fit the arrangement into the top-left quarter of the screen "
                                                    "(the fill-screen box cleared). No effect on picture-in-picture."));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("Layout name, at most %1 characters (default: empty).").arg(kMaxNameChars),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The .split file to write."), QStringLiteral("FILE"));
    parser.addOptions({windows, quarter, name, output});
    if (auto done = parseCommandLine(parser, args, 0))
        return *done;

    if (!parser.isSet(windows))
        return fail(kExitUsage, QStringLiteral("new: --windows is required (1 to 36, or pip)"));
    if (!parser.isSet(output))
        return fail(kExitUsage, QStringLiteral("new: -o FILE is required"));

    NewLayoutChoice choice;
    const QString count = parser.value(windows);
    if (count == u"pip") {
        choice.windowChoice = kPictureInPictureChoice;
    } else {
        bool ok = false;
        const int n = count.toInt(&ok);
        if (!ok || n < 1 || n > kPresetCount)
            return fail(kExitUsage,
                        QStringLiteral("new: --windows must be a number from 1 to 36 or 'pip', not '%1'").arg(count));
        choice.windowChoice = n;
    }
    choice.fillScreen = !parser.isSet(quarter);
    choice.name = parser.value(name);
    // The dialog's name field counts UTF-16 units, so a character outside the basic plane counts twice.
    if (choice.name.size() > kMaxNameChars)
        return fail(kExitFailure, QStringLiteral("new: the name has %1 characters; at most %2 are allowed")
                                      .arg(choice.name.size())
                                      .arg(kMaxNameChars));

    LayoutBlock block;
    FillNewLayout(block, choice);
    const QString path = parser.value(output);
    const WriteResult written = SaveSplitFile(path, block);
    if (!written.ok())
        return fail(kExitFailure, CliIoMessage(FileAction::SaveLayout, written, path));
    return kExitOk;
}

} // namespace tessera::cli
