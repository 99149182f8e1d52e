/*
 * Prints the layout by way of the print dialog, a preview or directly, and each route ends in
 * printPage(). That method turns the view's present state into a screen scale and passes it, with
 * the document's block and selection, to LayoutPrintout. The printer is requested from m_printer
 * when a command runs, not at construction.
 */
#include "app/editor/PrintCommands.h"

#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/LayoutPrintout.h"
#include "app/platform/Prompts.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "render/CanvasPainter.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tessera {

PrintCommands::PrintCommands(const CTesseraDoc& document, const CTesseraView& view, Prompts& prompts,
                             PrinterSource printer, QWidget* dialogParent)
    : QObject(dialogParent), m_document(document), m_view(view), m_prompts(prompts), m_printer(std::move(printer)),
      m_dialogParent(dialogParent)
{}

bool PrintCommands::printPage(QPrinter& printer) const
{
    // In the device view the labels keep their screen size against the device screen as shown.
    const int shownWidth =
        m_view.deviceView() ? m_view.viewport().toWidget(kDeviceScreen).width() : m_view.canvasArea().width();
    // Read at each call, so the labels follow the view's present size: if 960 pixels are shown and
    // the drawing is 1920 wide, they print at twice their screen size.
    const LayoutPrintout::ScreenScale screen{shownWidth, CanvasPainter::labelPixelSizeForDpi(m_view.logicalDpiY()),
                                             m_view.deviceView()};
    return LayoutPrintout::print(printer, m_document.block(), m_document.selection(), m_document.primaryWindow(),
                                 screen, m_view.preview());
}

void PrintCommands::OnFilePrint()
{
    QPrinter& printer = m_printer();
    QPrintDialog dialog(&printer, m_dialogParent);
    // The layout fills one page, so the dialog accepts no page range beyond it.
    dialog.setMinMax(1, 1);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return;
    if (!printPage(printer))
        m_prompts.frameworkWarning(m_dialogParent, tr("打印失败。"));
}

void PrintCommands::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&m_printer(), m_dialogParent);
    dialog.setWindowTitle(tr("打印预览"));
    // The preview emits this whenever it needs its pages generated, so the page is drawn anew each
    // time.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printPage(*p); });
    m_prompts.execDialog(dialog);
}

bool PrintCommands::OnFilePrintDirect()
{
    QPrinter& printer = m_printer();
    // Output to a file needs no printer, so having none installed stops the job only when no file
    // name is set.
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without the print dialog nothing else would tell the user why nothing came out.
        m_prompts.frameworkWarning(m_dialogParent, tr("无法打印：没有安装打印机。"));
        return false;
    }
    if (printPage(printer))
        return true;
    m_prompts.frameworkWarning(m_dialogParent, tr("打印失败。"));
    return false;
}

void PrintCommands::registerCommands(CommandRouter& router)
{
    router.registerCommand(ID_FILE_PRINT, this, [this] { OnFilePrint(); });
    router.registerCommand(ID_FILE_PRINT_PREVIEW, this, [this] { OnFilePrintPreview(); });
    // The result is dropped here because OnFilePrintDirect() has already told the user about a
    // failure; it serves direct callers.
    router.registerCommand(ID_FILE_PRINT_DIRECT, this, [this] { OnFilePrintDirect(); });
}

} // namespace tessera
