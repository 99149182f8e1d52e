#include "app/document/CDlgNewSplit.h"

#include "app/document/TemplateNameDialog.h"
#include "app/platform/DialogFit.h"
#include "app/platform/DialogUnits.h"
#include "app/platform/Prompts.h"
#include "app/platform/ToolbarIcons.h"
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
#include <QSignalBlocker>
#include <algorithm>

namespace tessera {

namespace {
// Rename mode hides the two lower rows: the buttons move up and the dialog shrinks by this many pixels.
constexpr int kRenameShrink = 65;
} // namespace

CDlgNewSplit::CDlgNewSplit(Mode mode, QWidget* parent) : QDialog(parent), m_mode(mode)
{
    setWindowTitle(tr("新的分屏"));
    setWindowIcon(programIcon());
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

    // Labels are taller than 8 units in most CJK fonts; centre them on their row instead of clipping. A text
    // wider than its place is left to fitDialogTexts, which moves the controls beside it along and so keeps the
    // room between them.
    for (QLabel* label : {m_nameLabel, m_countLabel, m_fillLabel}) {
        const int h = label->sizeHint().height();
        QRect g = label->geometry();
        g.setTop(g.center().y() - h / 2);
        g.setHeight(h);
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
    fitDialogTexts(*this);
}

void CDlgNewSplit::updateThumbnail()
{
    LayoutBlock block;
    if (const TemplateEntry* entry = currentTemplate()) {
        // A damaged template shows the background only, and why it cannot be used.
        if (entry->usable())
            block = entry->block;
        m_templateProblem->setText(entry->usable() ? QString() : problemText(*entry));
        m_ok->setEnabled(entry->usable());
        m_fillCheck->setEnabled(false);
    } else {
        NewLayoutChoice choice;
        choice.windowChoice = m_windowList->currentIndex() + 1;
        choice.fillScreen = m_fillCheck->isChecked();
        // A choice out of range leaves the empty block: the thumbnail shows the background only.
        fillNewLayout(block, choice);
        m_ok->setEnabled(true);
        m_fillCheck->setEnabled(true);
        if (m_templateProblem)
            m_templateProblem->clear();
    }
    if (m_renameTemplate) {
        m_renameTemplate->setEnabled(currentTemplate() != nullptr);
        m_deleteTemplate->setEnabled(currentTemplate() != nullptr);
    }
    // Drawn at the screen's resolution: a thumbnail drawn at 1 and scaled up is blurred on a scaling screen.
    m_thumbnailImage =
        CanvasPainter(kThumbnailLabelPixels).renderImage(block, kThumbnailSize, m_thumbnail->devicePixelRatioF());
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

void CDlgNewSplit::setTemplates(const TemplateStore* store, Prompts* prompts)
{
    if (m_mode != Mode::NewLayout || !store || store->list().empty())
        return;
    m_store = store;
    m_prompts = prompts;

    const DialogUnits du(*this);
    const QRect thumb = m_thumbnail->geometry();
    m_renameTemplate = new QPushButton(tr("重命名模板…"), this);
    m_renameTemplate->setGeometry(
        QRect(QPoint(thumb.left(), thumb.bottom() + 1 + du.y(4)), QSize((thumb.width() - du.x(4)) / 2, du.y(14))));
    m_deleteTemplate = new QPushButton(tr("删除模板"), this);
    m_deleteTemplate->setGeometry(
        m_renameTemplate->geometry().translated(thumb.width() - m_renameTemplate->width(), 0));
    // Texts too wide to stand side by side (a longer language, a larger font) go one under the other.
    if (m_renameTemplate->sizeHint().width() > m_renameTemplate->width() ||
        m_deleteTemplate->sizeHint().width() > m_deleteTemplate->width()) {
        const int h = std::max(du.y(14), m_renameTemplate->sizeHint().height());
        m_renameTemplate->setGeometry(m_renameTemplate->x(), m_renameTemplate->y(), thumb.width(), h);
        m_deleteTemplate->setGeometry(thumb.left(), m_renameTemplate->geometry().bottom() + 1 + du.y(2), thumb.width(),
                                      h);
    }
    m_templateProblem = new QLabel(this);
    m_templateProblem->setObjectName(QStringLiteral("templateProblem"));
    m_templateProblem->setTextFormat(Qt::PlainText);
    m_templateProblem->setWordWrap(true);
    m_templateProblem->setGeometry(QRect(QPoint(thumb.left(), m_deleteTemplate->geometry().bottom() + 1 + du.y(4)),
                                         QSize(thumb.width(), du.y(24))));
    for (QWidget* w : {static_cast<QWidget*>(m_renameTemplate), static_cast<QWidget*>(m_deleteTemplate),
                       static_cast<QWidget*>(m_templateProblem)})
        w->show();
    connect(m_renameTemplate, &QPushButton::clicked, this, &CDlgNewSplit::renameTemplate);
    connect(m_deleteTemplate, &QPushButton::clicked, this, &CDlgNewSplit::deleteTemplate);
    setFixedSize(width(), std::max(height(), m_templateProblem->geometry().bottom() + 1 + du.y(7)));
    reloadTemplates(QString());
}

const TemplateEntry* CDlgNewSplit::currentTemplate() const
{
    const int k = m_windowList->currentIndex() - kFirstTemplateItem;
    return k >= 0 && k < int(m_templates.size()) ? &m_templates[size_t(k)] : nullptr;
}

void CDlgNewSplit::reloadTemplates(const QString& current)
{
    const QSignalBlocker blocker(m_windowList);
    const int previous = m_windowList->currentIndex();
    while (m_windowList->count() > kFirstTemplateItem)
        m_windowList->removeItem(m_windowList->count() - 1);
    m_templates = m_store->list();
    int chosen = std::min(previous, kFirstTemplateItem - 1);
    for (const TemplateEntry& entry : m_templates) {
        if (entry.name == current)
            chosen = m_windowList->count();
        m_windowList->addItem(entry.usable() ? tr("模板：%1").arg(entry.name)
                                             : tr("模板：%1（不可用）").arg(entry.name));
    }
    m_windowList->setCurrentIndex(chosen);
    fitTemplateProblems();
    updateThumbnail();
}

void CDlgNewSplit::fitTemplateProblems()
{
    // Tall enough for the longest reason of the templates listed, so that none is cut off and the dialog keeps
    // its size while the list is browsed; it grows for a longer reason, never shrinks.
    int needed = m_templateProblem->height();
    const QString shown = m_templateProblem->text();
    for (const TemplateEntry& entry : m_templates) {
        if (entry.usable())
            continue;
        m_templateProblem->setText(problemText(entry));
        needed = std::max(needed, m_templateProblem->heightForWidth(m_templateProblem->width()));
    }
    m_templateProblem->setText(shown);
    if (needed == m_templateProblem->height())
        return;
    m_templateProblem->resize(m_templateProblem->width(), needed);
    setFixedSize(width(), std::max(height(), m_templateProblem->geometry().bottom() + 1 + DialogUnits(*this).y(7)));
}

QString CDlgNewSplit::problemText(const TemplateEntry& entry)
{
    return tr("模板不可用：%1").arg(TemplateStore::problemText(entry));
}

void CDlgNewSplit::renameTemplate()
{
    const TemplateEntry* entry = currentTemplate();
    if (!entry || !m_prompts)
        return;
    const QString from = entry->name;
    TemplateNameDialog dlg(TemplateNameDialog::Mode::Rename, this);
    dlg.setName(from);
    if (m_prompts->execDialog(dlg) != QDialog::Accepted)
        return;
    const QString to = dlg.name();
    if (const QString failed = m_store->rename(from, to); !failed.isEmpty()) {
        m_prompts->error(this, failed);
        reloadTemplates(from);
        return;
    }
    reloadTemplates(to);
}

void CDlgNewSplit::deleteTemplate()
{
    const TemplateEntry* entry = currentTemplate();
    if (!entry || !m_prompts)
        return;
    const QString name = entry->name;
    if (m_prompts->message(this, QMessageBox::Question, windowTitle(), tr("删除模板“%1”？").arg(name),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const QString failed = m_store->remove(name); !failed.isEmpty())
        m_prompts->error(this, failed);
    reloadTemplates(QString());
}

LayoutBlock CDlgNewSplit::templateLayout() const { return TemplateStore::newLayoutFrom(m_templateBlock, m_name); }

void CDlgNewSplit::accept()
{
    if (m_mode == Mode::NewLayout) {
        const TemplateEntry* entry = currentTemplate();
        // A damaged template cannot be chosen: OK is off while it is the current item.
        if (entry && !entry->usable())
            return;
        m_fromTemplate = entry != nullptr;
        m_templateBlock = entry ? entry->block : LayoutBlock();
        if (!entry) {
            m_windowChoice = m_windowList->currentIndex() + 1;
            m_fillScreen = m_fillCheck->isChecked();
        }
    }
    m_name = m_nameEdit->text();
    QDialog::accept();
}

} // namespace tessera
