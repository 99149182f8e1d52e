// Loader fuzz target: any bytes either load completely or leave the block exactly as it was, and a file that
// loads saves back to the same first 8 + 72 × count bytes. A loaded layout is then drawn into the hit cache,
// compared and described, since a hostile file's values (NaN, huge pixels) reach those paths first.
#include "core/editor/Compare.h"
#include "core/editor/HitCache.h"
#include "core/editor/StatusText.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    LayoutBlock block;
    // A recognisable background, so that a partial change would show.
    for (int i = 0; i < kLayoutBlockSize; ++i)
        block.mutableBytes()[size_t(i)] = uint8_t(i * 7 + 3);
    const LayoutBlock before = block;

    const SplitLoadError err = loadSplitBytes(input, block);
    if (err != SplitLoadError::None) {
        if (!(block == before))
            std::abort();
        return 0;
    }
    const int32_t count = block.count();
    if (count < 1 || count > kMaxWindows)
        std::abort();
    const QByteArray saved = splitFileBytes(block);
    const qsizetype windowsBytes = kLayoutHeaderSize + qsizetype(count) * kWindowRecordSize;
    if (saved.size() < windowsBytes || input.size() < windowsBytes)
        std::abort();
    if (std::memcmp(saved.constData(), input.constData(), size_t(windowsBytes)) != 0)
        std::abort();

    HitCache cache;
    cache.RebuildHitCache(buildDrawList(block, {0, 0, 1460, 800}));
    if (int(cache.entries().size()) != count)
        std::abort();
    (void)cache.HitTest(700, 400);
    if (!SameLayout(block, block))
        std::abort();
    for (int i = 0; i < count; ++i)
        (void)windowInfoText(block, i);
    (void)readLayoutName(block);
    return 0;
}
