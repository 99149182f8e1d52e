/*
 * Dispatches `tessera-cli set COMMAND` and carries out `new`, `put`, `extract` and `label`; the
 * other commands of the table are only called from here. Each of the four checks what it can of
 * its options first, then builds or loads a DeviceSet in memory, and calls writeOutput last, so an
 * earlier failure leaves the output file as it was. Helpers that can fail return
 * std::optional<int>: a value is the exit status to return at once, an empty optional means go on.
 * Users count slots from 1 while DeviceSet::slots is indexed from 0, so slot n is element n - 1.
 */
#include "cli/CliSupport.h"
#include "cli/CmdSetSupport.h"
#include "cli/Commands.h"
#include "cli/Terminal.h"

#include "core/io/IoMessages.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"
#include "core/set/DeviceSetFile.h"

#include <QCoreApplication>

namespace tessera::cli {

namespace {

// One row of the dispatch table. The name is UTF-16 so that runSet can compare it with a QString
// through a QStringView, with no conversion; run returns the exit status of the process.
struct SetCommand {
    const char16_t* name;
    int (*run)(const QStringList&);
};

// runSet takes the first row whose name matches, so names must be unique. The usage text is
// written by hand: a row added here runs at once but shows up in the help only when setUsage gains
// an entry too.
const SetCommand kSetCommands[] = {
    {u"new", runSetNew},     {u"info", runSetInfo}, {u"check", runSetCheck},     {u"publish", runSetPublish},
    {u"sheet", runSetSheet}, {u"put", runSetPut},   {u"extract", runSetExtract}, {u"label", runSetLabel},
};

// Shared by two outcomes of runSet: the answer to --help, and the message for a call that names no
// command.
QString setUsage()
{
    return QCoreApplication::translate(
        "tessera-cli",
        "Usage: tessera-cli set COMMAND [OPTIONS]\n"
        "\n"
        "A device set (.splitset) keeps the four custom layouts of one device\n"
        "(自定义1 to 自定义4) with one project number, a note per slot and a source\n"
        "label per window.\n"
        "\n"
        "Commands:\n"
        "  new -o FILE.splitset [--name TEXT] [--project NNNN] [--slot N=FILE.split]...\n"
        "                              make a set\n"
        "  info FILE.splitset... [--json] [-o OUT|-]      show a set's slots and windows\n"
        "  check FILE.splitset... [--json] [--strict] [--notes]\n"
        "                              check the set and each slot's layout\n"
        "  publish FILE.splitset --out-dir DIR [--force]  one package per filled slot\n"
        "  sheet FILE.splitset -o OUT.pdf|.svg|.png|-      the set's installer sheet\n"
        "  put FILE.splitset --slot N [LAYOUT.split] [--note TEXT] [--clear]\n"
        "                              fill, annotate or clear a slot\n"
        "  extract FILE.splitset --slot N -o OUT.split|-  a slot's layout as a .split file\n"
        "  label FILE.splitset --slot N --window W TEXT   label a window with its source\n"
        "\n"
        "'tessera-cli set COMMAND --help' describes a command's options.\n");
}

// Loads the layout of `slot` (1..4) of `set`; an empty slot is refused.
std::optional<int> filledSlot(const QString& command, const QString& path, const DeviceSet& set, int slot)
{
    // The slot number is used as an index without a range check, so callers pass one that
    // slotNumber has accepted. Callers dereference the slot right after an empty result, which is
    // what makes that dereference valid. The three-argument arg() fills its markers in one pass,
    // so a path that itself contains "%3" is printed as it stands.
    if (!set.slots[size_t(slot - 1)])
        return fail(
            kExitFailure,
            QCoreApplication::translate("tessera-cli", "%1: %2: %3 is empty").arg(command, path, slotWord(slot)));
    return std::nullopt;
}

} // namespace

// Takes the number a user sees, not an index: callers that loop over the slots from 0 pass i + 1.
// It stands outside the unnamed namespace because the info, check and publish commands use it as
// well.
QString slotWord(int slot) { return QCoreApplication::translate("tessera-cli", "slot %1").arg(slot); }

// Reads and parses the set at path. The caller's set is assigned only after parsing succeeds, so a
// failed load leaves it as it was. Since a value means failure, `if (loadSet(...))` is the error
// branch.
std::optional<int> loadSet(const QString& path, DeviceSet& set)
{
    QByteArray bytes;
    // The size limit is handed to readInput, so it applies while the bytes are fetched, before
    // readDeviceSet parses them.
    if (auto failed = readInput(path, kMaxDeviceSetFileBytes, bytes))
        return failed;
    DeviceSetReadResult read = readDeviceSet(bytes);
    if (!read.ok())
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli", "%1: not a device set this program reads (%2)")
                        .arg(path, read.error->message()));
    set = std::move(read.set);
    return std::nullopt;
}

