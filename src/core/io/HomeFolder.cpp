#include "core/io/HomeFolder.h"

#include "core/io/PlatformFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessera {

namespace {

bool g_homeKnown = true;

#if !defined(Q_OS_WIN)
// A home folder files may go under: an existing folder other than the root.
bool usableHome(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isDir() && !QDir(info.absoluteFilePath()).isRoot();
}
#endif

} // namespace

bool ensureHomeFolder()
{
#if defined(Q_OS_WIN)
    // Qt takes the home folder from the user's profile there, never from HOME alone.
    g_homeKnown = true;
#else
    if (usableHome(qEnvironmentVariable("HOME"))) {
        g_homeKnown = true;
        return true;
    }
    const QString account = accountHomeFolder();
    if (usableHome(account)) {
        qputenv("HOME", QFile::encodeName(account));
        g_homeKnown = true;
        return true;
    }
    g_homeKnown = false;
#endif
    return g_homeKnown;
}

bool homeFolderIsKnown() { return g_homeKnown; }

} // namespace tessera
