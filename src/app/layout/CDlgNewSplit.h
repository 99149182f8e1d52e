#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessera {

// The new-layout dialog ("新的分屏"), and in rename mode the rename dialog ("分屏重命名"). Value in, value out:
// the caller sets the name, runs the dialog and reads name, window choice and fill flag after OK.
class CDlgNewSplit : public QDialog {
    Q_OBJECT
public:
    enum class Mode { NewLayout, Rename };

    explicit CDlgNewSplit(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }

    // In rename mode the field shows this name as it is; in new mode the field starts empty.
    void setName(const QString& name);
    QString name() const { return m_name; }
    // 1..36 windows, or 37 for picture-in-picture. Read after OK, new mode only.
    int windowChoice() const { return m_windowChoice; }
    bool fillScreen() const { return m_fillScreen; }

    // In new mode a thumbnail beside the controls shows the layout that OK would make from the choice in the
    // list and the fill flag, drawn by the canvas painter; rename mode has none.
    static constexpr QSize kThumbnailSize{256, 144};
    // The labels in the thumbnail, small enough for 36 windows to keep theirs apart.
    static constexpr int kThumbnailLabelPixels = 8;
    // The thumbnail as shown; a null image in rename mode.
    const QImage& thumbnail() const { return m_thumbnailImage; }

    // The controls, for tests that fill the real dialog in.
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* windowList() const { return m_windowList; }
    QCheckBox* fillCheck() const { return m_fillCheck; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // OK: reads the controls (the name in both modes, the choice and flag in new mode only) and closes.
    void accept() override;

private:
    void updateThumbnail();

    Mode m_mode;
    QString m_name;
    int m_windowChoice = 1;
    bool m_fillScreen = true;

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_countLabel = nullptr;
    QComboBox* m_windowList = nullptr;
    QLabel* m_fillLabel = nullptr;
    QCheckBox* m_fillCheck = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_thumbnail = nullptr;
    QImage m_thumbnailImage;
};

} // namespace tessera
