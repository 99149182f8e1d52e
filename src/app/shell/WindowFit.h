#pragma once

#include <QRect>
#include <QSize>

namespace tessera {

// The outer size and outer minimum size of a top-level window on a screen: the wanted sizes where they fit in
// the screen's available area, else as much of the area as they need, so that the title bar and the menus stay
// on the screen and the window can still be moved.
struct WindowFit {
    QSize outer;
    QSize minimumOuter;
    QRect outerGeometry; // `outer`, centred in the available area

    static WindowFit forScreen(QSize wantedOuter, QSize wantedMinimum, const QRect& available);
};

} // namespace tessera
