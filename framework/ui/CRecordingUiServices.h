#pragma once

// UI services for tests: nothing is shown. Answers come from scripted queues (message
// answers, file names, folders); when a queue is empty the configured default answers.
// Everything that would have been shown is logged in order, so a test can check which
// messages appeared, with which buttons and icon, and which dialogs were opened.

#include "framework/ui/IUiServices.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A message box that would have been shown.
struct SShownMessage
{
    QString text;
    int stringId = 0;           // the string id when shown by id; 0 when shown as text
    EMessageButtons buttons = EMessageButtons::Ok;
    EMessageIcon icon = EMessageIcon::None;
    EMessageAnswer answer = EMessageAnswer::Ok;     // what the services answered
};

enum class EFileDialogKind { Open, OpenMany, Save, Folder };

// A file or folder dialog that would have been shown.
struct SShownFileDialog
{
    EFileDialogKind kind = EFileDialogKind::Open;
    QString title;
    QString folder;             // the folder, or for Save the proposed path or name
    QString filter;             // as the caller gave it, in the program's syntax
    QString defaultExt;         // Save only
    QStringList answer;         // chosen names; empty when cancelled
};

// A progress indicator that was started; it stays in the log after the progress ends.
struct SProgressRecord
{
    QString title;
    bool cancellable = false;
    int min = 0;
    int max = 0;
    QList<int> positions;       // every SetPos in order
    QStringList texts;          // every SetText in order
    bool finished = false;      // the progress object was destroyed
};

// Owned by the test; install it with IUiServices::SetCurrent and remove it before it dies.
class CRecordingUiServices : public IUiServices
{
public:
    using IUiServices::MessageBox;

    CRecordingUiServices() = default;
    ~CRecordingUiServices() override;

    // Scripts. Each call takes the front of its queue.
    void QueueAnswer(EMessageAnswer answer);
    // For open and save; "" answers as a cancel. A saved name gets the default extension
    // as the real dialog adds it.
    void QueueFileName(const QString& path);
    void QueueFileNames(const QStringList& paths);      // for GetOpenFileNames
    void QueueFolder(const QString& folder);
    // Answer when the queue is empty: unset means the box's dismiss answer.
    void SetDefaultAnswer(std::optional<EMessageAnswer> answer);
    void SetDefaultFileName(const QString& path);       // default ""
    void SetDefaultFolder(const QString& folder);       // default ""
    // A cancellable progress reports cancelled once its position reaches pos; -1 never.
    void SetCancelProgressAt(int pos);

    // What was shown.
    const QList<SShownMessage>& Messages() const { return m_messages; }
    const QList<SShownFileDialog>& FileDialogs() const { return m_fileDialogs; }
    QList<SProgressRecord> Progresses() const;
    int WaitCursorDepth() const { return m_waitDepth; }
    int WaitCursorCalls() const { return m_waitCalls; }  // BeginWaitCursor calls in all
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void ClearLog();

    EMessageAnswer MessageBox(const QString& text, EMessageButtons buttons = EMessageButtons::Ok,
                              EMessageIcon icon = EMessageIcon::Warning) override;
    QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QStringList GetOpenFileNames(const QString& title, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(const QString& title, const QString& pathOrName, const QString& filter,
                            const QString& defaultExt) override;
    QString GetExistingDirectory(const QString& title, const QString& folder) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;              // never goes below 0
    std::unique_ptr<IProgress> StartProgress(const QString& title, bool cancellable) override;

protected:
    EMessageAnswer MessageBoxById(int stringId, EMessageButtons buttons, EMessageIcon icon) override;

private:
    EMessageAnswer Answer(const QString& text, int stringId, EMessageButtons buttons, EMessageIcon icon);
    QString NextFileName();

    QQueue<EMessageAnswer> m_answers;
    QQueue<QString> m_fileNames;
    QQueue<QStringList> m_fileNameLists;
    QQueue<QString> m_folders;
    std::optional<EMessageAnswer> m_defaultAnswer;
    QString m_defaultFileName;
    QString m_defaultFolder;
    int m_cancelProgressAt = -1;

    QList<SShownMessage> m_messages;
    QList<SShownFileDialog> m_fileDialogs;
    QList<std::shared_ptr<SProgressRecord>> m_progresses;  // shared with the live progress objects
    int m_waitDepth = 0;
    int m_waitCalls = 0;
};
