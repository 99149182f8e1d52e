#pragma once

#include <QString>

namespace tessera {

// Where the open and save dialogs start: the folder of the document (or of the file the dialog proposes), else
// the folder last chosen in one of them (kept in the settings store), else the home folder. Never the program's
// working folder, which for a program started from a menu is nobody's choice.
class DialogFolders {
public:
    static QString startFolder(const QString& documentPath);
    // A path the dialog proposes, made absolute in the start folder when it names no folder of its own.
    static QString proposedPath(const QString& proposed, const QString& documentPath);
    // Keeps the folder of a file the user chose, for the next dialog.
    static void remember(const QString& chosenFile);
};

} // namespace tessera
