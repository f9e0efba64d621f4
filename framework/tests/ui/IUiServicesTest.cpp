/*
 * Tests the process-wide current UI services. With none installed, Current returns a silent
 * fallback. It gives each message box its dismiss answer, cancels every file dialog and hands out
 * progress that is never cancelled. Installed services stay current until replaced or destroyed.
 * CWaitCursor ends the wait cursor on the services it began on, even if the current services
 * change in between.
 */
#include "framework/ui/IUiServices.h"

#include "framework/ui/CRecordingUiServices.h"
#include "framework/ui/CWaitCursor.h"

#include <gtest/gtest.h>

TEST(IUiServices, SilentDefaultDismissesEverything)
{
    // Null uninstalls whatever is current, which selects the silent fallback.
    IUiServices::SetCurrent(nullptr);
    IUiServices& ui = IUiServices::Current();
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::Ok), EMessageAnswer::Ok);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::OkCancel), EMessageAnswer::Cancel);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::YesNo), EMessageAnswer::No);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::YesNoCancel), EMessageAnswer::Cancel);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::RetryCancel), EMessageAnswer::Cancel);
    // AbortRetryIgnore, the one set without Cancel or No, dismisses with Abort.
    EXPECT_EQ(ui.MessageBox(QStringLiteral("x"), EMessageButtons::AbortRetryIgnore), EMessageAnswer::Abort);
    // The id overload dismisses the same way without the id being registered.
    EXPECT_EQ(ui.MessageBox(40001, EMessageButtons::YesNo), EMessageAnswer::No);
    EXPECT_TRUE(ui.GetOpenFileName({}, {}, QStringLiteral("A|*.a||")).isEmpty());
    EXPECT_TRUE(ui.GetOpenFileNames({}, {}, {}).isEmpty());
    EXPECT_TRUE(ui.GetSaveFileName({}, QStringLiteral("x"), {}, QStringLiteral("txt")).isEmpty());
    EXPECT_TRUE(ui.GetExistingDirectory({}, {}).isEmpty());
    const std::unique_ptr<IProgress> progress = ui.StartProgress(QStringLiteral("p"), true);
    // Even the fallback returns a real progress object, so callers need no null check.
    ASSERT_TRUE(progress);
    progress->SetPos(5);
    EXPECT_FALSE(progress->IsCancelled());
    // Constructed and destroyed with only the fallback installed. The test passes if nothing
    // fails.
    CWaitCursor wait;   // harmless without services
}

TEST(IUiServices, CurrentFollowsSetCurrentAndFallsBackWhenTheServicesGo)
{
    {
        CRecordingUiServices recording;
        // Installing makes Current return this exact object.
        IUiServices::SetCurrent(&recording);
        EXPECT_EQ(&IUiServices::Current(), &recording);
        IUiServices::Current().MessageBox(QStringLiteral("shown"));
        EXPECT_EQ(recording.Messages().size(), 1);
    }
    // The recording services uninstalled themselves when they died.
    EXPECT_EQ(IUiServices::Current().MessageBox(QStringLiteral("x"), EMessageButtons::YesNo), EMessageAnswer::No);
}

TEST(CWaitCursor, NestsAndEndsOnTheServicesItBeganOn)
{
    CRecordingUiServices first;
    CRecordingUiServices second;
    IUiServices::SetCurrent(&first);
    {
        CWaitCursor outer;
        {
            CWaitCursor inner;
            EXPECT_EQ(first.WaitCursorDepth(), 2);
        }
        EXPECT_EQ(first.WaitCursorDepth(), 1);
        // Switching services while the outer wait cursor is active: it still ends on first, so
        // first's depth returns to 0 and second gets no calls.
        IUiServices::SetCurrent(&second);
    }
    EXPECT_EQ(first.WaitCursorDepth(), 0);
    EXPECT_EQ(first.WaitCursorCalls(), 2);
    EXPECT_EQ(second.WaitCursorCalls(), 0);
    // Leaves no installed services behind for later tests.
    IUiServices::SetCurrent(nullptr);
}
