#include "app/platform/DialogFit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include <algorithm>

namespace tessera {

namespace {

bool showsText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

bool sharesRow(const QWidget* a, const QWidget* b)
{
    return a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
}

// Moves every control that starts at or right of `fromX` by `dx`: whole columns move, so they stay aligned.
void shiftColumns(const QList<QWidget*>& controls, int fromX, int dx)
{
    for (QWidget* w : controls)
        if (w->x() >= fromX)
            w->move(w->x() + dx, w->y());
}

int rightEdge(const QList<QWidget*>& controls)
{
    int right = 0;
    for (const QWidget* w : controls)
        right = std::max(right, w->x() + w->width());
    return right;
}

} // namespace

void fitDialogTexts(QDialog& dialog)
{
    // Measured in the fonts the controls will be shown in, which the style may set only when it polishes them.
    dialog.ensurePolished();
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const int margin = dialog.width() - rightEdge(controls);
    // A small gap between a text and the control after it, as the layouts leave.
    const int gap = std::max(2, dialog.fontMetrics().averageCharWidth());

    for (QWidget* w : controls) {
        if (!showsText(w))
            continue;
        const int needed = w->sizeHint().width();
        const bool widened = needed > w->width();
        if (widened) {
            const int oldRight = w->x() + w->width();
            w->resize(needed, w->height());
            shiftColumns(controls, oldRight, needed - (oldRight - w->x()));
        }
        // A text that outgrew its place keeps the gap from what follows it; one that fits keeps the layout's.
        const int keep = widened ? gap : 0;
        for (QWidget* next : controls) {
            if (next == w || next->x() <= w->x() || !sharesRow(w, next))
                continue;
            const int right = w->x() + w->width();
            if (right + keep > next->x())
                shiftColumns(controls, next->x(), right + gap - next->x());
        }
    }

    const int width = rightEdge(controls) + std::max(margin, 0);
    if (width > dialog.width())
        dialog.setFixedSize(width, dialog.height());
}

} // namespace tessera
