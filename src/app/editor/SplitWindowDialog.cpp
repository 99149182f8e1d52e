#include "app/editor/SplitWindowDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace tessera {

SplitWindowDialog::SplitWindowDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("拆分窗口"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const auto spinBox = [this](int minimum, int maximum) {
        auto* box = new QSpinBox(this);
        box->setRange(minimum, maximum);
        connect(box, &QSpinBox::valueChanged, this, &SplitWindowDialog::updateRefusal);
        return box;
    };
    m_columns = spinBox(1, kMaxSplitLines);
    m_rows = spinBox(1, kMaxSplitLines);
    m_gap = spinBox(0, kMaxGap);
    m_gap->setSuffix(tr(" 像素"));

    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("splitRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    // Room for a reason of two lines from the start, so that the usual ones do not move the buttons.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("列数"), m_columns);
    form->addRow(tr("行数"), m_rows);
    form->addRow(tr("间距"), m_gap);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_refusal);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    setGrid({});
}

void SplitWindowDialog::setGrid(const SplitGrid& grid)
{
    m_columns->setValue(grid.columns);
    m_rows->setValue(grid.rows);
    m_gap->setValue(grid.gap);
    // A box whose value does not change sends no signal, so the check is run here in any case. It
    // also settles the result after the calls above, during which the check may see new columns
    // together with old rows.
    updateRefusal();
}

SplitGrid SplitWindowDialog::grid() const { return {m_columns->value(), m_rows->value(), m_gap->value()}; }

void SplitWindowDialog::setRefusalCheck(std::function<QString(const SplitGrid&)> check)
{
    m_check = std::move(check);
    updateRefusal();
}

void SplitWindowDialog::updateRefusal()
{
    const QString reason = m_check ? m_check(grid()) : QString();
    m_refusal->setText(reason);
    m_ok->setEnabled(reason.isEmpty());
    fitHeight();
}

void SplitWindowDialog::fitHeight()
{
    // A reason wraps at the dialog's width. The dialog grows to hold it, so that the fields keep their height
    // (the layout would otherwise take the room from them); before it is shown, showing sizes it so.
    QLayout* box = layout();
    if (!box || !isVisible())
        return;
    box->activate();
    const int needed = box->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

} // namespace tessera
