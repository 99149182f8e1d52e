#include "app/CTesseraApp.h"
#include "app/QtTranslations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --help and --version answer without a display.
    if (tessera::CTesseraApp::wantsTextOnly(argc, argv)) {
        QCoreApplication core(argc, argv);
        return tessera::CTesseraApp::printTextOnly(QCoreApplication::arguments());
    }
    QApplication qapp(argc, argv);
    tessera::InstallQtTranslations(qapp);
    tessera::CTesseraApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.exitCode();
    return QApplication::exec();
}
