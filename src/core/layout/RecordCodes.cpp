#include "core/layout/RecordCodes.h"

namespace tessera {

QStringList cornerNames()
{
    return {QStringLiteral("左上角"), QStringLiteral("右上角"), QStringLiteral("左下角"), QStringLiteral("右下角")};
}

QStringList coordinateModeNames() { return {QStringLiteral("绝对值"), QStringLiteral("相对值")}; }

QStringList aspectModeNames()
{
    return {QStringLiteral("忽略宽高比-铺满窗口"),
            QStringLiteral("保持宽高比-加黑边"),
            QStringLiteral("保持宽高比-裁剪视频"),
            QStringLiteral("保持宽高比-加黑边+裁剪"),
            QStringLiteral("保持宽高比-水平方向铺满"),
            QStringLiteral("保持宽高比-垂直方向铺满"),
            QStringLiteral("不设置")};
}

QStringList cropTypeNames()
{
    return {QStringLiteral("不裁剪"), QStringLiteral("边缘裁剪"), QStringLiteral("区域裁剪")};
}

} // namespace tessera
