#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class Prompts;
class TemplateStore;
struct IoResult;

// The layout tools that cut or join windows or keep the layout for later: save as template, split one window into
// a grid, merge the selection into one window. Each change is one edit through the document and selects the
// windows it leaves behind.
class LayoutToolCommands : public QObject {
    Q_OBJECT
public:
    // `templates` is where Save as Template writes; `dialogParent` parents its dialogs and notices.
    LayoutToolCommands(CTesseraDoc& document, Prompts& prompts, const TemplateStore& templates, QWidget* dialogParent);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

    // The question before a template of that name is replaced.
    static QString replaceTemplateText(const QString& name);
    // The message of a template that could not be saved at `path`, with the reason where one is known.
    static QString saveTemplateFailedText(const QString& name, const IoResult& result, const QString& path);

    void OnSaveAsTemplate();
    // The one selected window cut into the grid chosen in the split dialog; the new windows are selected.
    void OnSplitWindow();
    // The selection merged into the primary window, which stays selected alone.
    void OnMergeWindows();

private:
    CTesseraDoc& m_document;
    Prompts& m_prompts;
    const TemplateStore& m_templates;
    QWidget* m_dialogParent;
};

} // namespace tessera
