/*
 * Turns selected windows into JSON text and adds windows from such text to a layout. Copying packs
 * the records into a temporary LayoutBlock and serialises that. Pasting parses the text back into
 * records, checks that they fit, searches for an offset that does not cover an existing window
 * exactly, and appends them through appendWindows. The layout is not written to until that last
 * step, so the earlier refusals return with it unchanged.
 */
#include "core/arrange/WindowClipboard.h"

#include "core/arrange/WindowList.h"
#include "core/editor/Geometry.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace tessera {

QByteArray copiedWindowsJson(const LayoutBlock& block, std::span<const int32_t> selection)
{
    LayoutBlock copied;
    int32_t n = 0;
    for (int32_t index : selection) {
        if (index < 0 || index >= block.count() || n >= kMaxWindows)
            continue;
        const WindowRecord source(block.record(index));
        // n advances for accepted indices alone, so the copies are packed from record 0: selection
        // {5, 40, 2} in a layout of six windows fills records 0 and 1. An index given twice is
        // copied twice.
        WindowRecordView target = copied.record(n++);
        std::ranges::copy(source.bytes(), target.mutableBytes().begin());
        // These bytes are a piece of the source layout's name, tied to the record's position
        // there, and would be out of place at another position.
        for (int k = 0; k < 4; ++k)
            target.setNameByte(k, 0);
    }
    if (n == 0)
        return {};
    copied.setCount(n);
    return QJsonDocument(layoutToJson(copied)).toJson(QJsonDocument::Indented);
}

PastedWindowsResult pastedWindows(const QByteArray& text)
{
    PastedWindowsResult pasted;
    const LayoutJsonResult result = layoutFromJson(text);
    if (!result.ok()) {
        pasted.error = result.error;
        return pasted;
    }
    // The reader holds the count to the windows given; windowCount() keeps the walk inside the block regardless.
    for (int32_t i = 0; i < result.block.windowCount(); ++i) {
        WindowRecord record(result.block.record(i));
        WindowRecordView view = record.view();
        for (int k = 0; k < 4; ++k)
            view.setNameByte(k, 0);
        pasted.records.push_back(record);
    }
    return pasted;
}

QString pasteRefusalText(const PasteRefusal& refusal)
{
    switch (refusal.kind) {
    case PasteRefusal::Kind::NoText:
        return QCoreApplication::translate("WindowClipboard", "没有粘贴：剪贴板上没有文字。");
    case PasteRefusal::Kind::NotWindows:
        return QCoreApplication::translate("WindowClipboard", "没有粘贴：剪贴板上的文字不是窗口的描述（%1）。")
            .arg(refusal.error.message());
    // The arg calls fill the markers in ascending order: windows present, windows to add, limit.
    case PasteRefusal::Kind::TooMany:
        return QCoreApplication::translate("WindowClipboard",
                                           "没有粘贴：布局已有 %1 个窗口，再加 %2 个就超过上限 %3 个。")
            .arg(refusal.layoutWindows)
            .arg(refusal.pastedWindows)
            .arg(kMaxWindows);
    }
    return {};
}

namespace {

// Whether any of `records` moved by `steps` lands exactly on one of the layout's windows.
bool landsOnAWindow(const LayoutBlock& block, int32_t count, std::span<const WindowRecord> records, int steps)
{
    for (const WindowRecord& r : records) {
        // Works on a copy, so that each try offsets the original record by the full number of
        // steps instead of adding to the previous try.
        WindowRecord moved = r;
        offsetWindow(moved.view(), steps);
        const PixelRect rect = RecordToRect(kDeviceScreen, moved);
        for (int32_t i = 0; i < count; ++i)
            if (RecordToRect(kDeviceScreen, block.record(i)) == rect)
                return true;
    }
    return false;
}

} // namespace

PasteResult pasteWindows(LayoutBlock& block, const QByteArray& text)
{
    PasteResult result;
    // Text of nothing but white space is reported as no text and does not reach the parser.
    if (text.trimmed().isEmpty()) {
        result.refusal = PasteRefusal{};
        return result;
    }
    PastedWindowsResult pasted = pastedWindows(text);
    if (pasted.error) {
        result.refusal = PasteRefusal{PasteRefusal::Kind::NotWindows, *pasted.error, 0, 0};
        return result;
    }
    const int32_t count = block.windowCount();
    const int n = int(pasted.records.size());
    if (count + n > kMaxWindows) {
        result.refusal = PasteRefusal{PasteRefusal::Kind::TooMany, {}, count, n};
        return result;
    }
    // Each pasted window rules out at most one step per window of the layout, so a free step is found within
    // count × n + 1 tries.
    int steps = 1;
    // Pasting a copied window beside its source stops at step 1 if that place is free; the next
    // paste of the same text finds it taken and stops at step 2. The pasted windows share one step
    // count, so their arrangement is kept.
    while (steps <= count * n && landsOnAWindow(block, count, pasted.records, steps))
        ++steps;
    for (WindowRecord& r : pasted.records)
        offsetWindow(r.view(), steps);
    result.added = appendWindows(block, pasted.records);
    // appendWindows checks the raw count, and returns nothing when that lies outside 0..36; the
    // result then still carries a refusal.
    if (result.added.empty())
        result.refusal = PasteRefusal{PasteRefusal::Kind::TooMany, {}, count, n};
    return result;
}

} // namespace tessera
