#pragma once

#include <QLineEdit>

namespace tessera {

// The decimal entry field: holds digits and at most one point. A typed point is appended at the end of the
// text whatever the caret, so a number is always typed from its integer part on. Typing stops at the typed
// limit, which the appended point may exceed; pasted text is taken only when the whole result is a well-formed
// number within the limit. A refused character or paste beeps.
//
// The limit is the field's own: QLineEdit::maxLength would also cut text set by the owner (a wide value from a
// file, or a point appended at the limit), which must be shown whole.
class CFloatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFloatEdit(QWidget* parent = nullptr);

    int typedLimit() const { return m_typedLimit; }
    void setTypedLimit(int limit) { m_typedLimit = limit; }

    // Pastes from the clipboard through the filter; the context menu's Paste and the paste keys come here.
    void filteredPaste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pasteText(const QString& clip);
    bool typeCharacter(QChar c);

    int m_typedLimit = 32767;
};

} // namespace tessera
