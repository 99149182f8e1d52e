/*
 * Checks how clicks, double clicks and rubber bands change a selection, which is an ordered list
 * of window indices plus one primary window, or -1 for none. Each table test pairs a _data method,
 * whose rows hold the state before, the input and the state expected after, with a method that Qt
 * Test runs once per row. The starting state is built by replaying presses, so the band and
 * double-click tests lean on the press rules being right. Two further tests hold random click
 * sequences against the list's invariants and give the constructor repeated and foreign indices.
 */
#include "core/editor/Selection.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <set>

using namespace tessera;

// Table columns and QFETCH carry values by metatype, so the type is declared as one before it can
// be a column.
Q_DECLARE_METATYPE(tessera::SelectionText)

namespace {

// The list must not hold an index twice: a second Shift-press on a member takes it out again, so
// {4, 4} would end up empty. For {0, 1, 2} with primary 2, the three Shift-presses leave 0 as
// primary and the last Ctrl-press moves the primary to 2.
Selection makeSelection(const QList<int>& list, int primary)
{
    // Built through the public rules: Shift-clicks append in order, Ctrl-click on a member sets the primary.
    Selection s;
    for (int i : list)
        s.press(i, true, false);
    // -1 fits only an empty list, because a filled one already has its first window as primary.
    // The primary must be a member; otherwise the Ctrl-press would insert it at the front and
    // change the list.
    if (primary >= 0)
        s.press(primary, false, true);
    return s;
}

QList<int> listOf(const Selection& s) { return QList<int>(s.list().begin(), s.list().end()); }

} // namespace

// Qt Test pairs press with press_data by name alone, so renaming one without the other cuts the
// test off from its rows. The slots are found through the moc code included at the very end, which
// Q_OBJECT in a .cpp needs.
class TestSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void press_data();
    void press();
    void doubleClick_data();
    void doubleClick();
    void marquee_data();
    void marquee();
    void invariantsHoldOverRandomClicks();
    void takesOverAStoredSelection();
};

void TestSelection::press_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("primaryBefore");
    QTest::addColumn<int>("hit");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("primaryAfter");
    QTest::addColumn<SelectionText>("text");

    const auto info = SelectionText::WindowInfo;
    const auto list = SelectionText::SelectedWindows;
    const auto none = SelectionText::Nothing;

    QTest::newRow("shift removes the primary, first remaining becomes primary")
        << QList<int>{0, 1, 2} << 0 << 0 << true << false << QList<int>{1, 2} << 1 << list;
    QTest::newRow("shift removes a non-primary member, primary kept")
        << QList<int>{0, 1, 2} << 2 << 1 << true << false << QList<int>{0, 2} << 2 << list;
    // The list ends empty, yet the text is still SelectedWindows: a Shift-press on a window
    // reports the list whether it adds or removes.
    QTest::newRow("shift removes the only window")
        << QList<int>{4} << 4 << 4 << true << false << QList<int>{} << -1 << list;
    QTest::newRow("shift on empty selection adds and makes primary")
        << QList<int>{} << -1 << 7 << true << false << QList<int>{7} << 7 << list;
    QTest::newRow("shift appends at the end, primary kept")
        << QList<int>{0, 1} << 1 << 3 << true << false << QList<int>{0, 1, 3} << 1 << list;
    // With both keys down, 3 goes to the end and 1 stays primary. If Ctrl won, the result would be
    // {3, 0, 1} with primary 3.
    QTest::newRow("shift is tested before ctrl")
        << QList<int>{0, 1} << 1 << 3 << true << true << QList<int>{0, 1, 3} << 1 << list;
    QTest::newRow("ctrl inserts an unselected window at the front as primary")
        << QList<int>{0, 1} << 0 << 3 << false << true << QList<int>{3, 0, 1} << 3 << list;
    // Order and primary are separate: 1 becomes primary while it stays last, so the primary cannot
    // be read off the front of the list.
    QTest::newRow("ctrl on a member makes it primary, list unchanged")
        << QList<int>{3, 0, 1} << 3 << 1 << false << true << QList<int>{3, 0, 1} << 1 << list;
    QTest::newRow("ctrl on empty selection") << QList<int>{} << -1 << 2 << false << true << QList<int>{2} << 2 << list;
    QTest::newRow("plain click reduces a multi-selection to the window")
        << QList<int>{0, 1, 2} << 0 << 1 << false << false << QList<int>{1} << 1 << info;
    QTest::newRow("plain click on an unselected window")
        << QList<int>{0, 1} << 1 << 5 << false << false << QList<int>{5} << 5 << info;
    // A plain press on empty canvas reports WindowInfo, whether or not something was selected.
    // With a key held, the same miss reports Nothing and keeps list and primary.
    QTest::newRow("plain click on empty canvas clears")
        << QList<int>{0, 1} << 1 << -1 << false << false << QList<int>{} << -1 << info;
    QTest::newRow("plain click on empty canvas with nothing selected")
        << QList<int>{} << -1 << -1 << false << false << QList<int>{} << -1 << info;
    QTest::newRow("shift on empty canvas changes nothing")
        << QList<int>{0, 1} << 1 << -1 << true << false << QList<int>{0, 1} << 1 << none;
    QTest::newRow("ctrl on empty canvas changes nothing")
        << QList<int>{0, 1} << 0 << -1 << false << true << QList<int>{0, 1} << 0 << none;
}

