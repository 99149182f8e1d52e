#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/properties/WindowForm.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tessera {

class CFloatEdit;
class Prompts;

// The window properties dialog: every field of one window record, validated on OK. The opener gives the window
// index and a copy of its record, runs the dialog and, after OK, reads the edited copy from workingCopy(). The
// rules (what each field shows, what is refused, what is asked) are WindowForm's; this class mirrors the form
// into its controls and back, and runs the refusals and questions through Prompts.
class CDlgSplitInfo : public QDialog {
    Q_OBJECT
public:
    // Hiding the crop rows shortens the dialog by this many pixels and moves the buttons up by as many.
    static constexpr int kCropRowsHeight = 125;

    CDlgSplitInfo(Prompts& prompts, int windowIndex, const WindowRecord& record, QWidget* parent = nullptr);

    // The record as last read by OK: complete after the dialog was accepted.
    const WindowRecord& workingCopy() const { return m_form.workingCopy(); }
    bool collapsed() const { return m_collapsed; }

    // OK and the Enter key: reads and checks the fields, asks about edges off the screen, and closes only when
    // nothing was refused and every question was answered Yes.
    void accept() override;

private:
    struct Row {
        QLabel* label = nullptr;
        QComboBox* mode = nullptr;
        CFloatEdit* value = nullptr;
        QLabel* percent = nullptr;
        QLabel* readout = nullptr; // the entry in device pixels or percent; a crop's share of the video
    };

    void buildControls();
    void readControls();
    void showForm();
    void showPercentLabels();
    void showReadouts();
    void onModeChanged();
    void onValueModeChanged(Axis axis, int index);
    void onCornerChanged(int index);
    void onReadoutInputChanged();
    void onCropTypeChanged(int index);
    void applyCollapse();

    Prompts& m_prompts;
    WindowForm m_form;
    bool m_collapsed = false;
    bool m_updating = false;

    QComboBox* m_zOrder = nullptr;
    QComboBox* m_corner = nullptr;
    QComboBox* m_aspect = nullptr;
    QComboBox* m_cropType = nullptr;
    std::array<Row, 4> m_rows;
    std::array<Row, 4> m_cropRows;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace tessera
