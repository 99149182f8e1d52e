// The floor for bench_gui_start: the least a Qt Widgets editor shows at start — a main window with a menu bar, a
// tool bar, a status bar and a central widget, at the editor's first size as far as the screen allows. It reports
// its first drawn frame and ends exactly as the editor does (the same ExitAfterShown is compiled in).
#include "app/ExitAfterShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.addToolBar(QStringLiteral("Main"))->addAction(open);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new QWidget);
    window.resize(QSize(1460, 915).boundedTo(window.screen()->availableGeometry().size()));
    window.show();
    tessera::ExitAfterShown::installIfAsked(window);
    return QApplication::exec();
}
