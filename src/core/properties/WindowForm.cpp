#include "core/properties/WindowForm.h"

#include "core/editor/Geometry.h"
#include "core/properties/EntryPixels.h"
#include "core/properties/NumberReading.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace tessera {

namespace {

constexpr std::array<Axis, 4> kAxes{Axis::X, Axis::Y, Axis::W, Axis::H};
constexpr int kMinRelativeSize = 5; // percent of the screen, window

int listIndex(uint8_t code, int itemCount) { return code < itemCount ? int(code) : -1; }

QString percentText(double percent) { return FormatFixed(percent, 2); }

// double to float as the processor converts, without the undefined behaviour of an out-of-range cast.
float toFloat(double v)
{
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return float(v);
}

bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

struct CropRefusals {
    FormRefusal edge;
    FormRefusal region;
    std::optional<FormRefusal> regionAbsolute; // W and H only
};

CropRefusals cropRefusals(Axis axis)
{
    switch (axis) {
    case Axis::X: return {FormRefusal::EdgeCropLeftOutOfRange, FormRefusal::RegionCropXOutOfRange, std::nullopt};
    case Axis::Y: return {FormRefusal::EdgeCropTopOutOfRange, FormRefusal::RegionCropYOutOfRange, std::nullopt};
    case Axis::W:
        return {FormRefusal::EdgeCropRightOutOfRange, FormRefusal::RegionCropWidthOutOfRange,
                FormRefusal::RegionCropWidthAbsoluteBelow64};
    case Axis::H: break;
    }
    return {FormRefusal::EdgeCropBottomOutOfRange, FormRefusal::RegionCropHeightOutOfRange,
            FormRefusal::RegionCropHeightAbsoluteBelow64};
}

} // namespace

QString RefusalText(FormRefusal refusal)
{
    switch (refusal) {
    case FormRefusal::WidthAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "窗口宽绝对值不能小于64！");
    case FormRefusal::WidthRelativeBelow5: return QCoreApplication::translate("WindowForm", "窗口宽相对值不能小于5%！");
    case FormRefusal::HeightAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "窗口高绝对值不能小于64！");
    case FormRefusal::HeightRelativeBelow5:
        return QCoreApplication::translate("WindowForm", "窗口高相对值不能小于5%！");
    case FormRefusal::EdgeCropLeftOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪左边界偏移量超出范围！");
    case FormRefusal::RegionCropXOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域X坐标超出范围！");
    case FormRefusal::EdgeCropTopOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪上边界偏移量超出范围！");
    case FormRefusal::RegionCropYOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域Y坐标超出范围！");
    case FormRefusal::RegionCropWidthAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "裁剪区域宽绝对值不能小于64！");
    case FormRefusal::EdgeCropRightOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪右边界偏移量超出范围！");
    case FormRefusal::RegionCropWidthOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域宽超出范围！");
    case FormRefusal::RegionCropHeightAbsoluteBelow64:
        return QCoreApplication::translate("WindowForm", "裁剪区域高绝对值不能小于64！");
    case FormRefusal::EdgeCropBottomOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪下边界偏移量超出范围！");
    case FormRefusal::RegionCropHeightOutOfRange:
        return QCoreApplication::translate("WindowForm", "裁剪区域高超出范围！");
    }
    return {};
}

std::optional<FormRefusal> RecordRefusal(ConstWindowRecordView record)
{
    for (Axis a : {Axis::W, Axis::H}) {
        const auto e = record.entry(a);
        if (e.isRelative() ? TruncToInt(e.fraction() * 100.0) < kMinRelativeSize : e.pixels() < kMinWindowSize) {
            if (a == Axis::W)
                return e.isRelative() ? FormRefusal::WidthRelativeBelow5 : FormRefusal::WidthAbsoluteBelow64;
            return e.isRelative() ? FormRefusal::HeightRelativeBelow5 : FormRefusal::HeightAbsoluteBelow64;
        }
    }
    if (record.cropType() == uint8_t(CropType::None))
        return std::nullopt;
    const bool edge = record.cropType() == uint8_t(CropType::Edge);
    for (Axis a : kAxes) {
        const auto e = record.entry(a);
        const CropRefusals refusals = cropRefusals(a);
        const bool isSize = a == Axis::W || a == Axis::H;
        if (e.isCropRelative()) {
            const int32_t t = TruncToInt(double(e.cropPercent()));
            if (!((edge || !isSize) ? inRange(t, 0, 99) : inRange(t, 1, 100)))
                return edge ? refusals.edge : refusals.region;
        } else if (!edge && refusals.regionAbsolute && e.cropPixels() < kMinWindowSize) {
            return refusals.regionAbsolute;
        }
    }
    return std::nullopt;
}

