#pragma once

#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QString>

namespace tessera {

// The table `tessera-cli info` prints for a layout, from its count line on: count, reserved word, name, then
// each window's codes and its four entries. Control characters of the name come out as escapes, so every line
// break in the text is one of the table's own. The words are the command line's, in its catalogue.
QString layoutInfoText(const LayoutBlock& block);

// The bytes the table does not show, one run a line ("other bytes at 1234: 00 f0 3f"), after a blank line;
// empty when there are none. With the table it tells any two different layouts apart, so that a textual diff
// of two layouts is never empty.
QByteArray otherBytesText(const LayoutBlock& block);

// A file that is not a layout, for a textual diff: its size (`fileSize`, which may exceed what was read) and
// `bytes`, 16 to a line, with a closing line when only the start of the file is shown.
QByteArray hexDumpText(const QByteArray& bytes, qint64 fileSize);

} // namespace tessera
