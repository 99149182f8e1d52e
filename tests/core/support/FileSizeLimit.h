#pragma once

#include <QtGlobal>

#if defined(Q_OS_WIN)
namespace tessera::test {
using rlim_t = quint64;

// Windows has no limit on the size of the files a process writes: the limit is never in force (ok() is false),
// and the cases that need one skip themselves there.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t) {}
    bool ok() const { return false; }
};
} // namespace tessera::test
#else
#include <csignal>
#include <sys/resource.h>

namespace tessera::test {

// Sets RLIMIT_FSIZE for this process while alive: a write past `bytes` fails with EFBIG, as on a full disk
// (SIGXFSZ is ignored meanwhile, so the write returns an error instead of ending the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace tessera::test
#endif
