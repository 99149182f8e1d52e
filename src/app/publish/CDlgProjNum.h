#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessera {

class Prompts;

// The package target dialog ("升级包信息"): the project number and the device slot of an upgrade package. Built
// anew for each publish command, so it always opens with "9999" and "自定义1" unless setTarget fills it in first.
// Value out: read projectNumber and devicePath after it ended with OK.
class CDlgProjNum : public QDialog {
    Q_OBJECT
public:
    explicit CDlgProjNum(Prompts& prompts, QWidget* parent = nullptr);

    // Fills the field and chooses the slot (0..3) before the dialog is shown; a slot outside 0..3 keeps the first.
    void setTarget(const QString& projectNumber, int slot);

    // Four ASCII digits, not all zero, after OK.
    QString GetProjectNumber() const { return m_projectNumber; }
    // The chosen slot's device path after OK.
    QString GetDevicePath() const { return m_devicePath; }
    // The chosen slot (0..3) after OK.
    int slot() const;

    // The controls, for tests that fill the real dialog in.
    QLineEdit* projectEdit() const { return m_projectEdit; }
    QComboBox* slotList() const { return m_slotList; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // OK: a refused number gets "非法的项目号！" and the dialog stays open with the text and slot as they are.
    void accept() override;

private:
    Prompts& m_prompts;
    QString m_projectNumber;
    QString m_devicePath;

    QLineEdit* m_projectEdit = nullptr;
    QComboBox* m_slotList = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace tessera
