/*
 * Mirrors one window's form into the dialog's controls and back. An edit that affects the display
 * makes its handler copy all controls into the form with readControls, let the form apply its
 * rules where a choice needs them, and then show the results again. While code itself fills
 * controls, m_updating keeps the handlers out. The crop rows sit in a band of fixed height at the
 * bottom, so they can be folded away by moving the buttons. OK reads everything once more and
 * closes only after the form's refusal and questions are dealt with.
 */
#include "app/properties/CDlgSplitInfo.h"

#include "app/platform/DialogFit.h"
#include "app/platform/DialogUnits.h"
#include "app/platform/Prompts.h"
#include "app/platform/ToolbarIcons.h"
#include "app/properties/CFloatEdit.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace tessera {

namespace {

// Caps typing and pasting in the eight value fields. Text set by the form may be longer and is
// still shown whole.
constexpr int kTypedLimit = 6;
// In the order of m_rows and m_cropRows, whose indexes are cast to Axis; a change of order here
// must be made there too.
constexpr const char16_t* kAxisNames[4] = {u"x", u"y", u"w", u"h"};

// Dialog-unit columns and rows of the layout.
constexpr int kLabelX = 12, kLabelW = 62;
// The aspect row has no value field, so its wide list runs over the value and percent columns and
// ends at 78 + 154 = 232, just before the readouts at 235.
constexpr int kListX = 78, kListW = 86, kWideListW = 154;
constexpr int kValueX = 170, kValueW = 48;
constexpr int kPercentX = 221, kPercentW = 12;
constexpr int kReadoutX = 235, kReadoutW = 54;
constexpr int kFirstRowY = 10, kRowPitch = 18, kControlH = 14;
// 235 + 54 + 12 = 301 units, with the 12 as the right margin.
constexpr int kDialogW = kReadoutX + kReadoutW + 12;
// Z-order, corner, four values, aspect and crop type take rows 0 to 7. The crop band starts where
// row 8 would be, at 10 + 8 * 18 = 154 units.
constexpr int kUpperRows = 8;

// The mode list of a row is read as the row's label and what the list chooses; the value field is the label's
// buddy and is read as the label.
void nameModeList(QComboBox* list, const QLabel* label)
{
    list->setAccessibleName(
        CDlgSplitInfo::tr("%1取值方式", "accessible name of a row's absolute/relative list").arg(label->text()));
}

QComboBox* makeList(QWidget* parent, const QStringList& items, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->addItems(items);
    list->setObjectName(name);
    return list;
}

} // namespace

// The order matters: the controls must exist before their texts are fitted, and fitting uses the
// longer crop labels, which showForm then replaces with the current ones.
CDlgSplitInfo::CDlgSplitInfo(Prompts& prompts, int windowIndex, const WindowRecord& record, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_form(windowIndex, record)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setWindowTitle(m_form.title());
    buildControls();
    // The crop rows show the edge or the region labels as the crop type changes: fit the longer of each pair.
    for (size_t i = 0; i < 4; ++i) {
        const QString edge = WindowForm::edgeCropLabels()[i];
        const QString region = WindowForm::regionCropLabels()[i];
        QLabel* label = m_cropRows[i].label;
        const QFontMetrics metrics = label->fontMetrics();
        label->setText(metrics.horizontalAdvance(edge) > metrics.horizontalAdvance(region) ? edge : region);
    }
    fitDialogTexts(*this);
    showForm();
    // buildControls lays the dialog out with the crop rows open, so a form that starts collapsed
    // is shortened here.
    applyCollapse();

    // Connected last, so that none of the filling above reaches a handler. The z-order and aspect
    // lists get none: no readout is refreshed for them, and readControls picks their values up at
    // the next handled change or at OK.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        connect(row.mode, &QComboBox::currentIndexChanged, this,
                [this, axis = Axis(i)](int index) { onValueModeChanged(axis, index); });
        connect(row.value, &QLineEdit::textChanged, this, &CDlgSplitInfo::onReadoutInputChanged);
    }
    connect(m_corner, &QComboBox::currentIndexChanged, this, &CDlgSplitInfo::onCornerChanged);
    for (const Row& row : m_cropRows) {
        connect(row.mode, &QComboBox::currentIndexChanged, this, &CDlgSplitInfo::onModeChanged);
        connect(row.value, &QLineEdit::textChanged, this, &CDlgSplitInfo::onReadoutInputChanged);
    }
    connect(m_cropType, &QComboBox::currentIndexChanged, this, &CDlgSplitInfo::onCropTypeChanged);
    connect(m_ok, &QPushButton::clicked, this, &CDlgSplitInfo::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgSplitInfo::reject);
}

