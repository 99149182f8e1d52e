/*
 * Drives the dialog that edits one window's record through its real controls, then checks what
 * they show and what gets stored. One group builds the dialog directly on a plain record with
 * scripted prompts and looks at texts, readouts, height and result. The other starts the whole
 * application, queues a callback that plays the user, triggers the command, then compares the
 * document's block, history and messages. The callback must be queued before the trigger, because
 * it runs while the command is still under way. Pixels and percentages convert over a 1920 by 1080
 * screen.
 */
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/properties/CDlgSplitInfo.h"
#include "app/properties/CFloatEdit.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/support/AppFixture.h"
#include "core/editor/Compare.h"
#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"
#include "core/layout/Presets.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

// A top-left window at absolute (100, 50), 640 × 360, Z 3, no crop.
WindowRecord plainRecord()
{
    WindowRecord rec;
    // The view writes through to the record it came from, so rec holds the values by the time it
    // is returned. The entry modes are left at their default, absolute.
    WindowRecordView r = rec.view();
    r.setAspectMode(kAspectNotSet);
    r.setZOrder(3);
    // The order follows Axis: X, Y, W, H are 0 to 3, so the index doubles as the axis here and in
    // the loops of the tests below.
    const int32_t values[4] = {100, 50, 640, 360};
    for (int i = 0; i < 4; ++i)
        r.entry(Axis(i)).setPixels(values[i]);
    return rec;
}

// Finds a control by its object name and type. A missing one ends the whole run through qFatal and
// names the control, so callers can use the result without a null check.
template <typename T>
T* child(QWidget& dialog, const char16_t* name)
{
    T* w = dialog.findChild<T*>(QString::fromUtf16(name));
    if (!w)
        qFatal("no control %s", qPrintable(QString::fromUtf16(name)));
    return w;
}

CFloatEdit* edit(QWidget& d, const char16_t* name) { return child<CFloatEdit>(d, name); }
QComboBox* list(QWidget& d, const char16_t* name) { return child<QComboBox>(d, name); }
QLabel* label(QWidget& d, const char16_t* name) { return child<QLabel>(d, name); }

// Replaces a field's text by typing, as the user would after selecting it.
void retype(CFloatEdit* field, const QString& text)
{
    // With the text selected, one Backspace empties the field, so typing starts from nothing
    // rather than appending. Real key events go through the field's own key handling, and the
    // dialog reacts after each character, which setting the text in one go would not exercise.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// click() runs the connected slots before it returns, so the caller can read the dialog's result
// and the recorded messages straight away.
void clickOk(QDialog& d) { child<QPushButton>(d, u"okButton")->click(); }

} // namespace

