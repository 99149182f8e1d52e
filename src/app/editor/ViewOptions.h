#pragma once

#include "app/Settings.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace tessera {

class CTesseraView;

// The canvas's View-menu options, each kept in the settings store and off at first: snapping while a window is
// dragged, the picture preview with its source aspect ratio (a submenu under the preview item), and the device
// screen's proportions for the canvas. The choices take effect on the view at once and are read back at the next
// start.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    // `action` gives the command actions of the options (the aspect submenu goes after the preview item's, in
    // the menu that holds it); `parent` owns the options and the submenu.
    ViewOptions(CTesseraView& view, std::function<QAction*(uint32_t)> action, QWidget* parent);

    bool snapping() const { return m_snapping; }
    bool preview() const { return m_preview; }
    bool deviceProportions() const { return m_deviceProportions; }
    // One of PreviewPicture::aspectChoices().
    const QString& aspect() const { return m_aspect; }
    QMenu* aspectMenu() const { return m_aspectMenu; }

    // Each sets the view, the menu's check marks and the stored value.
    void setSnapping(bool on);
    // The aspect submenu's texts in the current language.
    void retranslate();
    void setPreview(bool on);
    void setDeviceProportions(bool on);
    // A text that is not one of the choices is ignored.
    void setAspect(const QString& choice);

Q_SIGNALS:
    void snappingChanged(bool on);
    void previewChanged(bool on);
    void aspectChanged(const QString& choice);
    void deviceProportionsChanged(bool on);

private:
    void applyToView();
    static void store(Setting setting, const QVariant& value);

    CTesseraView& m_view;
    std::function<QAction*(uint32_t)> m_action;
    QMenu* m_aspectMenu = nullptr;
    QActionGroup* m_aspectGroup = nullptr;
    bool m_snapping = false;
    bool m_preview = false;
    bool m_deviceProportions = false;
    QString m_aspect;
};

} // namespace tessera
