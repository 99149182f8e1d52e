#pragma once

#include "core/layout/LayoutBlock.h"

#include <QRectF>
#include <QSizeF>

namespace tessera {

// Where the device puts a video picture inside a window, for the preview. The picture's aspect ratio is the
// source's; crop values in pixels count against a 1920 × 1080 picture (the only resolution the program knows).
//
// The crop is applied first: an edge crop removes that share of the picture on each side, a region crop keeps
// only the region (both clamped to the picture). What is left is then placed by the aspect mode:
//   0 "忽略宽高比-铺满窗口" and 6 "不设置" (the device's default): stretched over the whole window;
//   1 "保持宽高比-加黑边": as large as fits whole, centred, black bars on two sides;
//   2 "保持宽高比-裁剪视频": as small as covers the window, centred, the excess cut off;
//   3 "保持宽高比-加黑边+裁剪": half-way between the two (the geometric mean of their scales), centred, so part
//     of the excess is cut off and the rest shows as narrower bars;
//   4 "保持宽高比-水平方向铺满": the width fills the window, centred vertically (bars or a cut);
//   5 "保持宽高比-垂直方向铺满": the height fills the window, centred horizontally;
//   any other byte as 6.
//
// A view that does not keep the device's proportions draws a device pixel as a `pixelAspect` (width / height)
// rectangle; the picture is placed as on the device and then shown with the same distortion as the windows.
struct PicturePlacement {
    QRectF source;      // the part of the picture shown, in fractions of the picture (0..1)
    QRectF target;      // where that part lands; may reach beyond the window, which clips it
    bool empty = false; // the crop leaves nothing, or the window has no area: only black is shown

    static PicturePlacement place(const QRectF& window, double sourceAspect, ConstWindowRecordView record,
                                  double pixelAspect = 1.0);
};

} // namespace tessera
