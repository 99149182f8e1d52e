#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

class QStatusBar;

namespace tessera {

// A temporary message of a status bar (QStatusBar::showMessage) kept as its untranslated text and arguments, so
// that a change of language shows it again in the new language for the time it has left instead of leaving the
// old language's words behind. One per status bar, owned by it.
class TransientStatus : public QObject {
    Q_OBJECT
public:
    // Shows the text `source` of `context`, translated now, with `arguments` put in for %1, %2, … in turn.
    static void show(QStatusBar* bar, const char* context, const char* source, const QStringList& arguments,
                     int milliseconds);
    // After a change of language: the message, when it is still the one shown, again in the current language.
    static void retranslate(QStatusBar* bar);

private:
    explicit TransientStatus(QStatusBar* bar);
    QString text() const;

    QStatusBar* m_bar;
    const char* m_context = nullptr;
    const char* m_source = nullptr;
    QStringList m_arguments;
    QDeadlineTimer m_until;
    QString m_shown; // the text as last shown
};

} // namespace tessera
