#include "app/editor/ViewOptions.h"

#include "app/CommandIds.h"
#include "app/editor/CTesseraView.h"
#include "render/PreviewPicture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace tessera {

ViewOptions::ViewOptions(CTesseraView& view, std::function<QAction*(uint32_t)> action, QWidget* parent)
    : QObject(parent), m_view(view), m_action(std::move(action))
{
    m_aspect = PreviewPicture::aspectChoices().front();
    if (const auto settings = OpenSettings()) {
        m_snapping = ReadSetting(*settings, Setting::Snapping).toBool();
        m_preview = ReadSetting(*settings, Setting::Preview).toBool();
        m_deviceProportions = ReadSetting(*settings, Setting::DeviceProportions).toBool();
        const QString aspect = ReadSetting(*settings, Setting::PreviewAspect).toString();
        if (PreviewPicture::aspectOf(aspect))
            m_aspect = aspect;
    }

    // The aspect submenu follows the preview item in whichever menu holds it.
    m_aspectMenu = new QMenu(parent);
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
    if (QAction* previewItem = m_action(ID_VIEW_PREVIEW)) {
        for (QObject* holder : previewItem->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (!menu)
                continue;
            const QList<QAction*> items = menu->actions();
            const qsizetype at = items.indexOf(previewItem);
            if (at < 0)
                continue;
            menu->insertMenu(at + 1 < items.size() ? items[at + 1] : nullptr, m_aspectMenu);
            break;
        }
    }

    const auto bind = [this](uint32_t id, void (ViewOptions::*set)(bool)) {
        if (QAction* a = m_action(id))
            connect(a, &QAction::triggered, this, [this, set](bool checked) { (this->*set)(checked); });
    };
    bind(ID_VIEW_SNAP, &ViewOptions::setSnapping);
    bind(ID_VIEW_PREVIEW, &ViewOptions::setPreview);
    bind(ID_VIEW_DEVICE_PROPORTIONS, &ViewOptions::setDeviceProportions);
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
    store(Setting::Snapping, on);
    applyToView();
    Q_EMIT snappingChanged(on);
}

void ViewOptions::setPreview(bool on)
{
    m_preview = on;
    store(Setting::Preview, on);
    applyToView();
    Q_EMIT previewChanged(on);
}

void ViewOptions::setDeviceProportions(bool on)
{
    m_deviceProportions = on;
    store(Setting::DeviceProportions, on);
    applyToView();
    Q_EMIT deviceProportionsChanged(on);
}

void ViewOptions::setAspect(const QString& choice)
{
    if (!PreviewPicture::aspectOf(choice))
        return;
    m_aspect = choice;
    store(Setting::PreviewAspect, choice);
    applyToView();
    Q_EMIT aspectChanged(choice);
}

void ViewOptions::store(Setting setting, const QVariant& value)
{
    if (const auto settings = OpenSettings())
        WriteSetting(*settings, setting, value);
}

void ViewOptions::applyToView()
{
    if (QAction* a = m_action(ID_VIEW_SNAP))
        a->setChecked(m_snapping);
    if (QAction* a = m_action(ID_VIEW_PREVIEW))
        a->setChecked(m_preview);
    if (QAction* a = m_action(ID_VIEW_DEVICE_PROPORTIONS))
        a->setChecked(m_deviceProportions);
    for (QAction* a : m_aspectGroup->actions())
        a->setChecked(a->data().toString() == m_aspect);
    m_view.setSnapping(m_snapping);
    m_view.setPreview(m_preview ? PreviewPicture::aspectOf(m_aspect) : std::nullopt);
    m_view.setDeviceProportions(m_deviceProportions);
}

} // namespace tessera
