/*
 * Writes layouts as upgrade packages, either one to a named output or several into a folder, and
 * prints their digests. The single form goes through publishOne and ends at its first failure; the
 * folder form stages packages in a PackageBatch and commits them together, so one failing file
 * does not stop the others. Both load the layout and, unless forced, refuse one with errors before
 * a package is made. The digests differ: the single form prints the one carried in the package,
 * the folder form that of the whole file.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FindingLines.h"
#include "cli/Terminal.h"

#include "core/check/LayoutCheck.h"
#include "core/io/IoMessages.h"
#include "core/layout/LayoutBlock.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace tessera::cli {

namespace {

// The step that failed is named as the editor names it.
int reportWriteFailure(const QString& path, const PackageWriteResult& result)
{
    // The folder form takes the returned value as the status of the run; publishOne ignores it and
    // answers with an empty result.
    return fail(kExitFailure,
                cliIoMessage(FileAction::WriteFile, result.io, path) +
                    QStringLiteral(" (%1)").arg(packageWriteMessage(result)));
}

// One package: written to `path`, or to standard output for "-". Returns the digest's text, or nothing after
// reporting the failure.
std::optional<QString> publishOne(const QString& source, const QString& path, const QString& projectNumber,
                                  const QString& devicePath, bool force)
{
    LayoutBlock block;
    if (loadLayout(source, block))
        return std::nullopt;
    // A layout the checks find errors in is not published silently.
    if (refuseLayoutErrors(source, checkLayout(block), force))
        return std::nullopt;
    // Only the literal '-' is handled here; another name for standard output goes on to
    // WriteUpgradePackage. The package is built whole in memory, so nothing is written if building
    // it fails.
    if (path == u"-") {
        const std::optional<UpgradePackage> package = buildUpgradePackage(projectNumber, devicePath, block);
        if (!package || writeOutput(path, package->bytes()))
            return std::nullopt;
        return digestHex(package->digest);
    }
    const PackageWriteResult written = WriteUpgradePackage(path, projectNumber, devicePath, block);
    if (!written.ok()) {
        reportWriteFailure(path, written);
        return std::nullopt;
    }
    return digestHex(written.digest);
}

} // namespace

int runPublish(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Writes a layout as an upgrade package (.img) for the device, as the editor's Publish "
        "does, and prints the MD5 digest the package carries (of its bytes before the digest, as the "
        "editor's message shows it). With --out-dir, publishes each FILE as DIR/<name>_upgrade.img and "
        "prints one line \"MD5  PACKAGE\" per package with the MD5 of the whole file, as md5sum "
        "prints it, so that 'md5sum -c' checks the packages; a file that fails is reported and the "
        "others are still published, the exit status then being 1."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split files to publish."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "The package to write for a single FILE; an existing file is "
                                                 "replaced. '-' writes the package to standard output."),
                     QStringLiteral("OUT.img"));
    const QCommandLineOption outDir(
        QStringLiteral("out-dir"),
        QCoreApplication::translate("tessera-cli",
                                    "The folder to write the packages of all FILEs in; a missing folder is made."),
        QStringLiteral("DIR"));
    const QCommandLineOption project = projectOption(
        QCoreApplication::translate("tessera-cli", "Project number: four digits, not all zero (default %1).")
            .arg(QString::fromUtf16(kDefaultProjectNumber)),
        QString::fromUtf16(kDefaultProjectNumber));
    const QCommandLineOption slot =
        slotOption(QCoreApplication::translate("tessera-cli",
                                               "Device slot 1 to 4 (自定义1 to 自定义4; default 1): 1 is %1, "
                                               "2 to 4 are %2 to %3.")
                       .arg(devicePathForSlot(0), devicePathForSlot(1), devicePathForSlot(3)),
                   QStringLiteral("1"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QCoreApplication::translate("tessera-cli",
                                    "Publish a layout even when 'tessera-cli check' finds errors in it."));
    parser.addOptions({output, outDir, project, slot, force});
    if (auto done = parseCommandLineFiles(parser, args, 1))
        return *done;

    const QStringList sources = parser.positionalArguments();
    // Equal flags mean that both or neither were given, and both cases are refused.
    if (parser.isSet(output) == parser.isSet(outDir))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "publish: give either -o OUT.img or --out-dir DIR"));
    if (parser.isSet(output) && sources.size() > 1)
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "publish: -o takes one FILE; use --out-dir DIR for several"));
    if (parser.isSet(output))
        if (auto refused = refuseBinaryToTerminal(QStringLiteral("publish"), parser.value(output)))
            return *refused;
    const std::optional<int> chosenSlot = slotNumber(QStringLiteral("publish"), parser.value(slot));
    if (!chosenSlot)
        return kExitUsage;
    const QString projectNumber = parser.value(project);
    // Checked once here for both forms, before a folder is made or a layout loaded.
    if (!isValidProjectNumber(projectNumber))
        return fail(kExitFailure, QStringLiteral("publish: '%1': %2").arg(projectNumber, illegalProjectNumberText()));

    // Users count slots from 1, devicePathForSlot from 0: slot 1 becomes index 0 and slot 4 index
    // 3.
    const QString devicePath = devicePathForSlot(*chosenSlot - 1);
    if (parser.isSet(output)) {
        if (auto refused = refuseOutputOverInput(parser.value(output), sources))
            return *refused;
        // A package written to standard output (-o -, -o /dev/stdout) is all that goes there.
        const bool toStandardOutput = namesStandardOutput(parser.value(output));
        const std::optional<QString> digest =
            publishOne(sources.front(), parser.value(output), projectNumber, devicePath, parser.isSet(force));
        if (!digest)
            return kExitFailure;
        // Only the digest on stdout, so a script can take it as it is: md5=$(tessera-cli publish …).
        if (!toStandardOutput)
            printOut(*digest + u'\n');
        return kExitOk;
    }

    // mkpath also makes missing parents, so DIR may name several new levels.
    const QDir dir(parser.value(outDir));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "%1: the folder cannot be made").arg(parser.value(outDir)));
    // Holds the last failure status. A success does not set it back, so one failed file is enough
    // for a final 1.
    int status = kExitOk;
    // Every package goes to its temporary file first; one flush to the disk for all of them then precedes the
    // naming, instead of one flush per package.
    PackageBatch batch;
    // staged lists the paths whose packages the batch accepted, in the order of add; written holds
    // the same paths for looking up duplicates.
    QStringList staged;
    QSet<QString> written;
    for (const QString& source : sources) {
        // The folder of the source is dropped: a/x.split and b/x.split both lead to x_upgrade.img
        // in the output folder, so the second is refused below. A path is recorded only once its
        // package is staged, which leaves the name free if the first file failed.
        const QString path = dir.filePath(QFileInfo(packagePathBesideDocument(source)).fileName());
        if (written.contains(path)) {
            status = fail(kExitFailure,
                          QCoreApplication::translate("tessera-cli",
                                                      "%1: its package %2 was written for an earlier file of this "
                                                      "run; not replaced")
                              .arg(source, path));
            continue;
        }
        // The whole list of sources is compared, as the path could also belong to a file that a
        // later turn has yet to read.
        if (refuseOutputOverInput(path, sources)) {
            status = kExitFailure;
            continue;
        }
        LayoutBlock block;
        // The order matters: || stops at a failed load, so checkLayout does not run on a block
        // that was not loaded.
        if (loadLayout(source, block) || refuseLayoutErrors(source, checkLayout(block), parser.isSet(force))) {
            status = kExitFailure;
            continue;
        }
        const PackageWriteResult result = batch.add(path, projectNumber, devicePath, block);
        // A package that could not be staged must not enter staged, or the paths there would no
        // longer line up with the results of commit.
        if (!result.ok()) {
            status = reportWriteFailure(path, result);
            continue;
        }
        written.insert(path);
        staged.append(path);
    }
    // Results are matched to staged by index below, which relies on commit returning one result
    // per accepted package in the order of add.
    const QList<PackageWriteResult> results = batch.commit();
    for (qsizetype i = 0; i < results.size(); ++i) {
        // A staged package can still fail at this stage. It then gets no digest line, so the list
        // meant for md5sum -c names only packages that were written.
        if (!results[i].ok()) {
            status = reportWriteFailure(staged[i], results[i]);
            continue;
        }
        // md5sum's own line, so `md5sum -c` checks what was written: the digest of the whole file.
        printOut(md5sumLine(results[i].fileDigest, staged[i]));
    }
    return status;
}

} // namespace tessera::cli
