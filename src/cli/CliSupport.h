#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessera {
class LayoutBlock;
}

namespace tessera::cli {

// Exit codes scripts can rely on.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1, // a file that cannot be read or written, a refused value, a damaged input
    kExitUsage = 2,   // unknown command or option, missing argument, option value out of range
};

void printOut(const QString& text);
void printErr(const QString& text);

// "tessera-cli: <message>" on stderr; returns `code` so callers can `return fail(...)`.
int fail(int code, const QString& message);

// Parses a subcommand's arguments (args[0] is the subcommand's name). Returns an exit code when the command is
// finished already: kExitOk after printing --help, kExitUsage after a parse error or a wrong number of
// positional arguments. `positionals` is the exact number of positional arguments the command takes.
std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& args, int positionals);

// As parseCommandLine, for commands that take `minimum` or more file arguments.
std::optional<int> parseCommandLineFiles(QCommandLineParser& parser, const QStringList& args, int minimum);

// Writes a command's output whole: "-" is standard output, any other path is written atomically. On failure
// prints why and returns kExitFailure.
std::optional<int> writeOutput(const QString& path, const QByteArray& bytes);

// Loads a .split file for a command; on failure prints why and returns kExitFailure.
std::optional<int> loadLayout(const QString& path, LayoutBlock& block);

} // namespace tessera::cli