// Expects the word `set` in args[0] and the command's name in args[1]; the command's own arguments
// follow.
int runSet(const QStringList& args)
{
    // value(1) gives an empty string when the list is too short, so a bare `set` and `set ""` take
    // the same path: usage on the error stream and kExitUsage. Asking for help prints the same
    // text to standard output and succeeds.
    const QString sub = args.value(1);
    if (sub.isEmpty() || sub == u"--help" || sub == u"-h") {
        if (sub.isEmpty()) {
            printErr(setUsage());
            return kExitUsage;
        }
        printOut(setUsage());
        return kExitOk;
    }
    // The two leading words are folded into one, because the parser takes the first element as the
    // program name. For example ["set", "put", "a.splitset", "--clear"] becomes ["set put",
    // "a.splitset", "--clear"], leaving one positional argument and one option for runSetPut.
    for (const SetCommand& c : kSetCommands)
        if (sub == QStringView(c.name))
            return c.run(QStringList{QStringLiteral("set ") + sub} + args.mid(2));
    return fail(kExitUsage,
                QCoreApplication::translate("tessera-cli", "set: unknown command '%1' (see 'tessera-cli set --help')")
                    .arg(sub));
}

// Builds a set from scratch, so nothing is loaded but the layouts named by --slot. Giving no
// --slot is allowed and writes a set with no layout in it.
int runSetNew(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Makes a device set from up to four .split files, one per slot, and writes it as a "
        ".splitset file. A set made from the same files and options is the same file, byte for "
        "byte."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "The set to write; an existing file is replaced. '-' writes it "
                                                 "to standard output."),
                     QStringLiteral("FILE.splitset"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QCoreApplication::translate("tessera-cli",
                                                              "The set's name, free text of at most %1 characters "
                                                              "(default empty).")
                                      .arg(kSetNameMaxLength),
                                  QStringLiteral("TEXT"));
    // The default is given twice: once inside the help text and once as the option's value, which
    // parser.value(project) returns when the option is absent. Both come from
    // kDefaultProjectNumber, so the help can't drift from the behaviour.
    const QCommandLineOption project = projectOption(
        QCoreApplication::translate("tessera-cli",
                                    "Project number of the set's packages: four digits, not all zero (default %1).")
            .arg(QString::fromUtf16(kDefaultProjectNumber)),
        QString::fromUtf16(kDefaultProjectNumber));
    const QCommandLineOption slot(QStringLiteral("slot"),
                                  QCoreApplication::translate("tessera-cli",
                                                              "Puts the layout of FILE.split in slot N (1 to 4); "
                                                              "may be given once per slot."),
                                  QStringLiteral("N=FILE.split"));
    parser.addOptions({output, name, project, slot});
    // The 0 is the number of positional arguments: layouts come through --slot, so a stray file
    // name is not taken for one.
    if (auto done = parseCommandLine(parser, args, 0))
        return *done;
    if (!parser.isSet(output))
        return fail(kExitUsage, QCoreApplication::translate("tessera-cli", "set new: -o FILE.splitset is required"));

    DeviceSet set;
    set.name = parser.value(name);
    if (textLength(set.name) > kSetNameMaxLength)
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set new: --name is longer than %1 characters")
                        .arg(kSetNameMaxLength));
    // An illegal project number ends with kExitFailure, whereas a name that is too long ends with
    // kExitUsage; scripts that look at the status see the two differently.
    set.projectNumber = parser.value(project);
    if (!isValidProjectNumber(set.projectNumber))
        return fail(kExitFailure,
                    QStringLiteral("set new: '%1': %2").arg(set.projectNumber, illegalProjectNumberText()));

    // The same file names are kept twice: sources as a plain list for the output check, sourceOf
    // by slot for loading. An empty string in sourceOf marks a slot that was not given.
    QStringList sources;
    std::array<QString, kSlotCount> sourceOf;
    for (const QString& value : parser.values(slot)) {
        // Only the first '=' separates, so a file name may contain more of them: "2=a=b.split" has
        // eq = 1 and gives slot 2 and "a=b.split".
        const qsizetype eq = value.indexOf(u'=');
        // Two kinds of failure are kept apart. An empty optional means slotNumber refused the text
        // before '=', and the command ends with no further message. The 0 stands for a missing
        // number, either no '=' at all (eq is -1) or '=' in front (eq is 0), and is reported below
        // as a malformed --slot.
        const std::optional<int> n =
            eq > 0 ? slotNumber(QStringLiteral("set new"), value.left(eq)) : std::optional<int>(0);
        if (!n)
            return kExitUsage;
        // The zero test must come before *n - 1 is used as an index. The second half catches a
        // missing file name: "2=" has eq = 1 and size 2, so eq + 1 reaches the end.
        if (*n == 0 || eq + 1 >= value.size())
            return fail(
                kExitUsage,
                QCoreApplication::translate("tessera-cli", "set new: --slot takes N=FILE.split, not '%1'").arg(value));
        // A filled entry can be told from an unused one because an empty file name was refused
        // just above. Without this check, the later of two values for one slot would silently win.
        if (!sourceOf[size_t(*n - 1)].isEmpty())
            return fail(kExitUsage,
                        QCoreApplication::translate("tessera-cli", "set new: slot %1 is given twice").arg(*n));
        sourceOf[size_t(*n - 1)] = value.mid(eq + 1);
        sources << value.mid(eq + 1);
    }
    // Done before a layout is read, as the output replaces an existing file: `-o a.split --slot
    // 1=a.split` would otherwise overwrite the layout it was made from.
    if (auto refused = refuseOutputOverInput(parser.value(output), sources))
        return *refused;
    // Layouts go in by slot number, not in the order of the command line, so `--slot 3=c --slot
    // 1=a` loads a before c. The first layout that can't be loaded ends the command before
    // anything is written.
    for (int i = 0; i < kSlotCount; ++i) {
        if (sourceOf[size_t(i)].isEmpty())
            continue;
        LayoutBlock block;
        if (auto failed = loadLayout(sourceOf[size_t(i)], block))
            return *failed;
        set.putLayout(i, block);
    }
    if (auto failed = writeOutput(parser.value(output), deviceSetBytes(set)))
        return *failed;
    return kExitOk;
}

