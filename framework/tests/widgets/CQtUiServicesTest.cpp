/*
 * Tests the Qt-backed UI services with real widgets. Static helpers that map button sets, answers
 * and icons to QMessageBox values are checked directly. Blocking message boxes and file dialogs
 * are driven by a polling timer that finds the modal dialog and clicks, fills in or closes it
 * while the call waits. Wait-cursor tests check the application's override-cursor stack. Progress
 * tests find the dialog among top-level widgets. Like any Qt widget code, these tests need a
 * QApplication.
 */
#include "framework/widgets/CQtUiServices.h"

#include "framework/resources/CResourceRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs action on the modal dialog of type T as soon as one is shown. A dialog that never
// turns up within a few seconds is not waited for: whatever is modal then is rejected,
// so a failing test ends instead of hanging.
template<class T>
void WhenModal(std::function<void(T*)> action)
{
    // Allocated on the heap and freed with deleteLater from its own slot, because it must outlive
    // this function.
    auto* timer = new QTimer;
    // The lambda is not mutable, so its retry counter lives behind a shared pointer it can
    // increment.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        // Polls every 10 ms. The blocking call's nested event loop runs this timer while the
        // dialog is modal.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog of the expected type appeared";
            // Rejecting whatever dialog is modal lets the blocked call return, so the test ends
            // with its failure instead of hanging.
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                other->reject();
            }
        }
    });
    timer->start(10);
}

// Returns the first top-level QProgressDialog, or null if there is none. The progress test expects
// at most one to exist at a time.
QProgressDialog* FindProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget)) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace

// Each case lists the Qt buttons in the order of their answers. The first one must also be the
// box's default button.
TEST(CQtUiServices, MapsEveryButtonSetBothWays)
{
    struct Case
    {
        EMessageButtons buttons;
        QList<QMessageBox::StandardButton> qtButtons;
        QList<EMessageAnswer> answers;
    };
    const Case kCases[] = {
        {EMessageButtons::Ok, {QMessageBox::Ok}, {EMessageAnswer::Ok}},
        {EMessageButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel}, {EMessageAnswer::Ok, EMessageAnswer::Cancel}},
        {EMessageButtons::YesNo, {QMessageBox::Yes, QMessageBox::No}, {EMessageAnswer::Yes, EMessageAnswer::No}},
        {EMessageButtons::YesNoCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         {EMessageAnswer::Yes, EMessageAnswer::No, EMessageAnswer::Cancel}},
        {EMessageButtons::RetryCancel,
         {QMessageBox::Retry, QMessageBox::Cancel},
         {EMessageAnswer::Retry, EMessageAnswer::Cancel}},
        {EMessageButtons::AbortRetryIgnore,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         {EMessageAnswer::Abort, EMessageAnswer::Retry, EMessageAnswer::Ignore}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        QMessageBox::StandardButtons expected;
        for (int i = 0; i < c.qtButtons.size(); ++i) {
            // Builds the expected flag set while checking that each button maps to its answer.
            expected |= c.qtButtons.at(i);
            EXPECT_EQ(CQtUiServices::ToAnswer(c.qtButtons.at(i), c.buttons), c.answers.at(i));
        }
        EXPECT_EQ(CQtUiServices::ToQtButtons(c.buttons), expected);
        EXPECT_EQ(CQtUiServices::DefaultButton(c.buttons), c.qtButtons.at(0));
        // Closed without a button, or a button the box does not have: the dismiss answer.
        EXPECT_EQ(CQtUiServices::ToAnswer(QMessageBox::NoButton, c.buttons), DismissAnswer(c.buttons));
        EXPECT_EQ(CQtUiServices::ToAnswer(QMessageBox::Help, c.buttons), DismissAnswer(c.buttons));
    }
    EXPECT_EQ(CQtUiServices::ToQtIcon(EMessageIcon::Error), QMessageBox::Critical);
    EXPECT_EQ(CQtUiServices::ToQtIcon(EMessageIcon::None), QMessageBox::NoIcon);
}

