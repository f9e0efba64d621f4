/*
 * Builds a QDialog from a resource-library template. LoadTemplate creates the content widget on
 * first use and wires buttons 1 and 2. Create adds a single OnInitDialog call, and DoModal adds
 * exec. Derived classes override the virtual hooks, and UpdateData runs their DoDataExchange over
 * the loaded content.
 */
#include "framework/dialogs/CDialog.h"

#include "framework/dialogs/CDialogTemplate.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace
{
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
} // namespace

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
}

bool CDialog::LoadTemplate()
{
    // The template is already loaded, so a second Create, such as DoModal after a modeless Create,
    // builds no second content widget.
    if (m_content != nullptr) {
        return true;
    }
    QString error;
    m_content = DialogTemplate::Load(m_templateId, this, &error);
    if (m_content == nullptr) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    setWindowTitle(m_content->windowTitle());
    resize(m_content->size());
    // Ids 1 and 2 are the controls named "c1" and "c2" in the template.
    OnCommand(kIdOk, [this] { OnOK(); });
    OnCommand(kIdCancel, [this] { OnCancel(); });
    if (auto* ok = GetControl<QPushButton>(kIdOk)) {
        ok->setDefault(true);
    }
    return true;
}

bool CDialog::Create()
{
    if (!LoadTemplate()) {
        return false;
    }
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    return true;
}

int CDialog::DoModal()
{
    if (!Create()) {
        return -1;
    }
    return exec();
}

QWidget* CDialog::GetDlgItem(int controlId) const
{
    return DialogTemplate::FindControl(m_content, controlId);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(m_content, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result)
{
    done(result);
}

void CDialog::OnCommand(int controlId, std::function<void()> handler)
{
    if (auto* button = GetControl<QAbstractButton>(controlId)) {
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    }
}

// Escape and the window's close button call reject(), so every cancel reaches the derived
// OnCancel.
void CDialog::reject()
{
    OnCancel();
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&)
{
}

void CDialog::OnOK()
{
    // The dialog closes only when every exchange and check succeeds; otherwise it stays open.
    if (UpdateData(true)) {
        QDialog::accept();
    }
}

void CDialog::OnCancel()
{
    // This calls the base reject directly, because calling reject() here would come back to
    // OnCancel endlessly.
    QDialog::reject();
}
