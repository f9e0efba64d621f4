/*
 * Tests the scripted double for the UI services. Message boxes and file dialogs answer from queues
 * the test fills beforehand. When a queue is empty they use a settable default, and then a dismiss
 * or cancelled result. Every call is appended to a log the test inspects afterwards. Progress
 * objects record their range, positions and texts and can be cancelled at a scripted position.
 * Wait-cursor calls are counted, and the depth is kept from going below zero.
 */
#include "framework/ui/CRecordingUiServices.h"

#include "framework/resources/CResourceRegistry.h"

#include <gtest/gtest.h>

TEST(CRecordingUiServices, AnswersFromTheQueueThenTheDefault)
{
    CRecordingUiServices ui;
    ui.QueueAnswer(EMessageAnswer::Yes);
    ui.QueueAnswer(EMessageAnswer::Retry);

    // Queued answers are taken in the order they were queued, one per MessageBox call, whatever
    // buttons the box has.
    EXPECT_EQ(ui.MessageBox(QStringLiteral("a"), EMessageButtons::YesNo), EMessageAnswer::Yes);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("b"), EMessageButtons::RetryCancel), EMessageAnswer::Retry);
    // Both queued answers are used up, so the fallbacks below apply.
    EXPECT_EQ(ui.PendingAnswers(), 0);
    // Queue empty, no default set: the box's dismiss answer.
    EXPECT_EQ(ui.MessageBox(QStringLiteral("c"), EMessageButtons::YesNoCancel), EMessageAnswer::Cancel);
    // A default answer serves every box once the queue is empty.
    ui.SetDefaultAnswer(EMessageAnswer::Yes);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("d"), EMessageButtons::YesNo), EMessageAnswer::Yes);
    // Clearing the default with nullopt brings back the dismiss answer. For YesNo that is No,
    // where the YesNoCancel box above gave Cancel.
    ui.SetDefaultAnswer(std::nullopt);
    EXPECT_EQ(ui.MessageBox(QStringLiteral("e"), EMessageButtons::YesNo), EMessageAnswer::No);
}

TEST(CRecordingUiServices, LogsEveryMessageWithButtonsIconAndAnswer)
{
    // Registers text under an id so the id overload of MessageBox can resolve it. The registry is
    // a process-wide instance, so this test clears it at the end.
    CResourceRegistry::Instance().AddString(40123, QStringLiteral("Delete the last round?"));
    CRecordingUiServices ui;
    ui.QueueAnswer(EMessageAnswer::Yes);
    // Calling through the interface reference exercises the overloads callers use. The text-only
    // call below gets Ok buttons and a Warning icon, as the checks on the second entry show.
    IUiServices& services = ui;     // as callers reach it

    services.MessageBox(40123, EMessageButtons::YesNo, EMessageIcon::Question);
    services.MessageBox(QStringLiteral("Plain text"));
    // An id with no registered string is still shown and logged, with its id and empty text.
    services.MessageBox(49999, EMessageButtons::Ok, EMessageIcon::Error);   // no such string

    ASSERT_EQ(ui.Messages().size(), 3);
    const SShownMessage& first = ui.Messages().at(0);
    EXPECT_EQ(first.text, QStringLiteral("Delete the last round?"));
    EXPECT_EQ(first.stringId, 40123);
    EXPECT_EQ(first.buttons, EMessageButtons::YesNo);
    EXPECT_EQ(first.icon, EMessageIcon::Question);
    // The log records the answer taken from the queue, not only the request.
    EXPECT_EQ(first.answer, EMessageAnswer::Yes);
    const SShownMessage& second = ui.Messages().at(1);
    EXPECT_EQ(second.text, QStringLiteral("Plain text"));
    // Text-only messages log a zero string id.
    EXPECT_EQ(second.stringId, 0);
    EXPECT_EQ(second.buttons, EMessageButtons::Ok);
    EXPECT_EQ(second.icon, EMessageIcon::Warning);
    EXPECT_EQ(ui.Messages().at(2).stringId, 49999);
    EXPECT_TRUE(ui.Messages().at(2).text.isEmpty());

    // Empties only the message log. Nothing else is checked after it.
    ui.ClearLog();
    EXPECT_TRUE(ui.Messages().isEmpty());
    CResourceRegistry::Instance().Clear();
}

