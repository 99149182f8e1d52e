#include "cli/Terminal.h"

#include "cli/CliSupport.h"

#include <QCoreApplication>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tessera::cli {

bool standardOutputIsTerminal()
{
#if defined(Q_OS_WIN)
    return ::_isatty(::_fileno(stdout)) != 0;
#else
    return ::isatty(::fileno(stdout)) != 0;
#endif
}

std::optional<int> refuseBinaryToTerminal(const QString& command, const QString& path)
{
    if (!standardOutputIsTerminal() || !namesStandardOutput(path))
        return std::nullopt;
    return fail(kExitUsage,
                QCoreApplication::translate("tessera-cli",
                                            "%1: not writing binary data to a terminal; redirect "
                                            "standard output to a file or a pipe, or give -o FILE")
                    .arg(command));
}

} // namespace tessera::cli
