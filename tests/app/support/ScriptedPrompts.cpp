/*
 * Answers the editor's questions and dialogs from queues that a test fills beforehand. Each method
 * first records the request, then takes the front entry of its queue, so answers are used up in
 * the order they were pushed. An empty queue gives a fallback answer, which is also counted unless
 * it was for a URL or a message with OK as its sole button.
 */
#include "app/support/ScriptedPrompts.h"

#include <QDialog>

namespace tessera::test {

QMessageBox::StandardButton ScriptedPrompts::message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    messages.push_back({icon, title, text, buttons, defaultButton});
    if (answers.empty()) {
        if (buttons != QMessageBox::Ok)
            ++unscripted;
        return defaultButton;
    }
    const QMessageBox::StandardButton a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& title, const QString& filter)
{
    fileAsks.push_back({false, title, QString(), filter, QString()});
    if (openPaths.empty()) {
        ++unscripted;
        return {};
    }
    QString p = openPaths.front();
    openPaths.pop_front();
    return p;
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString& title, const QString& proposedPath,
                                      const QString& filter, const QString& defaultSuffix)
{
    fileAsks.push_back({true, title, proposedPath, filter, defaultSuffix});
    if (savePaths.empty()) {
        ++unscripted;
        return {};
    }
    QString p = savePaths.front();
    savePaths.pop_front();
    return p;
}

QString ScriptedPrompts::saveFileNameNoOverwriteQuestion(QWidget* parent, const QString& title,
                                                         const QString& proposedPath, const QString& filter,
                                                         const QString& defaultSuffix)
{
    QString chosen = saveFileName(parent, title, proposedPath, filter, defaultSuffix);
    // saveFileName() has just appended its record, even when the answer was Cancel, so back() is
    // that record.
    fileAsks.back().noOverwriteQuestion = true;
    return chosen;
}

int ScriptedPrompts::execDialog(QDialog& dialog)
{
    dialogTitles.append(dialog.windowTitle());
    if (dialogs.empty()) {
        ++unscripted;
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs: a script that makes the editor open a second dialog then
    // gets the next script, not itself again.
    auto script = std::move(dialogs.front());
    dialogs.pop_front();
    return script(dialog);
}

bool ScriptedPrompts::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    if (urlsOpen.empty())
        return true;
    const bool taken = urlsOpen.front();
    urlsOpen.pop_front();
    return taken;
}

void ScriptedPrompts::clearRecords()
{
    // Only the records go; answers still queued stay for the next question.
    messages.clear();
    fileAsks.clear();
    dialogTitles.clear();
    openedUrls.clear();
    unscripted = 0;
}

} // namespace tessera::test