void TestSelection::press()
{
    QFETCH(QList<int>, before);
    QFETCH(int, primaryBefore);
    QFETCH(int, hit);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, after);
    QFETCH(int, primaryAfter);
    QFETCH(SelectionText, text);

    Selection s = makeSelection(before, primaryBefore);
    // The setup goes through press() as well, so its result is checked first; a failure here
    // points at the setup and not at the row's own click.
    QCOMPARE(listOf(s), before);
    QCOMPARE(s.primary(), primaryBefore);

    QCOMPARE(s.press(hit, shift, ctrl), text);
    QCOMPARE(listOf(s), after);
    QCOMPARE(s.primary(), primaryAfter);
}

void TestSelection::marquee_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("primaryBefore");
    QTest::addColumn<QList<int>>("inside");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("primaryAfter");
    QTest::addColumn<SelectionText>("text");

    const auto info = SelectionText::WindowInfo;
    const auto list = SelectionText::SelectedWindows;
    const auto none = SelectionText::Nothing;

    QTest::newRow("plain band selects exactly the enclosed windows, first primary")
        << QList<int>{} << -1 << QList<int>{1, 3, 4} << false << false << QList<int>{1, 3, 4} << 1 << list;
    // Window 4 is enclosed and stays, but it loses the primary to 3, the first enclosed window: a
    // plain band starts afresh.
    QTest::newRow("plain band replaces a selection the press left")
        << QList<int>{0, 4} << 4 << QList<int>{3, 4} << false << false << QList<int>{3, 4} << 3 << list;
    QTest::newRow("plain band around one window shows its values")
        << QList<int>{} << -1 << QList<int>{2} << false << false << QList<int>{2} << 2 << info;
    QTest::newRow("plain band around nothing leaves nothing selected")
        << QList<int>{} << -1 << QList<int>{} << false << false << QList<int>{} << -1 << none;
    // Window 3 is enclosed but already a member, so it is skipped and not removed as a Shift-click
    // would do. Only 1 is appended.
    QTest::newRow("shift adds what is not selected yet, primary kept")
        << QList<int>{0, 3} << 3 << QList<int>{1, 3} << true << false << QList<int>{0, 3, 1} << 3 << list;
    QTest::newRow("shift to an empty selection makes the first added primary")
        << QList<int>{} << -1 << QList<int>{2, 5} << true << false << QList<int>{2, 5} << 2 << list;
    QTest::newRow("shift around selected windows only changes nothing")
        << QList<int>{0, 3} << 0 << QList<int>{3} << true << false << QList<int>{0, 3} << 0 << none;
    QTest::newRow("shift is tested before ctrl")
        << QList<int>{0, 3} << 0 << QList<int>{3, 4} << true << true << QList<int>{0, 3, 4} << 0 << list;
    // Window 3 is a member and leaves; 4 is not and joins at the end, where a Ctrl-click would put
    // it at the front. The primary 0 lies outside the band and stays.
    QTest::newRow("ctrl toggles: removes the selected, adds the others")
        << QList<int>{0, 3} << 0 << QList<int>{3, 4} << false << true << QList<int>{0, 4} << 0 << list;
    QTest::newRow("ctrl removing the primary promotes the first remaining")
        << QList<int>{0, 3, 5} << 0 << QList<int>{0} << false << true << QList<int>{3, 5} << 3 << list;
    QTest::newRow("ctrl removing every window")
        << QList<int>{1, 2} << 2 << QList<int>{1, 2} << false << true << QList<int>{} << -1 << info;
    QTest::newRow("ctrl around nothing changes nothing")
        << QList<int>{1, 2} << 2 << QList<int>{} << false << true << QList<int>{1, 2} << 2 << none;
}

