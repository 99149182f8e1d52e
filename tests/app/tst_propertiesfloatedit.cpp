/*
 * Sends key clicks, paste shortcuts and a context menu event to a live CFloatEdit and compares the
 * resulting text and, for typing, the caret. The tests build their widget through one helper that
 * sets a typed limit of six, so they share no widget state. The clipboard is shared with the
 * system, so the paste tests fill it themselves before pasting. Typing and shortcut cases are
 * table driven, while the menu case has to act from a timer because the menu blocks the caller.
 */
#include "app/properties/CFloatEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace tessera;

// The decimal entry field driven with real key events: what the user types and pastes, and where the caret ends.
class TestPropertiesFloatEdit : public QObject {
    Q_OBJECT

private:
    // A shown six-character field holding `text` with the caret at `cursor` (−1: at the end).
    std::unique_ptr<CFloatEdit> field(const QString& text, int cursor = -1)
    {
        auto edit = std::make_unique<CFloatEdit>();
        edit->setTypedLimit(6);
        edit->setText(text);
        edit->setCursorPosition(cursor < 0 ? int(text.size()) : cursor);
        edit->show();
        edit->activateWindow();
        edit->setFocus();
        return edit;
    }

    // Matches the start of the label, so anything after it, such as a shortcut hint, does not
    // matter. Returns nullptr when the menu has no such entry.
    static QAction* pasteAction(const QMenu& menu)
    {
        for (QAction* a : menu.actions()) {
            if (a->text().startsWith(u"&Paste"_qs))
                return a;
        }
        return nullptr;
    }

private Q_SLOTS:
    void typing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("number") << QString() << -1 << false << u"12.5"_qs << u"12.5"_qs << 4;
        // The caret stays at 1: a refused point neither changes the text nor moves the caret.
        QTest::newRow("second point") << u"12.5"_qs << 1 << false << u"."_qs << u"12.5"_qs << 1;
        QTest::newRow("point into empty field") << QString() << -1 << false << u"."_qs << QString() << 0;
        // With the caret after the 1, a plain insert would give "1.25"; the field appends the
        // point instead and moves the caret to 4.
        QTest::newRow("point lands at the end") << u"125"_qs << 1 << false << u"."_qs << u"125."_qs << 4;
        // A point does not replace the selection as the digit in the next row does: "125" is kept
        // and becomes "125.".
        QTest::newRow("point over a full selection") << u"125"_qs << -1 << true << u"."_qs << u"125."_qs << 4;
        QTest::newRow("digit over a full selection") << u"125"_qs << -1 << true << u"7"_qs << u"7"_qs << 1;
        QTest::newRow("minus and letters") << u"12"_qs << -1 << false << u"-aZ"_qs << u"12"_qs << 2;
        QTest::newRow("seventh digit") << u"123456"_qs << -1 << false << u"7"_qs << u"123456"_qs << 6;
        // The point is accepted as a seventh character although six are already there, then the 9
        // is refused, leaving "123456." with the caret at 7.
        QTest::newRow("point past the limit") << u"123456"_qs << -1 << false << u".9"_qs << u"123456."_qs << 7;
    }

    void typing()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(bool, selectAll);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, caret);

        auto edit = field(before, cursor);
        // Selecting has to follow the caret placement in field(), since setting the cursor
        // position drops a selection.
        if (selectAll)
            edit->selectAll();
        QTest::keyClicks(edit.get(), keys);
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), caret);
    }

    void editingKeysStillWork()
    {
        // Starts one character over the typed limit, so the editing keys are shown to work there:
        // Backspace gives "123456", then Home and Delete give "23456".
        auto edit = field(u"123456."_qs);
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        QTest::keyClick(edit.get(), Qt::Key_Home);
        QTest::keyClick(edit.get(), Qt::Key_Delete);
        QCOMPARE(edit->text(), u"23456"_qs);
        QTest::keyClick(edit.get(), Qt::Key_A, Qt::ControlModifier); // select all
        QTest::keyClicks(edit.get(), u"9"_qs);
        QCOMPARE(edit->text(), u"9"_qs);
    }

    void pasteKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");
        QTest::newRow("number") << u"1"_qs << u"2.75"_qs << u"12.75"_qs;
        QTest::newRow("letters refused") << u"1"_qs << u"abc"_qs << u"1"_qs;
        QTest::newRow("negative refused") << QString() << u"-5"_qs << QString();
        QTest::newRow("leading point refused") << QString() << u".5"_qs << QString();
        QTest::newRow("second point refused") << u"1.5"_qs << u"2.5"_qs << u"1.5"_qs;
        // Four characters plus three make seven, one over the limit; the paste is dropped whole
        // rather than cut to "123456".
        QTest::newRow("past the limit refused") << u"1234"_qs << u"567"_qs << u"1234"_qs;
    }

    void pasteKeys()
    {
        QFETCH(QString, before);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QApplication::clipboard()->setText(clip);
        // Confirms that the clipboard took the text, so a refused paste below cannot be mistaken
        // for an empty clipboard.
        QCOMPARE(QApplication::clipboard()->text(), clip);
        auto edit = field(before);
        QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), after);
        // Restores the text, which also puts the caret at the end, so the second paste shortcut
        // starts from the same state as the first.
        edit->setText(before);
        QTest::keyClick(edit.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->text(), after);
    }

    void contextMenuPasteIsFiltered()
    {
        auto edit = field(u"12"_qs);
        QApplication::clipboard()->setText(u"x9"_qs);
        QString pasteText;
        // The menu runs its own loop: pick Paste from it once it is up.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = pasteAction(*menu);
            QVERIFY(paste);
            pasteText = paste->text();
            paste->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit.get(), &event);
        // Shows that the timer callback ran and found Paste; otherwise the unchanged "12" below
        // would also pass if no menu had opened.
        QVERIFY(!pasteText.isEmpty());
        QCOMPARE(edit->text(), u"12"_qs);

        QApplication::clipboard()->setText(u"3"_qs);
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            pasteAction(*menu)->trigger();
            menu->close();
        });
        // A valid digit through the same menu path gives "123", so the refusal above comes from
        // the content and not from a dead Paste action.
        QApplication::sendEvent(edit.get(), &event);
        QCOMPARE(edit->text(), u"123"_qs);
    }

    void textSetByTheOwnerIsShownWhole()
    {
        // Eight characters against a limit of six: the limit applies to typing and pasting, not to
        // setText().
        auto edit = field(u"12345.67"_qs);
        QCOMPARE(edit->text(), u"12345.67"_qs);
    }
};

QTEST_MAIN(TestPropertiesFloatEdit)
#include "tst_propertiesfloatedit.moc"
