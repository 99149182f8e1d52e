/*
 * Runs a program as a child process for the tests and returns its exit code and both output
 * streams. runCli finishes all setup before the start, because folder, environment, redirection
 * and child step take effect only then; it then sends the input and blocks until exit or timeout.
 * Outside Windows, md5sumHex goes through runCli too, and fileSizeLimitInChild builds a step for
 * its child option.
 */
#include "CliRun.h"
#include "PosixOnly.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#if !defined(Q_OS_WIN)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tessera::test {

CliRun runCli(const QStringList& args, const CliOptions& options)
{
    QProcess p;
    if (!options.workDir.isEmpty())
        p.setWorkingDirectory(options.workDir);
    // Where the tests' own locale had to be another (the editor's tests under Wine, whose display language comes
    // from LC_MESSAGES), tessera-cli runs in the locale the tests name, unless the case sets LC_ALL itself.
    const QString cliLocale = qEnvironmentVariable("TESSERA_CLI_LOCALE");
    if (!options.environment.isEmpty() || !options.unsetEnvironment.isEmpty() || !cliLocale.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!cliLocale.isEmpty())
            env.insert(QStringLiteral("LC_ALL"), cliLocale);
        // Removal comes after the locale and before the additions, so a case can drop LC_ALL or
        // set its own, and a name in both lists ends up set.
        for (const QString& name : options.unsetEnvironment)
            env.remove(name);
        for (const QString& entry : options.environment) {
            // Only the first equals sign splits, so "A=b=c" sets A to "b=c".
            const qsizetype eq = entry.indexOf(u'=');
            env.insert(entry.left(eq), entry.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
    }
    if (!options.stdoutFile.isEmpty())
        p.setStandardOutputFile(options.stdoutFile);
    if (options.child) {
#if defined(Q_OS_WIN)
        qFatal("runCli: a step in the child needs a POSIX system; the case should skip itself on Windows");
#else
        p.setChildProcessModifier(options.child);
#endif
    }
    p.start(options.program.isEmpty() ? qEnvironmentVariable("TESSERA_CLI") : options.program, args);
    p.write(options.input);
    // Ends standard input once the queued bytes are written; a program reading to the end would
    // otherwise wait until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(options.timeoutMs) || p.exitStatus() != QProcess::NormalExit)
        return {-1, p.readAllStandardOutput(), p.readAllStandardError()};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString md5sumHex(const QByteArray& bytes)
{
#if defined(Q_OS_WIN)
    // Windows has no md5sum: Qt's own digest stands in.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
#endif
    CliOptions options;
    options.input = bytes;
    options.program = QStringLiteral("md5sum");
    const CliRun run = runCli({QStringLiteral("-")}, options);
    // The digest comes first in the output: 128 bits at 4 per hex digit make 32 characters.
    return run.exitCode == 0 ? QString::fromLatin1(run.out.left(32)) : QString();
}

bool runsAsRoot()
{
#if defined(Q_OS_WIN)
    return false;
#else
    return ::geteuid() == 0;
#endif
}

std::function<void()> fileSizeLimitInChild(quint64 bytes)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(bytes);
    return {};
#else
    return [bytes] {
        // An ignored signal stays ignored across exec, so the started program inherits this.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit l{};
        // Read first so that the hard limit is kept and only the soft one changes.
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &l);
    };
#endif
}

} // namespace tessera::test