// Creates the controls from top to bottom, which also gives the tab order, and places them by hand
// without a layout. The value fields stay empty until showForm.
void CDlgSplitInfo::buildControls()
{
    const DialogUnits du(*this);
    m_zOrder = makeList(this, WindowForm::zOrderItems(), QStringLiteral("zOrderList"));
    m_zOrder->setMaxVisibleItems(16);
    // One height for lists, fields and buttons: 14 units, or more where the style's list needs it.
    const int controlH = std::max(du.y(kControlH), m_zOrder->sizeHint().height());

    // Takes x and width in dialog units but y in pixels, because the crop rows are placed by
    // pixels. A label keeps its own height and is centred on the row: with controls 24 high and a
    // label 16 high it starts 4 pixels lower.
    auto place = [&](QWidget* w, int x, int y, int width) {
        const int h = qobject_cast<QLabel*>(w) ? std::max(w->sizeHint().height(), du.y(8)) : controlH;
        w->setGeometry(du.x(x), y + (controlH - h) / 2, du.x(width), h);
    };
    auto rowLabel = [&](const QString& text, int y) {
        auto* label = new QLabel(text, this);
        place(label, kLabelX, y, kLabelW);
        return label;
    };
    auto upperY = [&](int row) { return du.y(kFirstRowY + row * kRowPitch); };

    rowLabel(tr("Z顺序"), upperY(0))->setBuddy(m_zOrder);
    place(m_zOrder, kListX, upperY(0), kListW);

    QLabel* cornerLabel = rowLabel(tr("参考点"), upperY(1));
    m_corner = makeList(this, WindowForm::cornerItems(), QStringLiteral("cornerList"));
    place(m_corner, kListX, upperY(1), kListW);
    cornerLabel->setBuddy(m_corner);

    const QString rowTexts[4] = {tr("窗口X坐标"), tr("窗口Y坐标"), tr("窗口宽"), tr("窗口高")};
    // Object names: xModeList, xValueEdit, xPercentLabel, ... cropXModeList, cropXLabel, ...
    auto buildValueRow = [&](Row& row, const QString& name, int y) {
        row.mode = makeList(this, WindowForm::modeItems(), name + QStringLiteral("ModeList"));
        place(row.mode, kListX, y, kListW);
        row.value = new CFloatEdit(this);
        row.value->setObjectName(name + QStringLiteral("ValueEdit"));
        row.value->setTypedLimit(kTypedLimit);
        place(row.value, kValueX, y, kValueW);
        row.percent = new QLabel(QStringLiteral("%"), this);
        row.percent->setObjectName(name + QStringLiteral("PercentLabel"));
        place(row.percent, kPercentX, y, kPercentW);
        row.readout = new QLabel(this);
        row.readout->setObjectName(name + QStringLiteral("ReadoutLabel"));
        // Empty until the form is shown: takes the height of the row's "%" label, which shows the same font.
        row.readout->setGeometry(du.x(kReadoutX), row.percent->y(), du.x(kReadoutW), row.percent->height());
    };
    for (int i = 0; i < 4; ++i) {
        Row& row = m_rows[size_t(i)];
        row.label = rowLabel(rowTexts[i], upperY(2 + i));
        const QString name = QString::fromUtf16(kAxisNames[i]);
        buildValueRow(row, name, upperY(2 + i));
        row.label->setBuddy(row.value);
        nameModeList(row.mode, row.label);
    }

    QLabel* aspectLabel = rowLabel(tr("视频宽高比"), upperY(6));
    m_aspect = makeList(this, WindowForm::aspectItems(), QStringLiteral("aspectList"));
    place(m_aspect, kListX, upperY(6), kWideListW);
    aspectLabel->setBuddy(m_aspect);

    QLabel* cropTypeLabel = rowLabel(tr("视频裁剪类型"), upperY(7));
    m_cropType = makeList(this, WindowForm::cropTypeItems(), QStringLiteral("cropTypeList"));
    place(m_cropType, kListX, upperY(7), kListW);
    cropTypeLabel->setBuddy(m_cropType);

    // The crop rows fill a band of exactly kCropRowsHeight pixels, so that hiding them and moving the buttons
    // up by that much leaves the dialog as tidy as before.
    const int bandTop = upperY(kUpperRows);
    // Multiplying before dividing spreads the rounding: the rows start 0, 31, 62 and 93 pixels
    // into the 125 pixel band. Each control is then centred in its 31 pixels, so one 23 high
    // starts 4 pixels further down.
    for (int i = 0; i < 4; ++i) {
        const int y = bandTop + (i * kCropRowsHeight) / 4 + (kCropRowsHeight / 4 - controlH) / 2;
        Row& row = m_cropRows[size_t(i)];
        const QString name = QStringLiteral("crop") + QString::fromUtf16(kAxisNames[i]).toUpper();
        row.label = rowLabel(m_form.cropLabels()[size_t(i)], y);
        row.label->setObjectName(name + QStringLiteral("Label"));
        buildValueRow(row, name, y);
        // The mode list gets its accessible name in showForm instead, because this label changes
        // with the crop type.
        row.label->setBuddy(row.value);
    }

    const int buttonsY = bandTop + kCropRowsHeight + du.y(6);
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    // OK spans units 183 to 233 and Cancel 239 to 289, which leaves a gap of 6 and the right
    // margin of 12.
    m_ok->setGeometry(du.x(kDialogW - 118), buttonsY, du.x(50), controlH);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setGeometry(du.x(kDialogW - 62), buttonsY, du.x(50), controlH);
    setFixedSize(du.x(kDialogW), buttonsY + controlH + du.y(8));
}

