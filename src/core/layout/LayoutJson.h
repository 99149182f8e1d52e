#pragma once

#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessera {

// A layout as a JSON object, the form `tessera-cli info --json` prints and `tessera-cli new --from-json` reads:
//
//   {"count": 2, "reserved": 0, "name": "大厅",
//    "windows": [{"window": 1, "corner": 0, "z": 0, "aspect": 6, "cropType": 0,
//                 "x": {"mode": "relative", "value": 0.5, "cropMode": "absolute", "crop": 0}, "y": …}, …],
//    "otherBytes": [{"offset": 1234, "hex": "00ff"}]}
//
// A relative value is a fraction of the screen, a relative crop a percentage. A value no JSON number can carry
// (NaN, with its sign and payload, ±Inf, −0) is written as null (0 for −0) with its IEEE bits beside it as
// hexadecimal, "valueBits" (16 digits, the double) or "cropBits" (8 digits, the float): {"mode": "relative",
// "value": null, "valueBits": "7ff8000000000000", …}. "otherBytes" appears only when the block holds bytes the
// fields do not describe (the tail of an earlier, longer name, the upper half of a value that was relative before
// it became absolute, a mode byte other than 0 or 1, records beyond the count): they are laid over the described
// layout, so that printing and reading back gives the same 2600 bytes.
QJsonObject layoutToJson(const LayoutBlock& block);

// The block that the described fields alone make: count, reserved word, name, and for each window its codes and
// its four entries (modes as 0 or 1). layoutFromJson builds exactly this before it lays the other bytes over it.
LayoutBlock describedLayout(const LayoutBlock& block);

// Why a description was refused: where (a JSON path such as "windows[3].w.value", or "(document)" for text that
// is not JSON at all) and the reason.
struct LayoutJsonError {
    QString path;
    QString reason;
    QString message() const { return path + QStringLiteral(": ") + reason; }
};

struct LayoutJsonResult {
    LayoutBlock block;
    std::optional<LayoutJsonError> error;
    bool ok() const { return !error.has_value(); }
};

// Reads a description. Besides the printed form it takes short forms for hand-written descriptions: an entry or
// a value given as a number is absolute pixels (480), as a string ending in "%" relative ("25%"); a crop given
// the same way sets its mode; omitted "count" is the number of windows, "reserved" 0, "name" empty, "window" the
// position, "corner" top left, "z" the window's index, "aspect" not set, "cropType" none, a crop absolute 0. A
// key "file" (as many-file runs print it) is ignored. Anything else is refused with its path: unknown keys,
// wrong types, codes outside their ranges, no window or more than 36, a name over 20 characters, a number the
// record cannot hold (a percentage beyond a double, a crop beyond a float, a non-zero one that would be stored
// as 0), bits that disagree with the value beside them, and, in a window with any short form or omitted key, the
// values the window properties form refuses, with the form's own text. A window written out in full, as
// layoutToJson writes it, is taken as a stored one, the way a file is opened: any byte in its codes, and sizes a
// drag in the editor may leave narrower than the form lets anyone type; a layout written out in full keeps any
// name its 144 name bytes hold. Such layouts come back byte for byte. "otherBytes" only fills in what no field
// describes: a run that would change the count, a code, a mode, a value, a crop or the name is refused.
LayoutJsonResult layoutFromJson(const QByteArray& text);
LayoutJsonResult layoutFromJson(const QJsonObject& object);

} // namespace tessera
