// Typed values of the properties dock fuzz target. Four leading bytes set the scene: the preset (1 to 36
// windows), which of its windows are selected, the field typed into (a window value or a crop value, and its
// axis), and how the selected windows store their entries (absolute or relative values, no crop, an edge crop or
// a region crop, crop values in pixels or percent). The rest is the text typed. Whatever the text, the readout
// is computed without fault, and the write is either refused with a text and writes nothing, or writes only
// windows of the selection, and in them only the bytes of the typed field, into records the form accepts and a
// layout that saves and opens again.
#include "core/inspect/SelectionForm.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/layout/WindowRules.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace tessera;

constexpr Axis kAxes[] = {Axis::X, Axis::Y, Axis::W, Axis::H};

double screenSize(Axis axis) { return axis == Axis::X || axis == Axis::W ? 1920.0 : 1080.0; }

// Stores each entry of `record` absolute or relative as `relativeBits` says, keeping its device pixel, and gives
// it the crop `cropType` (0 none, 1 edge, 2 region) with values the form accepts.
void shape(WindowRecordView record, uint8_t relativeBits, uint8_t cropType, bool cropRelative)
{
    for (Axis axis : kAxes) {
        CoordinateEntryView e = record.entry(axis);
        const bool relative = (relativeBits >> int(axis)) & 1;
        if (relative && !e.isRelative()) {
            e.setMode(1);
            e.setFraction(e.pixels() / screenSize(axis));
        } else if (!relative && e.isRelative()) {
            e.setMode(0);
            e.setPixels(int32_t(std::lround(e.fraction() * screenSize(axis))));
        }
    }
    record.setCropType(cropType);
    for (Axis axis : kAxes) {
        CoordinateEntryView e = record.entry(axis);
        const bool size = axis == Axis::W || axis == Axis::H;
        e.setCropMode(cropRelative ? 1 : 0);
        if (cropRelative)
            e.setCropPercent(cropType == 2 && size ? 100.0f : 0.0f);
        else
            e.setCropPixels(cropType == 2 && size ? int32_t(screenSize(axis)) : 0);
    }
}

// Whether `after` differs from `before` only in the bytes of the entry `axis` that `kind` owns.
bool onlyFieldBytesDiffer(const WindowRecord& before, const WindowRecord& after, FormField::Kind kind, Axis axis)
{
    const int entry = ConstWindowRecordView::entryOffset(axis);
    const int first = entry + (kind == FormField::Kind::Value ? 8 : 1);
    const int last = entry + (kind == FormField::Kind::Value ? 15 : 7);
    for (int k = 0; k < kWindowRecordSize; ++k) {
        if (k >= first && k <= last)
            continue;
        if (before.bytes()[size_t(k)] != after.bytes()[size_t(k)])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("目标"), 1 + data[0] % kPresetCount, true});
    const int32_t count = block.count();
    std::vector<int32_t> selected;
    for (int32_t i = 0; i < count; ++i)
        if ((data[1] >> (i % 8)) & 1)
            selected.push_back(i);
    if (selected.empty())
        selected.push_back(0);
    const FormField field{data[2] & 4 ? FormField::Kind::CropValue : FormField::Kind::Value, kAxes[data[2] & 3]};
    const uint8_t cropType = uint8_t((data[3] >> 4) % 3);
    for (int32_t i : selected)
        shape(block.record(i), data[3] & 0xf, cropType, (data[3] >> 6) & 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    const SelectionForm form(block, selected);
    (void)form.typedReadout(field, text);
    const SelectionWrite write = form.write(field, text);
    if (write.refusal) {
        if (!write.records.empty() || refusalText(*write.refusal).isEmpty() ||
            std::ranges::find(selected, write.refusedWindow) == selected.end())
            std::abort();
        return 0;
    }
    if (!form.isWritable(field) && !write.records.empty())
        std::abort();
    std::vector<int32_t> written;
    for (const auto& [index, record] : write.records) {
        if (std::ranges::find(selected, index) == selected.end() || std::ranges::find(written, index) != written.end())
            std::abort();
        written.push_back(index);
        if (!onlyFieldBytesDiffer(WindowRecord(block.record(index)), record, field.kind, field.axis))
            std::abort();
        if (recordRefusal(record))
            std::abort();
    }
    LayoutBlock after = block;
    if (!write.records.empty() && !write.edit().change(after))
        std::abort();
    LayoutBlock loaded;
    if (loadSplitBytes(splitFileBytes(after), loaded) != SplitLoadError::None || !(loaded == after))
        std::abort();
    return 0;
}
