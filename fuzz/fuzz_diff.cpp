// Layout comparison fuzz target. The input holds two layouts: its first two bytes say where the first file ends,
// the rest after it is either a second file or, when that does not load, byte patches (offset low, offset high,
// value) applied to a copy of the first layout, so that most pairs differ in a few bytes. For loadable pairs:
// a layout compared with itself has no difference; the comparison is empty exactly when the 2600 bytes are
// equal; comparing the other way round swaps before and after; the other bytes are offsets in the block where
// the two really differ, in increasing order, and no field is named twice.
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutDiff.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace tessera;

bool loads(const LayoutBlock& block)
{
    LayoutBlock loaded;
    return loadSplitBytes(splitFileBytes(block), loaded) == SplitLoadError::None;
}

void checkPair(const LayoutBlock& a, const LayoutBlock& b)
{
    const LayoutComparison ab = compareLayouts(a, b);
    const bool equal = std::ranges::equal(a.bytes(), b.bytes());
    if (ab.same() != equal)
        std::abort();
    int previous = -1;
    for (int offset : ab.otherBytes) {
        if (offset <= previous || offset >= kLayoutBlockSize || a.bytes()[size_t(offset)] == b.bytes()[size_t(offset)])
            std::abort();
        previous = offset;
    }
    QSet<QString> keys;
    for (const LayoutDifference& d : ab.fields) {
        if (d.field.isEmpty() || d.key.isEmpty() || d.text().isEmpty() || keys.contains(d.key))
            std::abort();
        keys.insert(d.key);
    }
    if (!ab.otherBytes.isEmpty() && ab.otherBytesText().isEmpty())
        std::abort();

    const LayoutComparison ba = compareLayouts(b, a);
    if (ba.otherBytes != ab.otherBytes || ba.fields.size() != ab.fields.size())
        std::abort();
    for (qsizetype i = 0; i < ab.fields.size(); ++i) {
        const LayoutDifference& x = ab.fields[i];
        const LayoutDifference& y = ba.fields[i];
        if (x.key != y.key || x.field != y.field || x.before != y.after || x.after != y.before ||
            x.beforeValue != y.afterValue || x.afterValue != y.beforeValue)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype cut = std::min<qsizetype>(data[0] | data[1] << 8, input.size());
    LayoutBlock a;
    if (loadSplitBytes(input.left(cut), a) != SplitLoadError::None)
        return 0;
    if (!compareLayouts(a, a).same())
        std::abort();

    const QByteArray rest = input.mid(cut);
    LayoutBlock b;
    if (loadSplitBytes(rest, b) != SplitLoadError::None) {
        b = a;
        for (qsizetype i = 0; i + 2 < rest.size(); i += 3) {
            const int offset = (uint8_t(rest[i]) | uint8_t(rest[i + 1]) << 8) % kLayoutBlockSize;
            b.mutableBytes()[size_t(offset)] = uint8_t(rest[i + 2]);
        }
        if (!loads(b))
            return 0;
    }
    checkPair(a, b);
    return 0;
}
