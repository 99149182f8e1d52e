#pragma once

#include "core/io/IoResult.h"
#include "core/set/DeviceSet.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessera {

// The device set file (.splitset): UTF-8 JSON, documented byte for byte in docs/device-sets.md. In short:
//
//   {
//       "format": "tessera-device-set",
//       "name": "Hall A",
//       "project": "0001",
//       "slots": [
//           {
//               "labels": [ {"label": "Camera east", "window": 7} ],
//               "layout": { … the layout as layoutToJson gives it … },
//               "note": "day",
//               "slot": 1
//           }
//       ],
//       "version": 1
//   }
//
// The writer gives each set exactly one text: Qt's indented JSON (four spaces, keys in code-unit order), slots by
// slot number, labels by window, "note" and "labels" left out when empty, and a final newline.
inline constexpr char16_t kDeviceSetFormatName[] = u"tessera-device-set";
inline constexpr int kDeviceSetVersion = 1;
inline constexpr qint64 kMaxDeviceSetFileBytes = 4 * 1024 * 1024;
inline constexpr char16_t kDeviceSetSuffix[] = u"splitset";

// Why a text was refused: where (a JSON path such as "slots[1].labels[0].label", or "(document)") and why.
struct DeviceSetError {
    QString path;
    QString reason;
    QString message() const { return path + QStringLiteral(": ") + reason; }
};

struct DeviceSetReadResult {
    DeviceSet set;
    std::optional<DeviceSetError> error;
    bool ok() const { return !error.has_value(); }
};

// Reads a set. Refused, with the path of the first fault: text that is not a JSON object, another "format", a
// "version" other than a whole number from 1 up, a newer version than kDeviceSetVersion (the reason names
// both), unknown or missing keys, wrong types, a name over kSetNameMaxLength code points, more than four slots,
// a slot number outside 1..4 or given twice, a layout layoutFromJson refuses (its path under the slot's
// "layout"), a label that is empty, over kWindowLabelMaxLength code points, for a window outside the layout's
// count or given twice. The project number is taken as written: the set's checks judge it. On refusal the
// set is empty.
//
// A key given twice in one object, at any depth, is refused with the path of its second value (Qt's JSON reader
// would keep the last of them without saying so).
DeviceSetReadResult readDeviceSet(const QByteArray& text);

// The one text of `set`; readDeviceSet gives the set back.
QByteArray deviceSetBytes(const DeviceSet& set);

// Writes the set atomically (an earlier file stays whole when the write fails).
WriteResult saveDeviceSet(const QString& path, const DeviceSet& set);

struct DeviceSetLoad {
    IoResult io;                         // reading the file
    std::optional<DeviceSetError> error; // the text, when the file was read
    DeviceSet set;
    bool ok() const { return io.ok() && !error; }
};

// Reads and parses the file at `path` ("-" is standard input), at most kMaxDeviceSetFileBytes.
DeviceSetLoad loadDeviceSet(const QString& path);

} // namespace tessera
