/*
 * Gives Qt's accessibility layer its own interfaces for list boxes and menu items, and names the
 * bars of the main window. Once installed, widgetFactory is called with a class name and an object
 * and answers with a ListBoxAccessible, a MenuItemAccessible or null, which leaves the object to
 * other factories. The interfaces hold no copies of texts or states: each request reads the widget
 * or action as it is then. FrameNames works apart from them, as an event filter on the frame.
 */
#include "app/platform/AccessibleWidgets.h"

#include "app/editor/CanvasAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tessera {

namespace {

// A list box named like any other field: by its accessible name or the label it is the buddy of. Its value is
// the item it shows; the drop-down list is its child.
class ListBoxAccessible final : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // An editable box reports what stands in its edit field, which need not be an item of the
        // list.
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // Child 0 is the list view and child 1 the edit field, present only in an editable box. child
    // and indexOfChild must keep the same numbering.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // Compared by object, so that any interface of the same widget matches.
        if (child->object() == box()->view())
            return 0;
        return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* edit = box()->isEditable() ? box()->lineEdit() : nullptr;
        // The point is in screen coordinates and is mapped into the edit field before the test.
        // Only the edit field is found this way; the list view is reached through child(0).
        return edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))) ? child(1) : nullptr;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        // Only the action added in actionNames is handled here; the inherited ones go back to the
        // base class.
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

// The menu or menu bar an action is an item of: the one on the screen when there are several.
QWidget* menuOwner(const QAction* action)
{
    QWidget* first = nullptr;
    // An action can sit in several menus, and on tool bars too. With one menu hidden and another
    // open, the open one wins; with none visible, the first found is returned, and with no menu at
    // all, null.
    for (QObject* o : action->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        // w is null for an object that is no widget; both casts then give null as well, so w can
        // be used below.
        if (!qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
            continue;
        if (w->isVisible())
            return w;
        if (!first)
            first = w;
    }
    return first;
}

// A menu item read as its command: the text without access letter and shortcut, the keys as its accelerator.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : m_action(action) {}

    // An action that was deleted, or taken out of its last menu, makes the interface invalid.
    bool isValid() const override { return m_action && owner(); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override
    {
        QWidget* w = owner();
        return w ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int index) const override
    {
        QMenu* sub = m_action ? m_action->menu() : nullptr;
        return index == 0 && sub ? QAccessible::queryAccessibleInterface(sub) : nullptr;
    }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QMenu* sub = m_action ? m_action->menu() : nullptr;
        return sub && child && child->object() == sub ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        if (t == QAccessible::Name)
            return menuItemName(m_action->text());
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* w = owner();
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            r = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(w))
            r = menu->actionGeometry(m_action);
        // actionGeometry is relative to the menu or bar, while accessibility wants screen
        // coordinates: an item at (0, 22) in a menu at (200, 100) is reported at (200, 122).
        return w ? r.translated(w->mapToGlobal(QPoint(0, 0))) : r;
    }
    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* w = owner();
        if (!m_action || !w)
            return s;
        // An item of a closed menu is invisible even when the action itself is visible.
        s.invisible = !w->isVisible() || !m_action->isVisible();
        if (auto* menu = qobject_cast<QMenu*>(w))
            s.focused = menu->activeAction() == m_action;
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            s.focused = bar->activeAction() == m_action;
        s.hotTracked = w->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        // A separator is reported as disabled whatever its action says, and actionNames offers
        // nothing for it.
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the action interface is the second base class and lies at another
        // address than this, which a plain void pointer would lose.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator())
            return {};
        // An item offers exactly one action: opening its submenu if it has one, otherwise being
        // pressed.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!m_action || !m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            QMenu* sub = m_action->menu();
            // A submenu on the screen is hidden, so the same action closes it again; otherwise the
            // item becomes the active one of its bar or menu.
            if (sub && sub->isVisible())
                sub->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner()))
                bar->setActiveAction(m_action);
            else if (auto* menu = qobject_cast<QMenu*>(owner()))
                menu->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looked up at each call, because the menu that shows the action can change between two
    // requests.
    QWidget* owner() const { return m_action ? menuOwner(m_action) : nullptr; }

    // Becomes null when the action is deleted, which the methods check before they use it.
    QPointer<QAction> m_action;
};

QAccessibleInterface* widgetFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("QComboBox")) {
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new ListBoxAccessible(box);
    }
    if (key == QLatin1String("QAction")) {
        // An action in no menu, such as one only on a tool bar, is declined: parent, position and
        // state all come from the owner.
        if (auto* action = qobject_cast<QAction*>(object); action && menuOwner(action))
            return new MenuItemAccessible(action);
    }
    return nullptr;
}

// Keeps the names of the frame's bars in the frame's language.
class FrameNames final : public QObject {
    // Supplies tr() with its own context without Q_OBJECT, so the class can stay local to this
    // source file.
    Q_DECLARE_TR_FUNCTIONS(FrameNames)
public:
    // The frame is also the parent and deletes this object, so the reference to it does not
    // outlive it.
    explicit FrameNames(QMainWindow& frame) : QObject(&frame), m_frame(frame)
    {
        frame.installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_frame && event->type() == QEvent::LanguageChange)
            apply();
        // The event is only observed; returning true would keep the language change from the frame
        // itself.
        return false;
    }

private:
    void apply()
    {
        const auto name = [this](const char* objectName, const QString& text) {
            // A bar is found by object name among the frame's direct children, and a missing one
            // is skipped. A bar added after this ran stays unnamed until the next language change.
            if (auto* w = m_frame.findChild<QWidget*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly))
                w->setAccessibleName(text);
        };
        name("mainToolBar", tr("主工具栏"));
        name("arrangeToolBar", tr("排列工具栏"));
        name("statusBar", tr("状态栏"));
    }

    QMainWindow& m_frame;
};

} // namespace

void installAccessibleWidgets()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(widgetFactory);
    CanvasAccessible::install();
}

QString menuItemName(const QString& text)
{
    QString name = text.section(QLatin1Char('\t'), 0, 0);
    // An access letter in brackets after the text ("新建(&N)") is no part of the name; elsewhere only its "&" goes.
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    // "(&&)" does not match, as it stands for a literal "&"; the loop below turns it into "(&)".
    name.remove(bracketed);
    QString out;
    out.reserve(name.size());
    // "R&&D &Log" becomes "R&D Log". An "&" at the very end has no letter to mark and is kept.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('&') && i + 1 < name.size()) {
            ++i; // "&&" stands for one "&"; any other "&" marks the letter after it
        }
        out += name[i];
    }
    // Removing the bracket can leave a space behind: "Save (&S)" is "Save " until here.
    return out.trimmed();
}

void nameFrameParts(QMainWindow& frame) { new FrameNames(frame); }

} // namespace tessera
