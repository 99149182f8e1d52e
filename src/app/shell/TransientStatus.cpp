/*
 * Keeps one message record per status bar as a direct child of the bar. show fills it and displays
 * the translated text; retranslate builds that text again from the same record when the bar still
 * shows it.
 */
#include "app/shell/TransientStatus.h"

#include <QCoreApplication>
#include <QStatusBar>

namespace tessera {

TransientStatus::TransientStatus(QStatusBar* bar) : QObject(bar), m_bar(bar) {}

QString TransientStatus::text() const
{
    QString text = QCoreApplication::translate(m_context, m_source);
    // arg fills the lowest-numbered marker left, so the list's order decides which argument
    // becomes %1.
    for (const QString& argument : m_arguments)
        text = text.arg(argument);
    return text;
}

void TransientStatus::show(QStatusBar* bar, const char* context, const char* source, const QStringList& arguments,
                           int milliseconds)
{
    if (!bar)
        return;
    auto* status = bar->findChild<TransientStatus*>(QString(), Qt::FindDirectChildrenOnly);
    if (!status)
        status = new TransientStatus(bar);
    // Only the pointers are kept: both strings must outlive the message, as literals do.
    status->m_context = context;
    status->m_source = source;
    status->m_arguments = arguments;
    status->m_until = QDeadlineTimer(milliseconds);
    status->m_shown = status->text();
    bar->showMessage(status->m_shown, milliseconds);
}

void TransientStatus::retranslate(QStatusBar* bar)
{
    auto* status = bar ? bar->findChild<TransientStatus*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // A message that has timed out, or that another message replaced, stays as it is.
    if (!status || !status->m_source || bar->currentMessage().isEmpty() || bar->currentMessage() != status->m_shown)
        return;
    const qint64 left = status->m_until.remainingTime();
    // A timeout of 0 would make showMessage keep the text without a limit.
    if (left <= 0)
        return;
    status->m_shown = status->text();
    bar->showMessage(status->m_shown, int(left));
}

} // namespace tessera
