/*
 * Tests how CPropertySheet drives its pages' hooks. The pages write each hook call into a log that
 * the fixture shares with them. The fixture adds three pages and activates the first. Each test
 * then switches pages, marks pages modified, presses Apply, OK or Cancel, and compares the order
 * of the logged hooks. Only pages that have been shown are applied or cancelled. The page being
 * left can veto the change through OnKillActive. A page that fails OnApply becomes active again
 * and keeps the sheet open.
 */
#include "framework/dialogs/CPropertyPage.h"
#include "framework/dialogs/CPropertySheet.h"
#include "framework/tests/dialogs/DialogTestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

// A page that notes its hooks in a shared log, as "<name>:<hook>".
class CLoggingPage : public CPropertyPage
{
public:
    CLoggingPage(QString name, QStringList& log)
        : CPropertyPage(kTestPageId)
        , m_name(std::move(name))
        , m_log(log)
    {
    }

    // Note always returns true, so each hook's result depends only on the base call or on the flag
    // after it.
    bool OnInitDialog() override { return Note("init") && CPropertyPage::OnInitDialog(); }
    bool OnSetActive() override { return Note("active"); }
    // Setting m_letGo to false makes this page refuse to be left. That blocks both a page switch
    // and OK.
    bool OnKillActive() override { return Note("kill") && m_letGo; }
    bool OnApply() override { return Note("apply") && m_applyOk; }
    void OnCancel() override { Note("cancel"); }

    bool m_letGo = true;
    bool m_applyOk = true;

private:
    bool Note(const char* hook)
    {
        // Writes entries such as "a:apply".
        m_log.append(m_name + u':' + QLatin1String(hook));
        return true;
    }

    QString m_name;
    // Refers to the fixture's log. The fixture declares m_log before m_pages, so the log outlives
    // the pages.
    QStringList& m_log;
};

class PropertySheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestTemplates();
        for (const char* name : {"a", "b", "c"}) {
            m_pages.push_back(std::make_unique<CLoggingPage>(QString::fromLatin1(name), m_log));
            // The sheet receives plain pointers, and m_pages keeps ownership of the pages.
            m_sheet.AddPage(m_pages.back().get());
        }
        // Activating page 0 runs its init and active hooks. That gives the starting log of
        // "a:init" and "a:active".
        m_sheet.SetActivePage(0);
    }

    CLoggingPage& Page(int i) { return *m_pages[std::size_t(i)]; }

    QStringList m_log;
    CPropertySheet m_sheet{QStringLiteral("Tournament's settings")};
    std::vector<std::unique_ptr<CLoggingPage>> m_pages;
};

TEST_F(PropertySheet, PagesStandInOrderWithTheirCaptions)
{
    ASSERT_EQ(m_sheet.GetPageCount(), 3);
    EXPECT_EQ(m_sheet.GetPage(1), &Page(1));
    // The caption comes from the page template.
    EXPECT_EQ(Page(0).GetCaption(), QStringLiteral("Page"));
    EXPECT_EQ(m_log, QStringList({"a:init", "a:active"}));
}

TEST_F(PropertySheet, ApplyCallsShownPagesInPageOrder)
{
    // Showing page c once creates it, so it takes part in Apply later. Page b stays unshown.
    m_sheet.SetActivePage(2);
    m_sheet.SetActivePage(0);
    EXPECT_FALSE(m_sheet.IsApplyEnabled());
    // One modified page is enough to enable Apply.
    Page(2).SetModified();
    EXPECT_TRUE(m_sheet.IsApplyEnabled());
    m_log.clear();

    EXPECT_TRUE(m_sheet.PressApply());
    // The active page lets go first; page b was never shown and writes nothing.
    EXPECT_EQ(m_log, QStringList({"a:kill", "a:apply", "c:apply"}));
    // A successful Apply clears the modified flags and disables Apply again.
    EXPECT_FALSE(m_sheet.IsApplyEnabled());
    EXPECT_FALSE(Page(2).IsModified());
}

TEST_F(PropertySheet, CancelAppliesNothing)
{
    m_sheet.SetActivePage(1);
    Page(1).SetModified();
    m_log.clear();
    // Cancel reaches only a and b, the pages that were shown. Page c was never shown and gets no
    // call.
    m_sheet.PressCancel();
    EXPECT_EQ(m_log, QStringList({"a:cancel", "b:cancel"}));
    EXPECT_EQ(m_sheet.result(), QDialog::Rejected);
}

TEST_F(PropertySheet, RefusingPagesKeepTheSheet)
{
    Page(0).m_letGo = false;
    // Page a refuses to be left, so the switch fails and the active index stays at 0.
    EXPECT_FALSE(m_sheet.SetActivePage(1));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    // OK also begins by asking the active page to let go, so it fails too.
    EXPECT_FALSE(m_sheet.PressOk());

    Page(0).m_letGo = true;
    m_sheet.SetActivePage(1);
    Page(0).m_applyOk = false;
    m_log.clear();
    EXPECT_FALSE(m_sheet.PressOk());
    // Page b lets go and then page a's apply fails. Apply stops before page b, and the sheet shows
    // page a again.
    EXPECT_EQ(m_log.mid(0, 2), QStringList({"b:kill", "a:apply"}));
    EXPECT_FALSE(m_log.contains("b:apply"));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_NE(m_sheet.result(), QDialog::Accepted);
}

TEST_F(PropertySheet, OkAppliesAndCloses)
{
    m_log.clear();
    EXPECT_TRUE(m_sheet.PressOk());
    EXPECT_EQ(m_log, QStringList({"a:kill", "a:apply"}));
    EXPECT_EQ(m_sheet.result(), QDialog::Accepted);
}

} // namespace
