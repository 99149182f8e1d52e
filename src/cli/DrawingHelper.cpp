#include "cli/DrawingHelper.h"

#include "cli/CliLanguage.h"
#include "cli/CliSupport.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tessera::cli {

namespace {

// Installed, the helper lives in the private program folder TESSERA_HELPER_DIR names relative to tessera-cli's
// own (../libexec/tessera from bin); in a build folder it sits beside tessera-cli. Both are found from where
// tessera-cli is, so a moved installation or a build folder works without configuration.
QString helperPath()
{
    const QDir own(QCoreApplication::applicationDirPath());
#if defined(Q_OS_WIN)
    const QString name = QStringLiteral("tessera-render.exe");
#else
    const QString name = QStringLiteral("tessera-render");
#endif
    QString installed = QDir::cleanPath(own.filePath(QStringLiteral(TESSERA_HELPER_DIR "/") + name));
    if (QFileInfo(installed).isExecutable())
        return installed;
    return own.filePath(name);
}

} // namespace

std::optional<QByteArray> runDrawingHelper(const QString& command, const QStringList& arguments,
                                           const LayoutBlock& block)
{
    return runDrawingHelper(command, arguments, splitFileBytes(block));
}

std::optional<QByteArray> runDrawingHelper(const QString& command, const QStringList& arguments,
                                           const QByteArray& input)
{
    const QString program = helperPath();
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The drawing speaks the command line's language; Plain keeps the program's own Chinese.
    QStringList withLanguage = arguments;
    if (installedCliLanguage() == CliLanguage::English)
        withLanguage = QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + arguments;
    helper.start(program, withLanguage);
    if (!helper.waitForStarted(-1)) {
        fail(kExitFailure,
             QCoreApplication::translate("tessera-cli", "%1: cannot start the drawing helper %2: %3")
                 .arg(command, QDir::toNativeSeparators(program), helper.errorString()));
        return std::nullopt;
    }
    // A helper that dies early closes the pipe; its exit status below tells that apart from a short write.
    helper.write(input);
    helper.closeWriteChannel();
    helper.waitForFinished(-1);
    if (helper.exitStatus() != QProcess::NormalExit) {
        fail(kExitFailure,
             QCoreApplication::translate("tessera-cli", "%1: the drawing helper %2 stopped abnormally")
                 .arg(command, QDir::toNativeSeparators(program)));
        return std::nullopt;
    }
    if (helper.exitCode() != 0) {
        fail(kExitFailure,
             QCoreApplication::translate("tessera-cli", "%1: the drawing helper failed (exit status %2)")
                 .arg(command)
                 .arg(helper.exitCode()));
        return std::nullopt;
    }
    QByteArray image = helper.readAllStandardOutput();
    if (image.isEmpty()) {
        fail(kExitFailure,
             QCoreApplication::translate("tessera-cli", "%1: the drawing helper produced no image").arg(command));
        return std::nullopt;
    }
    return image;
}

bool writeDrawing(const QString& path, const QByteArray& image) { return !writeOutput(path, image); }

} // namespace tessera::cli
