#include "app/platform/SettingsLocation.h"
#include "app/shell/CTesseraApp.h"
#include "core/io/ArgumentBytes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A file name that text cannot carry would open or save another file than the one named: refuse it.
    if (const int bad = tessera::firstUndecodableArgument(argc, argv); bad >= 0) {
        std::fprintf(stderr, "tessera: argument %d is not valid text in the system's encoding\n", bad);
        return 1;
    }
    // --help and --version answer without a display.
    if (tessera::CTesseraApp::wantsTextOnly(argc, argv)) {
        QCoreApplication core(argc, argv);
        return tessera::CTesseraApp::printTextOnly(QCoreApplication::arguments());
    }
    // Before Qt settles any folder under the home folder: without HOME it would take the root folder.
    tessera::ensureHomeFolder();
    QApplication qapp(argc, argv);
    tessera::CTesseraApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.exitCode();
    return QApplication::exec();
}
