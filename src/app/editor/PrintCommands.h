#pragma once

#include <QObject>

#include <functional>

class QPrinter;
class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class CTesseraView;
class Prompts;

// Gives the printer shared by the print commands; it may make it on the first call (the print system is slow to
// start, and most sessions never print).
using PrinterSource = std::function<QPrinter&()>;

// Print, print preview and printing without the dialog: one page of the layout as the canvas shows it.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(const CTesseraDoc& document, const CTesseraView& view, Prompts& prompts, PrinterSource printer,
                  QWidget* dialogParent);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints without the print dialog (the shell's print verb). Returns false when printing failed.
    bool OnFilePrintDirect();
    // Draws one page on the printer, the page's printable region being the area. Returns false when the
    // printer could not be started.
    bool printPage(QPrinter& printer) const;

private:
    const CTesseraDoc& m_document;
    const CTesseraView& m_view;
    Prompts& m_prompts;
    PrinterSource m_printer;
    QWidget* m_dialogParent;
};

} // namespace tessera
