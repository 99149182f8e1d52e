/*
 * Holds the state behind the properties dialog: a window record is unpacked into list selections
 * and field texts, edited there, and written back on confirmation. Three things stay apart: the
 * record as opened, a working copy that confirmation writes to, and a snapshot of the fields as
 * first shown. Comparing the fields with that snapshot tells which entries were edited; the others
 * get their original bytes back instead of being read from rounded text. Switching a mode or the
 * corner rewrites texts so that the window stays in place, and the readouts are computed from the
 * current texts. Confirmation ends in either one refusal or a list of off-screen questions.
 */
#include "core/properties/WindowForm.h"

#include "core/editor/Geometry.h"
#include "core/properties/EntryPixels.h"
#include "core/properties/NumberReading.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tessera {

namespace {

// The order also decides which refusal confirm reports when several entries break a rule.
constexpr std::array<Axis, 4> kAxes{Axis::X, Axis::Y, Axis::W, Axis::H};
// A code outside the list becomes -1, no selection. The getters and confirm then fall back to the
// byte in the record, so an unknown code survives unless the user picks another item.
int listIndex(uint8_t code, int itemCount) { return code < itemCount ? int(code) : -1; }

// Two decimals lose precision: a stored fraction of one third shows as 33.33 and would read back
// as 0.3333. Hence confirm reads only edited texts.
QString percentText(double percent) { return formatFixed(percent, 2); }

// Byte offsets within a coordinate entry: the mode, the crop mode, the crop value and the value.
constexpr int kModeByte = 0, kCropModeByte = 1, kCropValueBytes = 4, kValueBytes = 8;

// Copies bytes of one entry from `from` into `to` as they are, so that a NaN keeps its payload.
void copyEntryBytes(const WindowRecord& from, WindowRecord& to, Axis axis, int offset, int length)
{
    const int at = ConstWindowRecordView::entryOffset(axis) + offset;
    const auto source = from.bytes();
    std::copy(source.begin() + at, source.begin() + at + length, to.view().mutableBytes().begin() + at);
}

// double to float as the processor converts, without the undefined behaviour of an out-of-range cast.
float toFloat(double v)
{
    // NaN and infinities skip this branch, since their conversion to float is defined; a finite
    // 1e39 becomes infinity.
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return float(v);
}

} // namespace

QString questionText(ScreenQuestion question)
{
    switch (question) {
    case ScreenQuestion::Left: return QCoreApplication::translate("WindowForm", "左边超过范围，是否继续？");
    case ScreenQuestion::Top: return QCoreApplication::translate("WindowForm", "上边超过范围，是否继续？");
    case ScreenQuestion::Right: return QCoreApplication::translate("WindowForm", "右边超过范围，是否继续？");
    case ScreenQuestion::Bottom: return QCoreApplication::translate("WindowForm", "下边超过范围，是否继续？");
    }
    return {};
}

QStringList WindowForm::zOrderItems()
{
    // An item's index is its z-order byte, so 256 items cover the whole range and the constructor
    // needs no listIndex for it.
    QStringList items;
    items.reserve(256);
    for (int z = 0; z < 256; ++z)
        items.append(QString::number(z));
    return items;
}

QStringList WindowForm::cornerItems() { return cornerNames(); }
QStringList WindowForm::modeItems() { return coordinateModeNames(); }
QStringList WindowForm::aspectItems() { return aspectModeNames(); }
QStringList WindowForm::cropTypeItems() { return cropTypeNames(); }

// The tessera:: qualifier reaches the free function; without it the name would find this member,
// which would call itself endlessly.
std::array<QString, 4> WindowForm::edgeCropLabels() { return tessera::edgeCropLabels(); }
std::array<QString, 4> WindowForm::regionCropLabels() { return tessera::regionCropLabels(); }

WindowForm::WindowForm(int windowIndex, const WindowRecord& record)
    : m_windowIndex(windowIndex), m_opened(record), m_work(record), m_cropLabels(regionCropLabels())
{
    const ConstWindowRecordView r = m_work.view();
    m_fields.zOrder = r.zOrder();
    m_fields.corner = listIndex(r.corner(), kCornerCount);
    for (Axis a : kAxes) {
        const auto e = r.entry(a);
        const int i = int(a);
        m_fields.mode[i] = listIndex(e.mode(), kCoordinateModeCount);
        m_fields.value[i] = e.isRelative() ? percentText(e.fraction() * 100.0) : QString::number(e.pixels());
    }
    m_fields.aspect = listIndex(r.aspectMode(), kAspectModeCount);
    // Must run before the crop values are loaded, because it overwrites the crop fields with
    // defaults. For an unlisted type (-1) it leaves the region labels set by the initializer.
    selectCropType(listIndex(r.cropType(), kCropTypeCount));
    // The record's own crop values replace the defaults of its crop type; a record without crop keeps the
    // crop fields as the switch left them. A crop type outside the list counts as a crop here.
    if (r.cropType() != uint8_t(CropType::None)) {
        for (Axis a : kAxes) {
            const auto e = r.entry(a);
            const int i = int(a);
            m_fields.cropMode[i] = listIndex(e.cropMode(), kCoordinateModeCount);
            m_fields.cropValue[i] =
                e.isCropRelative() ? percentText(double(e.cropPercent())) : QString::number(e.cropPixels());
        }
    }
    // Taken last, once every field has its opening text; an earlier copy would make untouched
    // entries look edited.
    m_openedFields = m_fields;
}

