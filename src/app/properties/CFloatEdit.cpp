#include "app/properties/CFloatEdit.h"

#include "core/properties/FloatEntry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace tessera {

namespace {

FloatEntryState stateOf(const QLineEdit& edit, int limit)
{
    FloatEntryState s;
    s.text = edit.text();
    s.cursor = edit.cursorPosition();
    if (edit.hasSelectedText()) {
        s.selectionStart = edit.selectionStart();
        s.selectionLength = edit.selectionLength();
    }
    s.limit = limit;
    return s;
}

} // namespace

CFloatEdit::CFloatEdit(QWidget* parent) : QLineEdit(parent)
{
    // Input methods and drops would bypass the filter; a number field needs neither.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

bool CFloatEdit::typeCharacter(QChar c)
{
    const std::optional<FloatEntryEdit> edit = floatEntryType(stateOf(*this, m_typedLimit), c);
    if (!edit)
        return false;
    if (c == u'.') {
        // The point replaces the whole text, so it lands at the end whatever was selected.
        setText(edit->text);
        setCursorPosition(edit->cursor);
    } else {
        insert(QString(c)); // keeps the field's undo history
    }
    return true;
}

bool CFloatEdit::pasteText(const QString& clip)
{
    if (!floatEntryPaste(stateOf(*this, m_typedLimit), clip))
        return false;
    insert(clip);
    return true;
}

void CFloatEdit::filteredPaste()
{
    if (isReadOnly())
        return;
    if (!pasteText(QApplication::clipboard()->text(QClipboard::Clipboard)))
        QApplication::beep();
}

void CFloatEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        filteredPaste();
        event->accept();
        return;
    }
    // Shortcuts (select all, undo, copy ...) are the line edit's, whatever text the key event carries.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool printable =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (!printable || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar c : text) {
        if (!typeCharacter(c)) {
            QApplication::beep();
            break;
        }
    }
    event->accept();
}

void CFloatEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard Paste would bypass the filter: route it through ours. Newer Qt names the action; older
    // versions are matched by the line edit's own (translated) text, before any shortcut shown after a tab.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QStringLiteral("edit-paste") || action->text().section(u'\t', 0, 0) == pasteText) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &CFloatEdit::filteredPaste);
        }
    }
    menu->exec(event->globalPos());
}

void CFloatEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection: through the filter as well.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            if (!pasteText(QApplication::clipboard()->text(QClipboard::Selection)))
                QApplication::beep();
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tessera
