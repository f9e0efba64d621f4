#include "framework/ui/CRecordingUiServices.h"

#include "framework/resources/CResourceRegistry.h"
#include "framework/ui/FileFilter.h"

namespace {

// Writes everything into its record, which outlives it in the services' log.
class CRecordingProgress : public IProgress
{
public:
    // cancelAt is copied when the progress starts, so a later SetCancelProgressAt does not change
    // progresses that are already running.
    CRecordingProgress(std::shared_ptr<SProgressRecord> record, int cancelAt)
        : m_record(std::move(record))
        , m_cancelAt(cancelAt)
    {
    }
    // The record stays readable after this, both in the services' list and in any copy Progresses
    // returned earlier.
    ~CRecordingProgress() override { m_record->finished = true; }

    void SetRange(int min, int max) override
    {
        m_record->min = min;
        m_record->max = max;
    }
    void SetPos(int pos) override { m_record->positions.append(pos); }
    void SetText(const QString& text) override { m_record->texts.append(text); }
    // Only the most recent position is compared: with cancelAt 5, positions 3 then 5 report
    // cancelled, and a non-cancellable progress or a threshold of -1 never does.
    bool IsCancelled() const override
    {
        return m_record->cancellable && m_cancelAt >= 0 && !m_record->positions.isEmpty()
            && m_record->positions.constLast() >= m_cancelAt;
    }

private:
    std::shared_ptr<SProgressRecord> m_record;
    int m_cancelAt;
};

} // namespace

CRecordingUiServices::~CRecordingUiServices()
{
    // A test that forgets to uninstall its services must not leave a dangling pointer.
    if (&IUiServices::Current() == this) {
        IUiServices::SetCurrent(nullptr);
    }
}

void CRecordingUiServices::QueueAnswer(EMessageAnswer answer)
{
    m_answers.enqueue(answer);
}

void CRecordingUiServices::QueueFileName(const QString& path)
{
    m_fileNames.enqueue(path);
}

void CRecordingUiServices::QueueFileNames(const QStringList& paths)
{
    m_fileNameLists.enqueue(paths);
}

void CRecordingUiServices::QueueFolder(const QString& folder)
{
    m_folders.enqueue(folder);
}

void CRecordingUiServices::SetDefaultAnswer(std::optional<EMessageAnswer> answer)
{
    m_defaultAnswer = answer;
}

void CRecordingUiServices::SetDefaultFileName(const QString& path)
{
    m_defaultFileName = path;
}

void CRecordingUiServices::SetDefaultFolder(const QString& folder)
{
    m_defaultFolder = folder;
}

void CRecordingUiServices::SetCancelProgressAt(int pos)
{
    m_cancelProgressAt = pos;
}

// Copies each shared record, so the returned list is a snapshot that later SetPos or SetText calls
// on live progresses do not change.
QList<SProgressRecord> CRecordingUiServices::Progresses() const
{
    QList<SProgressRecord> result;
    for (const auto& record : m_progresses) {
        result.append(*record);
    }
    return result;
}

// The wait cursor depth is kept, so a CWaitCursor still alive across this call still balances.
void CRecordingUiServices::ClearLog()
{
    m_messages.clear();
    m_fileDialogs.clear();
    m_progresses.clear();
    m_waitCalls = 0;
}

EMessageAnswer CRecordingUiServices::MessageBox(const QString& text, EMessageButtons buttons, EMessageIcon icon)
{
    return Answer(text, 0, buttons, icon);
}

EMessageAnswer CRecordingUiServices::MessageBoxById(int stringId, EMessageButtons buttons, EMessageIcon icon)
{
    // The log keeps both the resolved text and the id, so a test can match by either.
    return Answer(CResourceRegistry::Instance().GetString(stringId), stringId, buttons, icon);
}

EMessageAnswer CRecordingUiServices::Answer(const QString& text, int stringId, EMessageButtons buttons,
                                            EMessageIcon icon)
{
    // Priority is the answer queue, then the configured default, then the dismiss answer for these
    // buttons.
    EMessageAnswer answer = DismissAnswer(buttons);
    if (!m_answers.isEmpty()) {
        answer = m_answers.dequeue();
    } else if (m_defaultAnswer) {
        answer = *m_defaultAnswer;
    }
    m_messages.append(SShownMessage{text, stringId, buttons, icon, answer});
    return answer;
}

QString CRecordingUiServices::NextFileName()
{
    // An empty result, from the queue or from the default, is reported to the caller as a cancel.
    return m_fileNames.isEmpty() ? m_defaultFileName : m_fileNames.dequeue();
}

QString CRecordingUiServices::GetOpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    const QString path = NextFileName();
    m_fileDialogs.append(SShownFileDialog{EFileDialogKind::Open, title, folder, filter, {},
                                          path.isEmpty() ? QStringList() : QStringList{path}});
    return path;
}

QStringList CRecordingUiServices::GetOpenFileNames(const QString& title, const QString& folder,
                                                   const QString& filter)
{
    // Uses its own queue of lists, never the single-name queue; only the default file name is
    // shared, as a one-item list.
    QStringList paths;
    if (!m_fileNameLists.isEmpty()) {
        paths = m_fileNameLists.dequeue();
    } else if (!m_defaultFileName.isEmpty()) {
        paths = QStringList{m_defaultFileName};
    }
    m_fileDialogs.append(SShownFileDialog{EFileDialogKind::OpenMany, title, folder, filter, {}, paths});
    return paths;
}

QString CRecordingUiServices::GetSaveFileName(const QString& title, const QString& pathOrName, const QString& filter,
                                              const QString& defaultExt)
{
    // The scripted name is what the user typed; the dialog adds the default extension.
    const QString path = FileFilter::AppendDefaultExtension(NextFileName(), defaultExt);
    // The log records the name with the extension added: a scripted "saves/game" with "sav" is
    // logged and returned as "saves/game.sav".
    m_fileDialogs.append(SShownFileDialog{EFileDialogKind::Save, title, pathOrName, filter, defaultExt,
                                          path.isEmpty() ? QStringList() : QStringList{path}});
    return path;
}

QString CRecordingUiServices::GetExistingDirectory(const QString& title, const QString& folder)
{
    const QString chosen = m_folders.isEmpty() ? m_defaultFolder : m_folders.dequeue();
    m_fileDialogs.append(SShownFileDialog{EFileDialogKind::Folder, title, folder, {}, {},
                                          chosen.isEmpty() ? QStringList() : QStringList{chosen}});
    return chosen;
}

void CRecordingUiServices::BeginWaitCursor()
{
    ++m_waitDepth;
    ++m_waitCalls;
}

void CRecordingUiServices::EndWaitCursor()
{
    // An unmatched End is ignored, and the total of Begin calls is never decremented.
    if (m_waitDepth > 0) {
        --m_waitDepth;
    }
}

std::unique_ptr<IProgress> CRecordingUiServices::StartProgress(const QString& title, bool cancellable)
{
    auto record = std::make_shared<SProgressRecord>();
    record->title = title;
    record->cancellable = cancellable;
    m_progresses.append(record);
    return std::make_unique<CRecordingProgress>(record, m_cancelProgressAt);
}
