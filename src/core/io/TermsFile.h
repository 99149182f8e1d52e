#pragma once

#include <QString>

namespace tessera {

// The copyright statement that `--version` names, for the program that runs from `programFolder`:
//   installed  PREFIX/bin/PROGRAM reads PREFIX/share/doc/tessera/copyright, the file the package installs;
//   built      a program run from its build folder reads the build's own statement, `buildRelative` from its
//              folder (the file the package is made with), when no installed one stands beside it.
// With neither present it is the installed one's place. The path is absolute and clean.
QString termsFilePath(const QString& programFolder, const QString& buildRelative);

} // namespace tessera
