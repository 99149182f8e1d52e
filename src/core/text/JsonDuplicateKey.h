#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tessera {

// A key that one object of a JSON text holds twice: where (the path of its second value, such as
// "windows[2].x", in the form the layout reader's errors use) and the key as decoded.
struct JsonDuplicateKey {
    QString path;
    QString key;
};

// The first key, in text order, that an object of `json` holds twice, at any depth. Keys are compared as JSON
// reads them, escapes decoded ("x" and "\u0078" are one key). QJsonDocument keeps only the last value of such a
// key, so a reader that must not lose what was written looks here first. Meant for text QJsonDocument parses;
// other text gives no finding or one at a place where the text is not JSON, and is never read past its end.
std::optional<JsonDuplicateKey> findDuplicateJsonKey(QByteArrayView json);

} // namespace tessera
