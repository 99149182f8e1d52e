/*
 * Checks upgrade packages one after another and reports each as sound or with a fault, as text or
 * JSON. For each path the bytes are read with an upper bound, parsed into a PackageContents, and
 * its fault is mapped to a key for scripts and a sentence for people. One bad file does not stop
 * the run; it only turns the final status into a failure.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "core/layout/LayoutName.h"
#include "core/publish/DevicePath.h"
#include "core/publish/UpgradePackage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

namespace {

// Stable names for scripts (--json) and the sentence shown to a person.
struct FaultText {
    // Written to JSON as it stands and never translated, so changing a key changes what scripts
    // have to match.
    const char16_t* key;
    // Holds the untranslated source text. JSON prints it directly and so reads the same in every
    // language, while the error message looks it up in the catalogue when it is printed.
    const char* text; // a text of the command line's catalogue
};

// QT_TRANSLATE_NOOP only marks the sentences for extraction into the catalogue and returns them
// unchanged, so whoever shows one to a person must still pass it to translate. A value outside the
// enumeration falls through to "unknown" at the end.
FaultText faultText(PackageFault fault)
{
    switch (fault) {
    case PackageFault::None: return {u"", ""};
    case PackageFault::Length:
        return {u"length", QT_TRANSLATE_NOOP("tessera-cli", "the file is neither 1316 nor 2756 bytes long")};
    case PackageFault::ContentMagic:
        return {u"content-magic",
                QT_TRANSLATE_NOOP("tessera-cli", "bytes 4 to 7 are not the content magic 01 00 A5 5A")};
    case PackageFault::DevicePath:
        return {
            u"device-path",
            QT_TRANSLATE_NOOP("tessera-cli",
                              "the device path is not one of the four slots' paths, zero-terminated and zero-padded")};
    case PackageFault::LayoutLength:
        return {u"layout-length",
                QT_TRANSLATE_NOOP("tessera-cli",
                                  "the layout length does not match the file's length or the window count it carries")};
    case PackageFault::Digest:
        return {u"md5", QT_TRANSLATE_NOOP("tessera-cli", "the MD5 digest does not match the bytes before it")};
    case PackageFault::ProjectCode:
        return {u"project-code",
                QT_TRANSLATE_NOOP("tessera-cli",
                                  "the project code (bytes 0 to 3) is not a four-digit project number, "
                                  "0001 to 9999")};
    case PackageFault::WindowCount:
        return {u"window-count", QT_TRANSLATE_NOOP("tessera-cli", "the layout's window count is outside 1 to 36")};
    }
    return {u"unknown", QT_TRANSLATE_NOOP("tessera-cli", "unknown fault")};
}

// The project code as text when it is printable ASCII, else as hexadecimal bytes.
QString projectCodeText(const QByteArray& code)
{
    // A single byte outside 0x20 to 0x7e switches the whole code to hexadecimal: the bytes 30 30
    // 31 32 give "0012", but 30 30 0a 32 give "0x30300a32". Bytes from 0x80 up are caught either
    // way, by the first comparison where char is signed and by the second where it is not.
    for (char c : code)
        if (c < 0x20 || c > 0x7e)
            return QStringLiteral("0x") + QString::fromLatin1(code.toHex());
    return QString::fromLatin1(code);
}

// Checks one package and prints its result; returns its exit status.
int verifyOne(const QString& path, bool json, bool many)
{
    QByteArray bytes;
    // One byte more than the largest package tells an over-long file from a sound one.
    const IoResult read = readFile(path, kFullPackageSize + 1, bytes, ReadBound::KeepStart);
    if (!read.ok()) {
        // With several files the output is read line by line, so an unreadable file also gets an
        // object and does not vanish from the results. It has the same "file", "ok", "fault" and
        // "message" keys as a faulty package, plus "io" for the kind of error.
        if (json && many) {
            // Codes only: the system's own description of the error is in the language of the machine.
            QJsonObject line{{QStringLiteral("file"), path},
                             {QStringLiteral("ok"), false},
                             {QStringLiteral("fault"), QStringLiteral("unreadable")},
                             {QStringLiteral("io"), ioKindName(read.kind)},
                             {QStringLiteral("message"), QStringLiteral("cannot read the file")}};
            printOut(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n'));
        }
        return fail(kExitFailure, cliIoMessage(FileAction::ReadFile, read, path));
    }

    // The result holds one fault, so a package with several things wrong is reported under one of
    // them.
    const PackageContents c = readUpgradePackage(bytes);
    const FaultText fault = faultText(c.fault);
    if (json) {
        QJsonObject root;
        root.insert(QStringLiteral("file"), path);
        root.insert(QStringLiteral("ok"), c.ok());
        // A faulty package gets only the key and the sentence; the parsed fields are printed for a
        // sound one alone, since they mean little once a check has failed.
        if (!c.ok()) {
            root.insert(QStringLiteral("fault"), QString::fromUtf16(fault.key));
            root.insert(QStringLiteral("message"), QString::fromUtf8(fault.text));
        } else {
            root.insert(QStringLiteral("project"), projectCodeText(c.projectCode));
            root.insert(QStringLiteral("devicePath"), c.devicePath);
            // The slot is held from zero and shown from one, so an internal 0 is printed as slot
            // 1.
            root.insert(QStringLiteral("slot"), c.slot + 1);
            root.insert(QStringLiteral("layoutLength"), qint64(c.layoutLength));
            root.insert(QStringLiteral("count"), c.block.count());
            root.insert(QStringLiteral("name"), readLayoutName(c.block));
            root.insert(QStringLiteral("md5"), digestHex(c.storedDigest));
        }
        // Compact output has no line end of its own, so one is added to keep one object per line;
        // the indented form already ends with a newline.
        printOut(QString::fromUtf8(many ? QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n'
                                        : QJsonDocument(root).toJson(QJsonDocument::Indented)));
    }
    // Reached in JSON mode too, so a faulty package gives its object and also this translated
    // message. Passing both values to one arg call replaces them in a single pass, so a percent
    // sequence in the path is not taken for a placeholder.
    if (!c.ok())
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli", "%1: not a sound upgrade package: %2")
                        .arg(path, QCoreApplication::translate("tessera-cli", fault.text)));
    if (json)
        return kExitOk;

    // From here the package is known to be sound, and the lines are gathered and printed in one
    // call.
    QString text;
    // The path and the layout's name come from outside and may hold control characters, so both
    // are escaped; the project code has its own guard in projectCodeText.
    text += QCoreApplication::translate("tessera-cli", "file:      %1\n").arg(printable(path));
    text += QCoreApplication::translate("tessera-cli", "project:   %1\n").arg(projectCodeText(c.projectCode));
    text += QCoreApplication::translate("tessera-cli", "device:    %1 (%2)\n").arg(c.devicePath, slotName(c.slot));
    text += QCoreApplication::translate("tessera-cli", "count:     %1\n").arg(c.block.count());
    text += QCoreApplication::translate("tessera-cli", "name:      %1\n").arg(printable(readLayoutName(c.block)));
    text += QCoreApplication::translate("tessera-cli", "length:    %1\n").arg(c.layoutLength);
    // The digest the package carries is not the file's md5sum: it says so.
    text +=
        QCoreApplication::translate("tessera-cli", "md5:       %1 (carried in the package, of its bytes before it)\n")
            .arg(digestHex(c.storedDigest));
    printOut(text);
    return kExitOk;
}

} // namespace

int runVerify(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Reads upgrade packages back and checks each one's length, content magic, device path, "
        "layout length, MD5, project code (four digits, 0001 to 9999) and window count. Exit 0 when every "
        "package is sound, 1 with the first fault of each faulty package named otherwise; every file is "
        "checked."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .img packages to check."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli",
                                    "Print JSON instead of text: for one file one object, for several "
                                    "one object per line."));
    parser.addOption(json);
    if (auto done = parseCommandLineFiles(parser, args, 1))
        return *done;

    const QStringList paths = parser.positionalArguments();
    int status = kExitOk;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The blank line goes between reports, not after the last one, and is left out of JSON,
        // where each line has to be an object.
        if (i > 0 && !parser.isSet(json))
            printOut(QStringLiteral("\n"));
        // The status only ever moves from success to failure. With three files of which the second
        // is faulty, the third is still checked and the command ends with kExitFailure.
        if (verifyOne(paths[i], parser.isSet(json), paths.size() > 1) != kExitOk)
            status = kExitFailure;
    }
    return status;
}

} // namespace tessera::cli
