/*
 * Limits the wanted sizes to the available area, width and height separately, and centres the
 * outer rectangle there.
 */
#include "app/shell/WindowFit.h"

#include <algorithm>

namespace tessera {

WindowFit WindowFit::forScreen(QSize wantedOuter, QSize wantedMinimum, const QRect& available)
{
    WindowFit fit;
    if (available.isEmpty()) {
        fit.outer = wantedOuter;
        fit.minimumOuter = wantedMinimum;
        fit.outerGeometry = QRect(QPoint(0, 0), wantedOuter);
        return fit;
    }
    // Wanting 1200x900 in a 1000x1000 area at (0, 0) gives 1000x900, placed at left 0 and top 50.
    fit.outer = wantedOuter.boundedTo(available.size());
    fit.minimumOuter = wantedMinimum.boundedTo(available.size());
    fit.outerGeometry = QRect(QPoint(0, 0), fit.outer);
    fit.outerGeometry.moveCenter(available.center());
    // An odd difference rounds towards the top left; never past it.
    fit.outerGeometry.moveTopLeft(QPoint(std::max(fit.outerGeometry.left(), available.left()),
                                         std::max(fit.outerGeometry.top(), available.top())));
    return fit;
}

} // namespace tessera
