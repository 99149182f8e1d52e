/*
 * Turns dialog units into pixels with two factors taken once from the dialog's font; a later font
 * change needs a new object.
 */
#include "app/platform/DialogUnits.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tessera {

DialogUnits::DialogUnits(const QWidget& dialog)
{
    const QFontMetricsF fm(dialog.font());
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = fm.horizontalAdvance(sample) / 52.0;
    m_baseX = std::max(1.0, average) / 4.0;
    m_baseY = std::max(1.0, fm.height()) / 8.0;
}

int DialogUnits::x(int du) const { return int(std::lround(du * m_baseX)); }
int DialogUnits::y(int du) const { return int(std::lround(du * m_baseY)); }

// Each value is rounded by itself: at 1.75 pixels a unit, x 2 and width 2 give 4 + 4, though x(4)
// is 7.
QRect DialogUnits::rect(int x0, int y0, int w, int h) const { return QRect(x(x0), y(y0), x(w), y(h)); }

} // namespace tessera
