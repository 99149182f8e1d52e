/*
 * Packs a layout's name into its records' name bytes and unpacks it; both loops split the index
 * alike, so they must change together.
 */
#include "core/layout/LayoutName.h"

#include <QByteArray>
#include <QCoreApplication>

#include <array>

namespace tessera {

void storeLayoutName(LayoutBlock& block, const QString& name)
{
    QByteArray encoded = name.toUtf8();
    encoded.append('\0');
    // A QChar needs at most three UTF-8 bytes, so 20 take at most 61 with the zero; a longer
    // name's cut may split a character.
    const int length = int(std::min<qsizetype>(encoded.size(), kMaxNameBytes));
    for (int k = 0; k < length; ++k)
        block.record(k / kNameBytesPerRecord).setNameByte(k % kNameBytesPerRecord, uint8_t(encoded[k]));
}

QString readLayoutName(const LayoutBlock& block)
{
    std::array<char, kMaxNameBytes + 1> buffer{};
    for (int k = 0; k < kMaxNameBytes; ++k)
        buffer[size_t(k)] = char(block.record(k / kNameBytesPerRecord).nameByte(k % kNameBytesPerRecord));
    return QString::fromUtf8(buffer.data()); // stops at the first zero byte; buffer[144] is always zero
}

// Looked up on each call, so the text follows the currently installed translator.
QString windowName(int32_t index) { return QCoreApplication::translate("LayoutName", "窗口%1").arg(index + 1); }

} // namespace tessera
