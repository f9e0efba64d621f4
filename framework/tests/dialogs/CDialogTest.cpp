/*
 * Tests CDialog through a test dialog built from a registered template. Each test creates the
 * dialog, reads or changes its controls by id, then clicks the button with id 1 or 2 and checks
 * the members, the result and any shown messages. DoDataExchange runs in both directions. Create
 * loads the members into the controls. The OK click reads them back and stops at the first value
 * the range check refuses. The fixture's recording UI services capture the refusal message, so the
 * test can compare it.
 */
#include "framework/dialogs/CDialog.h"
#include "framework/dialogs/CMSFlexGrid.h"
#include "framework/tests/dialogs/DialogTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace
{

// A dialog moving five members through the helpers, with a range check on the number.
class CTestDialog : public CDialog
{
public:
    CTestDialog()
        : CDialog(kTestDialogId)
    {
    }

    QString m_name = QStringLiteral("Anna");
    int m_number = 7;
    bool m_checked = true;
    // A radio value counts from the first button of the group at 1002, so 1 selects button 1003.
    int m_radio = 1;
    // Index into the combo list registered for this dialog, so 2 shows its third entry, "Second".
    int m_combo = 2;
    // Counts OnInitDialog calls, so a test can check that a second Create does not initialise the
    // dialog again.
    int m_initCalls = 0;

protected:
    bool OnInitDialog() override
    {
        ++m_initCalls;
        return CDialog::OnInitDialog();
    }

    // The order of the calls is the order of the exchange. The number's range check runs before
    // the check box, so a refused number leaves m_checked unread.
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Text(dx, 1000, m_name);
        DDX_Text(dx, 1005, m_number);
        // Accepts 1 to 1024 inclusive, so 0 and 1025 are both refused with the same message.
        DDV_MinMaxInt(dx, m_number, 1, 1024);
        DDX_Check(dx, 1001, m_checked);
        DDX_Radio(dx, 1002, m_radio);
        DDX_CBIndex(dx, kComboDialogControl, m_combo);
    }
};

class DialogHost : public ::testing::Test
{
protected:
    // The templates must be registered before any dialog is created. m_ui stays the current UI
    // services for the whole test, so every message shown is recorded.
    void SetUp() override { RegisterTestTemplates(); }
    CNotingUiServices m_ui;
};

TEST_F(DialogHost, FindsControlsByIdAndFillsTheirLists)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test dialog"));
    EXPECT_NE(dialog.GetControl<QLineEdit>(1000), nullptr);
    // The template also holds a grid control, and it is found under its own type.
    EXPECT_NE(dialog.GetControl<CMSFlexGrid>(1071), nullptr);
    EXPECT_EQ(dialog.GetControl<QLineEdit>(1001), nullptr);  // a check box, not an edit
    // An id that is not in the template gives null, not an error.
    EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
    // The three entries come from the combo list registered for this dialog and control id.
    EXPECT_EQ(dialog.GetControl<QComboBox>(kComboDialogControl)->count(), 3);
    EXPECT_EQ(dialog.m_initCalls, 1);
    // A second Create on a dialog that already exists must not run OnInitDialog again.
    dialog.Create();
    EXPECT_EQ(dialog.m_initCalls, 1);
}

TEST_F(DialogHost, LoadsMembersIntoControlsAndBackOnOk)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetControl<QLineEdit>(1000)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(dialog.GetControl<QLineEdit>(1005)->text(), QStringLiteral("7"));
    EXPECT_TRUE(dialog.GetControl<QCheckBox>(1001)->isChecked());
    EXPECT_TRUE(dialog.GetControl<QRadioButton>(1003)->isChecked());
    EXPECT_EQ(dialog.GetControl<QComboBox>(kComboDialogControl)->currentText(), QStringLiteral("Second"));

    dialog.GetControl<QLineEdit>(1000)->setText(QStringLiteral("Bea"));
    dialog.GetControl<QLineEdit>(1005)->setText(QStringLiteral("12"));
    dialog.GetControl<QCheckBox>(1001)->setChecked(false);
    // Checking the first button of the group should read back as radio value 0.
    dialog.GetControl<QRadioButton>(1002)->setChecked(true);
    dialog.GetControl<QComboBox>(kComboDialogControl)->setCurrentIndex(0);
    // Id 1 is the OK button. Clicking it reads every control back into its member.
    dialog.GetControl<QPushButton>(1)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_name, QStringLiteral("Bea"));
    EXPECT_EQ(dialog.m_number, 12);
    EXPECT_FALSE(dialog.m_checked);
    EXPECT_EQ(dialog.m_radio, 0);
    EXPECT_EQ(dialog.m_combo, 0);
    // Valid input shows no message at all.
    EXPECT_TRUE(m_ui.Messages().isEmpty());
}

TEST_F(DialogHost, RefusedValuesKeepTheDialogOpen)
{
    struct SCase
    {
        const char* typed;
        const char* message;
    };
    const SCase kCases[] = {
        {"0", "Please enter an integer between 1 and 1024."},
        {"1025", "Please enter an integer between 1 and 1024."},
        {"12a", "Please enter an integer."},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.typed);
        // The log is cleared for each case, so Shown holds only the message for this case.
        m_ui.ClearLog();
        CTestDialog dialog;
        ASSERT_TRUE(dialog.Create());
        // Unchecking the box shows how far the exchange got. If the pass went past the number
        // field, m_checked would become false.
        dialog.GetControl<QCheckBox>(1001)->setChecked(false);
        dialog.GetControl<QLineEdit>(1005)->setText(QString::fromLatin1(c.typed));
        dialog.GetControl<QPushButton>(1)->click();
        EXPECT_EQ(m_ui.Shown(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(dialog.m_checked);  // the pass stopped at the refused field
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(DialogHost, CancelLeavesMembersAlone)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.GetControl<QLineEdit>(1000)->setText(QStringLiteral("Bea"));
    // Id 2 is the Cancel button, which closes the dialog without reading the controls back.
    dialog.GetControl<QPushButton>(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_name, QStringLiteral("Anna"));
}

TEST_F(DialogHost, MissingTemplateOpensNothing)
{
    // No template is registered under 4242, so creation fails and DoModal returns -1 instead of
    // opening anything.
    CDialog dialog(4242);
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetDlgItem(1), nullptr);
}

} // namespace
