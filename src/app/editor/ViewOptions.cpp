#include "app/editor/ViewOptions.h"

#include "app/CMainFrame.h"
#include "app/CTesseraApp.h"
#include "app/CommandIds.h"
#include "app/editor/CTesseraView.h"
#include "render/PreviewPicture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace tessera {

ViewOptions::ViewOptions(CTesseraApp& app, CMainFrame& frame, CTesseraView& view)
    : QObject(&frame), m_app(app), m_frame(frame), m_view(view)
{
    m_aspect = PreviewPicture::aspectChoices().front();
    if (const auto settings = m_app.openSettings()) {
        m_snapping = settings->value(snappingValueName(), false).toBool();
        m_preview = settings->value(previewValueName(), false).toBool();
        m_deviceProportions = settings->value(deviceProportionsValueName(), false).toBool();
        const QString aspect = settings->value(aspectValueName()).toString();
        if (PreviewPicture::aspectOf(aspect))
            m_aspect = aspect;
    }

    // The aspect submenu follows the preview item in whichever menu holds it.
    m_aspectMenu = new QMenu(&m_frame);
    m_aspectMenu->setObjectName(QStringLiteral("previewAspectMenu"));
    m_aspectGroup = new QActionGroup(m_aspectMenu);
    m_aspectGroup->setExclusive(true);
    for (const QString& choice : PreviewPicture::aspectChoices()) {
        QAction* a = m_aspectMenu->addAction(choice);
        a->setCheckable(true);
        a->setData(choice);
        m_aspectGroup->addAction(a);
    }
    retranslate();
    connect(m_aspectGroup, &QActionGroup::triggered, this, [this](QAction* a) { setAspect(a->data().toString()); });
    if (QAction* previewItem = m_frame.action(ID_VIEW_PREVIEW)) {
        for (int i = 0; QMenu* menu = m_frame.menu(i); ++i) {
            const QList<QAction*> items = menu->actions();
            const qsizetype at = items.indexOf(previewItem);
            if (at < 0)
                continue;
            menu->insertMenu(at + 1 < items.size() ? items[at + 1] : nullptr, m_aspectMenu);
            break;
        }
    }

    m_frame.bindCommand(ID_VIEW_SNAP, this, [this](bool checked) { setSnapping(checked); });
    m_frame.bindCommand(ID_VIEW_PREVIEW, this, [this](bool checked) { setPreview(checked); });
    m_frame.bindCommand(ID_VIEW_DEVICE_PROPORTIONS, this, [this](bool checked) { setDeviceProportions(checked); });
    applyToView();
}

void ViewOptions::retranslate()
{
    m_aspectMenu->setTitle(tr("画面比例"));
    for (QAction* a : m_aspectGroup->actions())
        a->setStatusTip(tr("预览画面的源画面宽高比"));
}

void ViewOptions::setSnapping(bool on)
{
    m_snapping = on;
    store(snappingValueName(), on);
    applyToView();
}

void ViewOptions::setPreview(bool on)
{
    m_preview = on;
    store(previewValueName(), on);
    applyToView();
}

void ViewOptions::setDeviceProportions(bool on)
{
    m_deviceProportions = on;
    store(deviceProportionsValueName(), on);
    applyToView();
}

void ViewOptions::setAspect(const QString& choice)
{
    if (!PreviewPicture::aspectOf(choice))
        return;
    m_aspect = choice;
    store(aspectValueName(), choice);
    applyToView();
}

void ViewOptions::store(const QString& name, const QVariant& value) const
{
    if (const auto settings = m_app.openSettings())
        settings->setValue(name, value);
}

void ViewOptions::applyToView()
{
    if (QAction* a = m_frame.action(ID_VIEW_SNAP))
        a->setChecked(m_snapping);
    if (QAction* a = m_frame.action(ID_VIEW_PREVIEW))
        a->setChecked(m_preview);
    if (QAction* a = m_frame.action(ID_VIEW_DEVICE_PROPORTIONS))
        a->setChecked(m_deviceProportions);
    for (QAction* a : m_aspectGroup->actions())
        a->setChecked(a->data().toString() == m_aspect);
    m_view.setSnapping(m_snapping);
    m_view.setPreview(m_preview ? PreviewPicture::aspectOf(m_aspect) : std::nullopt);
    m_view.setDeviceProportions(m_deviceProportions);
}

} // namespace tessera
