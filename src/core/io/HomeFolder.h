#pragma once

namespace tessera {

// The home folder the program's files go under (the editor's settings and recovery copies, the templates both
// the editor and tessera-cli use). With HOME unset or empty, Qt would take the root folder as home and look and
// write there ("//.local/share/…"); the user's home from the system's account database is put in HOME instead,
// so that every folder Qt derives from it is the user's. Returns false when no home folder is known (HOME and
// the account database give none): nothing is then kept under the home folder.
//
// Call before anything asks Qt for a folder under the home folder; calling again decides again.
bool ensureHomeFolder();

// What the last ensureHomeFolder() decided; true before any call.
bool homeFolderIsKnown();

} // namespace tessera