// Reads the set, changes one slot in memory and writes the whole set back to the same path. There
// are three actions: put a layout, set a note, clear. The first two may be combined; clearing
// stands alone.
int runSetPut(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Changes one slot of a device set and writes the set back in place: with LAYOUT.split, "
        "puts that layout in the slot (the slot's labels go, as they named the windows of the "
        "layout it held; its note stays); with --note, sets the slot's note; with --clear, empties "
        "the slot."));
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"),
                                 QCoreApplication::translate("tessera-cli", "The set to change."));
    parser.addPositionalArgument(QStringLiteral("LAYOUT.split"),
                                 QCoreApplication::translate("tessera-cli", "The layout to put in the slot."),
                                 QStringLiteral("[LAYOUT.split]"));
    const QCommandLineOption slot =
        slotOption(QCoreApplication::translate("tessera-cli", "The slot to change, 1 to 4 (自定义1 to 自定义4)."));
    const QCommandLineOption note(QStringLiteral("note"),
                                  QCoreApplication::translate("tessera-cli", "The slot's note; '' removes it."),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption clear(QStringLiteral("clear"),
                                   QCoreApplication::translate("tessera-cli", "Empty the slot."));
    parser.addOptions({slot, note, clear});
    {
        // parseCommandLine wants the exact number of positional arguments, but LAYOUT.split is
        // optional, so a first pass counts them. The probe must know the same options, or the 2 of
        // `--slot 2` would be counted as a file. Its parse result is ignored; mistakes are left to
        // the real parse.
        QCommandLineParser probe;
        probe.addOptions({slot, note, clear});
        probe.parse(args);
        const qsizetype given = probe.positionalArguments().size();
        // Any count other than 2 asks for 1, so with no file or with three files the real parse
        // sees a mismatch.
        if (auto done = parseCommandLine(parser, args, given == 2 ? 2 : 1))
            return *done;
    }
    if (!parser.isSet(slot))
        return fail(kExitUsage, QCoreApplication::translate("tessera-cli", "set put: --slot N is required"));
    const std::optional<int> n = slotNumber(QStringLiteral("set put"), parser.value(slot));
    if (!n)
        return kExitUsage;
    // One or two entries at this point: the set first, then the layout if one is given.
    const QStringList files = parser.positionalArguments();
    const bool putting = files.size() == 2;
    // Contradictory requests are refused rather than ordered, since clearing would discard the
    // layout or note given with it.
    if (parser.isSet(clear) && (putting || parser.isSet(note)))
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "set put: --clear takes neither LAYOUT.split nor --note"));
    // With none of the three actions the set would only be rewritten unchanged, so this is treated
    // as a usage error.
    if (!putting && !parser.isSet(clear) && !parser.isSet(note))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set put: give LAYOUT.split, --note TEXT or --clear"));
    // A reference into files, valid because that list is const and lives until the end of the
    // function.
    const QString& path = files.front();
    if (isStandardStream(path))
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "set put: the set is changed in place; '-' names no file"));
    // The set is the output here and the layout the input, so naming one file for both is refused
    // before the set is read.
    if (putting)
        if (auto refused = refuseOutputOverInput(path, {files.at(1)}))
            return *refused;

    DeviceSet set;
    if (auto failed = loadSet(path, set))
        return *failed;
    const int index = *n - 1;
    // Clearing needs no filled slot: an empty one goes through clearSlot as well, and the command
    // still writes the set and succeeds.
    if (parser.isSet(clear)) {
        set.clearSlot(index);
    } else {
        // Putting a layout works on an empty slot, but a note alone needs a layout to belong to,
        // so only that case asks filledSlot. `--slot 3 --note x` on an empty slot 3 therefore
        // fails, while the same call with a LAYOUT.split fills the slot and then sets the note.
        if (putting) {
            LayoutBlock block;
            if (auto failed = loadLayout(files.at(1), block))
                return *failed;
            set.putLayout(index, block);
        } else if (auto empty = filledSlot(QStringLiteral("set put"), path, set, *n)) {
            return *empty;
        }
        // The slot is dereferenced without a test: either putLayout has just filled it or
        // filledSlot has let it through. The note must follow putLayout, or there might be no slot
        // to hold it. isSet is asked rather than the text, so that `--note ''` removes a note
        // instead of counting as absent.
        if (parser.isSet(note))
            set.slots[size_t(index)]->note = parser.value(note);
    }
    if (auto failed = writeOutput(path, deviceSetBytes(set)))
        return *failed;
    return kExitOk;
}

