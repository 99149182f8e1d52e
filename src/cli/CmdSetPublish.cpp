/*
 * Publishes a device set as one upgrade package per filled slot. It runs through a series of
 * refusals first, on the options, the project number, an empty set and layout errors, so that a
 * refused set leaves the output folder untouched. Only then is the folder made and
 * publishDeviceSet called, which does the writing and reports how far it got. The MD5 lines are
 * printed after the whole publish has succeeded.
 */
#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"
#include "cli/FindingLines.h"

#include "core/check/LayoutCheck.h"
#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "core/publish/PackageName.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"
#include "core/set/SetPublish.h"

#include <QCoreApplication>
#include <QDir>

namespace tessera::cli {

int runSetPublish(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Publishes a device set: one upgrade package per filled slot, each with the set's project "
        "number and its slot's device path, written as DIR/<set>_slot<N>_upgrade.img, and prints "
        "one line \"MD5  PACKAGE\" per package. All or nothing: when one package cannot be "
        "written, no package in DIR is replaced. A slot whose layout 'check' finds errors in stops "
        "the publish unless --force is given."));
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"),
                                 QCoreApplication::translate("tessera-cli", "The set to publish."));
    const QCommandLineOption outDir(
        QStringLiteral("out-dir"),
        QCoreApplication::translate("tessera-cli", "The folder to write the packages in; a missing folder is made."),
        QStringLiteral("DIR"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QCoreApplication::translate("tessera-cli",
                                    "Publish a layout even when 'tessera-cli check' finds errors in it."));
    parser.addOptions({outDir, force});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    if (!parser.isSet(outDir))
        return fail(kExitUsage, QCoreApplication::translate("tessera-cli", "set publish: --out-dir DIR is required"));

    const QString path = parser.positionalArguments().constFirst();
    if (isStandardStream(path))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli",
                                                "set publish: the packages are named after the set's file; "
                                                "'-' names no file"));
    DeviceSet set;
    if (auto failed = loadSet(path, set))
        return *failed;
    // Loading is no proof of a valid number: an illegal project number is something `set check`
    // reports on a set that has loaded. It is tested here because it goes into each package.
    if (!isValidProjectNumber(set.projectNumber))
        return fail(
            kExitFailure,
            QStringLiteral("set publish: %1: '%2': %3").arg(path, set.projectNumber, illegalProjectNumberText()));
    if (set.filledSlotCount() == 0)
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "set publish: %1: every slot is empty; nothing to publish")
                .arg(path));
    // A layout the checks find errors in is not published silently; every slot is looked at before any package
    // is written.
    bool refused = false;
    // refuseLayoutErrors stands to the left of || so that it runs for each filled slot. With
    // `refused ||` in front, the first bad slot would short-circuit the rest: with errors in slots
    // 1 and 3, slot 3 would not be looked at. --force is passed in, so the decision to let errors
    // through is made there.
    for (int i = 0; i < kSlotCount; ++i)
        if (set.slots[size_t(i)])
            refused = refuseLayoutErrors(path + QStringLiteral(": ") + slotWord(i + 1),
                                         checkLayout(set.slots[size_t(i)]->layout), parser.isSet(force)) ||
                refused;
    if (refused)
        return kExitFailure;

    // mkpath makes missing parent folders as well. It comes after the layout checks, so a refused
    // layout does not leave a new, empty folder behind.
    const QDir dir(parser.value(outDir));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "%1: the folder cannot be made").arg(parser.value(outDir)));
    // The set is the input and must not be replaced by one of its own packages. Each filled slot
    // has its own file name, so each is compared before the first package is written.
    for (int i = 0; i < kSlotCount; ++i)
        if (set.slots[size_t(i)])
            if (auto refusedOutput = refuseOutputOverInput(dir.filePath(setPackageFileName(path, i)), {path}))
                return *refusedOutput;

    const SetPublishResult published = publishDeviceSet(set, dir.path(), path);
    if (!published.ok()) {
        // Joins two views of one failure: the general message for the file that failed and, in
        // brackets, the package writer's own reason.
        const QString why = QStringLiteral("%1 (%2)").arg(
            cliIoMessage(FileAction::WriteFile, published.failure.io, published.failedPath),
            packageWriteMessage(published.failure));
        // Only a rename after every package was written leaves the packages named before it in place.
        if (!published.packages.isEmpty())
            return fail(kExitFailure, why);
        // Reached only with an empty packages list, which is what allows the promise that nothing
        // was replaced.
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli", "%1; no package of the set was replaced").arg(why));
    }
    // Collected first and printed once, so standard output holds either a line for each package or
    // nothing. The value is fileDigest, not the digest that `set info` shows, which that command
    // describes as covering only the bytes before it in the package; the two are not to be
    // compared.
    QString lines;
    for (const SetPackage& p : published.packages)
        lines += md5sumLine(p.fileDigest, p.path);
    printOut(lines);
    return kExitOk;
}

} // namespace tessera::cli
