#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tessera {

// The rules a window record meets before it enters a layout through the properties dialog or a JSON
// description, and their texts. The texts keep the properties form's translation context: the dialog shows them.

// A refused entry, in the order the form reads its entries. Each is shown with refusalText and keeps the dialog
// open.
enum class FormRefusal : uint8_t {
    WidthAbsoluteBelow64,
    WidthRelativeBelow5,
    HeightAbsoluteBelow64,
    HeightRelativeBelow5,
    EdgeCropLeftOutOfRange,
    RegionCropXOutOfRange,
    EdgeCropTopOutOfRange,
    RegionCropYOutOfRange,
    RegionCropWidthAbsoluteBelow64,
    EdgeCropRightOutOfRange,
    RegionCropWidthOutOfRange,
    RegionCropHeightAbsoluteBelow64,
    EdgeCropBottomOutOfRange,
    RegionCropHeightOutOfRange,
};

QString refusalText(FormRefusal refusal);

// The coordinate entry a refusal is about: W or H for the window size, the crop's own axis otherwise.
Axis refusalAxis(FormRefusal refusal);

// Whether the refusal is about a crop value rather than the window's size.
bool isCropRefusal(FormRefusal refusal);

// The size rule of one entry: W and H must be at least kMinWindowSize pixels, or 5 % of the screen when
// relative (truncated). X and Y are never refused.
std::optional<FormRefusal> sizeRefusal(Axis axis, ConstCoordinateEntryView entry);

// The crop rule of one entry under an edge crop (`edge`) or a region crop (any other crop type). A relative
// value, truncated, lies in 0..99, except a region's width and height in 1..100; an absolute region width or
// height is at least kMinWindowSize pixels. Other absolute values are never refused.
std::optional<FormRefusal> cropRefusal(Axis axis, ConstCoordinateEntryView entry, bool edge);

// The first value of a finished record that the form refuses on confirmation, in the form's order: width and
// height, then the four crop entries when the record has a crop. For records that reach the layout without the
// dialog (a layout described in JSON), so that they meet the same rules and the same texts.
std::optional<FormRefusal> recordRefusal(ConstWindowRecordView record);

// The names of the four crop entries (X, Y, W, H) under an edge crop and under a region crop.
std::array<QString, 4> edgeCropLabels();
std::array<QString, 4> regionCropLabels();

} // namespace tessera
