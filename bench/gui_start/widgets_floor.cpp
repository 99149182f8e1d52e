// The floor for bench_gui_start: the least a Qt Widgets editor shows at start — a main window with a menu bar, a
// tool bar, a status bar and a central widget, at the editor's first size as far as the screen allows. It reports
// its first drawn frame and ends exactly as the editor does (the same ExitAfterShown is compiled in). Built twice:
// with TESSERA_FLOOR_CHINESE its menus and status text are in the editor's language, so that the floor also pays
// for finding and drawing the Chinese face the editor's texts need.
#include "app/shell/ExitAfterShown.h"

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
#ifdef TESSERA_FLOOR_CHINESE
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    QAction* open = file->addAction(QStringLiteral("打开(&O)"));
    file->addAction(QStringLiteral("退出(&X)"));
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"))->addAction(QStringLiteral("关于(&A)"));
    window.statusBar()->showMessage(QStringLiteral("就绪"));
#else
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
#endif
    window.addToolBar(QStringLiteral("Main"))->addAction(open);
    window.setCentralWidget(new QWidget);
    window.resize(QSize(1460, 915).boundedTo(window.screen()->availableGeometry().size()));
    window.show();
    tessera::ExitAfterShown::installIfAsked(window);
    return QApplication::exec();
}
