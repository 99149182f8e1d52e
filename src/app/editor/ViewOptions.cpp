/*
 * Keeps the View menu's options as members and carries each change to the settings store, the
 * menus and the canvas view. The constructor restores the stored values, builds the two submenus,
 * registers the commands and applies the result once. After that each setter takes the same path:
 * change the member, store it, call applyToView(), then signal. applyToView() reads only the
 * members, so they must be up to date before it runs. The zoom is different: the view holds it,
 * and the zoom box only follows it.
 */
#include "app/editor/ViewOptions.h"

#include "app/editor/CTesseraView.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "core/editor/Viewport.h"
#include "render/PreviewPicture.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>

#include <cmath>

namespace tessera {

ViewOptions::ViewOptions(CTesseraView& view, CommandRouter& router, QWidget* parent,
                         std::function<void(QComboBox*)> placeZoomBox)
    : QObject(parent), m_view(view), m_router(router), m_parent(parent), m_placeZoomBox(std::move(placeZoomBox))
{
    m_aspect = PreviewPicture::aspectChoices().front();
    if (const auto settings = openSettings()) {
        // Runs before the first read, so that the values below come from the store as the
        // migration leaves it.
        migrateSettings(*settings);
        m_snapping = readSetting(*settings, Setting::Snapping).toBool();
        m_preview = readSetting(*settings, Setting::Preview).toBool();
        m_deviceView = readSetting(*settings, Setting::DeviceView).toBool();
        const QString aspect = readSetting(*settings, Setting::PreviewAspect).toString();
        // A stored text that is no known ratio is dropped and the first choice stays.
        // applyToView() relies on m_aspect being a text that aspectOf() can read.
        if (PreviewPicture::aspectOf(aspect))
            m_aspect = aspect;
        m_grid = readSetting(*settings, Setting::Grid).toBool();
        const int spacing = readSetting(*settings, Setting::GridSpacing).toInt();
        // The same limits as in setGridSpacing(). A stored 1, or a text that toInt() turns into 0,
        // leaves the default of 16.
        if (spacing >= 2 && spacing <= 1000)
            m_gridSpacing = spacing;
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
    // The group signals only when the user triggers an item, not on setChecked(), so applyToView()
    // can set the check marks without coming back here.
    connect(m_aspectGroup, &QActionGroup::triggered, this, [this](QAction* a) { setAspect(a->data().toString()); });

    m_gridMenu = new QMenu(parent);
    m_gridMenu->setObjectName(QStringLiteral("gridSpacingMenu"));
    m_gridGroup = new QActionGroup(m_gridMenu);
    m_gridGroup->setExclusive(true);
    for (int spacing : gridSpacings()) {
        QAction* a = m_gridMenu->addAction(QString::number(spacing));
        a->setCheckable(true);
        a->setData(spacing);
        m_gridGroup->addAction(a);
    }
    // Has no text until retranslate() gives it one, and no data: the handler below tells it from
    // the spacings by its pointer.
    m_gridOther = m_gridMenu->addAction(QString());
    m_gridOther->setCheckable(true);
    m_gridGroup->addAction(m_gridOther);
    connect(m_gridGroup, &QActionGroup::triggered, this, [this, parent](QAction* a) {
        if (a != m_gridOther) {
            setGridSpacing(a->data().toInt());
            return;
        }
        bool ok = false;
        const int spacing =
            QInputDialog::getInt(parent, tr("网格间距"), tr("网格间距（设备像素）："), m_gridSpacing, 2, 1000, 1, &ok);
        if (ok)
            setGridSpacing(spacing);
        // The click has already moved the group's check mark to this item. After a cancel this
        // puts it back on the spacing in effect.
        applyToView();
    });

    connect(&m_view, &CTesseraView::zoomChanged, this, &ViewOptions::showZoom);

    // Needs both submenus, their groups and the last grid item, so it comes after they are made.
    retranslate();
    // The submenus follow their items in whichever menu holds them.
    const auto follow = [this](uint32_t id, QMenu* submenu) {
        QAction* item = m_router.action(id);
        if (!item)
            return;
        // An action can sit in tool bars as well as menus, so holders that are no menu are passed
        // over. The first menu that has the item gets the submenu.
        for (QObject* holder : item->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (!menu)
                continue;
            const QList<QAction*> items = menu->actions();
            const qsizetype at = items.indexOf(item);
            if (at < 0)
                continue;
            // With no item after it, insertMenu() gets null and appends: an item at 4 in a menu of
            // 5 has its submenu put at the end.
            menu->insertMenu(at + 1 < items.size() ? items[at + 1] : nullptr, submenu);
            break;
        }
    };
    follow(ID_VIEW_PREVIEW, m_aspectMenu);
    follow(ID_VIEW_GRID, m_gridMenu);

    // The zoom and the grid belong to the device view.
    const auto inDeviceView = [this] { return m_deviceView; };
    // Registers an on/off option from a setter and the member it sets. The check mark is read back
    // from the member, so it also follows changes made without the menu.
    const auto option = [this](uint32_t id, void (ViewOptions::*set)(bool), const bool ViewOptions::*on,
                               CommandRouter::Predicate enabled = {}) {
        m_router.registerCommand(
            id, this, [this, set](bool checked) { (this->*set)(checked); }, std::move(enabled),
            [this, on] { return this->*on; });
    };
    option(ID_VIEW_SNAP, &ViewOptions::setSnapping, &ViewOptions::m_snapping);
    option(ID_VIEW_PREVIEW, &ViewOptions::setPreview, &ViewOptions::m_preview);
    option(ID_VIEW_DEVICE_VIEW, &ViewOptions::setDeviceView, &ViewOptions::m_deviceView);
    option(ID_VIEW_GRID, &ViewOptions::setGrid, &ViewOptions::m_grid, inDeviceView);
    // A zoom command goes straight to the view. The zoom box is not touched here: it hears of the
    // new zoom through zoomChanged.
    const auto zoom = [this, inDeviceView](uint32_t id, void (CTesseraView::*step)()) {
        m_router.registerCommand(
            id, this, [view = &m_view, step] { (view->*step)(); }, inDeviceView);
    };
    zoom(ID_VIEW_ZOOM_IN, &CTesseraView::zoomIn);
    zoom(ID_VIEW_ZOOM_OUT, &CTesseraView::zoomOut);
    zoom(ID_VIEW_ZOOM_FIT, &CTesseraView::zoomFit);
    zoom(ID_VIEW_ZOOM_FIT_LAYOUT, &CTesseraView::zoomFitLayout);
    zoom(ID_VIEW_ZOOM_ACTUAL, &CTesseraView::zoomActual);
    // Comes last, when the commands exist for updateStates(). The restored values reach the view
    // here without the setters, so nothing is written back and no change signal is sent at the
    // start.
    applyToView();
}

const std::vector<int>& ViewOptions::gridSpacings()
{
    // Shapes the submenu only: setGridSpacing() also takes spacings that are not listed, and the
    // last item then carries the check mark.
    static const std::vector<int> spacings{8, 16, 32, 60, 120};
    return spacings;
}

void ViewOptions::setGrid(bool on)
{
    m_grid = on;
    store(Setting::Grid, on);
    applyToView();
    // Sent last, when the member, the store and the view agree. An unchanged value is not filtered
    // out, so a slot that calls setGrid() again would loop.
    Q_EMIT gridChanged(on);
}

void ViewOptions::setGridSpacing(int spacing)
{
    // Besides the limits, this keeps 0 out of m_gridSpacing, which applyToView() passes to the
    // view for a grid that is off.
    if (spacing < 2 || spacing > 1000)
        return;
    m_gridSpacing = spacing;
    store(Setting::GridSpacing, spacing);
    applyToView();
    Q_EMIT gridSpacingChanged(spacing);
}

// The result tells the Enter handler where the focus goes: true hands it to the view, false leaves
// it in the box for another try.
bool ViewOptions::applyZoomText(const QString& text)
{
    const std::optional<double> zoom = parseZoomPercent(text);
    if (zoom)
        m_view.setZoom(*zoom);
    // The box shows the zoom in effect: a clamped one, or the old one after text that is no zoom.
    showZoom(m_view.viewport().zoom());
    return zoom.has_value();
}

QComboBox* ViewOptions::zoomBox()
{
    if (m_zoomBox)
        return m_zoomBox;
    m_zoomBox = new QComboBox(m_parent);
    // Hidden explicitly, or it would appear with its parent before it has been placed.
    m_zoomBox->hide();
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    // Whole percentages get no decimals, others one: 1.5 reads "150 %" and 0.125 reads "12.5 %".
    // The exact step is kept as item data, so choosing an item does not go through the rounded
    // text.
    for (double step : Viewport::zoomSteps())
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(step * 100, 0, 'f', step * 100 == std::round(step * 100) ? 0 : 1),
                           step);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        m_view.setZoom(m_zoomBox->itemData(index).toDouble());
        m_view.setFocus();
    });
    connect(m_zoomBox->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (applyZoomText(m_zoomBox->currentText()))
            m_view.setFocus();
    });
    // retranslate() skips a box that is not made yet, so a new one gets its tip here.
    m_zoomBox->setToolTip(tr("设备视图的缩放比例"));
    // Adding the first item made it the current text; this puts the view's real zoom in its place.
    showZoom(m_view.viewport().zoom());
    if (m_placeZoomBox)
        m_placeZoomBox(m_zoomBox);
    // Set after placing, so that the device view decides the visibility whatever the placing did.
    m_zoomBox->setVisible(m_deviceView);
    return m_zoomBox;
}

