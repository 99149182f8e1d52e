#pragma once

#include <QString>

namespace tessera {

// The README the Help menu's "文档" opens: the one installed with the package (the documentation folder found
// from `programFolder`, the folder the editor runs from), else the one of the source tree the editor was built
// from. Empty when neither is there.
QString documentationPath(const QString& programFolder);

} // namespace tessera
