/*
 * Shows the fields of the selected windows and writes changes back through the document. refresh
 * builds a new SelectionForm from the layout and the selection, and showForm copies it into the
 * controls. User input goes the other way: commitText or commitChoice asks the form for a
 * SelectionWrite, and commit shows its refusal or questions, or applies it. The document's
 * announcement then leads back to refresh. m_updating and m_committing keep signals caused by
 * these steps from starting another commit.
 */
#include "app/docks/InspectorDock.h"

#include "app/docks/DockDocument.h"
#include "app/platform/Prompts.h"
#include "app/properties/CFloatEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace tessera {

namespace {

// An axis value is also the index into kAxisNames, m_rows, m_cropRows and the label texts in
// retranslate, so all of them must keep the order x, y, w, h.
constexpr std::array<Axis, 4> kAxes{Axis::X, Axis::Y, Axis::W, Axis::H};
// Characters a value field takes by typing, as in the properties dialog.
constexpr int kTypedLimit = 6;
constexpr const char16_t* kAxisNames[4] = {u"x", u"y", u"w", u"h"};

// Refilling leaves the box on its first item, whatever it showed before, so a showIndex has to
// follow.
void setItems(QComboBox* box, const QStringList& items)
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
}

// An index past the end shows as blank: with 5 items, 7 becomes −1. An index of −1 passes through
// and is blank too.
void showIndex(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index < box->count() ? index : -1);
}

} // namespace

InspectorDock::InspectorDock(DockDocument& document, Prompts& prompts, QWidget* parent)
    : QDockWidget(parent), m_document(document), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Inspector"));
    // On the system palette, not on the frame's canvas colour behind it: its labels stand on the dock.
    setAutoFillBackground(true);
    // The controls must exist before retranslate, which writes their texts and ends in the first
    // refresh. From then on m_form holds a value.
    buildControls();
    connect(&m_document, &DockDocument::layoutChanged, this, &InspectorDock::refresh);
    connect(&m_document, &DockDocument::selectionChanged, this, &InspectorDock::refresh);
    retranslate();
}

InspectorDock::~InspectorDock()
{
    // Closing the dock takes the focus from a field, which would commit it into a dock half gone.
    for (QObject* field : m_body->findChildren<QObject*>())
        disconnect(field, nullptr, this, nullptr);
}

