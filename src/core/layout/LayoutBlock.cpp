/*
 * Copies all 72 record bytes and clamps a damaged count, so -1 gives 0 windows.
 */
#include "core/layout/LayoutBlock.h"

#include <algorithm>

namespace tessera {

WindowRecord::WindowRecord(ConstWindowRecordView v) { std::ranges::copy(v.bytes(), m_bytes.begin()); }

int LayoutBlock::windowCount() const { return std::clamp<int32_t>(count(), 0, kMaxWindows); }

} // namespace tessera
