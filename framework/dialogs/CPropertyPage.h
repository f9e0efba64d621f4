#pragma once

#include "framework/dialogs/CDataExchange.h"

#include <QWidget>

class CPropertySheet;

// One page of a property sheet, built from a child template of the resource library; the
// template's title is the tab text. The sheet calls the hooks: OnInitDialog the first time
// the page is shown, OnSetActive each time it is shown, OnKillActive before another page
// (or OK/Apply) takes over, OnApply on OK and Apply for every page that has been shown, and
// OnCancel on Cancel. Owned by whoever creates it; the sheet never deletes its pages.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPropertyPage(int templateId, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }
    bool IsTemplateLoaded() const { return m_content != nullptr; }
    QString GetCaption() const;
    CPropertySheet* GetSheet() const { return m_sheet; }

    QWidget* GetDlgItem(int controlId) const;
    template <class T>
    T* GetControl(int controlId) const
    {
        return qobject_cast<T*>(GetDlgItem(controlId));
    }

    bool UpdateData(bool saveAndValidate = true);

    // Marks the page changed (or not); the sheet's Apply button is enabled while any page is.
    void SetModified(bool changed = true);
    bool IsModified() const { return m_modified; }
    bool IsInitialised() const { return m_initialised; }

    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    virtual bool OnKillActive();   // false keeps the page (default: UpdateData(true))
    virtual bool OnApply();        // false keeps the sheet open on this page (default: OnOK())
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange& dx);

private:
    friend class CPropertySheet;
    void Attach(CPropertySheet* sheet) { m_sheet = sheet; }
    void EnsureInitialised();

    int m_templateId = 0;
    QWidget* m_content = nullptr;
    CPropertySheet* m_sheet = nullptr;
    bool m_modified = false;
    bool m_initialised = false;
};
