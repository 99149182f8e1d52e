// Recovery sidecar fuzz target: any bytes are either refused or read as a copy's path, time and title, and what
// is read, written back as the store writes a sidecar, reads again as the same path, title and instant. A
// second read of the written bytes gives the same bytes again, so a copy claimed and saved anew does not drift.
#include "core/recovery/RecoveryStore.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RecoveryInfo> info = RecoveryStore::readSidecar(input);
    if (!info)
        return 0;
    if (!info->savedAt.isValid())
        std::abort();
    const QByteArray written = RecoveryStore::sidecarBytes(*info);
    const std::optional<RecoveryInfo> back = RecoveryStore::readSidecar(written);
    if (!back || back->originalPath != info->originalPath || back->title != info->title ||
        back->savedAt != info->savedAt)
        std::abort();
    if (RecoveryStore::sidecarBytes(*back) != written)
        std::abort();
    return 0;
}
