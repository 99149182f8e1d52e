/*
 * Shows and checks device sets without changing them. Both commands hand a per-file callback to a
 * shared driver, writeInfo for `info` and runChecks for `check`, and the callback loads one set
 * and returns its output or an empty optional when loading fails. `info` renders a set as a table
 * or as JSON, depending on the form it is asked for. `check` gathers the set's own findings first
 * and then those of each filled slot, building text, JSON and counts side by side.
 */
#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"
#include "cli/FindingLines.h"

#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutText.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/ProjectNumber.h"
#include "core/publish/UpgradePackage.h"
#include "core/set/DeviceSetFile.h"
#include "core/set/SetCheck.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

namespace {

// Builds the table for one set. withFile is false for git's textconv, which drops what depends on
// the path: the file line and the package names. Text taken from the set or the command line goes
// through printable before it is shown.
QString setText(const DeviceSet& set, const QString& path, bool withFile)
{
    QString text;
    if (withFile)
        text += QCoreApplication::translate("tessera-cli", "file:      %1\n").arg(printable(path));
    text += QCoreApplication::translate("tessera-cli", "set:       %1\n").arg(printable(set.name));
    text += QCoreApplication::translate("tessera-cli", "project:   %1\n").arg(printable(set.projectNumber));
    text += QCoreApplication::translate("tessera-cli", "slots:     %1 of %2 filled\n")
                .arg(set.filledSlotCount())
                .arg(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        const std::optional<DeviceSlot>& s = set.slots[size_t(i)];
        // Three numberings meet here: slotWord takes the number from 1, slotName and
        // devicePathForSlot take the index from 0. For i = 2 the heading says slot 3.
        text += u'\n' +
            QCoreApplication::translate("tessera-cli", "%1 (%2)  %3\n")
                .arg(slotWord(i + 1), slotName(i), devicePathForSlot(i));
        // An empty slot still gets its heading and device path, so the table has an entry for each
        // slot whatever the set holds.
        if (!s) {
            text += QCoreApplication::translate("tessera-cli", "empty\n");
            continue;
        }
        // The package `set publish` writes for the slot, when the number lets one be built. Its name comes from
        // the set's file name, which git's textconv does not hand over.
        if (const std::optional<UpgradePackage> package =
                buildUpgradePackage(set.projectNumber, devicePathForSlot(i), s->layout)) {
            if (withFile)
                text += QCoreApplication::translate("tessera-cli", "package:   %1\n")
                            .arg(printable(setPackageFileName(path, i)));
            text += QCoreApplication::translate("tessera-cli",
                                                "md5:       %1 (carried in the package, of its bytes before it)\n")
                        .arg(digestHex(package->digest));
        }
        if (!s->note.isEmpty())
            text += QCoreApplication::translate("tessera-cli", "note:      %1\n").arg(printable(s->note));
        text += layoutInfoText(s->layout);
        for (auto it = s->labels.begin(); it != s->labels.end(); ++it)
            text += QCoreApplication::translate("tessera-cli", "label:     window %1: %2\n")
                        .arg(it.key())
                        .arg(printable(it.value()));
    }
    return text;
}

// "FILE: slots 1, 3: warning W150 <text>", as `check` writes a layout's finding.
QString setFindingCliLine(const QString& file, const SetFinding& finding)
{
    // The prefix depends on how many slots the finding names: one gives "a.splitset: slot 2: ",
    // several give "a.splitset: slots 1, 3: ", and none, for a finding about the set as a whole,
    // leaves just the file. The numbers are printed as they stand, so finding.slots has to count
    // from 1.
    QString line = file + QStringLiteral(": ");
    if (finding.slots.size() == 1)
        line += slotWord(finding.slots.front()) + QStringLiteral(": ");
    else if (!finding.slots.isEmpty())
        line += QCoreApplication::translate("tessera-cli", "slots %1: ").arg(numberList(finding.slots));
    return findingLineAt(line, finding.severity, finding.codeText(), finding.text);
}

// The JSON twin of setFindingCliLine. It passes the slot list on whole, with no special case for
// one slot or none, and adds the finding's detail, which the text line leaves out.
QJsonObject setFindingJson(const SetFinding& finding)
{
    return findingJsonAt(QStringLiteral("slots"), finding.slots, finding.severity, finding.codeText(), finding.text,
                         finding.detail);
}

} // namespace

