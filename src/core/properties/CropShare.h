#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringView>

namespace tessera {

// The readout beside a crop field: what the value stands for on a video of the device screen's size
// (1920 × 1080), the only resolution the program knows. A crop in pixels shows its share of the video's width
// (X, W) or height (Y, H) as "= 25 %"; a crop in percent shows its video pixels as "= 480 px". The text is read
// as the properties form reads it on OK; empty for a text without a number or a value too large to place.
QString cropShareReadout(Axis axis, bool relative, QStringView text);

} // namespace tessera
