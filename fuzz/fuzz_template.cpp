// Template folder fuzz target: a folder holding one file whose name and bytes come from the input is listed as
// the editor and tessera-cli list it. The input's first byte is the name's length in bytes (modulo 32), then the
// name as UTF-8, then the file. A name the store refuses is replaced by a fixed one, so every input reaches the
// listing. The listing must name the file as it was saved, say usable exactly when the loader takes the bytes,
// never carry a damaged file's layout, give every unusable file a reason, and make a new layout from a usable
// one that differs from it in the name bytes alone.
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/SplitFile.h"
#include "core/layout/TemplateStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        std::abort();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nameBytes = input.isEmpty() ? 0 : std::min<qsizetype>(uint8_t(input[0]) % 32, input.size() - 1);
    QString name = QString::fromUtf8(input.mid(1, nameBytes));
    const QByteArray file = input.mid(1 + nameBytes);
    if (!TemplateStore::nameProblem(name).isEmpty())
        name = QStringLiteral("t");

    const QString folder = scratch.filePath(QStringLiteral("templates"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const TemplateStore store(folder);
    {
        QFile out(store.pathFor(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            std::abort();
    }

    const std::vector<TemplateEntry> entries = store.list();
    if (entries.size() != 1 || entries[0].name != name || !store.contains(entries[0].name))
        std::abort();
    const TemplateEntry& entry = entries[0];

    LayoutBlock loaded;
    const bool loads = loadSplitBytes(file, loaded) == SplitLoadError::None;
    if (entry.usable() != loads)
        std::abort();
    if (!entry.usable()) {
        if (!(entry.block == LayoutBlock()) || TemplateStore::problemText(entry).isEmpty())
            std::abort();
        return 0;
    }
    if (!(entry.block == loaded))
        std::abort();

    const QString newName = QStringLiteral("新布局");
    const LayoutBlock made = TemplateStore::newLayoutFrom(entry.block, newName);
    if (made.count() != entry.block.count() || readLayoutName(made) != newName)
        std::abort();
    // Outside the name bytes the new layout is the template byte for byte.
    LayoutBlock a = made;
    LayoutBlock b = entry.block;
    for (int i = 0; i < kMaxWindows; ++i)
        for (int k = 0; k < kNameBytesPerRecord; ++k) {
            a.record(i).setNameByte(k, 0);
            b.record(i).setNameByte(k, 0);
        }
    if (!(a == b))
        std::abort();
    return 0;
}
