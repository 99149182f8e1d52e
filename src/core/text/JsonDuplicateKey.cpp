#include "core/text/JsonDuplicateKey.h"

#include <QSet>

#include <vector>

namespace tessera {

namespace {

// One open object or array, outermost first.
struct Level {
    bool object = false;
    QSet<QString> keys; // the object's keys so far
    QString key;        // the key whose value is being read
    int index = -1;     // the array element being read
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the string whose opening quote is at `at`; returns the index after its closing quote and the decoded
// text in `out`, or -1 when the text ends inside it.
qsizetype readString(QByteArrayView json, qsizetype at, QString& out)
{
    out.clear();
    QByteArray run; // raw bytes since the last escape, decoded as UTF-8 together
    qsizetype i = at + 1;
    while (i < json.size()) {
        const char c = json[i];
        if (c == '"') {
            out += QString::fromUtf8(run);
            return i + 1;
        }
        if (c != '\\') {
            run += c;
            ++i;
            continue;
        }
        out += QString::fromUtf8(run);
        run.clear();
        if (i + 1 >= json.size())
            return -1;
        const char e = json[i + 1];
        i += 2;
        switch (e) {
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u': {
            // One UTF-16 code unit; a surrogate pair is two escapes and comes together in `out`.
            if (i + 4 > json.size())
                return -1;
            int unit = 0;
            for (int k = 0; k < 4; ++k) {
                const int h = hexValue(json[i + k]);
                if (h < 0)
                    return -1;
                unit = unit * 16 + h;
            }
            out += QChar(char16_t(unit));
            i += 4;
            break;
        }
        default: out += QChar::fromLatin1(e); break; // '"', '\\', '/'
        }
    }
    return -1;
}

QString pathOf(const std::vector<Level>& levels)
{
    QString path;
    for (const Level& level : levels) {
        if (level.object) {
            if (!path.isEmpty())
                path += u'.';
            // An empty key is named as written, as the layout reader names it.
            path += level.key.isEmpty() ? QStringLiteral("\"\"") : level.key;
        } else {
            path += QStringLiteral("[%1]").arg(level.index);
        }
    }
    return path;
}

} // namespace

std::optional<JsonDuplicateKey> findDuplicateJsonKey(QByteArrayView json)
{
    std::vector<Level> levels;
    // In an object, whether the next string is a key (after '{' or ',') rather than a value (after ':').
    bool expectKey = false;
    qsizetype i = 0;
    while (i < json.size()) {
        const char c = json[i];
        switch (c) {
        case '{':
            levels.push_back({.object = true, .keys = {}, .key = {}, .index = -1});
            expectKey = true;
            ++i;
            break;
        case '[':
            levels.push_back({.object = false, .keys = {}, .key = {}, .index = 0});
            expectKey = false;
            ++i;
            break;
        case '}':
        case ']':
            if (!levels.empty())
                levels.pop_back();
            expectKey = false;
            ++i;
            break;
        case ',':
            if (!levels.empty()) {
                if (levels.back().object)
                    expectKey = true;
                else
                    ++levels.back().index;
            }
            ++i;
            break;
        case ':':
            expectKey = false;
            ++i;
            break;
        case '"': {
            QString text;
            const qsizetype next = readString(json, i, text);
            if (next < 0)
                return std::nullopt;
            if (expectKey && !levels.empty() && levels.back().object) {
                Level& level = levels.back();
                level.key = text;
                if (level.keys.contains(text))
                    return JsonDuplicateKey{pathOf(levels), text};
                level.keys.insert(text);
                expectKey = false;
            }
            i = next;
            break;
        }
        default: ++i; break; // white space, numbers, true, false, null
        }
    }
    return std::nullopt;
}

} // namespace tessera