// The only one of the four commands here that writes something other than a set. The set file is
// only read, so the rule of `put` and `label` that '-' names no file is not applied to it.
int runSetExtract(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Writes the layout of one slot of a device set as a .split file, the bytes the editor "
        "saves for it (labels and note stay in the set)."));
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"),
                                 QCoreApplication::translate("tessera-cli", "The set to read."));
    const QCommandLineOption slot =
        slotOption(QCoreApplication::translate("tessera-cli", "The slot to write, 1 to 4 (自定义1 to 自定义4)."));
    const QCommandLineOption output =
        outputOption(QCoreApplication::translate("tessera-cli",
                                                 "The .split file to write; an existing file is replaced. '-' "
                                                 "writes it to standard output."),
                     QStringLiteral("OUT.split"));
    parser.addOptions({slot, output});
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;
    if (!parser.isSet(slot) || !parser.isSet(output))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set extract: --slot N and -o OUT.split are required"));
    const std::optional<int> n = slotNumber(QStringLiteral("set extract"), parser.value(slot));
    if (!n)
        return kExitUsage;
    const QString out = parser.value(output);
    // A .split file is binary, so writing it to a terminal is refused before the set is loaded.
    if (auto refused = refuseBinaryToTerminal(QStringLiteral("set extract"), out))
        return *refused;
    const QString path = parser.positionalArguments().constFirst();
    // The output replaces an existing file, so `-o` with the set's own name would lose the other
    // slots.
    if (auto refused = refuseOutputOverInput(out, {path}))
        return *refused;
    DeviceSet set;
    if (auto failed = loadSet(path, set))
        return *failed;
    if (auto empty = filledSlot(QStringLiteral("set extract"), path, set, *n))
        return *empty;
    // Valid only after filledSlot above, which has returned for an empty slot.
    if (auto failed = writeOutput(out, splitFileBytes(set.slots[size_t(*n - 1)]->layout)))
        return *failed;
    return kExitOk;
}

