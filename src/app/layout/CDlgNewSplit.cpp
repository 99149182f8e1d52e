#include "app/layout/CDlgNewSplit.h"

#include "app/DialogFit.h"
#include "app/DialogUnits.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace tessera {

namespace {
// Rename mode hides the two lower rows: the buttons move up and the dialog shrinks by this many pixels.
constexpr int kRenameShrink = 65;
} // namespace

CDlgNewSplit::CDlgNewSplit(Mode mode, QWidget* parent) : QDialog(parent), m_mode(mode)
{
    setWindowTitle(tr("新的分屏"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tessera.svg")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogUnits du(*this);

    m_nameLabel = new QLabel(tr("新的分屏名称"), this);
    m_nameLabel->setGeometry(du.rect(26, 16, 49, 8));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setGeometry(du.rect(100, 13, 148, 14));
    m_nameEdit->setMaxLength(kMaxNameChars);

    m_countLabel = new QLabel(tr("显示窗口个数"), this);
    m_countLabel->setGeometry(du.rect(26, 40, 49, 8));
    m_windowList = new QComboBox(this);
    m_windowList->setGeometry(du.rect(99, 38, 148, 14));
    for (int n = 1; n <= kPresetCount; ++n)
        m_windowList->addItem(QString::number(n));
    m_windowList->addItem(tr("画中画"));
    m_windowList->setMaxVisibleItems(12);

    m_fillLabel = new QLabel(tr("窗口是否铺满屏幕"), this);
    m_fillLabel->setGeometry(du.rect(26, 61, 65, 8));
    m_fillCheck = new QCheckBox(this);
    m_fillCheck->setGeometry(du.rect(99, 61, 16, 10));
    // The check box has no text of its own: the label beside it names it.
    m_nameLabel->setBuddy(m_nameEdit);
    m_countLabel->setBuddy(m_windowList);
    m_fillLabel->setBuddy(m_fillCheck);
    m_fillCheck->setAccessibleName(m_fillLabel->text());

    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setGeometry(du.rect(198, 77, 50, 14));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setGeometry(du.rect(252, 77, 50, 14));
    connect(m_ok, &QPushButton::clicked, this, &CDlgNewSplit::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgNewSplit::reject);

    // Labels are taller than 8 units in most CJK fonts; centre them on their row instead of clipping.
    for (QLabel* label : {m_nameLabel, m_countLabel, m_fillLabel}) {
        const int h = label->sizeHint().height();
        QRect g = label->geometry();
        g.setTop(g.center().y() - h / 2);
        g.setHeight(h);
        g.setWidth(std::max(g.width(), label->sizeHint().width()));
        label->setGeometry(g);
    }

    QSize size(du.x(309), du.y(98));
    if (m_mode == Mode::NewLayout) {
        m_windowList->setCurrentIndex(0);
        m_fillCheck->setChecked(true);
        m_name.clear();
        // Right of everything the dialog had, its top on the name row; the dialog grows to hold it.
        m_thumbnail = new QLabel(this);
        m_thumbnail->setObjectName(QStringLiteral("presetThumbnail"));
        m_thumbnail->setAccessibleName(tr("布局缩略图"));
        m_thumbnail->setGeometry(QRect(QPoint(size.width(), du.y(13)), kThumbnailSize));
        size = QSize(m_thumbnail->geometry().right() + 1 + du.x(7),
                     std::max(size.height(), m_thumbnail->geometry().bottom() + 1 + du.y(7)));
        connect(m_windowList, &QComboBox::currentIndexChanged, this, &CDlgNewSplit::updateThumbnail);
        connect(m_fillCheck, &QCheckBox::toggled, this, &CDlgNewSplit::updateThumbnail);
        updateThumbnail();
    } else {
        setWindowTitle(tr("分屏重命名"));
        for (QWidget* w : {static_cast<QWidget*>(m_windowList), static_cast<QWidget*>(m_fillCheck),
                           static_cast<QWidget*>(m_countLabel), static_cast<QWidget*>(m_fillLabel)})
            w->hide();
        m_ok->move(m_ok->x(), m_ok->y() - kRenameShrink);
        m_cancel->move(m_cancel->x(), m_cancel->y() - kRenameShrink);
        size.setHeight(size.height() - kRenameShrink);
    }
    m_nameEdit->setText(m_name);
    m_windowChoice = 1;
    m_fillScreen = true;
    setFixedSize(size);
    FitDialogTexts(*this);
}

void CDlgNewSplit::updateThumbnail()
{
    NewLayoutChoice choice;
    choice.windowChoice = m_windowList->currentIndex() + 1;
    choice.fillScreen = m_fillCheck->isChecked();
    // A choice out of range leaves the empty block: the thumbnail shows the background only.
    LayoutBlock block;
    FillNewLayout(block, choice);
    // Drawn at the screen's resolution: a thumbnail drawn at 1 and scaled up is blurred on a scaling screen.
    m_thumbnailImage =
        CanvasPainter(kThumbnailLabelPixels).RenderImage(block, kThumbnailSize, m_thumbnail->devicePixelRatioF());
    m_thumbnail->setPixmap(QPixmap::fromImage(m_thumbnailImage));
}

void CDlgNewSplit::setName(const QString& name)
{
    m_name = name;
    // The limit is on typing only: a longer name from a file is shown whole and comes back whole on OK. Qt's
    // field cuts any text to its maximum length, so the maximum grows to the name's length; no more can be typed.
    m_nameEdit->setMaxLength(std::max(kMaxNameChars, int(name.size())));
    m_nameEdit->setText(name);
}

void CDlgNewSplit::accept()
{
    if (m_mode == Mode::NewLayout) {
        m_windowChoice = m_windowList->currentIndex() + 1;
        m_fillScreen = m_fillCheck->isChecked();
    }
    m_name = m_nameEdit->text();
    QDialog::accept();
}

} // namespace tessera
