/*
 * Works out what typing or pasting does to a decimal field, returning the new text and caret, or
 * nothing when the input is refused. The state passed in is never changed. Digits and pastes share
 * replaceSelection, while a typed point takes its own path.
 */
#include "core/properties/FloatEntry.h"

#include <algorithm>

namespace tessera {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// The text with the selection (or nothing, at the caret) replaced by `insert`, and the caret after it.
FloatEntryEdit replaceSelection(const FloatEntryState& s, QStringView insert)
{
    const qsizetype size = s.text.size();
    qsizetype from = s.selectionLength > 0 ? s.selectionStart : s.cursor;
    from = std::clamp<qsizetype>(from, 0, size);
    // Uses the clamped start, so the removed range cannot run past the end. Replacing two
    // characters at 1 in "12.5" with "3" gives "135", caret 2.
    const qsizetype removed = std::clamp<qsizetype>(s.selectionLength, 0, size - from);
    QString text = s.text;
    text.replace(from, removed, insert.toString());
    return {text, int(from + insert.size())};
}

} // namespace

bool isFloatEntryText(QStringView text)
{
    bool seenPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAsciiDigit(text[i]))
            continue;
        if (text[i] != u'.' || seenPoint || i == 0)
            return false;
        seenPoint = true;
    }
    return true;
}

std::optional<FloatEntryEdit> floatEntryType(const FloatEntryState& state, QChar c)
{
    if (isAsciiDigit(c)) {
        FloatEntryEdit edit = replaceSelection(state, QStringView(&c, 1));
        // Measured after the replacement, so a full field still accepts a digit over a selection.
        if (edit.text.size() > state.limit)
            return std::nullopt;
        return edit;
    }
    if (c == u'.') {
        if (state.text.isEmpty() || state.text.contains(u'.'))
            return std::nullopt;
        const QString text = state.text + u'.';
        return FloatEntryEdit{text, int(text.size())};
    }
    return std::nullopt;
}

std::optional<FloatEntryEdit> floatEntryPaste(const FloatEntryState& state, QStringView clip)
{
    FloatEntryEdit edit = replaceSelection(state, clip);
    // Judging the whole result lets ".5" follow "12" but not enter an empty field.
    if (edit.text.size() > state.limit || !isFloatEntryText(edit.text))
        return std::nullopt;
    return edit;
}

} // namespace tessera
