#include "cli/CliSupport.h"

#include "core/io/AtomicFile.h"
#include "core/io/IoMessages.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <limits>

namespace tessera::cli {

void printOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void printErr(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int fail(int code, const QString& message)
{
    printErr(QStringLiteral("tessera-cli: ") + message + u'\n');
    return code;
}

namespace {

std::optional<int> parseArguments(QCommandLineParser& parser, const QStringList& args, int minimum, int maximum)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("tessera-cli", "Show this help."));
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString command = args.value(0);
    if (!parser.parse(args))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "%1: %2 (see 'tessera-cli %1 --help')")
                        .arg(command, parser.errorText()));
    if (parser.isSet(help)) {
        // Qt names the program as it was invoked; the usage line names the subcommand as it is typed. The line
        // is Qt's own text, in Qt's catalogue when the command line speaks Chinese.
        QString text = parser.helpText();
        const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
        const QString invoked = usage.arg(QCoreApplication::arguments().value(0));
        if (text.startsWith(invoked))
            text.replace(0, invoked.size(), usage.arg(QStringLiteral("tessera-cli ") + command));
        printOut(text);
        return kExitOk;
    }
    const qsizetype given = parser.positionalArguments().size();
    if (given < minimum || given > maximum)
        return fail(kExitUsage,
                    QCoreApplication::translate(
                        "tessera-cli", "%1: expected %2 file argument(s), got %3 (see 'tessera-cli %1 --help')")
                        .arg(command,
                             minimum == maximum ? QString::number(minimum)
                                                : QCoreApplication::translate("tessera-cli", "%1 or more").arg(minimum),
                             QString::number(given)));
    return std::nullopt;
}

} // namespace

std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& args, int positionals)
{
    return parseArguments(parser, args, positionals, positionals);
}

std::optional<int> parseCommandLineFiles(QCommandLineParser& parser, const QStringList& args, int minimum)
{
    return parseArguments(parser, args, minimum, std::numeric_limits<int>::max());
}

std::optional<int> writeOutput(const QString& path, const QByteArray& bytes)
{
    if (path == u"-") {
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
            std::fflush(stdout) != 0)
            return fail(kExitFailure, QCoreApplication::translate("tessera-cli", "cannot write to standard output"));
        return std::nullopt;
    }
    const WriteResult written = WriteFileAtomically(path, bytes);
    if (!written.ok())
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "%1: cannot write the file: %2").arg(path, written.detail));
    return std::nullopt;
}

std::optional<int> loadLayout(const QString& path, LayoutBlock& block)
{
    const QString format = UnexpectedFileFormatText();
    IoResult io;
    switch (LoadSplitFile(path, block, &io)) {
    case SplitLoadError::None: return std::nullopt;
    case SplitLoadError::ReadFailed: return fail(kExitFailure, CliIoMessage(FileAction::OpenLayout, io, path));
    case SplitLoadError::Empty:
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli", "%1: %2 (the file is empty)").arg(path, format));
    case SplitLoadError::Truncated:
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli",
                                                "%1: %2 (the file ends inside the header or inside a window record)")
                        .arg(path, format));
    case SplitLoadError::BadCount:
        return fail(
            kExitFailure,
            QCoreApplication::translate(
                "tessera-cli", "%1: %2 (the window count is outside 1 to 36 or larger than the records the file holds)")
                .arg(path, format));
    }
    return fail(kExitFailure, path + QStringLiteral(": ") + format);
}

} // namespace tessera::cli
