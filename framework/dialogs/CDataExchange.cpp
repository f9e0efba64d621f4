/*
 * Moves values between a dialog's members and its controls, found by id under the root widget.
 * Each DDX helper returns at once when the pass has failed, then looks up its control through
 * PrepareControl, which records the id. On saving it reads and converts the control's text or
 * state; on loading it writes the member into the control. DDV checks run after the DDX of the
 * same control and report through Fail, which shows the message, focuses that recorded control and
 * sets the flag that silences the rest of the pass.
 */
#include "framework/dialogs/CDataExchange.h"

#include "framework/dialogs/CDialogTemplate.h"
#include "framework/ui/IUiServices.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

namespace
{

// The standard texts of the framework's own checks.
const char* const kNotInteger = "Please enter an integer.";
const char* const kNotNumber = "Please enter a number.";
const char* const kIntegerRange = "Please enter an integer between %1 and %2.";
const char* const kNumberRange = "Please enter a number between %1 and %2.";
const char* const kTooLong = "Enter no more than %1 characters.";

// A widget of none of these kinds yields an empty text, which the numeric exchanges then refuse.
QString ControlText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        return edit->toPlainText();
    }
    if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        return edit->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return combo->currentText();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        return spin->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            // A text not in the list makes findText return -1, which leaves no item chosen.
            combo->setCurrentIndex(combo->findText(text));
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // Spin boxes take the number; text that does not parse sets 0.
        spin->setValue(text.toInt());
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
        spin->setValue(text.toDouble());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

QList<QAbstractButton*> RadioGroup(QAbstractButton* first)
{
    if (QButtonGroup* group = first->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        // The group's buttons from first onward, in the order buttons() returns them.
        return buttons.mid(buttons.indexOf(first));
    }
    QList<QAbstractButton*> radios;
    bool started = false;
    // Without a group, every radio button among the parent's children from first on counts, not
    // only an adjacent run.
    for (QObject* sibling : first->parent()->children()) {
        started = started || sibling == first;
        if (auto* radio = qobject_cast<QRadioButton*>(sibling); started && radio != nullptr) {
            radios.append(radio);
        }
    }
    return radios;
}

} // namespace

CDataExchange::CDataExchange(QWidget* root, bool saveAndValidate)
    : m_saveAndValidate(saveAndValidate)
    , m_root(root)
{
}

QWidget* CDataExchange::PrepareControl(int controlId)
{
    // Recorded even when the control is missing, so a later Fail then focuses nothing.
    m_lastControlId = controlId;
    return DialogTemplate::FindControl(m_root, controlId);
}

void CDataExchange::Fail(const QString& message)
{
    m_failed = true;
    IUiServices::Current().MessageBox(message, EMessageButtons::Ok, EMessageIcon::Warning);
    // Looked up again by the recorded id, which for a DDV check is the control of the DDX just
    // before it.
    if (QWidget* control = DialogTemplate::FindControl(m_root, m_lastControlId)) {
        control->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
    }
}

void DDX_Text(CDataExchange& dx, int controlId, QString& value)
{
    if (dx.Failed()) {
        return;
    }
    QWidget* control = dx.PrepareControl(controlId);
    if (control == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        value = ControlText(control);
    } else {
        SetControlText(control, value);
    }
}

void DDX_Text(CDataExchange& dx, int controlId, int& value)
{
    if (dx.Failed()) {
        return;
    }
    QWidget* control = dx.PrepareControl(controlId);
    if (control == nullptr) {
        return;
    }
    if (!dx.IsSaving()) {
        SetControlText(control, QString::number(value));
        return;
    }
    bool ok = false;
    // Spaces around the number are accepted; anything else, such as 12abc or an empty field, fails
    // and leaves value unchanged.
    const int parsed = ControlText(control).trimmed().toInt(&ok);
    if (!ok) {
        dx.Fail(QString::fromLatin1(kNotInteger));
        return;
    }
    value = parsed;
}

void DDX_Text(CDataExchange& dx, int controlId, double& value)
{
    if (dx.Failed()) {
        return;
    }
    QWidget* control = dx.PrepareControl(controlId);
    if (control == nullptr) {
        return;
    }
    if (!dx.IsSaving()) {
        // Fifteen significant digits keep a value such as 1234567.8 whole, where the default six
        // would show 1.23457e+06.
        SetControlText(control, QString::number(value, 'g', 15));
        return;
    }
    bool ok = false;
    const double parsed = ControlText(control).trimmed().toDouble(&ok);
    if (!ok) {
        dx.Fail(QString::fromLatin1(kNotNumber));
        return;
    }
    value = parsed;
}

