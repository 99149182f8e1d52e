#include "core/text/HelpText.h"

#include <algorithm>

namespace tessera {

namespace {

// Where the description column of the entries may stand at most; a longer name gets a line of its own.
constexpr int kMaxDescriptionColumn = 32;

int columnsOf(char32_t u)
{
    const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0x303e) || (u >= 0x3041 && u <= 0x33ff) ||
        (u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xa000 && u <= 0xa4cf) ||
        (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) || (u >= 0xfe30 && u <= 0xfe4f) ||
        (u >= 0xff00 && u <= 0xff60) || (u >= 0xffe0 && u <= 0xffe6) || (u >= 0x20000 && u <= 0x3fffd);
    return wide ? 2 : 1;
}

// The code point at `i` and how many UTF-16 units it takes.
char32_t codePointAt(QStringView text, qsizetype i, int& units)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    units = 1;
    return c.unicode();
}

bool noBreakBefore(char32_t u)
{
    return QStringView(u"，。、；：？！）》」』”’…,.;:!?)]}%").contains(QChar(char16_t(u)));
}

bool noBreakAfter(char32_t u) { return QStringView(u"（《「『“‘([{").contains(QChar(char16_t(u))); }

bool breakableBetween(char32_t before, char32_t after)
{
    if (noBreakBefore(after) || noBreakAfter(before))
        return false;
    return columnsOf(before) == 2 || columnsOf(after) == 2;
}

QString trimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end).toString();
}

// One entry of the Options or Arguments block.
struct Entry {
    QString names;
    QString description;
    bool header = false; // "Options:" or "Arguments:" itself, in `names`; a blank line when both are empty
};

} // namespace

int terminalColumns(QStringView text)
{
    int columns = 0;
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        columns += columnsOf(codePointAt(text, i, units));
        i += units;
    }
    return columns;
}

QStringList wrapParagraph(QStringView text, int columns)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    int used = 0;
    qsizetype breakAt = -1;  // where the line may end
    qsizetype resumeAt = -1; // where the line after it then starts
    char32_t previous = 0;
    for (qsizetype i = start; i < text.size();) {
        int units = 1;
        const char32_t u = codePointAt(text, i, units);
        const int width = columnsOf(u);
        if (u == u' ') {
            breakAt = i;
            resumeAt = i + 1;
        } else if (i > start && previous != u' ' && breakableBetween(previous, u)) {
            breakAt = i;
            resumeAt = i;
        }
        used += width;
        if (used > columns && u != u' ') {
            if (breakAt <= start) {
                // A word wider than the line: broken where it must be.
                breakAt = i;
                resumeAt = i;
            }
            lines << trimmedEnd(text.sliced(start, breakAt - start));
            start = resumeAt;
            while (start < text.size() && text[start] == u' ')
                ++start;
            breakAt = -1;
            used = terminalColumns(text.sliced(start, std::max<qsizetype>(0, i + units - start)));
        }
        previous = u;
        i += units;
    }
    if (start < text.size())
        lines << trimmedEnd(text.sliced(start));
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QString layOutHelpText(const QString& qtHelpText, int columns)
{
    QStringList lines = qtHelpText.split(u'\n');
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // A block's header ("Options:", in Chinese "选项：" from Qt's own catalogue) is known by its place: a line of
    // its own with the block's indented entries under it.
    auto isHeader = [&](qsizetype k) {
        return !lines[k].isEmpty() && !lines[k].startsWith(u' ') && k + 1 < lines.size() &&
            lines[k + 1].startsWith(QStringLiteral("  ")) && !lines[k + 1].startsWith(QStringLiteral("   "));
    };

    QString out;
    // A paragraph wrapped to the width; with `hanging`, its later lines indented by that much (a usage line).
    auto emitParagraph = [&](const QString& line, int hanging) {
        const QStringList wrapped = wrapParagraph(line, columns - hanging);
        for (qsizetype k = 0; k < wrapped.size(); ++k)
            out += (k == 0 ? QString() : QString(hanging, u' ')) + wrapped[k] + u'\n';
    };

    qsizetype i = 0;
    if (!lines.isEmpty())
        emitParagraph(lines[i++], 4);
    // The description: each line a paragraph, until the first block.
    for (; i < lines.size() && !isHeader(i); ++i) {
        if (lines[i].trimmed().isEmpty())
            out += u'\n';
        else
            emitParagraph(lines[i], 0);
    }

    // The blocks: Qt writes an entry as two spaces, the names padded to one column, then its description, and
    // breaks the description onto lines indented to that column. A line Qt broke inside Chinese text holds no
    // space; one it broke at a space lost that space.
    std::vector<Entry> entries;
    QString lastSegment;
    for (; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isHeader(i)) {
            entries.push_back({line, {}, true});
        } else if (line.trimmed().isEmpty()) {
            entries.push_back({{}, {}, true});
        } else if (line.startsWith(QStringLiteral("   ")) && !entries.empty() && !entries.back().header) {
            const QString segment = line.trimmed();
            Entry& entry = entries.back();
            if (!entry.description.isEmpty() && lastSegment.contains(u' '))
                entry.description += u' ';
            entry.description += segment;
            lastSegment = segment;
        } else {
            const QString content = line.mid(2);
            const qsizetype gap = content.indexOf(QStringLiteral("  "));
            Entry entry;
            entry.names = gap < 0 ? content.trimmed() : content.left(gap);
            entry.description = gap < 0 ? QString() : content.mid(gap).trimmed();
            lastSegment = entry.description;
            entries.push_back(entry);
        }
    }

    int widest = 0;
    for (const Entry& e : entries)
        if (!e.header)
            widest = std::max(widest, terminalColumns(e.names));
    const int column = std::min(2 + widest + 2, kMaxDescriptionColumn);
    for (const Entry& e : entries) {
        if (e.header) {
            out += e.names + u'\n';
            continue;
        }
        QString first = QStringLiteral("  ") + e.names;
        if (e.description.isEmpty()) {
            out += first + u'\n';
            continue;
        }
        const QStringList wrapped = wrapParagraph(e.description, columns - column);
        qsizetype k = 0;
        if (terminalColumns(first) + 2 <= column) {
            out += first + QString(column - terminalColumns(first), u' ') + wrapped[0] + u'\n';
            k = 1;
        } else {
            out += first + u'\n';
        }
        for (; k < wrapped.size(); ++k)
            out += QString(column, u' ') + wrapped[k] + u'\n';
    }
    return out;
}

} // namespace tessera
