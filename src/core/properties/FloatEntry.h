#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tessera {

// What the decimal entry field holds and where its caret and selection are. `limit` is the number of characters
// that typing may bring the text to; the point appended by floatEntryType may exceed it.
struct FloatEntryState {
    QString text;
    int cursor = 0;
    int selectionStart = 0; // meaningful when selectionLength > 0
    int selectionLength = 0;
    int limit = 32767;
};

// The field after an accepted input: its whole text and the caret position.
struct FloatEntryEdit {
    QString text;
    int cursor = 0;
    friend bool operator==(const FloatEntryEdit&, const FloatEntryEdit&) = default;
};

// One typed character. A digit replaces the selection (or goes in at the caret) if the text stays within the
// limit. A point is appended at the end of the text, whatever the caret or selection, unless the field is empty
// or holds a point already; the limit does not apply to it. Every other character is refused. Returns nothing
// when the character is refused.
std::optional<FloatEntryEdit> floatEntryType(const FloatEntryState& state, QChar c);

// Text from the clipboard replaces the selection (or goes in at the caret). It is taken only if the resulting
// text is empty or digits with at most one point that does not come first, within the limit.
std::optional<FloatEntryEdit> floatEntryPaste(const FloatEntryState& state, QStringView clip);

// Digits with at most one point, not beginning with one; the empty text counts as well formed.
bool isFloatEntryText(QStringView text);

} // namespace tessera