// Tests that build the dialog themselves call show() first, because isVisible() is false for a
// child of a hidden parent and the visibility checks would mean nothing. A slot whose name ends in
// _data supplies the rows for the slot of the same name without that ending.
class TestPropertiesDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- The dialog on its own ----

    void showsTheRecord()
    {
        // The record mixes modes on purpose: X is relative and W absolute, and the same holds for
        // their crops, so both forms of each kind of row are seen in one dialog.
        WindowRecord rec = plainRecord();
        WindowRecordView r = rec.view();
        r.setCorner(1);
        r.entry(Axis::X).setMode(1);
        r.entry(Axis::X).setFraction(1.0 / 3.0);
        r.setCropType(uint8_t(CropType::Region));
        for (int i = 0; i < 4; ++i) {
            // W, at index 2, is the one crop left absolute. It also gets the 12.5 percent below,
            // yet its field must show the 320 pixels, which proves that the mode picks the stored
            // number.
            r.entry(Axis(i)).setCropMode(i == 2 ? 0 : 1);
            r.entry(Axis(i)).setCropPercent(12.5f);
        }
        r.entry(Axis::W).setCropPixels(320);
        ScriptedPrompts prompts;
        // The index counts from 0 and the title from 1, so index 16 opens as window 17.
        CDlgSplitInfo d(prompts, 16, rec);
        d.show();

        QCOMPARE(d.windowTitle(), u"窗口17-分割窗口信息"_qs);
        // One item for each value a byte can hold, 0 to 255. The item index is therefore the Z
        // value itself, which lets other tests choose Z 9 or 42 by index.
        QCOMPARE(list(d, u"zOrderList")->count(), 256);
        QCOMPARE(list(d, u"zOrderList")->currentText(), u"3"_qs);
        QCOMPARE(list(d, u"cornerList")->currentText(), u"右上角"_qs);
        QCOMPARE(list(d, u"xModeList")->currentText(), u"相对值"_qs);
        // A third is stored in full but shown to two decimals. The tests on confirming make sure
        // this rounded text does not replace the stored fraction.
        QCOMPARE(edit(d, u"xValueEdit")->text(), u"33.33"_qs);
        QVERIFY(label(d, u"xPercentLabel")->isVisible());
        QCOMPARE(list(d, u"wModeList")->currentText(), u"绝对值"_qs);
        QCOMPARE(edit(d, u"wValueEdit")->text(), u"640"_qs);
        QVERIFY(!label(d, u"wPercentLabel")->isVisible());
        QCOMPARE(list(d, u"aspectList")->currentText(), u"不设置"_qs);
        QCOMPARE(list(d, u"cropTypeList")->currentText(), u"区域裁剪"_qs);
        QCOMPARE(label(d, u"cropXLabel")->text(), u"裁剪区域X坐标"_qs);
        QCOMPARE(edit(d, u"cropXValueEdit")->text(), u"12.50"_qs);
        QCOMPARE(edit(d, u"cropWValueEdit")->text(), u"320"_qs);
        QVERIFY(label(d, u"cropXPercentLabel")->isVisible());
        QVERIFY(!label(d, u"cropWPercentLabel")->isVisible());
        QVERIFY(!d.collapsed());
        QCOMPARE(edit(d, u"hValueEdit")->typedLimit(), 6);
    }

    // Goes from no crop to region, to edge and back to none. The height and the button positions
    // taken while collapsed are the baseline, so rows added twice or not taken away would show up
    // as a difference.
    void cropTypeSwitchShortensAndRestores()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        QVERIFY(d.collapsed());
        QVERIFY(!edit(d, u"cropXValueEdit")->isVisible());
        const int collapsedHeight = d.height();
        const int collapsedOkY = child<QPushButton>(d, u"okButton")->y();

        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::Region));
        QVERIFY(!d.collapsed());
        QCOMPARE(d.height(), collapsedHeight + CDlgSplitInfo::kCropRowsHeight);
        // OK and Cancel must move down by exactly the height the dialog gained, or they would
        // overlap the crop rows.
        QCOMPARE(child<QPushButton>(d, u"okButton")->y(), collapsedOkY + CDlgSplitInfo::kCropRowsHeight);
        QCOMPARE(child<QPushButton>(d, u"cancelButton")->y(), collapsedOkY + CDlgSplitInfo::kCropRowsHeight);
        const QStringList region{edit(d, u"cropXValueEdit")->text(), edit(d, u"cropYValueEdit")->text(),
                                 edit(d, u"cropWValueEdit")->text(), edit(d, u"cropHValueEdit")->text()};
        // A fresh region crop starts as the whole video: offset 0, 0 and size 100 by 100 percent.
        // Zero sizes would crop everything away.
        QCOMPARE(region, (QStringList{u"0.00"_qs, u"0.00"_qs, u"100.00"_qs, u"100.00"_qs}));
        QCOMPARE(list(d, u"cropHModeList")->currentText(), u"相对值"_qs);
        QVERIFY(label(d, u"cropHPercentLabel")->isVisible());
        QVERIFY(edit(d, u"cropXValueEdit")->isVisible());

        // Going straight from region to edge keeps the height but replaces labels, numbers and
        // modes. W is now the offset of the right border, so its 100 percent becomes 0 pixels,
        // which cuts nothing.
        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::Edge));
        QCOMPARE(d.height(), collapsedHeight + CDlgSplitInfo::kCropRowsHeight);
        QCOMPARE(label(d, u"cropWLabel")->text(), u"右边界偏移量"_qs);
        QCOMPARE(edit(d, u"cropWValueEdit")->text(), u"0"_qs);
        QCOMPARE(list(d, u"cropWModeList")->currentText(), u"绝对值"_qs);
        QVERIFY(!label(d, u"cropWPercentLabel")->isVisible());

        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::None));
        QVERIFY(d.collapsed());
        QCOMPARE(d.height(), collapsedHeight);
        QCOMPARE(child<QPushButton>(d, u"okButton")->y(), collapsedOkY);
        QVERIFY(!edit(d, u"cropWValueEdit")->isVisible());
    }

    // A crop measures the video, not the device screen: its mode list shows or hides the "%" label and leaves the
    // number as it stands, read in the new mode on OK.
    void cropModeListShowsPercentWithoutConverting()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::Edge));
        retype(edit(d, u"cropXValueEdit"), u"16"_qs);
        QVERIFY(!label(d, u"cropXPercentLabel")->isVisible());
        // Index 1 is the relative mode. A window field would be converted here, 16 pixels to about
        // 0.83 percent, but the crop field must keep its 16.
        list(d, u"cropXModeList")->setCurrentIndex(1);
        QVERIFY(label(d, u"cropXPercentLabel")->isVisible());
        QCOMPARE(edit(d, u"cropXValueEdit")->text(), u"16"_qs);

        clickOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(prompts.messages.empty());
        // The stored 16.0 is the typed number read as a percentage, not 16 pixels turned into a
        // share of the width.
        QCOMPARE(d.workingCopy().view().entry(Axis::X).cropPercent(), 16.0f);
    }

    // The readout beside each window field follows what is typed and the reference corner the list shows, and
    // is blank while the field holds no number.
    void readoutsFollowTypingAndCorner()
    {
        WindowRecord rec = plainRecord();
        rec.view().entry(Axis::Y).setMode(1);
        rec.view().entry(Axis::Y).setFraction(0.0125);
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, rec);
        d.show();
        const QStringList opened{label(d, u"xReadoutLabel")->text(), label(d, u"yReadoutLabel")->text(),
                                 label(d, u"wReadoutLabel")->text(), label(d, u"hReadoutLabel")->text()};
        // A percentage gets only as many decimals as it needs to land on the same pixel. For X,
        // 5.2 % of 1920 is 99.84, which rounds to 100. W needs 33.33, since 33.3 % of 1920 is
        // 639.36 and would give 639, while 33.3 % of 1080 is 359.64 and already gives 360. Y is
        // 0.0125 of 1080, 13.5, shown as 14.
        QCOMPARE(opened, (QStringList{u"= 5.2 %"_qs, u"= 14 px"_qs, u"= 33.33 %"_qs, u"= 33.3 %"_qs}));

        CFloatEdit* x = edit(d, u"xValueEdit");
        x->selectAll();
        QTest::keyClick(x, Qt::Key_Backspace);
        QCOMPARE(label(d, u"xReadoutLabel")->text(), QString());
        // The keys build up 4, 48 and 480, and the readout must follow each one: 4 / 1920 is about
        // 0.2 %, 48 / 1920 is 2.5 % and 480 / 1920 is 25 %.
        const std::pair<char16_t, const char16_t*> typing[] = {
            {u'4', u"= 0.2 %"}, {u'8', u"= 2.5 %"}, {u'0', u"= 25 %"}};
        for (const auto& [key, readout] : typing) {
            QTest::keyClicks(x, QString(QChar(key)));
            QCOMPARE(label(d, u"xReadoutLabel")->text(), QString::fromUtf16(readout));
        }

        // Measured from the bottom now: the window stays 14 pixels below the top, so 1080 − 14 − 360 = 706 above
        // the bottom, which 65.4 % lands on; X keeps its side and its text.
        list(d, u"cornerList")->setCurrentIndex(2);
        // Y is still relative, so its text is a percentage: 65.4 % of 1080 is 706.32, which rounds
        // to 706, whereas 65 % would give 702.
        QCOMPARE(edit(d, u"yValueEdit")->text(), u"65.4"_qs);
        QCOMPARE(label(d, u"yReadoutLabel")->text(), u"= 706 px"_qs);
        QCOMPARE(edit(d, u"xValueEdit")->text(), u"480"_qs);
        QCOMPARE(label(d, u"xReadoutLabel")->text(), u"= 25 %"_qs);
        for (const char16_t* name : {u"xReadoutLabel", u"yReadoutLabel", u"wReadoutLabel", u"hReadoutLabel"})
            QVERIFY(label(d, name)->isVisible());
    }

    // Switching a window entry between absolute and relative rewrites its number so that the window stays where
    // it was on the device; OK then writes the entries in their new modes over the same device rectangle.
    void modeSwitchConvertsAndKeepsTheDeviceRectangle()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        LayoutBlock b = fx.doc().block();
        WindowRecordView r = b.record(0);
        r.setCorner(3); // X measured from the right, Y from the bottom
        r.entry(Axis::X).setMode(0);
        r.entry(Axis::X).setPixels(100);
        r.entry(Axis::Y).setMode(1);
        r.entry(Axis::Y).setFraction(0.0125);
        r.entry(Axis::W).setMode(0);
        r.entry(Axis::W).setPixels(640);
        r.entry(Axis::H).setMode(1);
        r.entry(Axis::H).setFraction(0.5);
        fx.load(b);
        // Copied after loading and before the dialog runs, so that the typed X can later be
        // applied to it alone and compared with what the dialog stored.
        const WindowRecord untouched(fx.doc().block().record(0));

        QStringList seen;
        fx.prompts.dialogs.push_back([&seen](QDialog& dlg) {
            // X is typed while its field is still absolute, so 480 means pixels. The mode switch
            // that follows turns it into 480 / 1920 = 25 %.
            retype(edit(dlg, u"xValueEdit"), u"480"_qs);
            seen << label(dlg, u"xReadoutLabel")->text() << label(dlg, u"yReadoutLabel")->text();
            list(dlg, u"xModeList")->setCurrentIndex(1);
            list(dlg, u"yModeList")->setCurrentIndex(0);
            list(dlg, u"hModeList")->setCurrentIndex(0);
            seen << edit(dlg, u"xValueEdit")->text() << edit(dlg, u"yValueEdit")->text()
                 << edit(dlg, u"hValueEdit")->text() << label(dlg, u"xReadoutLabel")->text()
                 << label(dlg, u"yReadoutLabel")->text();
            // isVisibleTo asks whether the label would show if the dialog did, so the answer does
            // not depend on the dialog being on screen.
            seen << QString::number(label(dlg, u"xPercentLabel")->isVisibleTo(&dlg))
                 << QString::number(label(dlg, u"yPercentLabel")->isVisibleTo(&dlg));
            clickOk(dlg);
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST);
        // Y reads 13 here, not 14 as when measured from the top. The bottom edge lies at 1080 -
        // 13.5 = 1066.5, which rounds to 1067, and that leaves 13 pixels below it. Then 13 pixels
        // read as 1.2 %, since 1.2 % of 1080 is 12.96.
        QCOMPARE(seen,
                 (QStringList{u"= 25 %"_qs, u"= 13 px"_qs, u"25"_qs, u"13"_qs, u"540"_qs, u"= 480 px"_qs, u"= 1.2 %"_qs,
                              u"1"_qs, u"0"_qs}));
        QVERIFY(fx.prompts.messages.empty());

        const ConstWindowRecordView stored = fx.doc().block().record(0);
        QCOMPARE(stored.entry(Axis::X).mode(), uint8_t(1));
        QCOMPARE(stored.entry(Axis::X).fraction(), 0.25);
        QCOMPARE(stored.entry(Axis::Y).mode(), uint8_t(0));
        QCOMPARE(stored.entry(Axis::Y).pixels(), 13);
        QCOMPARE(stored.entry(Axis::H).mode(), uint8_t(0));
        QCOMPARE(stored.entry(Axis::H).pixels(), 540);
        // Only the typed X moved the window: its right edge now 480 from the screen's right.
        WindowRecord typedOnly = untouched;
        typedOnly.view().entry(Axis::X).setPixels(480);
        // Left is 1920 - 480 - 640 = 800 and right is 800 + 640 = 1440. The bottom is 1067, and
        // 540 pixels of height put the top at 527.
        const PixelRect expected{800, 527, 1440, 1067};
        QCOMPARE(RecordToRect(kDeviceScreen, typedOnly.view()), expected);
        QCOMPARE(RecordToRect(kDeviceScreen, stored), expected);
        // Three mode switches and one typed number still reach the history as a single step, taken
        // on OK.
        QCOMPARE(fx.doc().history().undoDepth(), size_t(1));
    }

    // A change of corner keeps the window where it is on the device: OK writes the same rectangle measured from
    // the other sides, and the edit is one step of the history.
    void cornerChangeKeepsTheWindow()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        LayoutBlock block = fx.doc().block();
        WindowRecordView r = block.record(0);
        r.setCorner(0);
        r.entry(Axis::X).setMode(0);
        r.entry(Axis::X).setPixels(1440);
        r.entry(Axis::Y).setMode(1);
        r.entry(Axis::Y).setFraction(0.25);
        r.entry(Axis::W).setMode(0);
        r.entry(Axis::W).setPixels(320);
        r.entry(Axis::H).setMode(1);
        r.entry(Axis::H).setFraction(0.5);
        // Taken before the edit as the reference. The window spans 1440 to 1760 across and 270 to
        // 810 down.
        const PixelRect before = RecordToRect(kDeviceScreen, r);
        fx.load(block);

        QStringList seen;
        fx.prompts.dialogs.push_back([&seen](QDialog& dlg) {
            list(dlg, u"cornerList")->setCurrentIndex(3);
            seen << edit(dlg, u"xValueEdit")->text() << edit(dlg, u"yValueEdit")->text()
                 << label(dlg, u"xReadoutLabel")->text();
            clickOk(dlg);
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST);
        // From the right, X is 1920 - 1440 - 320 = 160. Y stays relative, and 1 - 0.25 - 0.5
        // leaves 25 percent below the window. The readout needs two decimals: 8.3 % of 1920 would
        // land on 159, 8.33 % lands on 160.
        QCOMPARE(seen, (QStringList{u"160"_qs, u"25"_qs, u"= 8.33 %"_qs}));
        QVERIFY(fx.prompts.messages.empty());
        const ConstWindowRecordView stored = fx.doc().block().record(0);
        QCOMPARE(stored.corner(), uint8_t(3));
        QCOMPARE(RecordToRect(kDeviceScreen, stored), before);
    }

    // Each crop field shows the share of the video it stands for, marked past the whole width or height.
    void cropReadouts()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        QVERIFY(!label(d, u"cropXReadoutLabel")->isVisible());
        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::Edge));
        QLabel* x = label(d, u"cropXReadoutLabel");
        QVERIFY(x->isVisible());
        QCOMPARE(x->text(), u"= 0 %"_qs);
        // 480 of the 1920 pixels is a quarter. The 2400 typed next is 125 %, past the whole width,
        // which adds the exclamation mark, the tooltip and the red text.
        retype(edit(d, u"cropXValueEdit"), u"480"_qs);
        QCOMPARE(x->text(), u"= 25 %"_qs);
        QVERIFY(x->toolTip().isEmpty());
        retype(edit(d, u"cropXValueEdit"), u"2400"_qs);
        QCOMPARE(x->text(), u"= 125 % !"_qs);
        QCOMPARE(x->toolTip(), u"超出视频的宽度（1920像素）"_qs);
        QCOMPARE(x->palette().color(QPalette::WindowText), QColor(Qt::red));
        // In percent the readout gives the pixels.
        list(d, u"cropHModeList")->setCurrentIndex(1);
        retype(edit(d, u"cropHValueEdit"), u"50"_qs);
        QCOMPARE(label(d, u"cropHReadoutLabel")->text(), u"= 540 px"_qs);
        list(d, u"cropTypeList")->setCurrentIndex(int(CropType::None));
        QVERIFY(!x->isVisible());
    }

    // A width of 63 is one below the smallest accepted value and 64 is exactly on it, so both
    // sides of the limit are tested in the same open dialog.
    void refusalKeepsTheDialogOpen()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        retype(edit(d, u"wValueEdit"), u"63"_qs);
        clickOk(d);
        QVERIFY(d.isVisible());
        // Rejected is also the result of a dialog that has not finished, so the check that it is
        // still visible is what shows that it stayed open.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(prompts.messages.size(), size_t(1));
        const ScriptedPrompts::Message& m = prompts.messages[0];
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.title, u"参数错误"_qs);
        QCOMPARE(m.text, u"窗口宽绝对值不能小于64！"_qs);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(edit(d, u"wValueEdit")->text(), u"63"_qs); // the entry is left as typed

        retype(edit(d, u"wValueEdit"), u"64"_qs);
        clickOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.messages.size(), size_t(1));
        QCOMPARE(d.workingCopy().view().entry(Axis::W).pixels(), 64);
    }

    // The window would end at 1800 + 200 = 2000, past the 1920 of the screen, while 0 + 100 fits
    // in height, so the right edge alone is asked about. Unlike a refused value, this is a
    // question the user may answer with Yes.
    void screenQuestionNoKeepsTheDialogOpen()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        retype(edit(d, u"xValueEdit"), u"1800"_qs);
        retype(edit(d, u"yValueEdit"), u"0"_qs);
        retype(edit(d, u"wValueEdit"), u"200"_qs);
        retype(edit(d, u"hValueEdit"), u"100"_qs);

        prompts.answers = {QMessageBox::No};
        clickOk(d);
        QVERIFY(d.isVisible());
        QCOMPARE(prompts.messages.size(), size_t(1));
        const ScriptedPrompts::Message& m = prompts.messages[0];
        QCOMPARE(m.icon, QMessageBox::Warning);
        QCOMPARE(m.title, u"提示"_qs);
        QCOMPARE(m.text, u"右边超过范围，是否继续？"_qs);
        QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);

        prompts.answers = {QMessageBox::Yes};
        clickOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Answering No is not remembered: the second OK asks again, which makes two messages.
        QCOMPARE(prompts.messages.size(), size_t(2));
    }

    // The width of 10 would be refused on OK. No message appears, so Escape leaves without
    // checking the fields.
    void escapeCancels()
    {
        ScriptedPrompts prompts;
        CDlgSplitInfo d(prompts, 0, plainRecord());
        d.show();
        retype(edit(d, u"wValueEdit"), u"10"_qs);
        QTest::keyClick(edit(d, u"wValueEdit"), Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(prompts.messages.empty());
        QVERIFY(!d.isVisible());
    }

    // ---- Opening from the editor and applying ----

    void menuItemAppliesOneUndoStep()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        const LayoutBlock before = fx.doc().block();
        fx.prompts.dialogs.push_back([](QDialog& dlg) {
            list(dlg, u"zOrderList")->setCurrentIndex(9);
            // The mode is set before the number, because switching it afterwards would convert the
            // typed 800. The crop type likewise comes before the crop number, since choosing a
            // type fills the crop fields with that type's starting values.
            list(dlg, u"wModeList")->setCurrentIndex(0);
            retype(edit(dlg, u"wValueEdit"), u"800"_qs);
            list(dlg, u"cropTypeList")->setCurrentIndex(int(CropType::Edge));
            retype(edit(dlg, u"cropXValueEdit"), u"16"_qs);
            clickOk(dlg);
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST);
        QCOMPARE(fx.prompts.dialogTitles, QStringList{u"窗口1-分割窗口信息"_qs});

        const ConstWindowRecordView r = fx.doc().block().record(0);
        QCOMPARE(r.zOrder(), uint8_t(9));
        QCOMPARE(r.entry(Axis::W).mode(), uint8_t(0));
        QCOMPARE(r.entry(Axis::W).pixels(), 800);
        QCOMPARE(r.cropType(), uint8_t(CropType::Edge));
        QCOMPARE(r.entry(Axis::X).cropPixels(), 16);
        QVERIFY(fx.doc().isModified());
        QCOMPARE(fx.doc().history().undoDepth(), size_t(1));
        QVERIFY(fx.frame().commandStates().isEnabled(ID_EDIT_UNDO));

        // One undo has to bring back the whole block, so Z, width and crop were stored together.
        fx.trigger(ID_EDIT_UNDO);
        QVERIFY(fx.doc().block() == before);
    }

    // Both edits made here would matter on OK: Z 9 would be stored and a width of 5 refused.
    // Cancel must drop them without a message, a history step or a modified mark.
    void cancelChangesNothing()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        const LayoutBlock before = fx.doc().block();
        fx.prompts.dialogs.push_back([](QDialog& dlg) {
            list(dlg, u"zOrderList")->setCurrentIndex(9);
            retype(edit(dlg, u"wValueEdit"), u"5"_qs);
            child<QPushButton>(dlg, u"cancelButton")->click();
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST);
        QCOMPARE(fx.prompts.dialogTitles.size(), 1);
        QVERIFY(fx.prompts.messages.empty());
        QVERIFY(fx.doc().block() == before);
        QVERIFY(!fx.doc().isModified());
        QVERIFY(!fx.doc().history().canUndo());
    }

    // Confirming without touching a field keeps its value, however the field shows it rounded.
    void confirmingAsOpened_data()
    {
        QTest::addColumn<double>("x");
        // A quarter shows as 25 and would survive being read back from the text. Two thirds shows
        // as 66.67, and reading that back would store 0.6667, so the second row is the one that
        // catches a rewrite.
        QTest::newRow("a quarter") << 0.25;
        QTest::newRow("two thirds, shown as 66.67") << 2.0 / 3.0;
    }

    void confirmingAsOpened()
    {
        QFETCH(double, x);
        AppFixture fx;
        QVERIFY(fx.started);
        // The first layout's window made relative throughout, at a quarter of the screen.
        LayoutBlock b = fx.doc().block();
        WindowRecordView r = b.record(0);
        // Even with X at two thirds, the window ends at about 0.92 of the width, inside the
        // screen, so OK has nothing to ask.
        const double values[4] = {x, 0.25, 0.25, 0.25};
        for (int i = 0; i < 4; ++i) {
            r.entry(Axis(i)).setMode(1);
            r.entry(Axis(i)).setFraction(values[i]);
        }
        fx.load(b);
        const LayoutBlock before = fx.doc().block();
        fx.prompts.dialogs.push_back([](QDialog& dlg) {
            clickOk(dlg);
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST);
        QVERIFY(fx.prompts.messages.empty());
        QVERIFY(!fx.doc().history().canUndo());
        QVERIFY(!fx.doc().isModified());
        QVERIFY(fx.doc().block() == before);
    }

    // The 3 × 3 preset's third window with only W retyped: X and H, shown rounded, keep their fractions bit for
    // bit, and the dialog's working copy is the record with the new width alone.
    void onlyTheRetypedFieldIsStored()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        LayoutBlock b = fx.doc().block();
        NewLayoutChoice choice;
        choice.windowChoice = 9;
        QVERIFY(fillNewLayout(b, choice));
        fx.load(b);
        WindowRecord confirmed;
        QStringList shown;
        fx.prompts.dialogs.push_back([&confirmed, &shown](QDialog& dlg) {
            for (const char16_t* name : {u"xValueEdit", u"wValueEdit", u"hValueEdit"})
                shown.append(edit(dlg, name)->text());
            retype(edit(dlg, u"wValueEdit"), u"30"_qs);
            clickOk(dlg);
            // Copied out while the callback runs, because the test has no hold on the dialog once
            // the command returns.
            confirmed = static_cast<CDlgSplitInfo&>(dlg).workingCopy();
            return dlg.result();
        });
        fx.trigger(ID_WINDOW_INFO_FIRST + 2);
        QCOMPARE(fx.prompts.dialogTitles, QStringList{u"窗口3-分割窗口信息"_qs});
        QCOMPARE(shown, (QStringList{u"66.67"_qs, u"33.33"_qs, u"33.33"_qs}));
        // Built from the block that was loaded, with the width alone changed to 30 percent, so a
        // change to another setting of the record would fail the comparison.
        WindowRecord expected(b.record(2));
        expected.view().entry(Axis::W).setFraction(0.3);
        QCOMPARE(confirmed, expected);
        QCOMPARE(WindowRecord(fx.doc().block().record(2)), expected);
        QCOMPARE(fx.doc().block().record(2).entry(Axis::X).fraction(), b.record(2).entry(Axis::X).fraction());
        QCOMPARE(fx.doc().history().undoDepth(), size_t(1));
    }

    // The window item and the double click open the same dialog for the same window; the double click selects
    // it first, so the status bar then shows the confirmed values.
    void doubleClickAndMenuItemOpenTheSameWindow()
    {
        AppFixture fx;
        QVERIFY(fx.started);
        NewLayoutChoice choice;
        choice.windowChoice = 36;
        LayoutBlock b = fx.doc().block();
        QVERIFY(fillNewLayout(b, choice));
        fx.load(b);
        // The rectangle comes from the view's own hit cache, so the double click lands in window
        // 17 wherever the layout places it.
        const std::optional<PixelRect> r17 = fx.view().hitCache().rectOf(16);
        QVERIFY(r17);
        const QPoint centre((r17->left + r17->right) / 2, (r17->top + r17->bottom) / 2);

        // The first opening is cancelled, so the single history step checked at the end belongs to
        // the double click.
        fx.prompts.dialogs.push_back(cancelDialog());
        fx.trigger(ID_WINDOW_INFO_FIRST + 16);

        fx.prompts.dialogs.push_back([](QDialog& dlg) {
            list(dlg, u"zOrderList")->setCurrentIndex(42);
            clickOk(dlg);
            return dlg.result();
        });
        QTest::mouseDClick(&fx.view(), Qt::LeftButton, {}, centre);
        QCOMPARE(fx.prompts.dialogTitles, (QStringList{u"窗口17-分割窗口信息"_qs, u"窗口17-分割窗口信息"_qs}));
        QCOMPARE(fx.doc().selection(), std::vector<int32_t>{16});
        QCOMPARE(fx.doc().primaryWindow(), 16);
        QCOMPARE(fx.doc().block().record(16).zOrder(), uint8_t(42));
        QCOMPARE(fx.doc().history().undoDepth(), size_t(1));
        QCOMPARE(fx.frame().messageText(), windowInfoText(fx.doc().block(), 16));
        QVERIFY(fx.frame().messageText().contains(u"42"_qs));
    }
};

// Supplies main() with the application object that widgets need and runs the private slots as
// tests.
QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
