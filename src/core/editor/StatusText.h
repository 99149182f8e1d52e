#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tessera {

// The selection texts of the status bar's message pane.

// "选中窗口：无".
QString noSelectionText();

// "选中窗口：窗口N，Z顺序：…，参考点：…，X坐标：…，Y坐标：…，宽：…，高：…" for the primary window, or
// noSelectionText() when primary is −1 (or not a record index).
QString windowInfoText(const LayoutBlock& block, int32_t primary);

// "选中窗口：" followed by the selected windows' names sorted by index, or by "无".
QString selectedWindowsText(const std::vector<int32_t>& selection);

} // namespace tessera