Axis RefusalAxis(FormRefusal refusal)
{
    switch (refusal) {
    case FormRefusal::WidthAbsoluteBelow64:
    case FormRefusal::WidthRelativeBelow5:
    case FormRefusal::RegionCropWidthAbsoluteBelow64:
    case FormRefusal::EdgeCropRightOutOfRange:
    case FormRefusal::RegionCropWidthOutOfRange: return Axis::W;
    case FormRefusal::HeightAbsoluteBelow64:
    case FormRefusal::HeightRelativeBelow5:
    case FormRefusal::RegionCropHeightAbsoluteBelow64:
    case FormRefusal::EdgeCropBottomOutOfRange:
    case FormRefusal::RegionCropHeightOutOfRange: return Axis::H;
    case FormRefusal::EdgeCropLeftOutOfRange:
    case FormRefusal::RegionCropXOutOfRange: return Axis::X;
    case FormRefusal::EdgeCropTopOutOfRange:
    case FormRefusal::RegionCropYOutOfRange: break;
    }
    return Axis::Y;
}

QString QuestionText(ScreenQuestion question)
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

std::array<QString, 4> WindowForm::edgeCropLabels()
{
    return {QCoreApplication::translate("WindowForm", "左边界偏移量"),
            QCoreApplication::translate("WindowForm", "上边界偏移量"),
            QCoreApplication::translate("WindowForm", "右边界偏移量"),
            QCoreApplication::translate("WindowForm", "下边界偏移量")};
}

std::array<QString, 4> WindowForm::regionCropLabels()
{
    return {QCoreApplication::translate("WindowForm", "裁剪区域X坐标"),
            QCoreApplication::translate("WindowForm", "裁剪区域Y坐标"),
            QCoreApplication::translate("WindowForm", "裁剪区域宽"),
            QCoreApplication::translate("WindowForm", "裁剪区域高")};
}

WindowForm::WindowForm(int windowIndex, const WindowRecord& record)
    : m_windowIndex(windowIndex), m_work(record), m_cropLabels(regionCropLabels())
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
}

QString WindowForm::title() const
{
    return QCoreApplication::translate("WindowForm", "窗口%1-分割窗口信息").arg(m_windowIndex + 1);
}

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

void WindowForm::selectMode(Axis axis, int index)
{
    const bool wasRelative = modeRelative(axis);
    m_fields.mode[int(axis)] = index;
    const bool relative = modeRelative(axis);
    if (relative == wasRelative)
        return;
    QString& value = m_fields.value[int(axis)];
    if (const std::optional<QString> converted = ConvertEntryText(axis, corner(), relative, value))
        value = *converted;
}

QString WindowForm::valueReadout(Axis axis) const
{
    return EntryReadout(axis, corner(), modeRelative(axis), m_fields.value[int(axis)]);
}

bool WindowForm::valuePercentShown(Axis axis) const { return modeRelative(axis); }

bool WindowForm::cropPercentShown(Axis axis) const { return cropRowsVisible() && cropModeRelative(axis); }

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
        if (m_fields.mode[i] >= 0)
            e.setMode(uint8_t(m_fields.mode[i]));
        const bool isSize = a == Axis::W || a == Axis::H;
        if (e.isRelative()) {
            const double v = ReadCDecimal(m_fields.value[i]) / 100.0;
            e.setFraction(v);
            if (isSize && TruncToInt(v * 100.0) < kMinRelativeSize)
                return {a == Axis::W ? FormRefusal::WidthRelativeBelow5 : FormRefusal::HeightRelativeBelow5, {}};
        } else {
            const int32_t v = ReadCInteger(m_fields.value[i]);
            e.setPixels(v);
            if (isSize && v < kMinWindowSize)
                return {a == Axis::W ? FormRefusal::WidthAbsoluteBelow64 : FormRefusal::HeightAbsoluteBelow64, {}};
        }
    }

    if (m_fields.aspect >= 0)
        r.setAspectMode(uint8_t(m_fields.aspect));
    if (m_fields.cropType >= 0)
        r.setCropType(uint8_t(m_fields.cropType));

    if (r.cropType() != uint8_t(CropType::None)) {
        // A crop type outside the list is checked as a region crop, the meaning its row labels show.
        const bool edge = r.cropType() == uint8_t(CropType::Edge);
        for (Axis a : kAxes) {
            const int i = int(a);
            CoordinateEntryView e = r.entry(a);
            if (m_fields.cropMode[i] >= 0)
                e.setCropMode(uint8_t(m_fields.cropMode[i]));
            const CropRefusals refusals = cropRefusals(a);
            const bool isSize = a == Axis::W || a == Axis::H;
            if (e.isCropRelative()) {
                const float percent = toFloat(ReadCDecimal(m_fields.cropValue[i]));
                e.setCropPercent(percent);
                const int32_t t = TruncToInt(double(percent));
                const bool ok = (edge || !isSize) ? inRange(t, 0, 99) : inRange(t, 1, 100);
                if (!ok)
                    return {edge ? refusals.edge : refusals.region, {}};
            } else {
                const int32_t v = ReadCInteger(m_fields.cropValue[i]);
                e.setCropPixels(v);
                if (!edge && refusals.regionAbsolute && v < kMinWindowSize)
                    return {refusals.regionAbsolute, {}};
            }
        }
    }

    return {std::nullopt, screenQuestions(m_work.view())};
}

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
