#pragma once

#include "core/io/IoResult.h"

#include <QString>

namespace tessera {

// What the program was doing with the file when it failed.
enum class FileAction { OpenLayout, SaveLayout };

// The one table from an I/O result to the program's messages, shared by the editor and the command line.

// The editor's message box text for a failed open or save of `path`.
QString EditorIoMessage(FileAction action, const IoResult& result, const QString& path);
// The command line's error text for `path` (without the program's prefix).
QString CliIoMessage(FileAction action, const IoResult& result, const QString& path);

} // namespace tessera
