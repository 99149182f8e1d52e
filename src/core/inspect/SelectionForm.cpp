/*
 * Applies one window's properties form to a whole selection. The constructor builds a form for
 * each window and blanks the shared fields where the forms differ; the questions about sharing and
 * writability are answered from those forms. They stay as built: a write, or a readout for text
 * being typed, works on copies. Both ways of writing meet in run(), which sets the field in a
 * window's form, confirms the form and takes over only the bytes the field owns. The outcome is
 * plain data, and the layout changes only when the edit made from it is carried out.
 */
#include "core/inspect/SelectionForm.h"

#include "core/properties/CropShare.h"

#include <algorithm>

namespace tessera {

namespace {

constexpr std::array<Axis, 4> kAxes{Axis::X, Axis::Y, Axis::W, Axis::H};

// Splits the kinds between the two entry points: write() takes the text kinds and choose() the
// rest, Z order included, so run() gets the one argument that its field reads.
bool isList(FormField::Kind kind) { return kind != FormField::Kind::Value && kind != FormField::Kind::CropValue; }

// The number of items of a list field (Z orders 0..255).
int itemCount(FormField::Kind kind)
{
    switch (kind) {
    case FormField::Kind::ZOrder: return 256;
    case FormField::Kind::Corner: return kCornerCount;
    case FormField::Kind::Mode:
    case FormField::Kind::CropMode: return kCoordinateModeCount;
    case FormField::Kind::Aspect: return kAspectModeCount;
    case FormField::Kind::CropType: return kCropTypeCount;
    // Text kinds have no items: with a count of 0, no index is in range for them.
    case FormField::Kind::Value:
    case FormField::Kind::CropValue: break;
    }
    return 0;
}

// Mode and value travel as a pair, so that a value does not end up beside a mode it was not
// confirmed with.
void copyCrop(ConstCoordinateEntryView from, CoordinateEntryView to)
{
    to.setCropMode(from.cropMode());
    // The crop value's four bytes, whichever way they are read.
    to.setCropPixels(from.cropPixels());
}

// Copies the bytes `field` owns, as the form writes them, from the form's working copy into the record.
void copyOwned(FormField field, ConstWindowRecordView from, WindowRecordView to)
{
    switch (field.kind) {
    case FormField::Kind::ZOrder: to.setZOrder(from.zOrder()); return;
    case FormField::Kind::Corner: to.setCorner(from.corner()); return;
    case FormField::Kind::Aspect: to.setAspectMode(from.aspectMode()); return;
    case FormField::Kind::Mode:
    // A mode switch rewrites the number too, so both kinds copy mode and number. The source entry
    // decides whether the number goes over as a fraction or as pixels.
    case FormField::Kind::Value: {
        const ConstCoordinateEntryView e = from.entry(field.axis);
        CoordinateEntryView t = to.entry(field.axis);
        t.setMode(e.mode());
        if (e.isRelative())
            t.setFraction(e.fraction());
        else
            t.setPixels(e.pixels());
        return;
    }
    case FormField::Kind::CropType:
        // A switch to None copies the type byte alone; the record's crop modes and values keep
        // their stored bytes.
        to.setCropType(from.cropType());
        // A switch to a crop puts that crop's default values into every crop field.
        if (from.cropType() != uint8_t(CropType::None)) {
            for (Axis a : kAxes)
                copyCrop(from.entry(a), to.entry(a));
        }
        return;
    case FormField::Kind::CropMode:
    case FormField::Kind::CropValue: copyCrop(from.entry(field.axis), to.entry(field.axis)); return;
    }
}

// A field once blanked stays blank, because a later form either equals the blank or differs from
// it. Items 3, 5, 3 therefore end as -1, although the last equals the first.
template <typename T>
void blankUnless(T& shared, const T& other, const T& blank)
{
    if (shared != other)
        shared = blank;
}

} // namespace

Edit SelectionWrite::edit() const
{
    Edit edit;
    edit.rule = EditRule::SameLayout;
    // The records are captured by value, so the edit does not depend on this object's lifetime.
    edit.change = [records = records](LayoutBlock& block) {
        for (const auto& [index, record] : records) {
            // The bound is the number of record slots, not the layout's window count; the
            // constructor has already held the indices to the latter.
            if (index < 0 || index >= kMaxWindows)
                return false;
            std::ranges::copy(record.bytes(), block.record(index).mutableBytes().begin());
        }
        // A refusal, or a write that changed no record, has no records and so returns false.
        return !records.empty();
    };
    return edit;
}

SelectionForm::SelectionForm(const LayoutBlock& block, const std::vector<int32_t>& windows)
{
    for (int32_t i : windows) {
        // A repeated index keeps its first place: 2, 0, 2 gives windows 2, 0. Both vectors grow
        // together, so position k means the same window in each, which run() relies on.
        if (i < 0 || i >= block.windowCount() || std::ranges::find(m_windows, i) != m_windows.end())
            continue;
        m_windows.push_back(i);
        m_forms.emplace_back(i, WindowRecord(block.record(i)));
    }
    if (m_forms.empty())
        return;
    m_fields = m_forms.front().fields();
    for (const WindowForm& form : m_forms) {
        const WindowFormFields& f = form.fields();
        blankUnless(m_fields.zOrder, f.zOrder, -1);
        blankUnless(m_fields.corner, f.corner, -1);
        blankUnless(m_fields.aspect, f.aspect, -1);
        blankUnless(m_fields.cropType, f.cropType, -1);
        for (size_t a = 0; a < 4; ++a) {
            blankUnless(m_fields.mode[a], f.mode[a], -1);
            blankUnless(m_fields.value[a], f.value[a], QString());
            blankUnless(m_fields.cropMode[a], f.cropMode[a], -1);
            blankUnless(m_fields.cropValue[a], f.cropValue[a], QString());
        }
    }
}

// Compares the forms themselves, since a blank in m_fields may mean that the windows differ or
// that they share that very value.
bool SelectionForm::isShared(FormField field) const
{
    if (m_forms.empty())
        return false;
    const size_t a = size_t(field.axis);
    const auto same = [&](auto get) {
        return std::ranges::all_of(
            m_forms, [&](const WindowForm& form) { return get(form.fields()) == get(m_forms.front().fields()); });
    };
    switch (field.kind) {
    case FormField::Kind::ZOrder: return same([](const WindowFormFields& f) { return f.zOrder; });
    case FormField::Kind::Corner: return same([](const WindowFormFields& f) { return f.corner; });
    case FormField::Kind::Aspect: return same([](const WindowFormFields& f) { return f.aspect; });
    case FormField::Kind::CropType: return same([](const WindowFormFields& f) { return f.cropType; });
    case FormField::Kind::Mode: return same([a](const WindowFormFields& f) { return f.mode[a]; });
    case FormField::Kind::Value: return same([a](const WindowFormFields& f) { return f.value[a]; });
    case FormField::Kind::CropMode: return same([a](const WindowFormFields& f) { return f.cropMode[a]; });
    case FormField::Kind::CropValue: return same([a](const WindowFormFields& f) { return f.cropValue[a]; });
    }
    return false;
}

// Callers must test has_value() and not the bool inside: a shared false is an agreement too, and
// makes the value writable.
std::optional<bool> SelectionForm::valueRelative(Axis axis) const
{
    if (m_forms.empty())
        return std::nullopt;
    const bool first = m_forms.front().valuePercentShown(axis);
    for (const WindowForm& form : m_forms) {
        if (form.valuePercentShown(axis) != first)
            return std::nullopt;
    }
    return first;
}

// A shared type of None fails as well, since it has no crop for the rows to describe.
bool SelectionForm::cropRowsApply() const
{
    if (m_forms.empty())
        return false;
    const uint8_t type = m_forms.front().workingCopy().view().cropType();
    return type != uint8_t(CropType::None) && std::ranges::all_of(m_forms, [type](const WindowForm& form) {
               return form.workingCopy().view().cropType() == type;
           });
}

std::optional<bool> SelectionForm::cropRelative(Axis axis) const
{
    if (!cropRowsApply())
        return std::nullopt;
    const bool first = m_forms.front().cropPercentShown(axis);
    for (const WindowForm& form : m_forms) {
        if (form.cropPercentShown(axis) != first)
            return std::nullopt;
    }
    return first;
}

std::array<QString, 4> SelectionForm::cropLabels() const
{
    // This is false for an empty selection, so front() has a form to read here.
    if (cropRowsApply())
        return m_forms.front().cropLabels();
    return WindowForm::regionCropLabels();
}

bool SelectionForm::isWritable(FormField field) const
{
    if (m_forms.empty())
        return false;
    switch (field.kind) {
    case FormField::Kind::Value: return valueRelative(field.axis).has_value();
    case FormField::Kind::CropMode: return cropRowsApply();
    case FormField::Kind::CropValue: return cropRelative(field.axis).has_value();
    default: return true;
    }
}

QString SelectionForm::valueReadout(Axis axis) const
{
    if (m_forms.empty())
        return {};
    QString first = m_forms.front().valueReadout(axis);
    for (const WindowForm& form : m_forms) {
        if (form.valueReadout(axis) != first)
            return {};
    }
    return first;
}

QString SelectionForm::cropReadout(Axis axis) const
{
    const std::optional<bool> relative = cropRelative(axis);
    // The text must be shared as well: an empty one in m_fields could stand for differing windows.
    if (!relative || !isShared({FormField::Kind::CropValue, axis}))
        return {};
    return cropShareReadout(axis, *relative, m_fields.cropValue[size_t(axis)]);
}

QString SelectionForm::typedReadout(FormField field, const QString& text) const
{
    if (!isWritable(field))
        return {};
    // The dereference relies on isWritable() above, which for a crop value means that
    // cropRelative() holds a value.
    if (field.kind == FormField::Kind::CropValue)
        return cropShareReadout(field.axis, *cropRelative(field.axis), text);
    if (field.kind != FormField::Kind::Value)
        return {};
    std::optional<QString> shared;
    // Each form is taken by value, so the typed text goes into a throwaway copy and the stored
    // fields stay as they were.
    for (WindowForm form : m_forms) {
        form.fields().value[size_t(field.axis)] = text;
        const QString readout = form.valueReadout(field.axis);
        if (shared && *shared != readout)
            return {};
        shared = readout;
    }
    return shared.value_or(QString());
}

SelectionWrite SelectionForm::write(FormField field, const QString& text) const
{
    if (isList(field.kind))
        return {};
    return run(field, -1, text);
}

SelectionWrite SelectionForm::choose(FormField field, int index) const
{
    // The blank choice, -1, ends here. For the Z order 255 passes and 256 does not.
    if (!isList(field.kind) || index < 0 || index >= itemCount(field.kind))
        return {};
    return run(field, index, {});
}

SelectionWrite SelectionForm::run(FormField field, int index, const QString& text) const
{
    if (!isWritable(field))
        return {};
    SelectionWrite out;
    // Indexed by ScreenQuestion, whose values must therefore lie in 0 .. 3.
    std::array<bool, 4> asked{};
    const size_t a = size_t(field.axis);
    for (size_t k = 0; k < m_forms.size(); ++k) {
        WindowForm form = m_forms[k];
        const WindowRecord before = form.workingCopy();
        WindowFormFields& f = form.fields();
        switch (field.kind) {
        case FormField::Kind::ZOrder: f.zOrder = index; break;
        case FormField::Kind::Corner: f.corner = index; break;
        case FormField::Kind::Aspect: f.aspect = index; break;
        // Goes through the form instead of setting the list item directly, so that the window's
        // number is rewritten for the new mode.
        case FormField::Kind::Mode: form.selectMode(field.axis, index); break;
        case FormField::Kind::Value: f.value[a] = text; break;
        case FormField::Kind::CropType:
            // As the dialog's list: only a change of type puts the type's defaults into the crop fields.
            if (before.view().cropType() != uint8_t(index))
                form.selectCropType(index);
            break;
        case FormField::Kind::CropMode: f.cropMode[a] = index; break;
        case FormField::Kind::CropValue: f.cropValue[a] = text; break;
        }
        const FormConfirmation confirmation = form.confirm();
        if (confirmation.refusal) {
            // A fresh result drops the records gathered so far: if the second of three windows
            // refuses, the first one's record is not returned either.
            SelectionWrite refused;
            refused.refusal = confirmation.refusal;
            refused.refusedWindow = m_windows[k];
            return refused;
        }
        // Starts from the record as it was, not from the confirmed working copy, where other
        // fields may have been rewritten by the form.
        WindowRecord after = before;
        copyOwned(field, form.workingCopy().view(), after.view());
        // An unchanged window adds neither a record nor a question.
        if (after == before)
            continue;
        for (ScreenQuestion q : screenQuestions(after.view()))
            asked[size_t(q)] = true;
        out.records.emplace_back(m_windows[k], after);
    }
    // Questions come in this fixed order, not in window order: if the first window raises Bottom
    // and the second Left and Bottom, the result is Left, Bottom.
    for (ScreenQuestion q :
         {ScreenQuestion::Left, ScreenQuestion::Top, ScreenQuestion::Right, ScreenQuestion::Bottom}) {
        if (asked[size_t(q)])
            out.questions.push_back(q);
    }
    return out;
}

} // namespace tessera
