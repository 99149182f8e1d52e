/*
 * Shared groundwork of the subcommands: parsing arguments, reading inputs, writing output and
 * reporting errors. Most helpers that return std::optional<int> give an exit code when the command
 * must end, after printing the reason or the help, and nothing when it goes on; slotNumber is the
 * reverse, its value being the slot. Output passes through writeStandardOutput, which records a
 * lost write in state shared by the whole program. finishOutput belongs after the last write,
 * where it turns that record into one message and a failing status.
 */
#include "cli/CliSupport.h"

#include "cli/Terminal.h"

#include "core/io/AtomicFile.h"
#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "core/io/PlatformFile.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutText.h"
#include "core/layout/SplitFile.h"

#include "core/publish/DevicePath.h"
#include "core/publish/UpgradePackage.h"
#include "core/sheet/SheetFormat.h"
#include "core/text/HelpText.h"
#include "core/text/PrintableText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace tessera::cli {

namespace {

// Stays set once a write is lost, so a later write that succeeds cannot hide the gap in the
// output.
bool g_outputLost = false;
bool g_lossReported = false;
// The errno of the first loss; 0 when the C library gave no cause, and finishOutput then says
// "write error".
int g_lossError = 0;

} // namespace

bool writeStandardOutput(const QByteArray& bytes)
{
    errno = 0;
    // The flush is part of the test: fwrite may only fill the buffer, and a full disk shows when
    // the buffer is written out.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (!written) {
        if (!g_outputLost)
            g_lossError = errno;
        g_outputLost = true;
        // Clears the stream's error mark so that later writes are judged by themselves;
        // g_outputLost keeps the loss.
        std::clearerr(stdout);
    }
    return written;
}

bool printOut(const QString& text) { return writeStandardOutput(text.toUtf8()); }

bool outputLost() { return g_outputLost; }

int finishOutput(int status)
{
    errno = 0;
    // Also catches output that reached stdout by another way than writeStandardOutput and failed
    // there.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        if (!g_outputLost)
            g_lossError = errno;
        g_outputLost = true;
    }
    if (!g_outputLost)
        return status;
    // writeOutput may have called this already for the same loss, so the message is printed only
    // the first time.
    if (!g_lossReported) {
        g_lossReported = true;
        printErr(QStringLiteral("tessera-cli: ") +
                 QCoreApplication::translate("tessera-cli", "cannot write to standard output: %1")
                     .arg(g_lossError != 0 ? systemErrorText(g_lossError)
                                           : QCoreApplication::translate("tessera-cli", "write error")) +
                 u'\n');
    }
    // Only success is turned into a failure: 0 becomes 1, while a usage error stays 2.
    return status == kExitOk ? int(kExitFailure) : status;
}

void guardStandardStreams() { prepareStandardStreams(); }

QString printable(const QString& text) { return printableText(text); }

bool printJsonLine(const QJsonObject& object)
{
    return printOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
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

// Adds the help option itself, so callers must give the parser their own options first and leave
// -h and --help out.
std::optional<int> parseArguments(QCommandLineParser& parser, const QStringList& args, int minimum, int maximum)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("tessera-cli", "Show this help."));
    parser.addOption(help);
    // Reads "-output" as "--output" instead of as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString command = args.value(0);
    // parse, unlike process, returns on an error instead of ending the program, so the exit code
    // stays with the caller. Both arguments go into a single arg call, so a "%1" inside the error
    // text is not filled in.
    if (!parser.parse(args))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "%1: %2 (see 'tessera-cli %1 --help')")
                        .arg(command, parser.errorText()));
    // Comes before the count of files, so that --help works without any.
    if (parser.isSet(help)) {
        // Qt names the program as it was invoked; the usage line names the subcommand as it is typed. The line
        // is Qt's own text, in Qt's catalogue when the command line speaks Chinese.
        QString text = parser.helpText();
        const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
        const QString invoked = usage.arg(QCoreApplication::arguments().value(0));
        // A help text that does not begin with the expected usage line is left as Qt wrote it.
        if (text.startsWith(invoked))
            text.replace(0, invoked.size(), usage.arg(QStringLiteral("tessera-cli ") + command));
        printOut(layOutHelpText(text));
        return kExitOk;
    }
    const qsizetype given = parser.positionalArguments().size();
    // Equal limits mean an exact count, and the message gives that number; otherwise it says "1 or
    // more", for example.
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
    // The largest int stands for no upper limit and, being different from `minimum`, selects the
    // "or more" wording.
    return parseArguments(parser, args, minimum, std::numeric_limits<int>::max());
}

QCommandLineOption outputInsteadOption()
{
    return outputOption(QCoreApplication::translate(
                            "tessera-cli", "Write to FILE instead of standard output ('-' is standard output)."),
                        QStringLiteral("FILE"));
}

