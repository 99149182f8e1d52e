#pragma once

#include "core/check/LayoutCheck.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace tessera {

// The icon of a toolbar button. Drawings in black ink alone (the alignment, distribution and size buttons) take
// `ink` instead, so that they stay visible whatever the palette: the button text colour of a dark palette is
// light. Coloured drawings are returned as they are drawn; they have light and dark parts of their own.
// Pictures drawn at build time serve the sizes asked at start; other sizes are drawn from the SVG.
QIcon toolbarIcon(const QString& resourcePath, const QColor& ink);

// The program's icon, for its windows and the About box.
QIcon programIcon();

// The mark of a check finding's severity, in the check panel and the window list: the style's message icons.
QIcon severityIcon(Severity severity);

} // namespace tessera
