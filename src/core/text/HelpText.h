#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessera {

// The width of a terminal that help texts are laid out for.
inline constexpr int kHelpColumns = 80;

// The columns `text` takes on a terminal: East Asian wide and full-width characters (Chinese, the full-width
// punctuation) two, everything else one.
int terminalColumns(QStringView text);

// Breaks one paragraph into lines of at most `columns` columns: at spaces (which are dropped) and between
// Chinese characters, never before closing or after opening punctuation. Only a word wider than a whole line is
// broken inside.
QStringList wrapParagraph(QStringView text, int columns);

// QCommandLineParser::helpText() laid out again to fit `columns` columns: the usage line, the description (each
// of its lines a paragraph), then the "Options:" and "Arguments:" entries with one description column for both,
// their descriptions wrapped at that column. Qt's own layout counts characters, not columns, and leaves the
// description unwrapped. The layout stays Qt's (two-space indent, names and description apart by two or more
// spaces, continuations indented further), so that the man pages made from it read it as before; a name too
// wide for the column stands on a line of its own above its description.
QString layOutHelpText(const QString& qtHelpText, int columns = kHelpColumns);

} // namespace tessera
