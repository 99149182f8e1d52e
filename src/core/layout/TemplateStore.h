#pragma once

#include "core/io/IoResult.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QString>

#include <vector>

namespace tessera {

// One file of the template folder as listed: usable with its layout, or unusable with what is wrong with it.
struct TemplateEntry {
    QString name; // the file name without ".split"
    QString path;
    SplitLoadError error = SplitLoadError::None; // None: usable
    IoResult io;                                 // why a ReadFailed file could not be read
    LayoutBlock block;                           // the layout, when usable; all zero otherwise

    bool usable() const { return error == SplitLoadError::None; }
};

// The user's layout templates: one .split file per template, NAME.split, in one folder of the per-user data
// folder. A template is an ordinary layout file; a file that does not load as one is listed as unusable and never
// loaded. Writing goes through the atomic writer, so a failed save leaves an older template of that name whole.
// Asking before a template is replaced is the caller's part: save() replaces.
class TemplateStore {
public:
    explicit TemplateStore(QString folder);

    // The folder the editor and tessera-cli share: "Tessera/templates" in the user's data folder. Empty when no
    // home folder is known (core/io/HomeFolder.h) and XDG_DATA_HOME names none; a store of an empty folder
    // lists nothing and saves nothing.
    static QString defaultFolder();
    const QString& folder() const { return m_folder; }

    // Why `name` cannot name a template, in the user's words; empty when it can. A name must be a file name on
    // every desktop the program runs on.
    static QString nameProblem(const QString& name);
    static constexpr int kMaxNameLength = 64;

    QString pathFor(const QString& name) const;
    bool contains(const QString& name) const;

    // Every *.split entry of the folder, by name; a folder, pipe, device or dangling link of that name is an
    // unusable entry (ReadFailed, its io NotRegular or NotFound), never opened. An absent folder lists nothing.
    std::vector<TemplateEntry> list() const;
    // Reads one template file (a name of the folder or any path) as list() does.
    static TemplateEntry read(const QString& path);

    // Creates the folder when needed and writes the template whole.
    WriteResult save(const QString& name, const LayoutBlock& block) const;
    // Renames a template; empty on success, else why not in the user's words. An existing name is not replaced.
    QString rename(const QString& from, const QString& to) const;
    // Removes a template; empty on success, else why not.
    QString remove(const QString& name) const;

    // What is wrong with an unusable entry, in the editor's words.
    static QString problemText(const TemplateEntry& entry);

    // A new layout from a template: its bytes with the name bytes cleared and `name` stored, so it is the
    // template byte for byte apart from the name.
    static LayoutBlock newLayoutFrom(const LayoutBlock& templateBlock, const QString& name);

private:
    QString m_folder;
};

} // namespace tessera