void InspectorDock::buildControls()
{
    m_body = new QWidget(this);
    auto* grid = new QGridLayout(m_body);
    int line = 0;
    const auto newList = [this](const QString& name) {
        auto* box = new QComboBox(m_body);
        box->setObjectName(name);
        return box;
    };

    m_zOrderLabel = new QLabel(m_body);
    m_zOrder = new QSpinBox(m_body);
    m_zOrder->setObjectName(QStringLiteral("zOrderBox"));
    // −1 is the blank of windows that differ.
    m_zOrder->setRange(-1, 255);
    // A space, because an empty text would turn the special value off and the box would show −1.
    m_zOrder->setSpecialValueText(QStringLiteral(" "));
    grid->addWidget(m_zOrderLabel, line, 0);
    grid->addWidget(m_zOrder, line++, 1);
    // editingFinished also comes when the focus merely leaves the box, so an unchanged value is
    // dropped here. If the selected windows have 3 and 5, the box holds −1 and leaving it writes
    // nothing; typing 7 commits 7.
    connect(m_zOrder, &QSpinBox::editingFinished, this, [this] {
        if (m_form && m_zOrder->value() >= 0 && m_zOrder->value() != m_form->fields().zOrder)
            commitChoice({FormField::Kind::ZOrder}, m_zOrder->value());
    });

    m_cornerLabel = new QLabel(m_body);
    m_corner = newList(QStringLiteral("cornerList"));
    grid->addWidget(m_cornerLabel, line, 0);
    grid->addWidget(m_corner, line++, 1, 1, 3);
    // activated is sent only for a choice by the user, not when showIndex sets the item. It is
    // also sent when the item already shown is picked again.
    connect(m_corner, &QComboBox::activated, this, [this](int i) { commitChoice({FormField::Kind::Corner}, i); });

    // Builds one row for either set; line is captured by reference, so each call goes on below the
    // last row. The object names are put together from the set, the axis and the control, such as
    // xValueEdit or cropxModeList.
    const auto buildRow = [&](Row& row, bool crop, Axis axis) {
        const QString name = (crop ? QStringLiteral("crop") : QString()) + QString::fromUtf16(kAxisNames[int(axis)]);
        row.label = new QLabel(m_body);
        row.mode = newList(name + QStringLiteral("ModeList"));
        row.value = new CFloatEdit(m_body);
        row.value->setObjectName(name + QStringLiteral("ValueEdit"));
        row.value->setTypedLimit(kTypedLimit);
        row.readout = new QLabel(m_body);
        row.readout->setObjectName(name + QStringLiteral("ReadoutLabel"));
        // The readout changes with every key typed and every selection; were its text to size the column, the
        // dock and with it the canvas would change width as the user types. The room of a five-digit pixel
        // readout is kept, a longer one is cut.
        row.readout->setFixedWidth(row.readout->fontMetrics().horizontalAdvance(QStringLiteral("= -00000 px")));
        grid->addWidget(row.label, line, 0);
        grid->addWidget(row.mode, line, 1);
        grid->addWidget(row.value, line, 2);
        grid->addWidget(row.readout, line++, 3);
        const FormField modeField{crop ? FormField::Kind::CropMode : FormField::Kind::Mode, axis};
        const FormField valueField{crop ? FormField::Kind::CropValue : FormField::Kind::Value, axis};
        // The handlers capture the field and the control pointers by value, since the locals of
        // buildRow are gone when the signals arrive.
        connect(row.mode, &QComboBox::activated, this, [this, modeField](int i) { commitChoice(modeField, i); });
        CFloatEdit* edit = row.value;
        QLabel* readout = row.readout;
        connect(edit, &QLineEdit::editingFinished, this, [this, valueField, edit] { commitText(valueField, edit); });
        // Typing only previews the result in the readout; nothing is written until
        // editingFinished. textEdited is not sent for setText, so showForm does not trigger it.
        connect(edit, &QLineEdit::textEdited, this, [this, valueField, readout](const QString& text) {
            if (m_form)
                readout->setText(m_form->typedReadout(valueField, text));
        });
    };
    for (Axis a : kAxes)
        buildRow(m_rows[size_t(a)], false, a);

    m_aspectLabel = new QLabel(m_body);
    m_aspect = newList(QStringLiteral("aspectList"));
    grid->addWidget(m_aspectLabel, line, 0);
    grid->addWidget(m_aspect, line++, 1, 1, 3);
    connect(m_aspect, &QComboBox::activated, this, [this](int i) { commitChoice({FormField::Kind::Aspect}, i); });

    m_cropTypeLabel = new QLabel(m_body);
    m_cropType = newList(QStringLiteral("cropTypeList"));
    grid->addWidget(m_cropTypeLabel, line, 0);
    grid->addWidget(m_cropType, line++, 1, 1, 3);
    connect(m_cropType, &QComboBox::activated, this, [this](int i) { commitChoice({FormField::Kind::CropType}, i); });

    for (Axis a : kAxes)
        buildRow(m_cropRows[size_t(a)], true, a);
    // Every field is read by the label of its row.
    m_zOrderLabel->setBuddy(m_zOrder);
    m_cornerLabel->setBuddy(m_corner);
    m_aspectLabel->setBuddy(m_aspect);
    m_cropTypeLabel->setBuddy(m_cropType);
    for (size_t a = 0; a < 4; ++a) {
        // The buddy is the value field, so the mode list beside it needs the accessible name it
        // gets in showForm.
        m_rows[a].label->setBuddy(m_rows[a].value);
        m_cropRows[a].label->setBuddy(m_cropRows[a].value);
    }
    // After 12 rows line is 12, the first free one. It takes the spare height and keeps the fields
    // together at the top; spare width goes to the value column.
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(2, 1);
    setWidget(m_body);
}

// Gives null for a field that is not edited through a list, such as the Z order or a value.
QComboBox* InspectorDock::list(FormField field) const
{
    switch (field.kind) {
    case FormField::Kind::Corner: return m_corner;
    case FormField::Kind::Aspect: return m_aspect;
    case FormField::Kind::CropType: return m_cropType;
    case FormField::Kind::Mode: return m_rows[size_t(field.axis)].mode;
    case FormField::Kind::CropMode: return m_cropRows[size_t(field.axis)].mode;
    default: return nullptr;
    }
}

CFloatEdit* InspectorDock::edit(FormField field) const
{
    if (field.kind == FormField::Kind::Value)
        return m_rows[size_t(field.axis)].value;
    if (field.kind == FormField::Kind::CropValue)
        return m_cropRows[size_t(field.axis)].value;
    return nullptr;
}

QLabel* InspectorDock::readout(FormField field) const
{
    if (field.kind == FormField::Kind::Value)
        return m_rows[size_t(field.axis)].readout;
    if (field.kind == FormField::Kind::CropValue)
        return m_cropRows[size_t(field.axis)].readout;
    return nullptr;
}

void InspectorDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void InspectorDock::retranslate()
{
    setWindowTitle(tr("属性"));
    m_zOrderLabel->setText(tr("Z顺序"));
    m_cornerLabel->setText(tr("参考点"));
    const QString rowTexts[4] = {tr("窗口X坐标"), tr("窗口Y坐标"), tr("窗口宽"), tr("窗口高")};
    for (size_t a = 0; a < 4; ++a)
        m_rows[a].label->setText(rowTexts[a]);
    m_aspectLabel->setText(tr("视频宽高比"));
    m_cropTypeLabel->setText(tr("视频裁剪类型"));
    // Refilling resets every list to its first item, so refresh must come after it. refresh also
    // sets the crop rows' labels, which come from the form and not from this method.
    fillLists();
    refresh();
}

