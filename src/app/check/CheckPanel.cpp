/*
 * Shows layout findings as rows of a list and turns clicks on a row into signals that name its
 * windows. Each row stores only the position of its finding in m_findings, so showFindings
 * replaces rows and vector together, and the click handlers find their way back through findingOf.
 * A finding without windows is listed, but clicking it sends no signal.
 */
#include "app/check/CheckPanel.h"

#include "app/platform/ToolbarIcons.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

namespace tessera {

namespace {

constexpr int kFindingRole = Qt::UserRole;

} // namespace

CheckPanel::CheckPanel(QWidget* parent) : QDockWidget(tr("检查结果"), parent)
{
    setObjectName(QStringLiteral("checkPanel"));
    // On the system palette, not on the frame's canvas colour behind it.
    setAutoFillBackground(true);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("checkFindings"));
    m_list->setAccessibleName(windowTitle());
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(m_list);

    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (const Finding* f = findingOf(item); f && !f->windows.isEmpty())
            Q_EMIT windowsChosen(f->windows);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (const Finding* f = findingOf(item); f && !f->windows.isEmpty())
            Q_EMIT windowOpened(f->windows.constFirst());
    });
}

void CheckPanel::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("检查结果"));
        m_list->setAccessibleName(windowTitle());
    }
}

QString CheckPanel::lineText(const Finding& finding) { return findingLine(finding); }

int CheckPanel::fittingHeight() const
{
    constexpr int kLines = 4;
    // An empty list has no row to measure, so the height of the list's font stands in for it.
    const int line = m_list->count() > 0 ? m_list->sizeHintForRow(0) : m_list->fontMetrics().height();
    // Above and below the list's viewport: the title bar, the dock's margins and the list's frame.
    const int outside = height() - m_list->viewport()->height();
    // With rows of 20 pixels in a dock 150 high whose viewport is 110 high, this gives 4 * 20 + 40
    // = 120.
    return kLines * line + outside;
}

void CheckPanel::showFindings(std::vector<Finding> findings)
{
    m_findings = std::move(findings);
    m_list->clear();
    if (m_findings.empty()) {
        // This row stores no index, so findingOf gives null for it, and without flags it cannot be
        // selected.
        auto* item = new QListWidgetItem(tr("未发现问题"), m_list);
        item->setFlags(Qt::NoItemFlags);
        return;
    }
    for (size_t i = 0; i < m_findings.size(); ++i) {
        const Finding& f = m_findings[i];
        auto* item = new QListWidgetItem(severityIcon(f.severity), lineText(f), m_list);
        item->setData(kFindingRole, qulonglong(i));
        item->setToolTip(lineText(f));
    }
}

// The pointer leads into m_findings and holds only until showFindings replaces the vector. An item
// without an index, or with one past the end, gives null.
const Finding* CheckPanel::findingOf(const QListWidgetItem* item) const
{
    if (!item)
        return nullptr;
    bool ok = false;
    const qulonglong i = item->data(kFindingRole).toULongLong(&ok);
    return ok && i < m_findings.size() ? &m_findings[i] : nullptr;
}

} // namespace tessera
