#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessera::test {

// One run of tessera-cli (the program the TESSERA_CLI environment variable names).
struct CliRun {
    int exitCode = -1; // -1 when the program did not end normally within a minute
    QByteArray out;
    QByteArray err;
    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

struct CliOptions {
    QByteArray input;            // standard input
    QString workDir;             // the working folder; the test's own when empty
    QStringList environment;     // "NAME=value" entries added to the test's environment
    QString stdoutFile;          // standard output goes to this file instead of the test
    std::function<void()> child; // runs in the child just before the program starts
};

CliRun runCli(const QStringList& args, const CliOptions& options = {});

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);

} // namespace tessera::test
