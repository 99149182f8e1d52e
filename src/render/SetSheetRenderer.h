#pragma once

#include "core/set/SetSheetContents.h"
#include "core/sheet/SheetFormat.h"
#include "render/SheetRenderer.h"

#include <QByteArray>

#include <optional>
#include <vector>

class QPainter;

namespace tessera {

// A device set's installer sheet: the cover page (the set's facts and one row per slot with a small drawing of
// its layout), then each filled slot's pages as SheetRenderer draws a single layout's sheet. Pages are in tenths
// of a millimetre, A4 landscape, as SheetRenderer's.
class SetSheetRenderer {
public:
    explicit SetSheetRenderer(SetSheetContents contents);

    int pageCount() const;
    void paintPage(QPainter& painter, int page) const;

    // PDF: every page; SVG: every page, one under the other; PNG: the cover at SheetRenderer::kPngDpi.
    std::optional<QByteArray> render(SheetFormat format) const;

private:
    void paintCover(QPainter& painter) const;

    SetSheetContents m_contents;
    std::vector<SheetRenderer> m_slotSheets;
};

} // namespace tessera