void DDX_Check(CDataExchange& dx, int controlId, int& value)
{
    if (dx.Failed()) {
        return;
    }
    auto* box = qobject_cast<QAbstractButton*>(dx.PrepareControl(controlId));
    if (box == nullptr) {
        return;
    }
    auto* check = qobject_cast<QCheckBox*>(box);
    if (dx.IsSaving()) {
        // Only a QCheckBox can report a partial state; other buttons give checked or not.
        const Qt::CheckState state = check != nullptr ? check->checkState()
                                                      : (box->isChecked() ? Qt::Checked : Qt::Unchecked);
        value = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
    } else if (check != nullptr && value == 2) {
        check->setCheckState(Qt::PartiallyChecked);
    } else {
        // Any non-zero other than 2 on a check box, and any non-zero at all on other buttons,
        // checks it.
        box->setChecked(value != 0);
    }
}

void DDX_Check(CDataExchange& dx, int controlId, bool& value)
{
    int state = value ? 1 : 0;
    DDX_Check(dx, controlId, state);
    // A partial state (2) reads back as true.
    value = state != 0;
}

void DDX_Radio(CDataExchange& dx, int firstControlId, int& index)
{
    if (dx.Failed()) {
        return;
    }
    auto* first = qobject_cast<QAbstractButton*>(dx.PrepareControl(firstControlId));
    if (first == nullptr) {
        return;
    }
    const QList<QAbstractButton*> group = RadioGroup(first);
    if (dx.IsSaving()) {
        // The first checked button wins; -1 stays when none is.
        index = -1;
        for (int i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked()) {
                index = i;
                break;
            }
        }
        return;
    }
    // Every button is written, so an index outside the group leaves all of them unchecked.
    for (int i = 0; i < group.size(); ++i) {
        // Unchecking inside an exclusive group needs the exclusivity off for a moment.
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == index);
        group[i]->setAutoExclusive(exclusive);
    }
}

void DDX_CBIndex(CDataExchange& dx, int controlId, int& index)
{
    if (dx.Failed()) {
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(dx.PrepareControl(controlId));
    if (combo == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        index = combo->currentIndex();
    } else {
        // An index out of range clears the selection instead of keeping the old item.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void DDX_CBString(CDataExchange& dx, int controlId, QString& value)
{
    DDX_Text(dx, controlId, value);
}

void DDX_LBIndex(CDataExchange& dx, int controlId, int& index)
{
    if (dx.Failed()) {
        return;
    }
    auto* list = qobject_cast<QListWidget*>(dx.PrepareControl(controlId));
    if (list == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        index = list->currentRow();
    } else {
        // Same rule for list rows: out of range gives no current row.
        list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
    }
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int minValue, int maxValue)
{
    // Range checks do nothing while loading.
    if (dx.Failed() || !dx.IsSaving()) {
        return;
    }
    if (value < minValue || value > maxValue) {
        // For example min 1 and max 99 give "Please enter an integer between 1 and 99."
        dx.Fail(QString::fromLatin1(kIntegerRange).arg(minValue).arg(maxValue));
    }
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double minValue, double maxValue)
{
    if (dx.Failed() || !dx.IsSaving()) {
        return;
    }
    if (value < minValue || value > maxValue) {
        dx.Fail(QString::fromLatin1(kNumberRange).arg(minValue).arg(maxValue));
    }
}

void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars)
{
    if (dx.Failed()) {
        return;
    }
    if (!dx.IsSaving()) {
        // On loading the limit is put on the line edit itself, taken from the last prepared id, so
        // this must follow the DDX_Text of that control.
        if (auto* edit = qobject_cast<QLineEdit*>(dx.PrepareControl(dx.GetLastControlId()))) {
            edit->setMaxLength(maxChars);
        }
        return;
    }
    // Length is counted in UTF-16 units, as QString::size gives it.
    if (value.size() > maxChars) {
        dx.Fail(QString::fromLatin1(kTooLong).arg(maxChars));
    }
}
