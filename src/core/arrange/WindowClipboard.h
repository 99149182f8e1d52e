#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessera {

// Windows on the clipboard: the selected records as a layout of their own, written as the JSON that
// `tessera-cli info --json` prints (layoutToJson), so another instance or a text editor can read them.

// The clipboard format of our own; the same JSON also goes on the clipboard as plain text.
inline const QString kWindowsMimeType = QStringLiteral("application/x-tessera-windows+json");

// The windows of `selection` in selection order (indices outside 0..count − 1 skipped) as JSON text. The
// layout's name bytes that the records carry stay behind; the copies hold zeros there. Empty when nothing
// is copied.
QByteArray copiedWindowsJson(const LayoutBlock& block, std::span<const int32_t> selection);

// The records a JSON text describes, in order, with their name bytes zeroed; or why the text describes none.
struct PastedWindowsResult {
    std::vector<WindowRecord> records;
    std::optional<LayoutJsonError> error; // set exactly when `records` is empty
};
PastedWindowsResult pastedWindows(const QByteArray& text);

// Why a paste added nothing.
struct PasteRefusal {
    enum class Kind : uint8_t {
        NoText,     // the clipboard holds no text
        NotWindows, // the text is not a description of windows; `error` says where and why
        TooMany,    // `layoutWindows` + `pastedWindows` would pass the 36 a layout holds
    };
    Kind kind = Kind::NoText;
    LayoutJsonError error;
    int layoutWindows = 0;
    int pastedWindows = 0;
};

// The refusal as the status bar says it.
QString pasteRefusalText(const PasteRefusal& refusal);

struct PasteResult {
    std::vector<int32_t> added; // the new windows' indices; empty when refused
    std::optional<PasteRefusal> refusal;
};

// Appends the windows `text` describes, drawn above every other window, moved as a duplicate is moved: by the
// fewest duplicate offsets (at least one) that put none of them exactly on a window the layout already has, so
// that pasting again cascades. Changes nothing when refused.
PasteResult pasteWindows(LayoutBlock& block, const QByteArray& text);

} // namespace tessera
