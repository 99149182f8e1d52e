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
// dragged, and the picture preview with its source aspect ratio (a submenu under the preview item). The choices
// take effect on the view at once and are read back at the next start.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    ViewOptions(CTesseraApp& app, CMainFrame& frame, CTesseraView& view);

    bool snapping() const { return m_snapping; }
    bool preview() const { return m_preview; }
    // One of PreviewPicture::aspectChoices().
    const QString& aspect() const { return m_aspect; }
    QMenu* aspectMenu() const { return m_aspectMenu; }

    // Each sets the view, the menu's check marks and the stored value.
    void setSnapping(bool on);
    // The aspect submenu's texts in the current language.
    void retranslate();
    void setPreview(bool on);
    // A text that is not one of the choices is ignored.
    void setAspect(const QString& choice);

    static QString snappingValueName() { return QStringLiteral("Settings/Snapping"); }
    static QString previewValueName() { return QStringLiteral("Settings/Preview"); }
    static QString aspectValueName() { return QStringLiteral("Settings/PreviewAspect"); }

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
    QString m_aspect;
};

} // namespace tessera
