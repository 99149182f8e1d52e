#pragma once

#include "core/layout/LayoutBlock.h"

#include <QJsonValue>
#include <QList>
#include <QString>

namespace tessera {

// One field that differs between two layouts, in the words `tessera-cli info` uses: field "window 3 x", before
// "relative 25.00%", after "absolute 480". A window that only one layout has is field "window 5" with the other
// side empty. The words are the command line's, in its catalogue; `key` and the values are the same in every
// language: key "window 3 x", values {"relative": 0.25, "bytes": "000000000000d03f"} and {"absolute": 480}, a code
// as its number, a name as its text, a window only one side has as true and null.
struct LayoutDifference {
    QString field;
    QString before;
    QString after;
    QString key;
    QJsonValue beforeValue;
    QJsonValue afterValue;
    QString text() const;
};

struct LayoutComparison {
    QList<LayoutDifference> fields;
    // Offsets of the differing bytes that no field shows (reserved bytes, bytes beyond the count, the tail of an
    // earlier name), in increasing order.
    QList<int> otherBytes;
    bool same() const { return fields.isEmpty() && otherBytes.isEmpty(); }
    // The windows (indices from 0) with at least one field in `fields`, in increasing order.
    QList<int> windows() const;
    // "other bytes: 3 differ (offsets 1234-1235, 1300)"; empty when none differ.
    QString otherBytesText() const;
};

// The window (index from 0) a difference's key names ("window 3 x" is 2), or −1 for a layout-wide field.
int windowOfKey(const QString& key);

// Compares two layouts field by field; the layouts are the same exactly when their 2600 bytes are.
LayoutComparison compareLayouts(const LayoutBlock& a, const LayoutBlock& b);

} // namespace tessera
