// Text form fuzz target: the table `tessera-cli info` prints and the text git diffs with `--textconv`. The input
// is cut into two layouts as for the comparison target (the first two bytes say where the first file ends; the
// rest is a second file or byte patches on a copy of the first). For each loadable layout the table has its
// fixed lines (three, then six a window) and no control character but its own line breaks, whatever the name
// holds; two layouts whose files differ never give the same --textconv text, or a diff of them would come out
// empty. Any input shown as a hex dump reads back as the same bytes.
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutText.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace tessera;

QByteArray textconv(const LayoutBlock& block)
{
    const QString table = layoutInfoText(block);
    if (table.count(u'\n') != 3 + 6 * block.windowCount())
        std::abort();
    for (QChar c : table) {
        const char16_t u = c.unicode();
        if (u != u'\n' && (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f)))
            std::abort();
    }
    return table.toUtf8() + otherBytesText(block);
}

void checkHexDump(const QByteArray& bytes, qint64 fileSize)
{
    const QList<QByteArray> lines = hexDumpText(bytes, fileSize).split('\n');
    QByteArray back;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(": ");
        if (lines[i].startsWith("...") || colon < 0)
            continue;
        if (lines[i].left(colon).toLongLong(nullptr, 16) != back.size())
            std::abort();
        back += QByteArray::fromHex(lines[i].mid(colon + 2));
    }
    if (back != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray whole(reinterpret_cast<const char*>(data), qsizetype(size));
    checkHexDump(whole, whole.size() + (size % 2 ? 100 : 0));
    if (size < 2)
        return 0;
    const QByteArray input = whole.mid(2);
    const qsizetype cut = std::min<qsizetype>(data[0] | data[1] << 8, input.size());
    LayoutBlock a;
    if (loadSplitBytes(input.left(cut), a) != SplitLoadError::None)
        return 0;
    const QByteArray textA = textconv(a);

    const QByteArray rest = input.mid(cut);
    LayoutBlock b;
    if (loadSplitBytes(rest, b) != SplitLoadError::None) {
        b = a;
        for (qsizetype i = 0; i + 2 < rest.size(); i += 3) {
            const int offset = (uint8_t(rest[i]) | uint8_t(rest[i + 1]) << 8) % kLayoutBlockSize;
            b.mutableBytes()[size_t(offset)] = uint8_t(rest[i + 2]);
        }
        LayoutBlock reloaded;
        if (loadSplitBytes(splitFileBytes(b), reloaded) != SplitLoadError::None)
            return 0;
        b = reloaded;
    }
    if (textconv(b) == textA && splitFileBytes(a) != splitFileBytes(b))
        std::abort();
    return 0;
}
