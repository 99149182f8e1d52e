#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tessera {

// The smallest window, in pixels, that dragging, the arrow keys and the properties form accept (also the
// smallest absolute crop region).
inline constexpr int32_t kMinWindowSize = 64;

// The codes a window record holds in its first bytes and in each coordinate entry, their names as the program
// shows them (in code order), and how the reference corner is read.

// Byte 0: the reference corner X and Y are measured from.
enum class ReferenceCorner : uint8_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
inline constexpr int kCornerCount = 4;

// Corners 1 and 3 measure X from the right edge, 2 and 3 measure Y from the bottom edge. Any other value (only a
// damaged file holds one) is measured from the left and the top, in both directions and everywhere: drawing,
// dragging, arrow keys, align and distribute.
constexpr uint8_t effectiveCorner(uint8_t corner) { return corner < kCornerCount ? corner : 0; }
constexpr bool measuresFromRight(uint8_t corner) { return corner == 1 || corner == 3; }
constexpr bool measuresFromBottom(uint8_t corner) { return corner == 2 || corner == 3; }

// Byte 0 of a coordinate entry.
enum class CoordMode : uint8_t { Absolute = 0, Relative = 1 };
inline constexpr int kCoordinateModeCount = 2;

// Byte 2: how the video is cropped.
enum class CropType : uint8_t { None = 0, Edge = 1, Region = 2 };
inline constexpr int kCropTypeCount = 3;

// Byte 3: how the video keeps its aspect ratio; 6 is "not set", the value new layouts write.
enum class AspectMode : uint8_t {
    Stretch = 0,
    Letterbox = 1,
    Crop = 2,
    LetterboxAndCrop = 3,
    FillWidth = 4,
    FillHeight = 5,
    NotSet = 6,
};
inline constexpr int kAspectModeCount = 7;
inline constexpr uint8_t kAspectNotSet = uint8_t(AspectMode::NotSet);

QStringList cornerNames();
QStringList coordinateModeNames();
QStringList aspectModeNames();
QStringList cropTypeNames();

// The name of `code` in `names`. A code that has none (only a damaged file holds one) is shown as its number.
QString codeName(const QStringList& names, uint8_t code);
inline bool hasCodeName(const QStringList& names, uint8_t code) { return code < names.size(); }

// The name of the corner a window is measured from (effectiveCorner), as the status bar and the sheet show it.
QString effectiveCornerName(uint8_t corner);

} // namespace tessera
