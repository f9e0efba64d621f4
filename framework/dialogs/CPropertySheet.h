#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class CPropertyPage;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

// A modal sheet of property pages on tabs, in the order they were added, with OK, Cancel
// and Apply. OK and Apply first let the active page refuse (OnKillActive), then call
// OnApply of every page shown so far, in page order; Cancel calls OnCancel of those pages
// and no OnApply. Apply is enabled while a page is marked modified. Owned by its creator;
// the pages stay owned by theirs.
class CPropertySheet : public QDialog
{
    Q_OBJECT

public:
    explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages.value(index); }
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    // Shows page index if the active one lets go; false otherwise.
    bool SetActivePage(int index);

    // QDialog::Accepted after OK, Rejected after Cancel, -1 when a page template is missing.
    int DoModal();

    // What the buttons do; PressOk and PressApply return false when a page refused.
    bool PressOk();
    bool PressApply();
    void PressCancel();

    bool IsApplyEnabled() const;
    void UpdateApplyButton();

    void reject() override;

private:
    bool ApplyPages();
    void ActivateCurrent();
    void OnTabChanged(int index);

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_apply = nullptr;
    QList<QPointer<CPropertyPage>> m_pages;  // a page may die before its sheet
    int m_shownIndex = -1;
    bool m_switching = false;
};
