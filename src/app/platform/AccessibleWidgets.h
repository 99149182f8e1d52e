#pragma once

#include <QString>

class QMainWindow;

namespace tessera {

// What assistive technology reads of the editor's widgets where Qt's own reading falls short: a list box is named
// by its label (Qt names it by the item it shows), a menu item by its command without the access letter and the
// shortcut text, the canvas by its windows (CanvasAccessible). Installed once, after the QApplication exists, so
// that it is asked before Qt's own widget factory; the interfaces are made only when something asks for them.
void installAccessibleWidgets();

// The name of a menu item: "新建(&N)\tCtrl+N" is read as "新建", "&Open...\tCtrl+O" as "Open...".
QString menuItemName(const QString& text);

// Names the main window's toolbars, in the current language and again after every change of language.
void nameFrameParts(QMainWindow& frame);

} // namespace tessera
