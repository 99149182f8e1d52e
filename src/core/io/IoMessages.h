#pragma once

#include "core/io/IoResult.h"

#include <QString>

namespace tessera {

// What the program was doing with the file when it failed.
// ReadFile and WriteFile are any other input or output of the command line (a JSON text, a package, an image).
enum class FileAction { OpenLayout, SaveLayout, ReadFile, WriteFile };

// The one table from an I/O result to the program's messages, shared by the editor and the command line.

// The editor's message box text for a failed open or save of `path`.
QString editorIoMessage(FileAction action, const IoResult& result, const QString& path);
// Why the read or write of `path` failed, in the editor's words: the kind's own sentence where it has one (a
// read-only file, a folder that takes no new file), else the system's description ("No space left on device");
// empty when nothing is known.
QString editorIoReason(const IoResult& result, const QString& path);
// A stable name of the kind for machine-readable output ("not-found", "not-regular"); the same in every language.
QString ioKindName(IoKind kind);
// The command line's error text for `path` (without the program's prefix).
QString cliIoMessage(FileAction action, const IoResult& result, const QString& path);

} // namespace tessera
