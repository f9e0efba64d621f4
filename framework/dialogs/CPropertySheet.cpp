/*
 * Runs a tabbed dialog of property pages: the tab widget's currentChanged signal and the three
 * buttons all lead into the page hooks. m_shownIndex records the page whose OnSetActive last ran,
 * so that a tab change can ask that page to let go and put the tab back when it refuses. Adding a
 * page does not activate it; the first activation comes from DoModal or SetActivePage. OK and
 * Apply share ApplyPages, while Cancel, Escape and closing the window all end in PressCancel.
 */
#include "framework/dialogs/CPropertySheet.h"

#include "framework/dialogs/CPropertyPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    m_tabs = new QTabWidget(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_apply = m_buttons->button(QDialogButtonBox::Apply);
    m_apply->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);

    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] { PressOk(); });
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, [this] { PressCancel(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { PressApply(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnTabChanged);
}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to their creators: take them out before the tab widget dies.
    for (CPropertyPage* page : std::as_const(m_pages)) {
        // QPointer turns pages already destroyed into nulls. Clearing the back-pointer makes
        // GetSheet of a surviving page return null instead of a dead sheet.
        if (page != nullptr) {
            page->setParent(nullptr);
            page->Attach(nullptr);
        }
    }
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->Attach(this);
    m_pages.append(page);
    // Adding the first tab makes it current and would emit currentChanged; blocking that keeps
    // m_shownIndex at -1 until the sheet activates a page itself.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(page, page->GetCaption());
}

int CPropertySheet::GetActiveIndex() const
{
    return m_tabs->currentIndex();
}

void CPropertySheet::ActivateCurrent()
{
    CPropertyPage* page = GetActivePage();
    m_shownIndex = GetActiveIndex();
    if (page != nullptr) {
        page->EnsureInitialised();
        page->OnSetActive();
    }
}

void CPropertySheet::OnTabChanged(int index)
{
    // The setCurrentIndex below re-emits currentChanged while a refused change is being reverted,
    // and that emission must not activate anything.
    if (m_switching) {
        return;
    }
    CPropertyPage* previous = GetPage(m_shownIndex);
    if (previous != nullptr && previous != GetPage(index) && !previous->OnKillActive()) {
        // The page keeps the focus: go back to it.
        m_switching = true;
        m_tabs->setCurrentIndex(m_shownIndex);
        m_switching = false;
        return;
    }
    ActivateCurrent();
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount()) {
        return false;
    }
    if (index == GetActiveIndex()) {
        // After AddPage, index 0 is current without having been shown, and setCurrentIndex would
        // not emit for it, so the page is activated here.
        if (m_shownIndex != index) {
            ActivateCurrent();
        }
        return true;
    }
    m_tabs->setCurrentIndex(index);
    return GetActiveIndex() == index;
}

int CPropertySheet::DoModal()
{
    for (CPropertyPage* page : std::as_const(m_pages)) {
        if (page == nullptr || !page->IsTemplateLoaded()) {
            return -1;
        }
    }
    if (m_shownIndex < 0 && !m_pages.isEmpty()) {
        ActivateCurrent();
    }
    return exec();
}

bool CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    // The active page may refuse before any OnApply runs; a page never shown is not asked.
    if (active != nullptr && active->IsInitialised() && !active->OnKillActive()) {
        return false;
    }
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[i];
        if (page == nullptr || !page->IsInitialised()) {
            continue;  // never shown: nothing to write
        }
        if (!page->OnApply()) {
            // The refusing page is brought forward; pages after it are not applied and every
            // modified flag stays as it was.
            SetActivePage(i);
            return false;
        }
    }
    for (CPropertyPage* page : std::as_const(m_pages)) {
        if (page != nullptr) {
            page->m_modified = false;
        }
    }
    UpdateApplyButton();
    return true;
}

bool CPropertySheet::PressOk()
{
    if (!ApplyPages()) {
        return false;
    }
    QDialog::accept();
    return true;
}

bool CPropertySheet::PressApply()
{
    return ApplyPages();
}

void CPropertySheet::PressCancel()
{
    for (CPropertyPage* page : std::as_const(m_pages)) {
        if (page != nullptr && page->IsInitialised()) {
            page->OnCancel();
        }
    }
    // The base reject is called because the override below calls PressCancel, which would
    // otherwise loop.
    QDialog::reject();
}

void CPropertySheet::reject()
{
    // QDialog calls reject for Escape and when the window is closed, so those paths also reach
    // each shown page's OnCancel.
    PressCancel();
}

bool CPropertySheet::IsApplyEnabled() const
{
    return m_apply->isEnabled();
}

void CPropertySheet::UpdateApplyButton()
{
    bool any = false;
    for (const CPropertyPage* page : std::as_const(m_pages)) {
        any = any || (page != nullptr && page->IsModified());
    }
    m_apply->setEnabled(any);
}
