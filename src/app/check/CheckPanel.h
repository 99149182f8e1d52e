#pragma once

#include "core/check/LayoutCheck.h"

#include <QDockWidget>
#include <QList>

#include <vector>

class QListWidget;
class QListWidgetItem;

namespace tessera {

// The dock that lists the findings of the current layout. It only shows what it is given and says what the user
// picked: the owner runs the checks (after each edit, never inside a drag step) and applies the choice.
class CheckPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget* parent = nullptr);

    void showFindings(std::vector<Finding> findings);
    const std::vector<Finding>& findings() const { return m_findings; }
    QListWidget* list() const { return m_list; }
    // The dock's height that shows a few lines of findings; measured on the dock as it is laid out, so only while
    // it is shown.
    int fittingHeight() const;

    // "E103  窗口3：…": the code, the windows it concerns, the text.
    static QString lineText(const Finding& finding);

protected:
    void changeEvent(QEvent* event) override;

Q_SIGNALS:
    // A finding was clicked: its windows (numbered from 1), to be selected.
    void windowsChosen(const QList<int>& windows);
    // A finding was double-clicked: the first of its windows, whose properties are to be opened.
    void windowOpened(int window);

private:
    const Finding* findingOf(const QListWidgetItem* item) const;

    QListWidget* m_list = nullptr;
    std::vector<Finding> m_findings;
};

} // namespace tessera