int runSetInfo(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Shows a device set: its name, project number and each slot with its device path, the "
        "package 'set publish' writes for it and its MD5, its note, its layout's windows and their "
        "labels. A file that cannot be read is reported and the others are still shown; the exit "
        "status is then 1."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .splitset files to read."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli",
                                    "Print the set as the file holds it: for one file the file's own "
                                    "text, for several one object per line, each with its \"file\"."));
    const QCommandLineOption output = outputInsteadOption();
    const QCommandLineOption textconv(
        QStringLiteral("textconv"),
        QCoreApplication::translate("tessera-cli",
                                    "For git's textconv: no file line, the bytes each layout's table does "
                                    "not show, and a file that is not a set shown as its bytes in "
                                    "hexadecimal instead of refused."));
    parser.addOptions({json, output, textconv});
    // The options are passed along with the arguments here, unlike in the other set commands,
    // since this command accepts a varying number of files.
    if (auto done = parseCommandLineGivenFiles(parser, args, {json, output, textconv}))
        return *done;

    InfoReader reader;
    // Answers only whether the file loads as a set; the loaded set is thrown away, and show loads
    // the file again when it needs the contents.
    reader.isReadable = [](const QString& path) { return loadDeviceSet(path).ok(); };
    reader.show = [](const QString& path, InfoForm form) -> std::optional<QByteArray> {
        DeviceSet set;
        // A value from loadSet is a failure. Its exit status is dropped, and the empty result
        // tells writeInfo that this file gave nothing to show.
        if (loadSet(path, set))
            return std::nullopt;
        switch (form) {
        // The JSON is the loaded set written out again by deviceSetBytes, the function that `set
        // put` and `set label` use to save, not a copy of the bytes read.
        case InfoForm::Json: return deviceSetBytes(set);
        case InfoForm::JsonLine: {
            // Going through a JSON object lets the path be added to the set's own keys. Compact
            // output has no line breaks and no newline at its end, so the '\n' is what keeps
            // several sets at one per line.
            QJsonObject object = QJsonDocument::fromJson(deviceSetBytes(set)).object();
            object.insert(QStringLiteral("file"), path);
            return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        }
        case InfoForm::Table: return setText(set, path, true).toUtf8();
        // The bytes that the table doesn't show come after the whole table, in slot order. They
        // make a change in such a byte visible in a git diff, where the table alone would look the
        // same.
        case InfoForm::TextconvTable: {
            QByteArray text = setText(set, path, false).toUtf8();
            for (const auto& s : set.slots)
                if (s)
                    text += otherBytesText(s->layout);
            return text;
        }
        }
        // Each case returns, so this is reached only by a form that no case names.
        return std::nullopt;
    };
    reader.unreadable = QStringLiteral("cannot be read as a set");
    // Without -o the output goes to '-', standard output. The InfoReader's lambdas capture
    // nothing, so they hold no references to locals of this function.
    return writeInfo(parser.positionalArguments(), parser.isSet(output) ? parser.value(output) : QStringLiteral("-"),
                     parser.isSet(json), parser.isSet(textconv), reader);
}

int runSetCheck(const QStringList& args)
{
    // The two QT_TRANSLATE_NOOP texts are only marked for translation and passed on as they are,
    // one for a single set and one for several. The object after them has the same two keys,
    // "findings" and "slots", that the callback fills for a loaded set.
    return runChecks(
        args,
        QCoreApplication::translate(
            "tessera-cli",
            "Checks device sets: the set's own findings (an empty set, one layout in two slots, two "
            "slots' layouts with one name, a project number that is not valid), then each slot's "
            "layout as 'check' checks it; one line per error and warning, then a summary. Exit 0 "
            "when no set has an error (with --strict, no warning either), 1 otherwise or when a file "
            "cannot be loaded."),
        QCoreApplication::translate("tessera-cli", "The .splitset files to check."),
        QT_TRANSLATE_NOOP("tessera-cli", "%1 set"), QT_TRANSLATE_NOOP("tessera-cli", "%1 sets"),
        QJsonObject{{QStringLiteral("findings"), QJsonArray()}, {QStringLiteral("slots"), QJsonArray()}},
        [](const QString& path, bool notesListed) -> std::optional<FileCheck> {
            // The callback's result for a file that doesn't load is empty, which is different from
            // a FileCheck with no findings.
            DeviceSet set;
            if (loadSet(path, set))
                return std::nullopt;
            FileCheck checked;
            // The conditional picks one of three counters as an lvalue and adds to it. Whatever is
            // neither an error nor a warning is counted as a note.
            const auto count = [&](Severity s) {
                (s == Severity::Error         ? checked.errors
                     : s == Severity::Warning ? checked.warnings
                                              : checked.notes) += 1;
            };
            QJsonArray setFindings;
            // Notes are counted and put in the JSON whether or not they are listed; notesListed
            // only decides about their text lines. The loop over the slots below follows the same
            // rule.
            for (const SetFinding& f : checkDeviceSet(set)) {
                count(f.severity);
                setFindings.append(setFindingJson(f));
                if (f.severity != Severity::Note || notesListed)
                    checked.text += setFindingCliLine(path, f) + u'\n';
            }
            QJsonArray slots;
            for (int i = 0; i < kSlotCount; ++i) {
                // Empty slots have no entry in "slots", so a position in that array is not a slot
                // number; the "slot" key carries it. With slots 1 and 3 filled, the second entry
                // has "slot": 3. A filled slot with no findings still gets an entry, with an empty
                // list.
                if (!set.slots[size_t(i)])
                    continue;
                QJsonArray list;
                for (const Finding& f : checkLayout(set.slots[size_t(i)]->layout)) {
                    count(f.severity);
                    list.append(findingJson(f));
                    // Slot findings reuse the line format of a single layout by extending the file
                    // name, as in "a.splitset: slot 2".
                    if (f.severity != Severity::Note || notesListed)
                        checked.text += findingLine(path + QStringLiteral(": ") + slotWord(i + 1), f) + u'\n';
                }
                slots.append(QJsonObject{{QStringLiteral("slot"), i + 1}, {QStringLiteral("findings"), list}});
            }
            checked.json.insert(QStringLiteral("findings"), setFindings);
            checked.json.insert(QStringLiteral("slots"), slots);
            return checked;
        });
}

} // namespace tessera::cli
