#pragma once

#include "app/platform/Prompts.h"

#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

namespace tessera::test {

// Prompts for tests: records every question and dialog and answers from a script. An unscripted question is
// answered with its default button (an unscripted file dialog with Cancel, an unscripted dialog with Rejected)
// and counted, so a test can assert that nothing unexpected was asked.
class ScriptedPrompts final : public Prompts {
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    struct FileAsk {
        bool save;
        QString title;
        QString proposedPath;
        QString filter;
        QString defaultSuffix;
        bool noOverwriteQuestion = false; // asked through saveFileNameNoOverwriteQuestion
    };

    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter,
                         const QString& defaultSuffix) override;
    QString saveFileNameNoOverwriteQuestion(QWidget* parent, const QString& title, const QString& proposedPath,
                                            const QString& filter, const QString& defaultSuffix) override;
    int execDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;

    // Scripts.
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    std::deque<std::function<int(QDialog&)>> dialogs;
    // Whether the desktop takes each URL handed to it; true when nothing is scripted.
    std::deque<bool> urlsOpen;

    // What was asked.
    std::vector<Message> messages;
    std::vector<FileAsk> fileAsks;
    QStringList dialogTitles;
    QList<QUrl> openedUrls;
    int unscripted = 0;

    void clearRecords();
};

} // namespace tessera::test