TEST(CRecordingUiServices, FileDialogsTakeScriptedNamesAndAreLogged)
{
    CRecordingUiServices ui;
    ui.QueueFileName(QStringLiteral("/data/t.vaz"));
    // The entry has no extension. GetSaveFileName below appends its default extension, and the log
    // records the extended path.
    ui.QueueFileName(QStringLiteral("/out/FMJD_Report"));   // typed without extension
    // Queues a whole list that one GetOpenFileNames call consumes.
    ui.QueueFileNames({QStringLiteral("/a.pdn"), QStringLiteral("/b.pdn")});
    ui.QueueFolder(QStringLiteral("/site"));
    // The filter is in the program's pipe-separated form and is logged unchanged.
    const QString filter = QStringLiteral("txt files (*.txt)|*.txt||");

    EXPECT_EQ(ui.GetOpenFileName(QStringLiteral("Open"), QStringLiteral("/data"), filter), QStringLiteral("/data/t.vaz"));
    // The save dialog's second argument is a suggested file name. It is logged in the folder
    // field.
    EXPECT_EQ(ui.GetSaveFileName({}, QStringLiteral("FMJD_Report.txt"), filter, QStringLiteral("txt")),
              QStringLiteral("/out/FMJD_Report.txt"));
    EXPECT_EQ(ui.GetOpenFileNames({}, {}, {}), (QStringList{QStringLiteral("/a.pdn"), QStringLiteral("/b.pdn")}));
    EXPECT_EQ(ui.GetExistingDirectory({}, {}), QStringLiteral("/site"));
    // Queues empty: cancelled, unless a default is set.
    EXPECT_TRUE(ui.GetOpenFileName({}, {}, filter).isEmpty());
    EXPECT_TRUE(ui.GetOpenFileNames({}, {}, filter).isEmpty());
    EXPECT_TRUE(ui.GetExistingDirectory({}, {}).isEmpty());
    // Set only after the empty-queue checks, so those calls still returned empty.
    ui.SetDefaultFileName(QStringLiteral("/d.txt"));
    EXPECT_EQ(ui.GetSaveFileName({}, {}, filter, {}), QStringLiteral("/d.txt"));

    const QList<SShownFileDialog>& log = ui.FileDialogs();
    // Eight dialog calls were made above, cancelled ones included: each call is logged whether or
    // not it got an answer.
    ASSERT_EQ(log.size(), 8);
    EXPECT_EQ(log.at(0).kind, EFileDialogKind::Open);
    EXPECT_EQ(log.at(0).title, QStringLiteral("Open"));
    EXPECT_EQ(log.at(0).folder, QStringLiteral("/data"));
    EXPECT_EQ(log.at(0).filter, filter);
    EXPECT_EQ(log.at(1).kind, EFileDialogKind::Save);
    EXPECT_EQ(log.at(1).folder, QStringLiteral("FMJD_Report.txt"));
    EXPECT_EQ(log.at(1).defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(log.at(1).answer, QStringList{QStringLiteral("/out/FMJD_Report.txt")});
    EXPECT_EQ(log.at(2).kind, EFileDialogKind::OpenMany);
    EXPECT_EQ(log.at(3).kind, EFileDialogKind::Folder);
    // The first empty-queue call logged an empty answer list.
    EXPECT_TRUE(log.at(4).answer.isEmpty());
}

TEST(CRecordingUiServices, RecordsProgressAndScriptedCancel)
{
    CRecordingUiServices ui;
    // Cancellable progress reports cancelled once position 3 has been set.
    ui.SetCancelProgressAt(3);
    {
        std::unique_ptr<IProgress> progress = ui.StartProgress(QStringLiteral("Pairing"), true);
        progress->SetRange(0, 10);
        progress->SetText(QStringLiteral("round 1"));
        int pos = 0;
        // Trace: positions 1, 2 and 3 are set, then IsCancelled turns true and the loop stops,
        // leaving pos at 3 and positions {1, 2, 3}.
        while (!progress->IsCancelled() && pos < 10) {
            progress->SetPos(++pos);
        }
        EXPECT_EQ(pos, 3);
        // The record stays unfinished while the progress object lives. Destroying it at the end of
        // the block marks it finished, as the checks below show.
        EXPECT_FALSE(ui.Progresses().at(0).finished);
    }
    {
        std::unique_ptr<IProgress> progress = ui.StartProgress(QStringLiteral("Saving"), false);
        progress->SetPos(7);
        // The scripted cancel at 3 ignores non-cancellable progress, even past that position at 7.
        EXPECT_FALSE(progress->IsCancelled());     // not cancellable: never cancelled
    }

    // Taken after both progress objects are gone, so both records are finished.
    const QList<SProgressRecord> records = ui.Progresses();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).title, QStringLiteral("Pairing"));
    EXPECT_TRUE(records.at(0).cancellable);
    // The max comes from SetRange(0, 10).
    EXPECT_EQ(records.at(0).max, 10);
    EXPECT_EQ(records.at(0).positions, (QList<int>{1, 2, 3}));
    EXPECT_EQ(records.at(0).texts, QStringList{QStringLiteral("round 1")});
    EXPECT_TRUE(records.at(0).finished);
    EXPECT_FALSE(records.at(1).cancellable);
    EXPECT_TRUE(records.at(1).finished);
}

TEST(CRecordingUiServices, WaitCursorDepthNeverGoesNegative)
{
    CRecordingUiServices ui;
    // An End without a Begin leaves the depth at 0 instead of -1.
    ui.EndWaitCursor();
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();
    ui.EndWaitCursor();
    EXPECT_EQ(ui.WaitCursorDepth(), 1);
    // The call count is separate from the depth: after one unmatched End, two Begins and one End,
    // the depth is 1 but the count is 2.
    EXPECT_EQ(ui.WaitCursorCalls(), 2);
}
