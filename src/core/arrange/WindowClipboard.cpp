#include "core/arrange/WindowClipboard.h"

#include "core/layout/LayoutJson.h"

#include <QJsonDocument>

#include <algorithm>

namespace tessera {

QByteArray CopiedWindowsJson(const LayoutBlock& block, std::span<const int32_t> selection)
{
    LayoutBlock copied;
    int32_t n = 0;
    for (int32_t index : selection) {
        if (index < 0 || index >= block.count() || n >= kMaxWindows)
            continue;
        const WindowRecord source(block.record(index));
        WindowRecordView target = copied.record(n++);
        std::ranges::copy(source.bytes(), target.mutableBytes().begin());
        for (int k = 0; k < 4; ++k)
            target.setNameByte(k, 0);
    }
    if (n == 0)
        return {};
    copied.setCount(n);
    return QJsonDocument(LayoutToJson(copied)).toJson(QJsonDocument::Indented);
}

std::vector<WindowRecord> PastedWindows(const QByteArray& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const LayoutJsonResult result = LayoutFromJson(text);
    if (!result.ok())
        return {};
    std::vector<WindowRecord> records;
    for (int32_t i = 0; i < result.block.count(); ++i) {
        WindowRecord record(result.block.record(i));
        WindowRecordView view = record.view();
        for (int k = 0; k < 4; ++k)
            view.setNameByte(k, 0);
        records.push_back(record);
    }
    return records;
}

} // namespace tessera
