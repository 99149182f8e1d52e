// Device set reader fuzz target. Any text is either refused, leaving an empty set and naming where and why, or
// read into a set the file can hold: at most four slots, each layout's count 1 to 36, every label non-empty,
// within its length and on a window of its layout, the name within its length. Written out it reads back as the
// same set, and writing that again gives the same bytes.
#include "core/layout/LayoutBlock.h"
#include "core/set/DeviceSet.h"
#include "core/set/DeviceSetFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const DeviceSetReadResult read = readDeviceSet(input);
    if (!read.ok()) {
        if (!(read.set == DeviceSet()) || read.error->path.isEmpty() || read.error->reason.isEmpty())
            std::abort();
        return 0;
    }
    if (textLength(read.set.name) > kSetNameMaxLength)
        std::abort();
    for (const auto& slot : read.set.slots) {
        if (!slot)
            continue;
        const int32_t count = slot->layout.count();
        if (count < 1 || count > kMaxWindows)
            std::abort();
        for (auto it = slot->labels.begin(); it != slot->labels.end(); ++it)
            if (it.key() < 1 || it.key() > count || it.value().isEmpty() ||
                textLength(it.value()) > kWindowLabelMaxLength)
                std::abort();
    }
    const QByteArray written = deviceSetBytes(read.set);
    const DeviceSetReadResult again = readDeviceSet(written);
    if (!again.ok() || !(again.set == read.set) || deviceSetBytes(again.set) != written)
        std::abort();
    return 0;
}
