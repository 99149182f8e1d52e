#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/layout/RecordCodes.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace tessera {

// What a finding means for publishing: errors are refused or questioned, warnings and notes never stop anything.
enum class Severity : uint8_t { Error = 0, Warning = 1, Note = 2 };

// The checks a layout goes through. The codes are stable: a later change of a text keeps its code, so scripts
// and users may rely on them. README lists them with the reason each matters on a wall.
enum class CheckCode : uint16_t {
    WindowCount = 100,       // E100 the window count is outside 1 to 36
    InvalidValue = 101,      // E101 a relative value is NaN or infinite, or a value too large to place
    EmptySize = 102,         // E102 width or height zero or negative on the device screen
    OffScreen = 103,         // E103 the window lies entirely outside the device screen
    EdgeCropNothing = 104,   // E104 the edge crop's offsets leave no picture
    RegionCropInvalid = 105, // E105 the crop region has no area, lies outside the video or is not a number
    PartlyOffScreen = 201,   // W101 the window lies partly outside the device screen
    Covered = 202,           // W102 windows drawn above cover the window entirely
    SameZOverlap = 203,      // W103 two overlapping windows share a Z order
    SameRect = 204,          // W104 two windows have exactly the same rectangle
    SmallSize = 205,         // W105 width or height below 64 device pixels
    ByteOutOfRange = 206,    // W106 a code byte outside its documented values
    CropOutsideVideo = 207,  // W107 a crop region partly outside the video, or a negative edge offset
    Uncovered = 301,         // N101 part of the device screen shows no window
    ReservedWord = 302,      // N102 the reserved word is not zero
};

// One fact about a layout a user can act on.
struct Finding {
    CheckCode code = CheckCode::WindowCount;
    Severity severity = Severity::Error;
    QList<int> windows; // the windows concerned, numbered from 1 as the editor names them; empty for the layout
    QString text;       // a short Chinese sentence with the measured values, for the panel and the CLI
    QJsonObject detail; // the measured values by name (rectangles as [left, top, right, bottom])

    QString codeText() const; // "E101", "W102", "N101"
};

// Checks a layout on the device screen of 1920 × 1080 and in the canvas's drawing order (Z ascending, equal Z
// by index; the window drawn later is on top). Crop values in pixels are taken against a video of the device
// screen's size, the only resolution the program knows. A pure function of the block: it reads nothing else, so a caller
// may run it after every edit. Findings come errors first, then warnings, then notes; within a severity by
// their first window and then by code.
std::vector<Finding> checkLayout(const LayoutBlock& block);

Severity severityOf(CheckCode code);
QString severityName(Severity severity); // "error", "warning", "note"
QString codeText(CheckCode code);

int countFindings(const std::vector<Finding>& findings, Severity severity);

// "E103  窗口3：…": the code, the windows it concerns and the text, as the check panel and the installer sheet
// list a finding.
QString findingLine(const Finding& finding);
QStringList findingLines(const std::vector<Finding>& findings);

} // namespace tessera