// Overwrites every form field with what the controls show, including a list choice just made. A
// handler that needs the earlier choice must save it before this call.
void CDlgSplitInfo::readControls()
{
    WindowFormFields& f = m_form.fields();
    f.zOrder = m_zOrder->currentIndex();
    f.corner = m_corner->currentIndex();
    f.aspect = m_aspect->currentIndex();
    f.cropType = m_cropType->currentIndex();
    for (size_t i = 0; i < 4; ++i) {
        f.mode[i] = m_rows[i].mode->currentIndex();
        f.value[i] = m_rows[i].value->text();
        f.cropMode[i] = m_cropRows[i].mode->currentIndex();
        f.cropValue[i] = m_cropRows[i].value->text();
    }
}

void CDlgSplitInfo::showForm()
{
    // Filling the lists fires their change signals; the form already holds what they would compute.
    m_updating = true;
    // This refers to the form's own fields. Without m_updating, the first changed list would run
    // readControls and overwrite the fields not yet shown with the controls' old contents.
    const WindowFormFields& f = m_form.fields();
    m_zOrder->setCurrentIndex(f.zOrder);
    m_corner->setCurrentIndex(f.corner);
    m_aspect->setCurrentIndex(f.aspect);
    m_cropType->setCurrentIndex(f.cropType);
    for (size_t i = 0; i < 4; ++i) {
        m_rows[i].mode->setCurrentIndex(f.mode[i]);
        m_rows[i].value->setText(f.value[i]);
        Row& crop = m_cropRows[i];
        crop.mode->setCurrentIndex(f.cropMode[i]);
        crop.value->setText(f.cropValue[i]);
        crop.label->setText(m_form.cropLabels()[i]);
        // Must follow the setText above, since the name is built from the label's text.
        nameModeList(crop.mode, crop.label);
        const bool visible = m_form.cropRowsVisible();
        crop.label->setVisible(visible);
        crop.mode->setVisible(visible);
        crop.value->setVisible(visible);
        crop.readout->setVisible(visible);
    }
    showPercentLabels();
    showReadouts();
    m_updating = false;
}

// Sets the visibility of all eight percent labels, which is why showForm leaves them out when it
// shows or hides a crop row.
void CDlgSplitInfo::showPercentLabels()
{
    for (size_t i = 0; i < 4; ++i) {
        m_rows[i].percent->setVisible(m_form.valuePercentShown(Axis(i)));
        m_cropRows[i].percent->setVisible(m_form.cropPercentShown(Axis(i)));
    }
}

