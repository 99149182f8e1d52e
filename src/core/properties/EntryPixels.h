#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tessera {

// A window entry's field in the properties dialog, measured on the 1920 × 1080 device screen. The text is read
// as the dialog reads it on OK (an absolute field as a C integer, a relative one as a C decimal percentage), and
// the device pixel comes from RecordToRect, so it is the value the device, the status pane and the canvas of the
// device screen show. The pixel is the entry's own quantity: the width or height for W and H, and for X and Y
// the distance from the screen edge on the reference corner's side (a right-measured X counts from the right).

// The device pixels of a field's text, or nothing when the text holds no number or one so far off the screen
// (beyond 2^30 pixels, or not finite) that it has no 32-bit device position.
std::optional<int32_t> entryDevicePixels(Axis axis, uint8_t corner, bool relative, QStringView text);

// The text a field shows for `pixels` device pixels: absolute, the integer; relative, the shortest percentage
// with at most two decimals that reads back as the same device pixel ("25" for 480 of X, "33.4" for 641).
QString entryTextForPixels(Axis axis, uint8_t corner, bool relative, int32_t pixels);

// A field's text rewritten for the other mode so that it keeps its device pixel: `toRelative` says the mode the
// field switches to. Nothing for a text without a readable number; the caller then keeps the text.
std::optional<QString> convertEntryText(Axis axis, uint8_t corner, bool toRelative, QStringView text);

// The readout shown beside a field: "= 480 px" beside a relative one, "= 25 %" beside an absolute one (the
// percentage a switch to relative would write); empty for a field without a readable number.
QString entryReadout(Axis axis, uint8_t corner, bool relative, QStringView text);

// The X or Y text that keeps a window where it is on the device when its reference corner changes from `from`
// to `to`: a distance from one edge becomes the distance from the opposite edge, across the window's size
// (`sizeText`, the W or H field, read in `sizeRelative`). The text keeps its mode. Nothing when the corner keeps
// the entry's side or when either text holds no readable number; the caller then keeps the text.
std::optional<QString> entryTextForCorner(Axis axis, uint8_t from, uint8_t to, bool relative, QStringView text,
                                          bool sizeRelative, QStringView sizeText);

// A crop field measures the video picture, which is taken to be as large as the device screen (1920 × 1080):
// X and W count against its width, Y and H against its height. The share of that width or height the field's
// text stands for, in percent (a relative field holds it as typed, stored as the record's float); nothing for
// a text without a readable number.
std::optional<double> cropShare(Axis axis, bool relative, QStringView text);

// The readout beside a crop field: "= 25 %" of the video beside an absolute one, "= 480 px" beside a relative
// one; empty for a field without a readable number.
QString cropReadout(Axis axis, bool relative, QStringView text);

} // namespace tessera
