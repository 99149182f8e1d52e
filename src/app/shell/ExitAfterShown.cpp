#include "app/shell/ExitAfterShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace tessera {

namespace {

// VmHWM of /proc/self/status, in kB; 0 where there is no such file.
long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

void ExitAfterShown::installIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("TESSERA_EXIT_AFTER_SHOWN"))
        return;
    QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    handle->installEventFilter(new ExitAfterShown(handle));
}

bool ExitAfterShown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Expose)
        return false;
    // Let the window draw itself first: the moment that counts is the one after the first frame is painted.
    static_cast<QObject*>(watched)->event(event);
    if (!static_cast<QWindow*>(watched)->isExposed())
        return true;
    // To the microsecond the clock counts in: whole milliseconds would round a 35 ms start by up to 3 %.
    const std::clock_t used = std::clock();
    const double cpuMs = used == std::clock_t(-1) ? 0.0 : double(used) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("shown peak-rss-kb=%lld cpu-ms=%.3f\n", peakResidentKb(), cpuMs);
    std::fflush(stdout);
    watched->removeEventFilter(this);
    // Queued: the expose may come while the window is shown, before the event loop runs. exit(), not quit(): no
    // window is asked to close.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return true;
}

} // namespace tessera
