#pragma once

#include <QStringList>

class QCoreApplication;

namespace tessera::cli {

// Each subcommand takes its own arguments (args[0] is the subcommand's name) and returns the exit code.
int runNew(const QStringList& args);
int runInfo(const QStringList& args);
int runPublish(const QStringList& args);
int runVerify(const QStringList& args);
int runRender(const QStringList& args);
int runCheck(const QStringList& args);

// The application object for a run: a GUI application (offscreen) for `render`, which draws text, else a core
// application.
QCoreApplication* createApplication(int& argc, char** argv);

} // namespace tessera::cli
