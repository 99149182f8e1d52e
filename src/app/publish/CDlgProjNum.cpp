/*
 * Asks for the project number and slot of an upgrade package. The controls hold what is being
 * edited, while the stored number and device path change only when OK accepts the entry, so the
 * getters give the defaults until then. Digits are filtered as they are entered, and the complete
 * number is checked at OK.
 */
#include "app/publish/CDlgProjNum.h"

#include "app/platform/DialogFit.h"
#include "app/platform/DialogUnits.h"
#include "app/platform/Prompts.h"
#include "app/platform/ToolbarIcons.h"
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace tessera {

namespace {

// Lets only digits into the field, typed or pasted: a paste with any other character is refused whole.
class ProjectNumberValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Never answers Intermediate: an edit is either taken or dropped at once. Whether the number
    // is complete is left to accept.
    State validate(QString& input, int& /*pos*/) const override
    {
        return isProjectNumberFieldText(input) ? Acceptable : Invalid;
    }
};

} // namespace

CDlgProjNum::CDlgProjNum(Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_projectNumber(QString::fromUtf16(kDefaultProjectNumber)),
      m_devicePath(devicePathForSlot(0))
{
    setWindowTitle(tr("升级包信息"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogUnits du(*this);

    // Created in tab order: field, slot list, OK, Cancel.
    m_projectEdit = new QLineEdit(this);
    m_projectEdit->setGeometry(du.rect(83, 16, 48, 14));
    m_projectEdit->setValidator(new ProjectNumberValidator(m_projectEdit));
    m_slotList = new QComboBox(this);
    m_slotList->setGeometry(du.rect(83, 37, 83, 14));
    // Added in slot order, so that a list index is the slot number; setTarget and accept rely on
    // this.
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_slotList->addItem(slotName(slot));
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setGeometry(du.rect(80, 63, 50, 14));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setGeometry(du.rect(142, 63, 50, 14));
    connect(m_ok, &QPushButton::clicked, this, &CDlgProjNum::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgProjNum::reject);

    const struct {
        const char* text;
        QRect rect;
        QWidget* buddy;
    } labels[] = {{QT_TR_NOOP("升级包项目号"), du.rect(23, 19, 49, 8), m_projectEdit},
                  {QT_TR_NOOP("4位整数"), du.rect(137, 19, 29, 8), nullptr},
                  {QT_TR_NOOP("对应的分屏"), du.rect(24, 39, 41, 8), m_slotList}};
    for (const auto& l : labels) {
        auto* label = new QLabel(tr(l.text), this);
        if (l.buddy)
            label->setBuddy(l.buddy);
        // CJK fonts are taller than 8 units: centre the label on its row and let it be as wide as its text.
        QRect g = l.rect;
        const QSize hint = label->sizeHint();
        // setTop leaves the bottom edge in place and so changes the height, which is why setHeight
        // must follow. With the row's centre at 40 and a text 20 high, the label covers 30 to 49.
        g.setTop(g.center().y() - hint.height() / 2);
        g.setHeight(hint.height());
        g.setWidth(std::max(g.width(), hint.width()));
        label->setGeometry(g);
    }

    // The hint beside the field ("4位整数") is read as the field's description.
    m_projectEdit->setAccessibleDescription(tr("4位整数"));
    m_projectEdit->setText(QString::fromUtf16(kDefaultProjectNumber));
    m_slotList->setCurrentIndex(0);
    m_projectEdit->setFocus();
    setFixedSize(du.x(199), du.y(84));
    fitDialogTexts(*this);
}

// Changes the controls alone; the getters still give the earlier values until OK.
void CDlgProjNum::setTarget(const QString& projectNumber, int slot)
{
    m_projectEdit->setText(projectNumber);
    m_slotList->setCurrentIndex(slot >= 0 && slot < kSlotCount ? slot : 0);
}

// Worked out from the stored path, not the list, so a choice that was not confirmed does not show
// here.
int CDlgProjNum::slot() const { return slotOfDevicePath(m_devicePath); }

// A refused number returns before either stored value is touched.
void CDlgProjNum::accept()
{
    const QString text = m_projectEdit->text();
    if (!isValidProjectNumber(text)) {
        m_prompts.message(this, QMessageBox::Critical, projectNumberErrorTitle(), illegalProjectNumberText(),
                          QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    m_projectNumber = text;
    // The index is -1 when nothing is selected, and the stored path is then kept.
    const int slot = m_slotList->currentIndex();
    if (slot >= 0)
        m_devicePath = devicePathForSlot(slot);
    QDialog::accept();
}

} // namespace tessera