namespace {

// How much of a file --textconv shows as bytes: enough for any file the command reads, bounded for anything else
// git may hand over.
constexpr qint64 kHexShownBytes = 64 * 1024;

} // namespace

// Gathers everything in memory and writes once at the end, so several files share one output and
// the output file is not touched before all inputs are read.
int writeInfo(const QStringList& paths, const QString& outputPath, bool json, bool textconv, const InfoReader& reader)
{
    if (auto refused = refuseOutputOverInput(outputPath, paths))
        return *refused;
    const bool many = paths.size() > 1;
    int status = kExitOk;
    QByteArray out;
    for (const QString& path : paths) {
        // With --textconv, a file the reader does not recognise is shown as bytes and is no
        // failure. If even its bytes cannot be read, the normal path below handles it.
        if (textconv && !isStandardStream(path) && !reader.isReadable(path)) {
            QByteArray bytes;
            if (readFile(path, kHexShownBytes, bytes, ReadBound::KeepStart).ok()) {
                // The second argument is the file's whole size: 100000 bytes on disk give at most
                // 65536 to show and a total of 100000. The larger value is taken because a special
                // file can report size 0 and still yield bytes.
                out += hexDumpText(bytes, std::max<qint64>(bytes.size(), QFileInfo(path).size()));
                continue;
            }
        }
        // JSON wins over textconv, and several files switch JSON to one line each.
        const InfoForm form = json ? (many ? InfoForm::JsonLine : InfoForm::Json)
                                   : (textconv ? InfoForm::TextconvTable : InfoForm::Table);
        const std::optional<QByteArray> shown = reader.show(path, form);
        // One bad file sets the status but does not stop the loop. Only the line form records it
        // in the output, so that a script still finds an entry for that file.
        if (!shown) {
            status = kExitFailure;
            if (form == InfoForm::JsonLine)
                out += QJsonDocument(
                           QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("error"), reader.unreadable}})
                           .toJson(QJsonDocument::Compact) +
                    '\n';
            continue;
        }
        // Separates a table from what precedes it; testing `out` rather than the index avoids a
        // leading break when the first files failed.
        if (!json && !out.isEmpty())
            out += '\n';
        out += *shown;
    }
    // Runs after failed files too, so the output holds whatever could be shown.
    if (auto failed = writeOutput(outputPath, out))
        return *failed;
    return status;
}

QCommandLineOption sheetOutputOption()
{
    return outputOption(QCoreApplication::translate("tessera-cli",
                                                    "The sheet to write (.pdf, .svg or .png), or - for standard "
                                                    "output; an existing file is replaced."),
                        QStringLiteral("OUT"));
}

// `path` is set as soon as -o is present, even if a refusal follows; `chosen` is set only on
// success.
std::optional<int> sheetFormatChoice(const QString& command, const QCommandLineParser& parser,
                                     const QCommandLineOption& output, const QCommandLineOption& format,
                                     bool standardOutputByName, const SheetFormatTexts& texts, QString& path,
                                     SheetFormat& chosen)
{
    if (!parser.isSet(output))
        return fail(kExitUsage, texts.required);
    path = parser.value(output);
    std::optional<SheetFormat> sheetFormat;
    // The extension is tried before the file's identity: /dev/stdout gives no format and counts as
    // standard output, while out.pdf remains a file even when standard output is redirected to it.
    if (path == u"-" || (standardOutputByName && !sheetFormatForPath(path) && namesStandardOutput(path))) {
        sheetFormat = parser.isSet(format) ? sheetFormatFromName(parser.value(format)) : SheetFormat::Pdf;
        // Without --format the choice is PDF, so an empty result can only come from a bad --format
        // value.
        if (!sheetFormat)
            return fail(kExitUsage, texts.badFormat.arg(parser.value(format)));
        // SVG is text; PDF and PNG are not.
        if (*sheetFormat != SheetFormat::Svg)
            if (auto refused = refuseBinaryToTerminal(command, path))
                return *refused;
    } else {
        // Refused even when it agrees with the extension, so the name alone decides a file's
        // format.
        if (parser.isSet(format))
            return fail(kExitUsage, texts.formatForFile);
        sheetFormat = sheetFormatForPath(path);
        if (!sheetFormat)
            return fail(kExitUsage, texts.badExtension.arg(path));
    }
    chosen = *sheetFormat;
    return std::nullopt;
}

std::optional<int> parseCommandLineGivenFiles(QCommandLineParser& parser, const QStringList& args,
                                              const QList<QCommandLineOption>& options)
{
    // The probe only counts files; its errors are ignored because the real parse reports them.
    // `options` must match those of `parser`, or an option's value would be counted as a file.
    // Three files ask for exactly 3; none asks for 1 and ends in "expected 1, got 0".
    QCommandLineParser probe;
    probe.addOptions(options);
    probe.parse(args);
    return parseCommandLine(parser, args, int(std::max<qsizetype>(1, probe.positionalArguments().size())));
}

