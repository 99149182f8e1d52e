#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/layout/TemplateStore.h"

#include <QDialog>
#include <QImage>
#include <QSize>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessera {

class Prompts;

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

    // New mode: the user's templates follow the presets in the window list, each with its thumbnail; a damaged
    // one is listed with its reason and cannot be chosen. Rename and delete buttons below the thumbnail work on
    // `store`, asking through `prompts`. Without templates in the store the dialog shows the presets alone.
    void setTemplates(const TemplateStore* store, Prompts* prompts);
    // After OK: whether a template was chosen, and the new layout made from it with the name field's name.
    bool fromTemplate() const { return m_fromTemplate; }
    LayoutBlock templateLayout() const;
    // The index in the window list of the first template (after the 36 presets and picture-in-picture).
    static constexpr int kFirstTemplateItem = 37;

    // In new mode a thumbnail beside the controls shows the layout that OK would make from the choice in the
    // list and the fill flag, drawn by the canvas painter; rename mode has none.
    static constexpr QSize kThumbnailSize{256, 144};
    // The labels in the thumbnail: the smallest size at which Chinese text is still read without effort.
    static constexpr int kThumbnailLabelPixels = 12;
    // The thumbnail as shown; a null image in rename mode.
    const QImage& thumbnail() const { return m_thumbnailImage; }

    // The controls, for tests that fill the real dialog in.
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* windowList() const { return m_windowList; }
    QCheckBox* fillCheck() const { return m_fillCheck; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* renameTemplateButton() const { return m_renameTemplate; }
    QPushButton* deleteTemplateButton() const { return m_deleteTemplate; }
    QLabel* templateProblemLabel() const { return m_templateProblem; }

    // OK: reads the controls (the name in both modes, the choice and flag in new mode only) and closes.
    void accept() override;

private:
    void updateThumbnail();
    // The template of the current list item, or null for a preset.
    const TemplateEntry* currentTemplate() const;
    // Lists the store's templates again, keeping the one named `current` chosen if it is still there.
    void reloadTemplates(const QString& current);
    // Makes the problem text under the thumbnail tall enough for every unusable template's reason.
    void fitTemplateProblems();
    static QString problemText(const TemplateEntry& entry);
    void renameTemplate();
    void deleteTemplate();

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

    const TemplateStore* m_store = nullptr;
    Prompts* m_prompts = nullptr;
    std::vector<TemplateEntry> m_templates;
    bool m_fromTemplate = false;
    LayoutBlock m_templateBlock;
    QPushButton* m_renameTemplate = nullptr;
    QPushButton* m_deleteTemplate = nullptr;
    QLabel* m_templateProblem = nullptr;
};

} // namespace tessera
