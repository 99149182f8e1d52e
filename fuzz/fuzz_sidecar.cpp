// Recovery sidecar fuzz target: any bytes are either refused or read as a copy's path, a valid time and a title.
// What is read, written back as the store writes a sidecar, reads again as the same path, title and instant, and
// writes the same bytes again. The store writes only the time of its own save, so the write-back is asked only
// of instants whose UTC date has a four-digit year; a sidecar from elsewhere may hold an offset time just
// outside them (year 1 at +14:00), which is read and shown but has no written form.
#include "core/recovery/RecoveryStore.h"

#include <QByteArray>
#include <QDate>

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
    const int year = info->savedAt.toUTC().date().year();
    if (year < 1 || year > 9999)
        return 0;
    const QByteArray written = RecoveryStore::sidecarBytes(*info);
    const std::optional<RecoveryInfo> back = RecoveryStore::readSidecar(written);
    if (!back || back->originalPath != info->originalPath || back->title != info->title ||
        back->savedAt != info->savedAt)
        std::abort();
    if (RecoveryStore::sidecarBytes(*back) != written)
        std::abort();
    return 0;
}
