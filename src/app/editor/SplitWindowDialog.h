#pragma once

#include "core/arrange/Split.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace tessera {

// "拆分窗口": columns, rows and the gap between the new windows. Value in, value out: the opener sets the grid
// and the check that tells why a grid cannot be made (splitRefusal for the selected window); OK stays disabled
// while the check refuses, with its reason shown in the dialog.
class SplitWindowDialog : public QDialog {
    Q_OBJECT
public:
    explicit SplitWindowDialog(QWidget* parent = nullptr);

    void setGrid(const SplitGrid& grid);
    SplitGrid grid() const;
    void setRefusalCheck(std::function<QString(const SplitGrid&)> check);

    // The largest gap the field takes: the device screen's height.
    static constexpr int kMaxGap = 1080;

    QSpinBox* columnsBox() const { return m_columns; }
    QSpinBox* rowsBox() const { return m_rows; }
    QSpinBox* gapBox() const { return m_gap; }
    QLabel* refusalLabel() const { return m_refusal; }
    QPushButton* okButton() const { return m_ok; }

private:
    void updateRefusal();
    void fitHeight();

    std::function<QString(const SplitGrid&)> m_check;
    QSpinBox* m_columns = nullptr;
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_gap = nullptr;
    QLabel* m_refusal = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tessera
