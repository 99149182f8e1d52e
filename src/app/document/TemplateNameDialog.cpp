/*
 * Builds a small form whose OK button follows the text: each change runs updateProblem, which asks
 * TemplateStore for a reason against the name and sets label and button from the answer. The rules
 * for names stay in the store, and the dialog only shows their result.
 */
#include "app/document/TemplateNameDialog.h"

#include "core/layout/TemplateStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessera {

TemplateNameDialog::TemplateNameDialog(Mode mode, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(mode == Mode::SaveAs ? tr("另存为模板") : tr("重命名模板"));
    // Replaces the whole set of window flags, so the title bar gets just the buttons named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setMaxLength(TemplateStore::kMaxNameLength);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("templateNameProblem"));
    // Keeps Qt from reading angle brackets in the message as markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("模板名称"), m_nameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &TemplateNameDialog::updateProblem);
    // The signal fires only on a change, so the empty field needs this first call; without it OK
    // would start enabled.
    updateProblem();
}

void TemplateNameDialog::setName(const QString& name)
{
    m_nameEdit->setText(name);
    // With the old name selected, typing replaces it at once.
    m_nameEdit->selectAll();
}

QString TemplateNameDialog::name() const { return m_nameEdit->text(); }

void TemplateNameDialog::updateProblem()
{
    const QString text = m_nameEdit->text();
    // An empty field is where every name starts: no reason shown for it, OK just waits.
    const QString problem = TemplateStore::nameProblem(text);
    m_problem->setText(text.isEmpty() ? QString() : problem);
    m_ok->setEnabled(problem.isEmpty());
}

} // namespace tessera
