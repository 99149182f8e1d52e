/*
 * Copies text character by character, replacing the control characters below 0x20 and from 0x7f to
 * 0x9f with visible escapes.
 */
#include "core/text/PrintableText.h"

namespace tessera {

QString printableText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7f && (u < 0x80 || u > 0x9f)) {
            out += c;
            continue;
        }
        switch (u) {
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        // Two hexadecimal digits, padded with zero: 7 becomes "\x07" and 27 "\x1b".
        default: out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace tessera
