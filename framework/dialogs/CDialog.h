#pragma once

#include "framework/dialogs/CDataExchange.h"

#include <QDialog>

#include <functional>

// A dialog built from a template of the resource library, found by template id. Derived
// dialogs reach their controls by control id, move data in DoDataExchange and start in
// OnInitDialog. Buttons 1 (OK) and 2 (Cancel) of the template end the dialog through
// OnOK and OnCancel. Owned by whoever creates it, usually on the stack of a command.
class CDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }

    // Loads the template and runs OnInitDialog; false when the template cannot be loaded.
    // DoModal does it itself; a modeless dialog calls it, then show().
    bool Create();
    // Runs the dialog modally: QDialog::Accepted (1) after OK, Rejected (0) after Cancel,
    // -1 when the template cannot be loaded (nothing is shown then).
    int DoModal();

    QWidget* GetDlgItem(int controlId) const;
    template <class T>
    T* GetControl(int controlId) const
    {
        return qobject_cast<T*>(GetDlgItem(controlId));
    }

    // Saving: controls to members with validation; false when a check failed.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

    // Calls handler when the button with the given id is clicked (once the template is loaded,
    // e.g. from OnInitDialog).
    void OnCommand(int controlId, std::function<void()> handler);

    void reject() override;

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

private:
    bool LoadTemplate();

    int m_templateId = 0;
    QWidget* m_content = nullptr;
    bool m_initialised = false;
};
