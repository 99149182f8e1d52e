#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/layout/WindowRules.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessera {

// An edge of the window outside the device screen; asked with questionText under questionCaption() as a Yes/No
// question, where No keeps the dialog open.
enum class ScreenQuestion : uint8_t { Left, Top, Right, Bottom };

inline QString refusalCaption() { return QCoreApplication::translate("WindowForm", "参数错误"); }
inline QString questionCaption() { return QCoreApplication::translate("WindowForm", "提示"); }

QString questionText(ScreenQuestion question);

// The contents of the dialog's controls. A list entry is the index of the selected item, −1 for none; the item
// index is the code it stands for in the record. Arrays are indexed by Axis (X, Y, W, H).
struct WindowFormFields {
    int zOrder = -1;
    int corner = -1;
    std::array<int, 4> mode{-1, -1, -1, -1};
    std::array<QString, 4> value;
    int aspect = -1;
    int cropType = -1;
    std::array<int, 4> cropMode{-1, -1, -1, -1};
    std::array<QString, 4> cropValue;
};

// The outcome of a confirmation: either the first refused entry, or the screen questions to ask in order (none
// when the window lies on the screen). The dialog closes with OK once every question is answered Yes.
struct FormConfirmation {
    std::optional<FormRefusal> refusal;
    std::vector<ScreenQuestion> questions;
};

// The window properties form without widgets: the working copy of one window record, the texts and choices of
// the dialog's controls, and the rules by which they are filled, switched and read back. The dialog mirrors
// `fields()` into its controls and back; everything it decides comes from here.
class WindowForm {
public:
    // Dialog start: fills the fields from the record, runs the crop type switch once, then shows the record's
    // own crop values unless its crop type is "不裁剪".
    WindowForm(int windowIndex, const WindowRecord& record);

    int windowIndex() const { return m_windowIndex; }
    QString title() const; // "窗口N-分割窗口信息"

    WindowFormFields& fields() { return m_fields; }
    const WindowFormFields& fields() const { return m_fields; }

    // The working copy: the record as the opener gave it, with every field read so far by confirm(). Bytes the
    // form does not show (name bytes, reserved bytes, the upper half of an absolute value) pass through.
    const WindowRecord& workingCopy() const { return m_work; }

    // The crop type list changed to `index`: shows or hides the crop rows, puts an edge or region crop's default
    // modes and values into the crop fields (replacing what they held), relabels the crop rows, and collapses
    // or expands the dialog.
    void selectCropType(int index);

    // The mode list of a window entry (X, Y, W or H) changed to `index`. When that switches the entry between
    // absolute and relative, the value's text is rewritten for the new mode so that the window keeps its device
    // pixel (EntryPixels), measured from the side the selected reference corner names; a text without a number
    // stays as it is. The mode the text was written in is the one fields() held before the call.
    void selectMode(Axis axis, int index);

    // The reference corner list changed to `index` by the user: X and Y texts whose side of the screen changes
    // are rewritten (entryTextForCorner) so that the window keeps its place on the device; a text without a
    // number, or beside a size without one, stays as it is. The corner the texts were written for is the one
    // fields() held before the call.
    void selectCorner(int index);

    // The device readout beside a window entry's value: its device pixels when the entry is relative, its
    // percentage when absolute, empty for a field without a number (entryReadout).
    QString valueReadout(Axis axis) const;

    // The readout beside a crop field (cropReadout), marked with "!" after it when cropPastWhole; empty while the
    // crop rows are hidden.
    QString cropReadout(Axis axis) const;
    // Whether a crop field stands for more than the whole width or height of the video, which no crop can cut.
    bool cropPastWhole(Axis axis) const;
    // The note that explains a marked crop readout.
    static QString cropPastWholeNote(Axis axis);

    // True while the crop rows are hidden and the dialog is shortened.
    bool collapsed() const { return m_collapsed; }
    bool cropRowsVisible() const { return m_fields.cropType != int(CropType::None); }
    // Whether the "%" label of a row shows: when its mode list reads "相对值" (for a list with no selection, when
    // the record's mode is relative). A crop value's text is never converted when its mode changes: a crop
    // measures the video, not the device screen.
    bool valuePercentShown(Axis axis) const;
    bool cropPercentShown(Axis axis) const;
    const std::array<QString, 4>& cropLabels() const { return m_cropLabels; }

    // Whether a window entry's value or a crop value differs from what the dialog start showed: its text, or the
    // mode its list chooses. Switching the mode or the corner away and back, when it leaves the text as it was,
    // is no edit.
    bool valueEdited(Axis axis) const;
    bool cropEdited(Axis axis) const;

    // Reads the fields into the working copy in the dialog's order, stopping at the first refused entry; the
    // fields read before it stay in the working copy. A list with no selection leaves its record field as it was.
    // With crop type "不裁剪" the crop modes and values are not read. A value or crop value that is not edited
    // is not read from its text, which may show it rounded (a fraction to two decimals of a percentage, a float
    // percentage, a NaN, a -0.0): it keeps the bytes of the opened record, mode included, and is checked as it
    // stands there.
    FormConfirmation confirm();

    // The items of the dialog's lists, item i standing for code i.
    static QStringList zOrderItems();
    static QStringList cornerItems();
    static QStringList modeItems();
    static QStringList aspectItems();
    static QStringList cropTypeItems();
    static std::array<QString, 4> edgeCropLabels();
    static std::array<QString, 4> regionCropLabels();

private:
    bool modeRelative(Axis axis) const;
    uint8_t corner() const;
    bool cropModeRelative(Axis axis) const;

    int m_windowIndex;
    WindowRecord m_opened;
    WindowRecord m_work;
    WindowFormFields m_openedFields;
    WindowFormFields m_fields;
    std::array<QString, 4> m_cropLabels;
    bool m_collapsed = false;
};

// The edges of the record's window outside the device screen, in the order the form asks about them.
std::vector<ScreenQuestion> screenQuestions(ConstWindowRecordView record);

} // namespace tessera
