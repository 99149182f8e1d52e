// tessera-cli: the headless front end for scripts and pipelines.
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <QCoreApplication>

#include <array>
#include <memory>

using namespace tessera::cli;

namespace {

struct Command {
    const char16_t* name;
    const char16_t* synopsis;
    int (*run)(const QStringList&);
};

// One line per subcommand: the dispatch and the help text both come from here.
const Command kCommands[] = {
    {u"new", u"new --windows N|pip [--quarter] [--name TEXT] -o FILE.split   make a layout from a preset", runNew},
    {u"info", u"info FILE.split [--json]                                     show a layout's windows", runInfo},
    {u"publish", u"publish FILE.split -o OUT.img [--project NNNN] [--slot 1-4]  write an upgrade package", runPublish},
    {u"verify", u"verify FILE.img [--json]                                     check an upgrade package", runVerify},
    {u"render", u"render FILE.split -o OUT.png [--size WxH]                    draw a layout as a PNG image", runRender},
    {u"check", u"check FILE.split... [--json] [--strict] [--notes]             find what would go wrong on the wall", runCheck},
};

QString usage()
{
    QString text = QStringLiteral("Usage: tessera-cli COMMAND [OPTIONS]\n\nCommands:\n");
    for (const Command& c : kCommands)
        text += QStringLiteral("  ") + QString::fromUtf16(c.synopsis) + u'\n';
    text += QStringLiteral("\n'tessera-cli COMMAND --help' describes a command's options.\n"
                           "Exit status: 0 success, 1 failure (unreadable or unwritable file, damaged input, "
                           "refused value), 2 usage error.\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app(createApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("tessera-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSERA_VERSION));

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        printErr(usage());
        return kExitUsage;
    }
    const QString& first = args.front();
    if (first == u"--help" || first == u"-h" || first == u"help") {
        printOut(usage());
        return kExitOk;
    }
    if (first == u"--version") {
        printOut(QStringLiteral("tessera-cli " TESSERA_VERSION "\n"));
        return kExitOk;
    }
    for (const Command& c : kCommands)
        if (first == QString::fromUtf16(c.name))
            return c.run(args);
    return fail(kExitUsage, QStringLiteral("unknown command '%1' (see 'tessera-cli --help')").arg(first));
}