QString WindowForm::title() const
{
    return QCoreApplication::translate("WindowForm", "窗口%1-分割窗口信息").arg(m_windowIndex + 1);
}

// Choosing edge or region discards what the crop fields held and starts from the whole picture:
// zero pixels off each side, or a region at 0 % sized 100 %. Choosing no crop only collapses the
// rows and keeps their texts.
void WindowForm::selectCropType(int index)
{
    m_fields.cropType = index;
    if (index == int(CropType::Edge)) {
        m_cropLabels = edgeCropLabels();
        for (int i = 0; i < 4; ++i) {
            m_fields.cropMode[i] = int(CoordMode::Absolute);
            m_fields.cropValue[i] = QStringLiteral("0");
        }
        m_collapsed = false;
    } else if (index == int(CropType::Region)) {
        m_cropLabels = regionCropLabels();
        for (int i = 0; i < 4; ++i)
            m_fields.cropMode[i] = int(CoordMode::Relative);
        m_fields.cropValue = {QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("100.00"),
                              QStringLiteral("100.00")};
        m_collapsed = false;
    } else if (index == int(CropType::None)) {
        m_collapsed = true;
    }
}

// The list selection wins; without one, the mode byte of the working record decides.
bool WindowForm::modeRelative(Axis axis) const
{
    const int sel = m_fields.mode[int(axis)];
    return sel >= 0 ? sel != int(CoordMode::Absolute) : m_work.view().entry(axis).isRelative();
}

bool WindowForm::cropModeRelative(Axis axis) const
{
    const int sel = m_fields.cropMode[int(axis)];
    return sel >= 0 ? sel != int(CoordMode::Absolute) : m_work.view().entry(axis).isCropRelative();
}

uint8_t WindowForm::corner() const { return m_fields.corner >= 0 ? uint8_t(m_fields.corner) : m_work.view().corner(); }

// The old mode has to be read before the new index is stored, since the text is still written in
// it. An absolute X of 480 becomes "25" when switched to relative (480 of 1920). A text without a
// readable number stays as it is while the mode still changes.
void WindowForm::selectMode(Axis axis, int index)
{
    const bool wasRelative = modeRelative(axis);
    m_fields.mode[int(axis)] = index;
    const bool relative = modeRelative(axis);
    if (relative == wasRelative)
        return;
    QString& value = m_fields.value[int(axis)];
    if (const std::optional<QString> converted = convertEntryText(axis, corner(), relative, value))
        value = *converted;
}

// Only X and Y are rewritten, as the size does not depend on the corner. Going from a left to a
// right corner, an X of 100 with a width of 480 becomes 1920 - 100 - 480 = 1340.
void WindowForm::selectCorner(int index)
{
    const uint8_t from = corner();
    m_fields.corner = index;
    const uint8_t to = corner();
    for (Axis a : {Axis::X, Axis::Y}) {
        const Axis size = a == Axis::X ? Axis::W : Axis::H;
        QString& value = m_fields.value[int(a)];
        if (const std::optional<QString> moved =
                entryTextForCorner(a, from, to, modeRelative(a), value, modeRelative(size), m_fields.value[int(size)]))
            value = *moved;
    }
}

QString WindowForm::cropReadout(Axis axis) const
{
    if (!cropRowsVisible())
        return {};
    QString readout = tessera::cropReadout(axis, cropModeRelative(axis), m_fields.cropValue[int(axis)]);
    if (!cropPastWhole(axis))
        return readout;
    // The readout can be empty although the share is known: 1e30 percent is a finite share, but
    // its pixel count is too large to show.
    return readout.isEmpty() ? QStringLiteral("!") : readout + QStringLiteral(" !");
}

bool WindowForm::cropPastWhole(Axis axis) const
{
    if (!cropRowsVisible())
        return false;
    const std::optional<double> share = cropShare(axis, cropModeRelative(axis), m_fields.cropValue[int(axis)]);
    // Each entry is judged alone and 100 % itself passes: an absolute X of 1920 is not marked,
    // 1921 is. This only drives the mark and does not block confirmation.
    return share && *share > 100.0;
}

QString WindowForm::cropPastWholeNote(Axis axis)
{
    return axis == Axis::X || axis == Axis::W ? QCoreApplication::translate("WindowForm", "超出视频的宽度（1920像素）")
                                              : QCoreApplication::translate("WindowForm", "超出视频的高度（1080像素）");
}

