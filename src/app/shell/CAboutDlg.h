#pragma once

#include <QDialog>

class QPushButton;

namespace tessera {

// "关于 Tessera": the program icon, the version line and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    QPushButton* okButton() const { return m_ok; }

private:
    QPushButton* m_ok = nullptr;
};

} // namespace tessera