// Changes one entry of the slot's labels, which are keyed by window number from 1, and writes the
// set back to the same path. TEXT is a required positional argument, so removing a label takes an
// explicit ''.
int runSetLabel(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("tessera-cli",
                                    "Labels a window of one slot with the source it shows (at most %1 "
                                    "characters) and writes the set back in place; an empty TEXT removes "
                                    "the label.")
            .arg(kWindowLabelMaxLength));
    parser.addPositionalArgument(QStringLiteral("FILE.splitset"),
                                 QCoreApplication::translate("tessera-cli", "The set to change."));
    parser.addPositionalArgument(QStringLiteral("TEXT"), QCoreApplication::translate("tessera-cli", "The label."));
    const QCommandLineOption slot =
        slotOption(QCoreApplication::translate("tessera-cli", "The slot, 1 to 4 (自定义1 to 自定义4)."));
    const QCommandLineOption window(
        QStringLiteral("window"),
        QCoreApplication::translate("tessera-cli", "The window, numbered from 1 as the editor numbers it."),
        QStringLiteral("W"));
    parser.addOptions({slot, window});
    if (auto done = parseCommandLine(parser, args, 2))
        return *done;
    if (!parser.isSet(slot) || !parser.isSet(window))
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set label: --slot N and --window W are required"));
    const std::optional<int> n = slotNumber(QStringLiteral("set label"), parser.value(slot));
    if (!n)
        return kExitUsage;
    const QString path = parser.positionalArguments().at(0);
    const QString text = parser.positionalArguments().at(1);
    if (isStandardStream(path))
        return fail(
            kExitUsage,
            QCoreApplication::translate("tessera-cli", "set label: the set is changed in place; '-' names no file"));
    if (textLength(text) > kWindowLabelMaxLength)
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set label: the label is longer than %1 characters")
                        .arg(kWindowLabelMaxLength));
    DeviceSet set;
    if (auto failed = loadSet(path, set))
        return *failed;
    if (auto empty = filledSlot(QStringLiteral("set label"), path, set, *n))
        return *empty;
    // A reference, not a copy: the edits below must reach the set that is written at the end.
    DeviceSlot& s = *set.slots[size_t(*n - 1)];
    bool ok = false;
    // The upper limit depends on the slot's layout, so this option can be checked only after
    // loading. With three windows 3 is accepted, while 0, 4 and "3x" are refused; toInt sets ok to
    // false for text that is not wholly a number. A wrong window still counts as a usage error.
    const int w = parser.value(window).toInt(&ok);
    if (!ok || w < 1 || w > s.layout.count())
        return fail(kExitUsage,
                    QCoreApplication::translate("tessera-cli", "set label: --window must be 1 to %1, not '%2'")
                        .arg(s.layout.count())
                        .arg(parser.value(window)));
    // An empty text is not stored as an empty label: the entry itself goes. Removing a label that
    // isn't there changes nothing, and inserting replaces the label the window had.
    if (text.isEmpty())
        s.labels.remove(w);
    else
        s.labels.insert(w, text);
    if (auto failed = writeOutput(path, deviceSetBytes(set)))
        return *failed;
    return kExitOk;
}

} // namespace tessera::cli