// Works from the form, not the controls, so the form must be up to date: the handlers call
// readControls first.
void CDlgSplitInfo::showReadouts()
{
    for (size_t i = 0; i < 4; ++i) {
        m_rows[i].readout->setText(m_form.valueReadout(Axis(i)));
        // A crop past the whole video is marked in the text and in red, with the reason as its tooltip.
        QLabel* crop = m_cropRows[i].readout;
        crop->setText(m_form.cropReadout(Axis(i)));
        const bool past = m_form.cropPastWhole(Axis(i));
        crop->setToolTip(past ? WindowForm::cropPastWholeNote(Axis(i)) : QString());
        QPalette palette = crop->palette();
        // The normal colour comes from the dialog's palette, because the label's own may still
        // hold the red of an earlier entry.
        palette.setColor(QPalette::WindowText, past ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
        crop->setPalette(palette);
    }
}

// Serves the mode lists of the crop rows. The typed text stays as it is and is only read anew
// under the chosen mode, whereas onValueModeChanged has the form convert it.
void CDlgSplitInfo::onModeChanged()
{
    if (m_updating)
        return;
    readControls();
    showPercentLabels();
    showReadouts();
}

void CDlgSplitInfo::onCornerChanged(int index)
{
    if (m_updating)
        return;
    // The form moves the positions from the corner they were written for, which the list no longer shows.
    const int written = m_form.fields().corner;
    // Brings in the typed positions but also the new corner, so the saved one is put back before
    // selectCorner runs.
    readControls();
    m_form.fields().corner = written;
    m_form.selectCorner(index);
    // Without the guard, writing x would run readControls, which would put the old y text over the
    // y just moved in the form.
    m_updating = true;
    for (size_t i = 0; i < 2; ++i) {
        CFloatEdit* field = m_rows[i].value;
        // Equal text is left alone, since setText would clear the undo history and move the caret.
        if (field->text() != m_form.fields().value[i])
            field->setText(m_form.fields().value[i]);
    }
    m_updating = false;
    showReadouts();
}

void CDlgSplitInfo::onValueModeChanged(Axis axis, int index)
{
    if (m_updating)
        return;
    // The form converts from the mode the text was written in, which the list no longer shows.
    const int written = m_form.fields().mode[size_t(axis)];
    // As with the corner, this stores the new mode along with the text, and the next line restores
    // the mode the text was written in.
    readControls();
    m_form.fields().mode[size_t(axis)] = written;
    m_form.selectMode(axis, index);
    CFloatEdit* field = m_rows[size_t(axis)].value;
    const QString& text = m_form.fields().value[size_t(axis)];
    if (field->text() != text) {
        m_updating = true;
        field->setText(text);
        m_updating = false;
    }
    showPercentLabels();
    showReadouts();
}

// Runs at each change of text in the upper and crop value fields, so the readouts follow the
// typing.
void CDlgSplitInfo::onReadoutInputChanged()
{
    if (m_updating)
        return;
    readControls();
    showReadouts();
}

void CDlgSplitInfo::onCropTypeChanged(int index)
{
    if (m_updating)
        return;
    // The typed entries must be in the form before showForm refills every control from it, or they
    // would be lost.
    readControls();
    m_form.selectCropType(index);
    showForm();
    applyCollapse();
}

void CDlgSplitInfo::applyCollapse()
{
    // The move is relative, so it may happen only once per change of state. A dialog 400 pixels
    // high goes to 275 and back to 400; repeating the same step would shift it by another 125.
    if (m_form.collapsed() == m_collapsed)
        return;
    const int dy = m_form.collapsed() ? -kCropRowsHeight : kCropRowsHeight;
    m_ok->move(m_ok->x(), m_ok->y() + dy);
    m_cancel->move(m_cancel->x(), m_cancel->y() + dy);
    setFixedSize(width(), height() + dy);
    m_collapsed = m_form.collapsed();
}

void CDlgSplitInfo::accept()
{
    readControls();
    const FormConfirmation result = m_form.confirm();
    // A refusal ends the attempt before any question is asked, and the controls keep their
    // contents for correction.
    if (result.refusal) {
        m_prompts.message(this, QMessageBox::Critical, refusalCaption(), refusalText(*result.refusal), QMessageBox::Ok,
                          QMessageBox::Ok);
        return;
    }
    // Asked one after the other: the first answer other than Yes keeps the dialog open and skips
    // the remaining questions.
    for (ScreenQuestion question : result.questions) {
        if (m_prompts.message(this, QMessageBox::Warning, questionCaption(), questionText(question),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return;
    }
    QDialog::accept();
}

} // namespace tessera
