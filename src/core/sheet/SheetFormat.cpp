/*
 * Converts between sheet formats, their names and file extensions, with sheetFormatName() as the
 * single source of the spelling.
 */
#include "core/sheet/SheetFormat.h"

#include <QFileInfo>

namespace tessera {

std::optional<SheetFormat> sheetFormatForPath(const QString& path)
{
    // suffix() is what follows the last dot: "plan.v2.PDF" gives "pdf".
    return sheetFormatFromName(QFileInfo(path).suffix().toLower());
}

QString sheetFormatName(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Pdf: return QStringLiteral("pdf");
    case SheetFormat::Svg: return QStringLiteral("svg");
    case SheetFormat::Png: return QStringLiteral("png");
    }
    return {};
}

std::optional<SheetFormat> sheetFormatFromName(const QString& name)
{
    // The comparison is exact, so "PDF" matches only after lowering.
    for (SheetFormat f : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png})
        if (name == sheetFormatName(f))
            return f;
    return std::nullopt;
}

} // namespace tessera
