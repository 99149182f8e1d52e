/*
 * Builds the whole about box in its constructor: icon, two text lines and an OK button that
 * accepts the dialog. Positions are given in dialog units and converted by DialogUnits, and the
 * size is fixed at the end.
 */
#include "app/shell/CAboutDlg.h"

#include "app/AppTexts.h"
#include "app/platform/DialogFit.h"
#include "app/platform/DialogUnits.h"
#include "app/platform/ToolbarIcons.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace tessera {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("关于 Tessera"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogUnits du(*this);

    auto* icon = new QLabel(this);
    const QRect iconRect = du.rect(14, 14, 21, 20);
    icon->setGeometry(iconRect);
    // The icon's area need not be square in pixels; the shorter side keeps a square icon inside
    // it.
    const int side = std::min(iconRect.width(), iconRect.height());
    icon->setPixmap(programIcon().pixmap(side, side));
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setAccessibleName(tr("Tessera 图标"));

    // One version, the program's own, on the line beside the icon; the line under it says what it is.
    auto* version = new QLabel(tr("Tessera，%1 版").arg(AppTexts::version()), this);
    version->setObjectName(QStringLiteral("versionLine"));
    version->setGeometry(du.rect(42, 14, 114, 8).adjusted(0, 0, 0, du.y(2)));
    auto* second = new QLabel(tr("分屏布局编辑器"), this);
    second->setObjectName(QStringLiteral("secondLine"));
    second->setGeometry(du.rect(42, 26, 114, 8).adjusted(0, 0, 0, du.y(2)));

    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setGeometry(du.rect(113, 41, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(du.x(170), du.y(62));
    // Called last, when the labels, the button and their geometry exist.
    fitDialogTexts(*this);
}

} // namespace tessera
