#pragma once

#include <QTest>

#include <functional>

// Cases that need what only POSIX systems have (file-size limits, FIFOs, hard links made by path, pseudo-terminals,
// closed descriptors in a child, the root user) skip themselves on Windows and say why; they are not passed.
#if defined(Q_OS_WIN)
#define TESSERA_POSIX_ONLY(reason) QSKIP(reason)
#else
#define TESSERA_POSIX_ONLY(reason) static_cast<void>(0)
#endif

namespace tessera::test {

// Whether the tests run as root, whom POSIX permissions do not stop (the permission cases then skip and run again
// as an ordinary user). Always false on Windows.
bool runsAsRoot();

// A step for CliOptions::child: the program may write no file longer than `bytes` (writes past it fail with
// EFBIG, as on a full disk, instead of ending the process). Empty on Windows, which has no such limit.
std::function<void()> fileSizeLimitInChild(quint64 bytes);

} // namespace tessera::test
