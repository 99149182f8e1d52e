// Kept history fuzz target: any bytes are either refused with a message or read as steps that write back as
// exactly the same bytes (the format has one spelling of every history).
#include "core/recovery/HistoryFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const HistoryReadResult read = readHistory(input);
    if (!read.ok()) {
        if (read.error == HistoryReadError::None || read.message().isEmpty())
            std::abort();
        return 0;
    }
    if (read.history->savedDepth && *read.history->savedDepth > read.history->stepCount())
        std::abort();
    if (historyBytes(*read.history) != input)
        std::abort();
    return 0;
}
