#pragma once

#include <QString>

#include <optional>

namespace tessera {

// The files an installer sheet is written as: every page as PDF, every page as SVG (one under the other), or
// page 1 as a PNG image.
enum class SheetFormat { Pdf, Svg, Png };

// The format a file name asks for by its extension, in any letter case; nothing for any other extension.
std::optional<SheetFormat> sheetFormatForPath(const QString& path);

// "pdf", "svg", "png": the format's name on command lines, and its extension.
QString sheetFormatName(SheetFormat format);
std::optional<SheetFormat> sheetFormatFromName(const QString& name);

} // namespace tessera
