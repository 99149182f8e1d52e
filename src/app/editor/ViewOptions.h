#pragma once

#include "app/platform/Settings.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraView;

// The canvas's View-menu options, each kept in the settings store and off at first: snapping while a window is
// dragged, the picture preview with its source aspect ratio (a submenu under the preview item), the device view
// with its zoom commands, its zoom box for the status bar and its grid (a spacing submenu under the grid item). The
// choices take effect on the view at once and are read back at the next start.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    // The options register their commands with `router` (the aspect submenu goes after the preview item's, in
    // the menu that holds it); `parent` owns the options and the submenu. `placeZoomBox` puts the zoom box where
    // it shows (the frame's status bar) when it is made: when the device view is first on, or it is asked for.
    ViewOptions(CTesseraView& view, CommandRouter& router, QWidget* parent,
                std::function<void(QComboBox*)> placeZoomBox = {});

    bool snapping() const { return m_snapping; }
    bool preview() const { return m_preview; }
    bool deviceView() const { return m_deviceView; }
    // One of PreviewPicture::aspectChoices().
    const QString& aspect() const { return m_aspect; }
    QMenu* aspectMenu() const { return m_aspectMenu; }
    bool grid() const { return m_grid; }
    // The device view's zoom in percent, typeable; shown only while the device view is on. Made, and placed, if
    // it was not yet.
    QComboBox* zoomBox();
    // The spacings the grid submenu offers, in device pixels.
    static const std::vector<int>& gridSpacings();

    // Each sets the view, the menu's check marks and the stored value.
    void setSnapping(bool on);
    // The aspect submenu's texts in the current language.
    void retranslate();
    void setPreview(bool on);
    void setDeviceView(bool on);
    // A text that is not one of the choices is ignored.
    void setAspect(const QString& choice);
    void setGrid(bool on);
    // A spacing below 2 or above 1000 device pixels is ignored.
    void setGridSpacing(int spacing);
    // A zoom typed in the zoom box ("150", "150 %", "33.3%"); false when it is no zoom.
    bool applyZoomText(const QString& text);

Q_SIGNALS:
    void snappingChanged(bool on);
    void previewChanged(bool on);
    void aspectChanged(const QString& choice);
    void deviceViewChanged(bool on);
    void gridChanged(bool on);
    void gridSpacingChanged(int spacing);

private:
    void applyToView();
    void showZoom(double zoom);
    static void store(Setting setting, const QVariant& value);

    CTesseraView& m_view;
    CommandRouter& m_router;
    QWidget* m_parent;
    std::function<void(QComboBox*)> m_placeZoomBox;
    QMenu* m_aspectMenu = nullptr;
    QActionGroup* m_aspectGroup = nullptr;
    bool m_snapping = false;
    bool m_preview = false;
    bool m_deviceView = false;
    QString m_aspect;
    bool m_grid = false;
    int m_gridSpacing = 16;
    QMenu* m_gridMenu = nullptr;
    QActionGroup* m_gridGroup = nullptr;
    QAction* m_gridOther = nullptr;
    QComboBox* m_zoomBox = nullptr;
};

} // namespace tessera
