#pragma once

#include "core/editor/EditHistory.h"
#include "core/layout/LayoutBlock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace tessera {

// The undo and redo steps of one layout, as a kept history file and a recovery copy carry them. The steps are
// whole 2600-byte blocks, as EditHistory keeps them, oldest first on each stack.
struct KeptHistory {
    QString path;          // the layout's file; empty for an untitled layout
    QByteArray fileSha256; // SHA-256 of the file's bytes the steps lead up to (32 bytes), empty when none
    QDateTime keptAt;      // UTC, to the millisecond
    std::vector<LayoutBlock> undo;
    std::vector<LayoutBlock> redo;
    std::optional<size_t> savedDepth; // EditHistory::savedDepth
    size_t stepCount() const { return undo.size() + redo.size(); }
    // What the file of these steps takes.
    qint64 byteSize() const;

    static KeptHistory of(const EditHistory& history);
};

// The SHA-256 of `bytes`, the key that ties kept steps to the bytes of a file.
QByteArray sha256Of(const QByteArray& bytes);

// How much one kept history may hold. trimHistory drops the oldest steps first: the bottom of the undo stack,
// then, when the redo stack alone is too large, its far end.
struct HistoryLimits {
    size_t maxSteps = 1000;
    qint64 maxBytes = 2 * 1024 * 1024;
};
// Returns whether it dropped anything. The saved step follows the steps it counts; one dropped is forgotten.
bool trimHistory(KeptHistory& history, const HistoryLimits& limits);

// The file format (little-endian; docs/file-formats.md):
//   0  8  magic "TSHIST\r\n"        28  4  saved depth, int32, −1: none
//   8  2  version (1)               32 32  SHA-256 of the layout file's bytes, zeros when none
//  10  2  flags, 0                  64  4  path length P in bytes (UTF-8, at most 32768)
//  12  8  kept at, ms since 1970    68  P  path
//  20  4  undo step count U         then (U + R) × 2600 bytes: the undo steps oldest first, then the redo steps
//  24  4  redo step count R         (the next redo last); then 32 bytes: SHA-256 of everything before them
inline constexpr int kHistoryFormatVersion = 1;
inline constexpr int kHistoryMaxPathBytes = 32768;
inline constexpr size_t kHistoryMaxStepsInFile = 100000;
QByteArray historyBytes(const KeptHistory& history);

enum class HistoryReadError {
    None,
    NotHistory,   // too short or no magic
    NewerVersion, // written by a later version of the program
    Damaged,      // a field out of range, the size or the checksum wrong
};

struct HistoryReadResult {
    std::optional<KeptHistory> history;
    HistoryReadError error = HistoryReadError::None;
    int version = 0; // the file's version when it was read that far
    bool ok() const { return history.has_value(); }
    // Why the file was refused, for the user ("撤消记录……").
    QString message() const;
};

// Reads what historyBytes wrote, refusing anything else whole.
HistoryReadResult readHistory(const QByteArray& bytes);

} // namespace tessera
