/*
 * Shows a template as one page of a property sheet. The template loads in the constructor, and the
 * virtual hooks move data through UpdateData and DoDataExchange.
 */
#include "framework/dialogs/CPropertyPage.h"

#include "framework/dialogs/CDialogTemplate.h"
#include "framework/dialogs/CPropertySheet.h"

#include <QVBoxLayout>

CPropertyPage::CPropertyPage(int templateId, QWidget* parent)
    : QWidget(parent)
    , m_templateId(templateId)
{
    QString error;
    m_content = DialogTemplate::Load(templateId, this, &error);
    // If loading fails, the page stays empty: GetCaption returns an empty string and GetDlgItem
    // returns null.
    if (m_content == nullptr) {
        qWarning("%s", qPrintable(error));
        return;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    resize(m_content->size());
}

QString CPropertyPage::GetCaption() const
{
    return m_content != nullptr ? m_content->windowTitle() : QString();
}

QWidget* CPropertyPage::GetDlgItem(int controlId) const
{
    return DialogTemplate::FindControl(m_content, controlId);
}

bool CPropertyPage::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(m_content, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CPropertyPage::SetModified(bool changed)
{
    m_modified = changed;
    if (m_sheet != nullptr) {
        // Lets the owning sheet update its Apply button; without a sheet, only the flag is kept.
        m_sheet->UpdateApplyButton();
    }
}

void CPropertyPage::EnsureInitialised()
{
    // OnInitDialog runs only on the first call, however often this is called.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
}

bool CPropertyPage::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnSetActive()
{
    return true;
}

bool CPropertyPage::OnKillActive()
{
    // Leaving the page saves and validates its controls; false reports a failed check.
    return UpdateData(true);
}

bool CPropertyPage::OnApply()
{
    // Applying runs the page's OnOK hook and always reports success.
    OnOK();
    return true;
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

void CPropertyPage::DoDataExchange(CDataExchange&)
{
}
