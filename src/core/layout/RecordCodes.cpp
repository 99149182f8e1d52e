/*
 * Supplies the display names of the codes in a window record. Each list is in code order, so a
 * code is the index of its name and the order must match the enums. Names are looked up again at
 * each call, so they follow the translators installed at that moment.
 */
#include "core/layout/RecordCodes.h"

#include <QCoreApplication>

namespace tessera {

QStringList cornerNames()
{
    return {QCoreApplication::translate("RecordCodes", "左上角"), QCoreApplication::translate("RecordCodes", "右上角"),
            QCoreApplication::translate("RecordCodes", "左下角"), QCoreApplication::translate("RecordCodes", "右下角")};
}

QStringList coordinateModeNames()
{
    return {QCoreApplication::translate("RecordCodes", "绝对值"), QCoreApplication::translate("RecordCodes", "相对值")};
}

QStringList aspectModeNames()
{
    return {QCoreApplication::translate("RecordCodes", "忽略宽高比-铺满窗口"),
            QCoreApplication::translate("RecordCodes", "保持宽高比-加黑边"),
            QCoreApplication::translate("RecordCodes", "保持宽高比-裁剪视频"),
            QCoreApplication::translate("RecordCodes", "保持宽高比-加黑边+裁剪"),
            QCoreApplication::translate("RecordCodes", "保持宽高比-水平方向铺满"),
            QCoreApplication::translate("RecordCodes", "保持宽高比-垂直方向铺满"),
            QCoreApplication::translate("RecordCodes", "不设置")};
}

QStringList cropTypeNames()
{
    return {QCoreApplication::translate("RecordCodes", "不裁剪"),
            QCoreApplication::translate("RecordCodes", "边缘裁剪"),
            QCoreApplication::translate("RecordCodes", "区域裁剪")};
}

QString codeName(const QStringList& names, uint8_t code)
{
    return hasCodeName(names, code) ? names[code] : QString::number(code);
}

// effectiveCorner maps a code above 3 to 0, so at() stays within the four names: code 9 gives the
// name of the top-left corner.
QString effectiveCornerName(uint8_t corner) { return cornerNames().at(effectiveCorner(corner)); }

} // namespace tessera
