#pragma once

#include "core/set/DeviceSet.h"

#include <QString>

#include <optional>

namespace tessera::cli {

// Loads a .splitset file for a `set` command ("-" is standard input); on failure prints why and returns
// kExitFailure.
std::optional<int> loadSet(const QString& path, DeviceSet& set);

// "slot 2" in the command line's language: how the slots are named in its messages and findings.
QString slotWord(int slot);

// The `set` subcommands; args[0] is "set SUBCOMMAND".
int runSetNew(const QStringList& args);
int runSetInfo(const QStringList& args);
int runSetCheck(const QStringList& args);
int runSetPublish(const QStringList& args);
int runSetSheet(const QStringList& args);
int runSetPut(const QStringList& args);
int runSetExtract(const QStringList& args);
int runSetLabel(const QStringList& args);

} // namespace tessera::cli
