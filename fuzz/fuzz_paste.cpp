// Clipboard paste fuzz target. The first byte picks the layout pasted into (1 to 36 windows), the rest is the
// clipboard text. A paste either is refused with its reason and leaves the layout byte for byte, or appends
// exactly the windows the text describes after the ones there, which stay as they were, within 36 windows and
// as a file the program opens again.
#include "core/arrange/WindowClipboard.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    if (size == 0)
        return 0;
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("目标"), 1 + data[0] % kPresetCount, true});
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const LayoutBlock before = block;
    const int32_t count = before.count();

    const PasteResult pasted = pasteWindows(block, text);
    if (pasted.added.empty()) {
        if (!pasted.refusal || !(block == before) || pasteRefusalText(*pasted.refusal).isEmpty())
            std::abort();
        return 0;
    }
    const PastedWindowsResult read = pastedWindows(text);
    if (pasted.refusal || read.error || pasted.added.size() != read.records.size())
        std::abort();
    if (block.count() != count + int32_t(pasted.added.size()) || block.count() > kMaxWindows)
        std::abort();
    for (size_t i = 0; i < pasted.added.size(); ++i)
        if (pasted.added[i] != count + int32_t(i))
            std::abort();
    for (int32_t i = 0; i < count; ++i)
        if (!std::ranges::equal(block.record(i).bytes(), before.record(i).bytes()))
            std::abort();
    LayoutBlock loaded;
    if (loadSplitBytes(splitFileBytes(block), loaded) != SplitLoadError::None)
        std::abort();
    return 0;
}
