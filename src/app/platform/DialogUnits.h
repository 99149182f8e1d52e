#pragma once

#include <QRect>

class QWidget;

namespace tessera {

// Dialog layouts are given in dialog units: a quarter of the dialog font's average character width across, an
// eighth of its height down. Converting through the font keeps the proportions whatever font the system has.
class DialogUnits {
public:
    explicit DialogUnits(const QWidget& dialog);
    QRect rect(int x, int y, int w, int h) const;
    int x(int du) const;
    int y(int du) const;

private:
    double m_baseX;
    double m_baseY;
};

} // namespace tessera
