#pragma once

#include <QObject>

class QPrinter;
class QWidget;

namespace tessera {

class CTesseraDoc;
class CTesseraView;
class Prompts;

// Print, print preview and printing without the dialog: one page of the layout as the canvas shows it.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(const CTesseraDoc& document, const CTesseraView& view, Prompts& prompts, QPrinter& printer,
                  QWidget* dialogParent);

    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints without the print dialog (the shell's print verb). Returns false when printing failed.
    bool OnFilePrintDirect();
    // Draws one page on the printer, the page's printable region being the area. Returns false when the
    // printer could not be started.
    bool PrintPage(QPrinter& printer) const;

private:
    const CTesseraDoc& m_document;
    const CTesseraView& m_view;
    Prompts& m_prompts;
    QPrinter& m_printer;
    QWidget* m_dialogParent;
};

} // namespace tessera