TEST(CQtUiServices, MessageBoxShowsTheTextAndReturnsTheClickedButton)
{
    CQtUiServices ui;
    CResourceRegistry::Instance().AddString(40200, QStringLiteral("Overwrite the file?"));
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Queued before the call: MessageBox blocks until this action records what the box shows and
    // clicks No.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::No)->click();
    });

    EXPECT_EQ(ui.MessageBox(40200, EMessageButtons::YesNoCancel, EMessageIcon::Question), EMessageAnswer::No);
    EXPECT_EQ(title, QStringLiteral("KorvexPro"));
    EXPECT_EQ(text, QStringLiteral("Overwrite the file?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    // YesNoCancel maps to exactly these three Qt buttons.
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // Closing the box is its dismiss answer.
    WhenModal<QMessageBox>([](QMessageBox* box) { box->close(); });
    // Closing a YesNoCancel box gives Cancel.
    EXPECT_EQ(ui.MessageBox(QStringLiteral("Continue?"), EMessageButtons::YesNoCancel), EMessageAnswer::Cancel);
    // Clears the process-wide registry so later tests see no leftover string.
    CResourceRegistry::Instance().Clear();
}

TEST(CQtUiServices, SaveDialogAddsTheDefaultExtension)
{
    // A real, self-removing directory so the selected path exists and the dialog accepts it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CQtUiServices ui;
    QString filters;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters().join(QStringLiteral(";;"));
        dialog->selectFile(dir.filePath(QStringLiteral("report")));
        static_cast<QDialog*>(dialog)->accept();     // QFileDialog hides it, QDialog does not
    });

    const QString chosen = ui.GetSaveFileName(QStringLiteral("Save"), dir.filePath(QStringLiteral("FMJD_Report.txt")),
                                              QStringLiteral("txt files (*.txt)|*.txt||"), QStringLiteral("txt"));
    // The typed name "report" came back with ".txt" appended.
    EXPECT_EQ(chosen, QDir(dir.path()).filePath(QStringLiteral("report.txt")));
    // The program's filter reached the dialog converted to Qt syntax.
    EXPECT_EQ(filters, QStringLiteral("txt files (*.txt)"));

    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // A rejected dialog gives an empty string, with no extension appended.
    EXPECT_TRUE(ui.GetSaveFileName({}, {}, {}, QStringLiteral("txt")).isEmpty());
}

TEST(CQtUiServices, WaitCursorNestsAndEndsCleanly)
{
    CQtUiServices ui;
    ui.EndWaitCursor();     // without a Begin: must not pop anybody's cursor
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.EndWaitCursor();
    // Nested Begins stack on Qt's override-cursor stack, so one End leaves the wait cursor until
    // the second End.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    ui.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    {
        // Services destroyed during a wait cursor must restore the cursor themselves, or the
        // override would stay for the rest of the process.
        CQtUiServices leaving;
        leaving.BeginWaitCursor();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CQtUiServices, ProgressDialogFollowsTheCallsAndCanBeCancelled)
{
    CQtUiServices ui;
    {
        std::unique_ptr<IProgress> progress = ui.StartProgress(QStringLiteral("Pairing"), true);
        // Starting progress shows its dialog at once.
        QProgressDialog* dialog = FindProgressDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pairing"));
        progress->SetRange(0, 20);
        progress->SetPos(20);
        progress->SetText(QStringLiteral("round 3"));
        EXPECT_EQ(dialog->maximum(), 20);
        EXPECT_EQ(dialog->value(), 20);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("round 3"));
        EXPECT_TRUE(dialog->isVisible());   // reaching the end does not close it
        EXPECT_FALSE(progress->IsCancelled());
        // cancel() is what the dialog's Cancel button triggers.
        dialog->cancel();
        EXPECT_TRUE(progress->IsCancelled());
    }
    // Destroying the progress object leaves no top-level progress dialog behind.
    EXPECT_EQ(FindProgressDialog(), nullptr);

    std::unique_ptr<IProgress> fixed = ui.StartProgress(QStringLiteral("Saving"), false);
    QProgressDialog* dialog = FindProgressDialog();
    ASSERT_NE(dialog, nullptr);
    // Non-cancellable progress ignores even an explicit cancel on its dialog.
    dialog->cancel();
    EXPECT_FALSE(fixed->IsCancelled());
    // The dialog may go before the progress object does.
    delete dialog;
    // After its dialog is deleted, the progress object still takes SetPos and answers IsCancelled.
    fixed->SetPos(3);
    EXPECT_FALSE(fixed->IsCancelled());
}
