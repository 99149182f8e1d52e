#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"

#include <QCoreApplication>

namespace tessera::cli {

int runSetSheet(const QStringList& args)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"), QString());
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    return fail(kExitFailure, QStringLiteral("set sheet: not built yet"));
}

} // namespace tessera::cli
