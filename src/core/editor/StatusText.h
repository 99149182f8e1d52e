#pragma once

#include "core/layout/LayoutBlock.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tessera {

// The selection texts of the status bar's message pane.

// "选中窗口：无".
QString NoSelectionText();

// "选中窗口：窗口N，Z顺序：…，参考点：…，X坐标：…，Y坐标：…，宽：…，高：…" for the primary window, or
// NoSelectionText() when primary is −1 (or not a record index).
QString WindowInfoText(const LayoutBlock& block, int32_t primary);

// "选中窗口：" followed by the selected windows' names sorted by index, or by "无".
QString SelectedWindowsText(const std::vector<int32_t>& selection);

} // namespace tessera
