#pragma once

#include "core/check/LayoutCheck.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace tessera::cli {

// "FILE: window 3: warning W102 <text>"; "windows 1, 3:" for a pair; no window part for the whole layout.
QString findingLine(const QString& file, const Finding& finding);

// One finding as JSON: code, severity, windows, text, detail.
QJsonObject findingJson(const Finding& finding);

// Before a package is written: lists the layout's errors on stderr. Returns true when the package must not be
// written (errors found and not forced). Warnings and notes are not shown, so a sound layout publishes with
// exactly the output it always had.
bool refuseLayoutErrors(const QString& file, const std::vector<Finding>& findings, bool force);

} // namespace tessera::cli
