#include "core/sheet/SheetFormat.h"

#include <QFileInfo>

namespace tessera {

std::optional<SheetFormat> SheetFormatForPath(const QString& path)
{
    return SheetFormatFromName(QFileInfo(path).suffix().toLower());
}

QString SheetFormatName(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Pdf: return QStringLiteral("pdf");
    case SheetFormat::Svg: return QStringLiteral("svg");
    case SheetFormat::Png: return QStringLiteral("png");
    }
    return {};
}

std::optional<SheetFormat> SheetFormatFromName(const QString& name)
{
    for (SheetFormat f : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png})
        if (name == SheetFormatName(f))
            return f;
    return std::nullopt;
}

} // namespace tessera