std::optional<int> writeOutput(const QString& path, const QByteArray& bytes)
{
    if (isStandardStream(path)) {
        // finishOutput prints the cause at once and, given kExitFailure, returns it unchanged.
        if (!writeStandardOutput(bytes))
            return finishOutput(kExitFailure);
        return std::nullopt;
    }
    const WriteResult written = writeFileAtomically(path, bytes);
    if (!written.ok())
        return fail(kExitFailure, cliIoMessage(FileAction::WriteFile, written, path));
    return std::nullopt;
}

std::optional<int> readInput(const QString& path, qint64 maxBytes, QByteArray& data)
{
    const IoResult read = readFile(path, maxBytes, data);
    if (!read.ok())
        return fail(kExitFailure, cliIoMessage(FileAction::ReadFile, read, path));
    return std::nullopt;
}

std::optional<int> refuseOutputOverInput(const QString& output, const QStringList& inputs)
{
    // Only a file is replaced by a write; a device or a pipe that is also an input (a terminal) loses nothing.
    if (isStandardStream(output) || fileKind(output) != FileKind::Regular)
        return std::nullopt;
    const std::optional<FileIdentity> out = fileIdentity(output);
    // An output whose identity cannot be found is not compared, and the write goes ahead.
    if (!out)
        return std::nullopt;
    for (const QString& input : inputs) {
        // "-" is standard input, which may be the output file redirected (info - -o F < F).
        const std::optional<FileIdentity> in =
            isStandardStream(input) ? fileIdentity(StandardStream::Input) : fileIdentity(input);
        if (in && *in == *out)
            return fail(
                kExitFailure,
                QCoreApplication::translate("tessera-cli", "%1: the output is the input %2; give another output file")
                    .arg(output,
                         isStandardStream(input) ? QCoreApplication::translate("tessera-cli", "standard input")
                                                 : input));
    }
    return std::nullopt;
}

bool namesStandardOutput(const QString& path)
{
    if (isStandardStream(path))
        return true;
    const std::optional<FileIdentity> out = fileIdentity(StandardStream::Output);
    // Testing `out` first keeps two unknown identities from comparing equal.
    return out && fileIdentity(path) == out;
}

QCommandLineOption outputOption(const QString& description, const QString& valueName)
{
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")}, description, valueName);
}

QCommandLineOption projectOption(const QString& description, const QString& defaultValue)
{
    return QCommandLineOption(QStringLiteral("project"), description, QStringLiteral("NNNN"), defaultValue);
}

QCommandLineOption slotOption(const QString& description, const QString& defaultValue)
{
    return QCommandLineOption(QStringLiteral("slot"), description, QStringLiteral("1-4"), defaultValue);
}

std::optional<int> slotNumber(const QString& command, const QString& value)
{
    bool ok = false;
    const int slot = value.toInt(&ok);
    // toInt refuses trailing text such as "2x". The message here and the value name in slotOption
    // spell out 1 to 4, so they must change together with kSlotCount.
    if (!ok || slot < 1 || slot > kSlotCount) {
        // The code from fail is dropped, because a returned number would be taken for a slot.
        fail(kExitUsage,
             QCoreApplication::translate("tessera-cli", "%1: --slot must be 1, 2, 3 or 4, not '%2'")
                 .arg(command, value));
        return std::nullopt;
    }
    return slot;
}

std::optional<int> loadLayout(const QString& path, LayoutBlock& block)
{
    const QString format = unexpectedFileFormatText();
    // Filled by loadSplitFile and used only for ReadFailed; the other errors concern the file's
    // content and have their own words.
    IoResult io;
    switch (loadSplitFile(path, block, &io)) {
    case SplitLoadError::None: return std::nullopt;
    case SplitLoadError::ReadFailed: return fail(kExitFailure, cliIoMessage(FileAction::OpenLayout, io, path));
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
    // Reached only by a value none of the cases names. Leaving out a default lets the compiler
    // warn when an enumerator has no case.
    return fail(kExitFailure, path + QStringLiteral(": ") + format);
}

QString md5sumLine(const QByteArray& digest, const QString& path)
{
    if (!path.contains(u'\\') && !path.contains(u'\n'))
        return digestHex(digest) + QStringLiteral("  ") + path + u'\n';
    QString escaped = path;
    // Backslashes are doubled first; the other way round, the backslash of a new "\n" would be
    // doubled too. The name a\b becomes a\\b, and its line starts with one backslash before the
    // digest.
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return QStringLiteral("\\") + digestHex(digest) + QStringLiteral("  ") + escaped + u'\n';
}

} // namespace tessera::cli
