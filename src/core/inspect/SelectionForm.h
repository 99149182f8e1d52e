#pragma once

#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"
#include "core/properties/WindowForm.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tessera {

// A field of the window properties form. `axis` names the entry of the mode, value, crop mode and crop value
// fields.
struct FormField {
    enum class Kind : uint8_t { ZOrder, Corner, Mode, Value, Aspect, CropType, CropMode, CropValue };
    Kind kind = Kind::ZOrder;
    Axis axis = Axis::X;
    friend bool operator==(const FormField&, const FormField&) = default;
};

// What writing one field to the selected windows comes to. Either a refusal, and nothing may be written; or
// the screen questions to ask, each once, before writing (a No writes nothing), and the records that change.
struct SelectionWrite {
    std::optional<FormRefusal> refusal;
    int32_t refusedWindow = -1; // the index of the window the refusal is about
    std::vector<ScreenQuestion> questions;
    std::vector<std::pair<int32_t, WindowRecord>> records; // window index and its new record

    // The records written as one edit: one history step when SameLayout tells the layouts apart.
    Edit edit() const;
};

// The properties form over several windows at once, with the rules of the properties dialog (WindowForm) for
// each of them. It shows what the windows share: a list field whose item they share shows it, a text field
// whose text they share shows it, every other field is blank (−1 or an empty text). A field written here is
// written to every window as the dialog would write it, each window taking it in its own terms: a mode switch
// rewrites each window's own number to keep its own device pixel, a value is read in each window's own mode and
// measured from its own reference corner. Only the bytes the written field owns change; every other byte of the
// records stays exactly as it was, however the form shows it. A window whose own field already shows the written
// text (or item) keeps its value as stored, as the dialog keeps a field the user did not change.
class SelectionForm {
public:
    // `windows` in selection order; indices outside the layout's windows are left out.
    SelectionForm(const LayoutBlock& block, const std::vector<int32_t>& windows);

    const std::vector<int32_t>& windows() const { return m_windows; }
    bool isEmpty() const { return m_windows.empty(); }

    // The shared fields; blank where the windows differ.
    const WindowFormFields& fields() const { return m_fields; }
    bool isShared(FormField field) const;
    // A value can be typed only where it means the same to every window: the window values when the windows
    // share whether the entry is relative, the crop fields when they share a crop type that crops (and, for a
    // crop value, whether it is relative). Lists and the Z order can always be chosen.
    bool isWritable(FormField field) const;

    // The readout beside a window value ("= 480 px", "= 25 %") or a crop value (its share of the video) when
    // every window shows the same one; empty otherwise.
    QString valueReadout(Axis axis) const;
    QString cropReadout(Axis axis) const;
    // The readout for a text being typed into a writable value or crop value field, before it is written.
    QString typedReadout(FormField field, const QString& text) const;
    // Whether the entry reads as a percentage in every window; nothing when the windows differ.
    std::optional<bool> valueRelative(Axis axis) const;
    std::optional<bool> cropRelative(Axis axis) const;
    // The crop rows apply when every window has a crop of the same type; their labels name that type's fields.
    bool cropRowsApply() const;
    std::array<QString, 4> cropLabels() const;

    // Writes `text` into a value or crop value field, or chooses item `index` of a list field or Z order
    // `index`, for every window. A refusal is the first one met, in the order of the windows and within a
    // window in the form's order, with the dialog's own text. A field that is not writable, or a choice of −1,
    // writes nothing.
    SelectionWrite write(FormField field, const QString& text) const;
    SelectionWrite choose(FormField field, int index) const;

private:
    SelectionWrite run(FormField field, int index, const QString& text) const;

    std::vector<int32_t> m_windows;
    std::vector<WindowForm> m_forms;
    WindowFormFields m_fields;
};

} // namespace tessera
