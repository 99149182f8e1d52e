#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessera {
class LayoutBlock;
enum class SheetFormat;
} // namespace tessera

namespace tessera::cli {

// Exit codes scripts can rely on.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1, // a file that cannot be read or written, a refused value, a damaged input
    kExitUsage = 2,   // unknown command or option, missing argument, option value out of range
};

// Writes to standard output; false when the bytes did not all go out (a full disk, a closed stream). A lost
// write is remembered: finishOutput turns it into a failure however the command ends.
bool printOut(const QString& text);
bool writeStandardOutput(const QByteArray& bytes);
void printErr(const QString& text);

// `object` as one line of compact JSON on standard output.
bool printJsonLine(const QJsonObject& object);

// Whether any write to standard output was lost so far.
bool outputLost();

// The exit status after the command's own `status`: standard output is flushed, and a lost write is reported
// (once) and makes a successful command exit kExitFailure.
int finishOutput(int status);

// A closed standard stream would be taken by the next file the program opens, and output meant for the stream
// would land in that file. Each closed one is taken by a descriptor that refuses the stream's direction, so
// that a write to a closed standard output fails as it should. On Windows the streams are put in binary mode
// instead (prepareStandardStreams in core/io/PlatformFile.h).
void guardStandardStreams();

// printableText: control characters as escapes, for text output.
QString printable(const QString& text);

// "tessera-cli: <message>" on stderr; returns `code` so callers can `return fail(...)`.
int fail(int code, const QString& message);

// Parses a subcommand's arguments (args[0] is the subcommand's name). Returns an exit code when the command is
// finished already: kExitOk after printing --help, kExitUsage after a parse error or a wrong number of
// positional arguments. `positionals` is the exact number of positional arguments the command takes.
std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& args, int positionals);

// As parseCommandLine, for commands that take `minimum` or more file arguments.
std::optional<int> parseCommandLineFiles(QCommandLineParser& parser, const QStringList& args, int minimum);

// As parseCommandLine, for commands that take any count of files from one up and report none as "expected 1":
// the exact count parseCommandLine is given is the one a first parse with `options` finds (a failed first parse
// is reported by the second).
std::optional<int> parseCommandLineGivenFiles(QCommandLineParser& parser, const QStringList& args,
                                              const QList<QCommandLineOption>& options);

// Writes a command's output whole: "-" is standard output, any other path is written atomically. On failure
// prints why and returns kExitFailure.
std::optional<int> writeOutput(const QString& path, const QByteArray& bytes);

// Loads a .split file for a command; on failure prints why and returns kExitFailure.
std::optional<int> loadLayout(const QString& path, LayoutBlock& block);

// Reads a whole input of at most `maxBytes` ("-" is standard input); on failure prints why and returns
// kExitFailure.
std::optional<int> readInput(const QString& path, qint64 maxBytes, QByteArray& data);

// Refuses to write `output` over one of `inputs`: the same file (device and inode, so another name or a link
// counts too) would be replaced before or while it is read. An input "-" is standard input, whatever file it
// was redirected from. Only an output that is a regular file can be refused: a device or a pipe is written in
// place and replaces nothing. On refusal prints why and returns kExitFailure.
std::optional<int> refuseOutputOverInput(const QString& output, const QStringList& inputs);

// Whether `path` is "-" or names the file standard output goes to (/dev/stdout, or the file it is redirected to).
bool namesStandardOutput(const QString& path);

// The options several commands share, with the same names and value names everywhere.
QCommandLineOption outputOption(const QString& description, const QString& valueName);
QCommandLineOption projectOption(const QString& description, const QString& defaultValue = QString());
QCommandLineOption slotOption(const QString& description, const QString& defaultValue = QString());

// -o FILE for a command that writes standard output unless told otherwise.
QCommandLineOption outputInsteadOption();

// How `info` and `set info` show one file, and what they share around it.
enum class InfoForm {
    Table,         // the table a person reads, after a "file:" line
    TextconvTable, // for git's textconv: the table without the file line, then the bytes it does not show
    Json,          // the one file's JSON
    JsonLine,      // one of several files: one line of compact JSON with its "file"
};
struct InfoReader {
    // For --textconv: whether the file is what the command shows; any other is shown as its bytes in hexadecimal.
    std::function<bool(const QString& path)> isReadable;
    // The file in `form`; nothing when it cannot be loaded (after saying why).
    std::function<std::optional<QByteArray>(const QString& path, InfoForm form)> show;
    // The "error" of a JSON line for a file that cannot be loaded.
    QString unreadable;
};

// Writes each of `paths` as `reader` shows it to `outputPath`; a file that cannot be loaded is reported and the
// others are still shown, and the exit status is then kExitFailure.
int writeInfo(const QStringList& paths, const QString& outputPath, bool json, bool textconv, const InfoReader& reader);

// -o OUT for the commands that write a sheet.
QCommandLineOption sheetOutputOption();

// The messages of sheetFormatChoice, in the command's own words: `required` for no -o, `badFormat` (with %1 for
// the value) for a --format that names none, `formatForFile` for --format with a file, `badExtension` (with %1
// for the path) for a file whose name gives no format.
struct SheetFormatTexts {
    QString required;
    QString badFormat;
    QString formatForFile;
    QString badExtension;
};

// The sheet's output path (-o `output`) and its format: from --`format` (default pdf) for standard output, else
// from the file's extension. With `standardOutputByName`, a name of standard output such as /dev/stdout whose
// name gives no format counts as "-". PDF and PNG to a terminal are refused. On a refusal prints why and returns
// kExitUsage.
std::optional<int> sheetFormatChoice(const QString& command, const QCommandLineParser& parser,
                                     const QCommandLineOption& output, const QCommandLineOption& format,
                                     bool standardOutputByName, const SheetFormatTexts& texts, QString& path,
                                     SheetFormat& chosen);

// The --slot value 1 to 4 for `command`; on a bad value prints why and returns nothing (the caller exits with
// kExitUsage).
std::optional<int> slotNumber(const QString& command, const QString& value);

// A line as md5sum prints it for `digest` (16 raw bytes) and `path`: a name holding a backslash or a line break is
// escaped, and the line then begins with a backslash, so that `md5sum -c` reads the name back.
QString md5sumLine(const QByteArray& digest, const QString& path);

} // namespace tessera::cli
