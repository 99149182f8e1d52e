// JSON round-trip fuzz target: the bytes of any file the program opens, printed as `tessera-cli info --json`
// prints them, read back as `tessera-cli new --from-json` reads them, give the same layout block, byte for byte,
// in both the indented and the compact form.
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    LayoutBlock block;
    if (loadSplitBytes(input, block) != SplitLoadError::None)
        return 0;
    const QJsonDocument printed(layoutToJson(block));
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
        const LayoutJsonResult back = layoutFromJson(printed.toJson(format));
        if (!back.ok()) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(back.error->message()));
            std::abort();
        }
        if (!(back.block == block) || splitFileBytes(back.block) != splitFileBytes(block))
            std::abort();
    }
    return 0;
}
