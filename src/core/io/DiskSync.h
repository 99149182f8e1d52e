#pragma once

#include <QString>
#include <QStringList>

namespace tessera {

// Flushing to the disk, the few calls Qt has no portable form of. Each returns false with `error` set when the
// system refused; where a system offers no such call the function does what it can and says true.

// Puts the contents of every file in `paths` on the disk. Where the system can flush a whole file system in one
// call, files that share one are flushed together by it; otherwise each file is flushed on its own.
bool syncFilesToDisk(const QStringList& paths, QString* error = nullptr);

// Puts the entries of `folder` (names given, replaced or removed) on the disk. A no-op where folders cannot be
// flushed on their own.
bool syncFolderToDisk(const QString& folder, QString* error = nullptr);

} // namespace tessera