void ViewOptions::showZoom(double zoom)
{
    // Nothing is lost without a box: zoomBox() asks the view for the zoom when it makes one.
    if (!m_zoomBox)
        return;
    m_zoomBox->setEditText(
        QStringLiteral("%1 %").arg(zoom * 100, 0, 'f', zoom * 100 == std::round(zoom * 100) ? 0 : 1));
}

void ViewOptions::retranslate()
{
    m_aspectMenu->setTitle(tr("画面比例"));
    for (QAction* a : m_aspectGroup->actions())
        a->setStatusTip(tr("预览画面的源画面宽高比"));
    m_gridMenu->setTitle(tr("网格间距"));
    for (QAction* a : m_gridGroup->actions())
        a->setStatusTip(tr("网格线之间的设备像素数"));
    m_gridOther->setText(tr("其他…"));
    if (m_zoomBox)
        m_zoomBox->setToolTip(tr("设备视图的缩放比例"));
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

void ViewOptions::setDeviceView(bool on)
{
    m_deviceView = on;
    store(Setting::DeviceView, on);
    applyToView();
    Q_EMIT deviceViewChanged(on);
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
    // If the store does not open, the value is not kept, but the option still takes effect for
    // this run.
    if (const auto settings = openSettings())
        writeSetting(*settings, setting, value);
}

void ViewOptions::applyToView()
{
    // Asks the commands' rules again, and these read the members: a setter must change its member
    // before it calls applyToView().
    m_router.updateStates();
    for (QAction* a : m_aspectGroup->actions())
        a->setChecked(a->data().toString() == m_aspect);
    m_gridMenu->setEnabled(m_deviceView);
    bool listed = false;
    // With a spacing of 32 the 32 item is checked. With 20 none matches, listed stays false and
    // the last item is checked after the loop.
    for (QAction* a : m_gridGroup->actions()) {
        const bool mine = a != m_gridOther && a->data().toInt() == m_gridSpacing;
        listed = listed || mine;
        a->setChecked(mine);
    }
    m_gridOther->setChecked(!listed);
    // The first time the device view is on, this makes and places the zoom box. Later calls just
    // return it, and the next step shows or hides it.
    if (m_deviceView)
        zoomBox();
    if (m_zoomBox)
        m_zoomBox->setVisible(m_deviceView);
    // Turning the grid off sends 0 but leaves m_gridSpacing alone, so turning it on again brings
    // the same spacing back.
    m_view.setGrid(m_grid ? m_gridSpacing : 0);
    m_view.setSnapping(m_snapping);
    m_view.setPreview(m_preview ? PreviewPicture::aspectOf(m_aspect) : std::nullopt);
    m_view.setDeviceView(m_deviceView);
}

} // namespace tessera
