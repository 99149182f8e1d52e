#pragma once

#include <QStringList>

namespace tessera::cli {

// Each subcommand takes its own arguments (args[0] is the subcommand's name) and returns the exit code.
int runNew(const QStringList& args);
int runInfo(const QStringList& args);
int runPublish(const QStringList& args);
int runVerify(const QStringList& args);
int runRender(const QStringList& args);
int runCheck(const QStringList& args);
int runDiff(const QStringList& args);
int runSheet(const QStringList& args);
int runTemplates(const QStringList& args);
int runSet(const QStringList& args);

} // namespace tessera::cli
