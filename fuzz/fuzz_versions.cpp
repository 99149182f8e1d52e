// Version index fuzz target: any bytes are either refused or read as an index that writes out and reads back as
// the same path and versions, and writes the same bytes again.
#include "core/recovery/VersionStore.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<VersionIndex> index = readVersionIndex(input);
    if (!index)
        return 0;
    const QByteArray written = versionIndexBytes(*index);
    const std::optional<VersionIndex> back = readVersionIndex(written);
    if (!back || back->path != index->path || back->versions != index->versions)
        std::abort();
    if (versionIndexBytes(*back) != written)
        std::abort();
    return 0;
}
