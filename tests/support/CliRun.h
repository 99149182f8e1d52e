#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessera::test {

// One run of tessera-cli (the program the TESSERA_CLI environment variable names), or of another program.
struct CliRun {
    int exitCode = -1; // -1 when the program did not start, or did not end normally within the time allowed
    QByteArray out;
    QByteArray err;
    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

// Every member has an initializer, so that a call names only the options it needs: {.workDir = dir}.
struct CliOptions {
    QByteArray input{};             // standard input
    QString workDir{};              // the working folder; the test's own when empty
    QStringList environment{};      // "NAME=value" entries added to the test's environment
    QStringList unsetEnvironment{}; // names taken out of the test's environment (before `environment` is added)
    QString stdoutFile{};           // standard output goes to this file instead of the test
    std::function<void()> child{};  // runs in the child just before the program starts
    QString program{};              // runs this program instead of tessera-cli
    int timeoutMs = 60000;          // a run still going after this long is ended and counts as not ended normally
};

CliRun runCli(const QStringList& args, const CliOptions& options = {});

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);

// The MD5 of `bytes` in lower-case hex by the system's md5sum, so that a digest is not checked against the code
// that made it; empty when md5sum does not run.
QString md5sumHex(const QByteArray& bytes);

} // namespace tessera::test
