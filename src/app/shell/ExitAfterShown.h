#pragma once

#include <QObject>

class QWidget;

namespace tessera {

// For the start-up benchmark: with TESSERA_EXIT_AFTER_SHOWN set in the environment, the first expose of a window
// that leaves it drawn prints one line to standard output, "shown peak-rss-kb=N cpu-ms=M" (the process's peak
// resident memory at that moment, 0 where the system does not tell, and the processor time it has used so far, in
// milliseconds with three decimals),
// and ends the event loop. Inert when the variable is
// unset. The benchmark's floor program compiles this same file, so both report the same moment the same way.
class ExitAfterShown : public QObject {
public:
    // Call once `window` is shown (it then has its native window).
    static void installIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tessera