QString WindowForm::valueReadout(Axis axis) const
{
    return entryReadout(axis, corner(), modeRelative(axis), m_fields.value[int(axis)]);
}

bool WindowForm::valuePercentShown(Axis axis) const { return modeRelative(axis); }

bool WindowForm::cropPercentShown(Axis axis) const { return cropRowsVisible() && cropModeRelative(axis); }

// Compares text, not value: "25" typed over "25.00" counts as edited, while typing the opening
// text again counts as untouched.
bool WindowForm::valueEdited(Axis axis) const
{
    const size_t i = size_t(axis);
    return m_fields.value[i] != m_openedFields.value[i] || m_fields.mode[i] != m_openedFields.mode[i];
}

bool WindowForm::cropEdited(Axis axis) const
{
    const size_t i = size_t(axis);
    return m_fields.cropValue[i] != m_openedFields.cropValue[i] || m_fields.cropMode[i] != m_openedFields.cropMode[i];
}

// Writes the fields into the working record in form order and stops at the first refusal, so that
// record may then be partly updated. The next call writes each size entry it reaches anew, from
// the fields or from the opened record.
FormConfirmation WindowForm::confirm()
{
    WindowRecordView r = m_work.view();
    if (m_fields.corner >= 0)
        r.setCorner(uint8_t(m_fields.corner));
    if (m_fields.zOrder >= 0)
        r.setZOrder(uint8_t(m_fields.zOrder));

    for (Axis a : kAxes) {
        const int i = int(a);
        CoordinateEntryView e = r.entry(a);
        if (!valueEdited(a)) {
            // Restored rather than left: a failed confirmation may have read an edit since undone.
            copyEntryBytes(m_opened, m_work, a, kModeByte, 1);
            copyEntryBytes(m_opened, m_work, a, kValueBytes, 8);
        } else {
            // The mode goes in before the value, because isRelative below reads it to choose
            // between a fraction ("25" is stored as 0.25) and pixels.
            if (m_fields.mode[i] >= 0)
                e.setMode(uint8_t(m_fields.mode[i]));
            if (e.isRelative())
                e.setFraction(readCDecimal(m_fields.value[i]) / 100.0);
            else
                e.setPixels(readCInteger(m_fields.value[i]));
        }
        // Restored entries are checked too, so a record opened with a width that is too small is
        // refused even if nobody touched it.
        if (const auto refusal = sizeRefusal(a, std::as_const(r).entry(a)))
            return {refusal, {}};
    }

    if (m_fields.aspect >= 0)
        r.setAspectMode(uint8_t(m_fields.aspect));
    // Has to precede the test below, which reads the type back from the record. With no crop, the
    // crop fields are neither stored nor checked, so a bad text in a collapsed row cannot block
    // confirmation.
    if (m_fields.cropType >= 0)
        r.setCropType(uint8_t(m_fields.cropType));

    if (r.cropType() != uint8_t(CropType::None)) {
        // A crop type outside the list is checked as a region crop, the meaning its row labels show.
        const bool edge = r.cropType() == uint8_t(CropType::Edge);
        for (Axis a : kAxes) {
            const int i = int(a);
            CoordinateEntryView e = r.entry(a);
            if (!cropEdited(a)) {
                copyEntryBytes(m_opened, m_work, a, kCropModeByte, 1);
                copyEntryBytes(m_opened, m_work, a, kCropValueBytes, 4);
            } else {
                if (m_fields.cropMode[i] >= 0)
                    e.setCropMode(uint8_t(m_fields.cropMode[i]));
                // Unlike the window's fraction, a relative crop is stored as the percentage
                // itself: "25" is kept as 25.
                if (e.isCropRelative())
                    e.setCropPercent(toFloat(readCDecimal(m_fields.cropValue[i])));
                else
                    e.setCropPixels(readCInteger(m_fields.cropValue[i]));
            }
            if (const auto refusal = cropRefusal(a, std::as_const(r).entry(a), edge))
                return {refusal, {}};
        }
    }

    // The working record is already complete here; the questions are only reported and undo
    // nothing.
    return {std::nullopt, screenQuestions(m_work.view())};
}

// Tests the mapped rectangle, so the corner and relative modes are already accounted for. A window
// flush with an edge raises no question, and one that sticks out on several sides raises one for
// each, in the order left, top, right, bottom.
std::vector<ScreenQuestion> screenQuestions(ConstWindowRecordView record)
{
    std::vector<ScreenQuestion> questions;
    const PixelRect rect = RecordToRect(kDeviceScreen, record);
    if (rect.left < kDeviceScreen.left)
        questions.push_back(ScreenQuestion::Left);
    if (rect.top < kDeviceScreen.top)
        questions.push_back(ScreenQuestion::Top);
    if (rect.right > kDeviceScreen.right)
        questions.push_back(ScreenQuestion::Right);
    if (rect.bottom > kDeviceScreen.bottom)
        questions.push_back(ScreenQuestion::Bottom);
    return questions;
}

} // namespace tessera
