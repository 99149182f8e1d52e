#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FindingLines.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutBlock.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"

namespace tessera::cli {

int runPublish(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a layout as an upgrade package (.img) for the device, as the editor's Publish "
                       "does, and prints the package's MD5."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .split file to publish."));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The package to write; an existing file is replaced."),
                                    QStringLiteral("OUT.img"));
    const QCommandLineOption project(QStringLiteral("project"),
                                     QStringLiteral("Project number: four digits, not all zero (default %1).")
                                         .arg(QString::fromUtf16(kDefaultProjectNumber)),
                                     QStringLiteral("NNNN"), QString::fromUtf16(kDefaultProjectNumber));
    const QCommandLineOption slot(QStringLiteral("slot"),
                                  QStringLiteral("Device slot 1 to 4 (自定义1 to 自定义4; default 1): 1 is %1, "
                                                 "2 to 4 are %2 to %3.")
                                      .arg(DevicePathForSlot(0), DevicePathForSlot(1), DevicePathForSlot(3)),
                                  QStringLiteral("1-4"), QStringLiteral("1"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Publish a layout even when 'tessera-cli check' finds errors in it."));
    parser.addOptions({output, project, slot, force});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;

    if (!parser.isSet(output))
        return fail(kExitUsage, QStringLiteral("publish: -o OUT.img is required"));
    bool slotOk = false;
    const int slotNumber = parser.value(slot).toInt(&slotOk);
    if (!slotOk || slotNumber < 1 || slotNumber > kSlotCount)
        return fail(kExitUsage, QStringLiteral("publish: --slot must be 1, 2, 3 or 4, not '%1'").arg(parser.value(slot)));
    const QString projectNumber = parser.value(project);
    if (!IsValidProjectNumber(projectNumber))
        return fail(kExitFailure, QStringLiteral("publish: '%1': %2").arg(projectNumber, QString::fromUtf16(kIllegalProjectNumber)));

    LayoutBlock block;
    if (auto failed = loadLayout(parser.positionalArguments().front(), block))
        return *failed;
    if (refuseLayoutErrors(parser.positionalArguments().front(), CheckLayout(block), parser.isSet(force)))
        return kExitFailure;

    const QString path = parser.value(output);
    const PackageWriteResult written = WriteUpgradePackage(path, projectNumber, DevicePathForSlot(slotNumber - 1), block);
    if (!written.ok())
        return fail(kExitFailure, QStringLiteral("%1: %2 (%3)").arg(path, PackageWriteMessage(written), written.detail));
    // Only the digest on stdout, so a script can take it as it is: md5=$(tessera-cli publish …).
    printOut(DigestHex(written.digest) + u'\n');
    return kExitOk;
}

} // namespace tessera::cli
