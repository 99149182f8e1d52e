#pragma once

#include "core/inspect/SelectionForm.h"

#include <QDockWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;

namespace tessera {

class CFloatEdit;
class DockDocument;
class Prompts;

// "属性": the selected windows' fields, edited in place with the properties dialog's rules (SelectionForm).
// A field the windows share shows its value, any other is blank. A text field commits when Enter is pressed or
// the focus leaves it, a list when an item is chosen, the Z order when its box is left: each commit is one edit
// through the document, or the dialog's refusal or questions through Prompts, and nothing written.
class InspectorDock : public QDockWidget {
    Q_OBJECT
public:
    InspectorDock(DockDocument& document, Prompts& prompts, QWidget* parent = nullptr);
    ~InspectorDock() override;

    // Reads the layout and the selection again (the document announces when).
    void refresh();

    // For tests: the controls by field.
    QSpinBox* zOrderBox() const { return m_zOrder; }
    QComboBox* list(FormField field) const;
    CFloatEdit* edit(FormField field) const;
    QLabel* readout(FormField field) const;
    QLabel* cropLabel(Axis axis) const { return m_cropRows[size_t(axis)].label; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        QComboBox* mode = nullptr;
        CFloatEdit* value = nullptr;
        QLabel* readout = nullptr;
    };

    void buildControls();
    void retranslate();
    void fillLists();
    void showForm();
    void commitText(FormField field, CFloatEdit* edit);
    void commitChoice(FormField field, int index);
    void commit(const SelectionWrite& write);

    DockDocument& m_document;
    Prompts& m_prompts;
    std::optional<SelectionForm> m_form;
    bool m_updating = false;
    bool m_committing = false;

    QWidget* m_body = nullptr;
    QLabel* m_zOrderLabel = nullptr;
    QLabel* m_cornerLabel = nullptr;
    QLabel* m_aspectLabel = nullptr;
    QLabel* m_cropTypeLabel = nullptr;
    QSpinBox* m_zOrder = nullptr;
    QComboBox* m_corner = nullptr;
    QComboBox* m_aspect = nullptr;
    QComboBox* m_cropType = nullptr;
    std::array<Row, 4> m_rows;
    std::array<Row, 4> m_cropRows;
};

} // namespace tessera