void TestSelection::marquee()
{
    QFETCH(QList<int>, before);
    QFETCH(int, primaryBefore);
    QFETCH(QList<int>, inside);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, after);
    QFETCH(int, primaryAfter);
    QFETCH(SelectionText, text);

    Selection s = makeSelection(before, primaryBefore);
    QCOMPARE(s.marquee(std::vector<int32_t>(inside.begin(), inside.end()), shift, ctrl), text);
    QCOMPARE(listOf(s), after);
    QCOMPARE(s.primary(), primaryAfter);
}

void TestSelection::doubleClick_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("primaryBefore");
    QTest::addColumn<int>("hit");
    QTest::addColumn<QList<int>>("after");
    // The value doubleClick() returns. It is true only where a hit on empty canvas drops an
    // existing selection; a selection reduced to the window hit still gives false.
    QTest::addColumn<bool>("repaint");

    QTest::newRow("on a window reduces the selection to it") << QList<int>{0, 1, 2} << 2 << 1 << QList<int>{1} << false;
    QTest::newRow("on an unselected window") << QList<int>{} << -1 << 3 << QList<int>{3} << false;
    QTest::newRow("on empty canvas clears and repaints") << QList<int>{0, 1} << 0 << -1 << QList<int>{} << true;
    QTest::newRow("on empty canvas with nothing selected") << QList<int>{} << -1 << -1 << QList<int>{} << false;
}

void TestSelection::doubleClick()
{
    QFETCH(QList<int>, before);
    QFETCH(int, primaryBefore);
    QFETCH(int, hit);
    QFETCH(QList<int>, after);
    QFETCH(bool, repaint);

    Selection s = makeSelection(before, primaryBefore);
    QCOMPARE(s.doubleClick(hit), repaint);
    QCOMPARE(listOf(s), after);
    // A double click leaves at most one window, so the front of the expected list is also the
    // expected primary and the table needs no column for it.
    QCOMPARE(s.primary(), after.isEmpty() ? -1 : after.front());
}

void TestSelection::invariantsHoldOverRandomClicks()
{
    // The fixed seed replays the same clicks on each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    Selection s;
    for (int n = 0; n < 5000; ++n) {
        // The upper bound is exclusive: hits run from -1, empty canvas, to 7. So few windows make
        // presses land on members often, which exercises removal and promotion too.
        const int hit = rng.bounded(-1, 8);
        // Gives 0 to 3: bit 0 stands for Shift and bit 1 for Ctrl, so 3 holds both.
        const quint32 mods = rng.bounded(4u);
        if (rng.bounded(20) == 0)
            s.doubleClick(hit);
        else
            s.press(hit, mods & 1, mods & 2);

        const auto& l = s.list();
        // A set drops repeats, so its size falls below the list's as soon as one index occurs
        // twice.
        QCOMPARE(std::set<int32_t>(l.begin(), l.end()).size(), l.size());
        if (l.empty())
            QCOMPARE(s.primary(), -1);
        else
            QVERIFY2(std::find(l.begin(), l.end(), s.primary()) != l.end(), "primary is not a member");
    }
}

void TestSelection::takesOverAStoredSelection()
{
    // The second 3 is dropped and the first keeps its place. A given primary counts only if it is
    // a member: 7 is not in {3, 1}, so the first entry takes over, and an empty list gives -1.
    const Selection kept({3, 1, 3, 2}, 2);
    QCOMPARE(listOf(kept), (QList<int>{3, 1, 2}));
    QCOMPARE(kept.primary(), 2);
    QCOMPARE(Selection({3, 1}, 7).primary(), 3);
    QCOMPARE(Selection({}, 7).primary(), -1);
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
