#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QActionGroup;
class QMenu;

namespace tessera {

class CMainFrame;
class CTesseraApp;
class CTesseraView;

// The canvas's View-menu options, each kept in the settings store and off at first: snapping while a window is
// dragged, the picture preview with its source aspect ratio (a submenu under the preview item), and the device
// screen's proportions for the canvas. The choices take effect on the view at once and are read back at the next
// start.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    ViewOptions(CTesseraApp& app, CMainFrame& frame, CTesseraView& view);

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

    static QString snappingValueName() { return QStringLiteral("Settings/Snapping"); }
    static QString previewValueName() { return QStringLiteral("Settings/Preview"); }
    static QString aspectValueName() { return QStringLiteral("Settings/PreviewAspect"); }
    static QString deviceProportionsValueName() { return QStringLiteral("Settings/DeviceProportions"); }

private:
    void applyToView();
    void store(const QString& name, const QVariant& value) const;

    CTesseraApp& m_app;
    CMainFrame& m_frame;
    CTesseraView& m_view;
    QMenu* m_aspectMenu = nullptr;
    QActionGroup* m_aspectGroup = nullptr;
    bool m_snapping = false;
    bool m_preview = false;
    bool m_deviceProportions = false;
    QString m_aspect;
};

} // namespace tessera