void InspectorDock::fillLists()
{
    setItems(m_corner, WindowForm::cornerItems());
    setItems(m_aspect, WindowForm::aspectItems());
    setItems(m_cropType, WindowForm::cropTypeItems());
    for (size_t a = 0; a < 4; ++a) {
        setItems(m_rows[a].mode, WindowForm::modeItems());
        setItems(m_cropRows[a].mode, WindowForm::modeItems());
    }
}

void InspectorDock::refresh()
{
    // The form is built anew each time, so text typed but not yet committed gives way to what the
    // windows hold, and references into the old form end here.
    m_form.emplace(m_document.block(), m_document.selection());
    showForm();
}

void InspectorDock::showForm()
{
    // Disabling or hiding a field that has the focus takes the focus away and makes it send
    // editingFinished. Without the flag, commitText would take that for input while the form is
    // half shown.
    m_updating = true;
    const SelectionForm& form = *m_form;
    const WindowFormFields& f = form.fields();
    m_body->setEnabled(!form.isEmpty());
    {
        const QSignalBlocker blocker(m_zOrder);
        m_zOrder->setValue(f.zOrder);
    }
    showIndex(m_corner, f.corner);
    showIndex(m_aspect, f.aspect);
    showIndex(m_cropType, f.cropType);
    const bool cropRows = form.cropRowsApply();
    const std::array<QString, 4> cropLabels = form.cropLabels();
    for (Axis a : kAxes) {
        const size_t i = size_t(a);
        Row& row = m_rows[i];
        showIndex(row.mode, f.mode[i]);
        row.value->setText(f.value[i]);
        row.value->setEnabled(form.isWritable({FormField::Kind::Value, a}));
        row.readout->setText(form.valueReadout(a));

        Row& crop = m_cropRows[i];
        // Set before the loop below, which builds the mode list's accessible name from this label.
        crop.label->setText(cropLabels[i]);
        for (const Row* r : {&row, &crop})
            r->mode->setAccessibleName(
                tr("%1取值方式", "accessible name of a row's absolute/relative list").arg(r->label->text()));
        showIndex(crop.mode, f.cropMode[i]);
        crop.value->setText(f.cropValue[i]);
        crop.value->setEnabled(form.isWritable({FormField::Kind::CropValue, a}));
        crop.readout->setText(form.cropReadout(a));
        // The whole crop row is shown or hidden as one, label and readout included.
        for (QWidget* w : {static_cast<QWidget*>(crop.label), static_cast<QWidget*>(crop.mode),
                           static_cast<QWidget*>(crop.value), static_cast<QWidget*>(crop.readout)})
            w->setVisible(cropRows);
    }
    m_updating = false;
}

void InspectorDock::commitText(FormField field, CFloatEdit* edit)
{
    // A prompt opened by commit takes the focus from the field, which sends editingFinished again.
    // m_committing stops that from opening a second prompt for the same text.
    if (m_updating || m_committing || !m_form)
        return;
    // This refers into m_form and must not be used after commit, which can replace the form.
    const QString& shown = field.kind == FormField::Kind::Value ? m_form->fields().value[size_t(field.axis)]
                                                                : m_form->fields().cropValue[size_t(field.axis)];
    // Leaving an untouched field is no edit: if it showed 0.5 and still reads 0.5, nothing
    // happens, while 0.25 goes on to write. A field left blank because the windows differ is
    // likewise not written.
    if (edit->text() == shown)
        return;
    commit(m_form->write(field, edit->text()));
}

// Serves the lists and also the Z order box, for which index is the value itself, 0 to 255.
void InspectorDock::commitChoice(FormField field, int index)
{
    if (m_updating || m_committing || !m_form)
        return;
    commit(m_form->choose(field, index));
}

void InspectorDock::commit(const SelectionWrite& write)
{
    m_committing = true;
    bool applied = false;
    if (write.refusal) {
        m_prompts.message(this, QMessageBox::Critical, refusalCaption(), refusalText(*write.refusal), QMessageBox::Ok,
                          QMessageBox::Ok);
    } else {
        bool confirmed = true;
        // The first answer other than Yes ends the questions and drops the whole write: after No
        // to the first of two, the second is not asked.
        for (ScreenQuestion question : write.questions) {
            if (m_prompts.message(this, QMessageBox::Warning, questionCaption(), questionText(question),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes) {
                confirmed = false;
                break;
            }
        }
        // The edit is only made when every question was confirmed and there is something to write.
        // apply returns false when the layout did not change, and the fields are then refreshed
        // below.
        applied = confirmed && !write.records.empty() && m_document.apply(write.edit());
    }
    // Held through apply too, so no field can start a commit while the document's announcement is
    // refreshing the dock.
    m_committing = false;
    // An applied edit is announced by the document, and the fields follow it; otherwise they show again what
    // the windows hold.
    if (!applied)
        refresh();
}

} // namespace tessera
