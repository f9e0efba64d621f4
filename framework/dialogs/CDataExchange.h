#pragma once

#include <QString>

class QWidget;

// One pass of data exchange between a dialog's members and its controls: loading
// (members -> controls) or saving and validating (controls -> members). Created by
// UpdateData of a dialog or property page and handed to its DoDataExchange. The first
// failed conversion or range check shows its message, puts the focus on the control and
// stops the pass: every later exchange of the pass does nothing.
class CDataExchange
{
public:
    CDataExchange(QWidget* root, bool saveAndValidate);

    bool IsSaving() const { return m_saveAndValidate; }
    bool Failed() const { return m_failed; }
    int GetLastControlId() const { return m_lastControlId; }

    // The control with the given id; records it as the one later range checks refer to.
    QWidget* PrepareControl(int controlId);

    // Shows message, focuses the last prepared control and ends the pass.
    void Fail(const QString& message);

    const bool m_saveAndValidate;

private:
    QWidget* m_root = nullptr;
    bool m_failed = false;
    int m_lastControlId = 0;
};

// Exchange helpers; a control that is missing from the template is skipped. Texts go to
// and from line edits, text edits, combo boxes (their edit text), spin boxes, labels and
// buttons; numbers are written in the C locale.
void DDX_Text(CDataExchange& dx, int controlId, QString& value);
void DDX_Text(CDataExchange& dx, int controlId, int& value);      // refuses text that is no integer
void DDX_Text(CDataExchange& dx, int controlId, double& value);   // refuses text that is no number
void DDX_Check(CDataExchange& dx, int controlId, int& value);     // 0 unchecked, 1 checked, 2 partly
void DDX_Check(CDataExchange& dx, int controlId, bool& value);
// Index of the checked radio button in the group of firstControlId (its button group, or else
// the radio buttons of its parent in creation order from it on); -1 when none is checked.
void DDX_Radio(CDataExchange& dx, int firstControlId, int& index);
void DDX_CBIndex(CDataExchange& dx, int controlId, int& index);    // -1 = no item chosen
void DDX_CBString(CDataExchange& dx, int controlId, QString& value);
void DDX_LBIndex(CDataExchange& dx, int controlId, int& index);    // list widget row

// Range checks of the value just exchanged (saving only), with the framework's standard texts.
void DDV_MinMaxInt(CDataExchange& dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange& dx, double value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars);
