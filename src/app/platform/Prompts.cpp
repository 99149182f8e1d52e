/*
 * Shows the editor's message boxes and file dialogs with Qt and hands back the user's choice. The
 * fixed forms in Prompts call the virtual message, so another implementation of Prompts receives
 * them as well. File dialogs ask for the document's path each time they open, take their start
 * from DialogFolders and pass an accepted file back to it. Both save dialogs run through
 * runSaveDialog and differ only in the question before overwriting.
 */
#include "app/platform/Prompts.h"

#include "app/AppTexts.h"
#include "app/platform/DialogFolders.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

namespace tessera {

void Prompts::error(QWidget* parent, const QString& text)
{
    message(parent, QMessageBox::Critical, QCoreApplication::translate("Prompts", "错误"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

void Prompts::notice(QWidget* parent, const QString& text)
{
    message(parent, QMessageBox::Information, QCoreApplication::translate("Prompts", "提示"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

void Prompts::frameworkWarning(QWidget* parent, const QString& text)
{
    message(parent, QMessageBox::Warning, AppTexts::appTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton QtPrompts::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                               const QString& text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Qt's default, Qt::AutoText, would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // The platform's own button texts are English under Qt's default translation; these are the program's.
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("Prompts", "确定")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Prompts", "取消")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("Prompts", "是(&Y)")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("Prompts", "否(&N)")}};
    // button() gives null for a button the box does not have, so the table can list all four
    // whatever `buttons` holds. The labels are only marked for translation above and looked up
    // here, so each box uses the translators installed at that moment.
    for (const auto& [button, label] : texts) {
        if (QAbstractButton* b = box.button(button))
            b->setText(QCoreApplication::translate("Prompts", label));
    }
    const int result = box.exec();
    // A box ended without a button, for example by done(), has a result that need not name one, so
    // the default button stands in for it.
    if (box.clickedButton() == nullptr)
        return defaultButton;
    return QMessageBox::StandardButton(result);
}

QString QtPrompts::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, DialogFolders::startFolder(documentPath()), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Cancel and an empty selection look the same to the caller, and neither changes the
    // remembered folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().constFirst();
    DialogFolders::remember(chosen);
    return chosen;
}

QString QtPrompts::runSaveDialog(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter, const QString& defaultSuffix, bool confirmOverwrite)
{
    // A bare name gets the start folder here: with /work as that folder, "menu" is proposed as
    // "/work/menu".
    const QString proposed = DialogFolders::proposedPath(proposedPath, documentPath());
    QFileDialog dialog(parent, title, DialogFolders::startFolder(documentPath()), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, hence the inversion: confirmOverwrite true leaves it off,
    // and the dialog asks.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().constFirst();
    DialogFolders::remember(chosen);
    return chosen;
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& title, const QString& proposedPath,
                                const QString& filter, const QString& defaultSuffix)
{
    return runSaveDialog(parent, title, proposedPath, filter, defaultSuffix, true);
}

// Replaces the base class's fallback, which would go through saveFileName and ask.
QString QtPrompts::saveFileNameNoOverwriteQuestion(QWidget* parent, const QString& title, const QString& proposedPath,
                                                   const QString& filter, const QString& defaultSuffix)
{
    return runSaveDialog(parent, title, proposedPath, filter, defaultSuffix, false);
}

// Blocks in the dialog's own event loop until it is finished; the dialog stays the caller's.
int QtPrompts::execDialog(QDialog& dialog) { return dialog.exec(); }

bool QtPrompts::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace tessera
