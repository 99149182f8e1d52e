#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessera {

// Asks for a template's name: "另存为模板" when saving the layout as a template, "重命名模板" when renaming one.
// Value in, value out. OK stays disabled while the name cannot name a template, and the reason shows below the
// field; whether an existing template is replaced is asked by the caller after OK.
class TemplateNameDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { SaveAs, Rename };

    explicit TemplateNameDialog(Mode mode, QWidget* parent = nullptr);

    void setName(const QString& name);
    // The name as typed; read after OK.
    QString name() const;

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLabel* problemLabel() const { return m_problem; }
    QPushButton* okButton() const { return m_ok; }

private:
    void updateProblem();

    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tessera
