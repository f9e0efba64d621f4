/*
 * Implements the UI services on Qt widgets. Each dialog is parented to the active modal widget, or
 * else to the active window, so it opens above whatever the user is working in. Message boxes map
 * the program's button set, default button and icon to QMessageBox and map the clicked button
 * back; any button outside the requested set gives DismissAnswer. File dialogs convert the
 * program's filter syntax through FileFilter. The wait cursor is a depth counter over
 * QApplication's override-cursor stack, and progress is a CQtProgress that wraps a QProgressDialog
 * and removes it when destroyed.
 */
#include "framework/widgets/CQtUiServices.h"

#include "framework/resources/CResourceRegistry.h"
#include "framework/ui/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>

namespace {

// String id looked up for the caption of every message box; see Title.
constexpr int kAppTitleStringId = 57344;

// A progress dialog shown at once; it goes when the object is destroyed.
class CQtProgress : public IProgress
{
public:
    CQtProgress(QWidget* parent, const QString& title, bool cancellable)
        : m_dialog(new QProgressDialog(parent))
        , m_cancellable(cancellable)
    {
        m_dialog->setWindowTitle(title);
        // Modal to its parent window when there is one, otherwise blocks the whole application.
        m_dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        // With auto reset and auto close off, reaching the maximum neither hides nor rewinds the
        // dialog; only destroying the object removes it.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // A minimum duration of 0 shows the dialog at once instead of after Qt's usual delay.
        m_dialog->setMinimumDuration(0);
        m_dialog->setRange(0, 100);
        if (!cancellable) {
            // A null cancel button removes it, so the user cannot cancel; IsCancelled also checks
            // m_cancellable.
            m_dialog->setCancelButton(nullptr);
        }
        m_dialog->show();
    }
    // If the parent already destroyed the dialog, the QPointer is null and deleting null does
    // nothing.
    ~CQtProgress() override { delete m_dialog.data(); }

    void SetRange(int min, int max) override
    {
        // Each setter checks the QPointer, so calls after the parent took the dialog down are
        // ignored.
        if (m_dialog) {
            m_dialog->setRange(min, max);
        }
    }
    void SetPos(int pos) override
    {
        if (m_dialog) {
            m_dialog->setValue(pos);   // a modal progress dialog keeps the events flowing here
        }
    }
    void SetText(const QString& text) override
    {
        if (m_dialog) {
            m_dialog->setLabelText(text);
        }
    }
    bool IsCancelled() const override { return m_cancellable && m_dialog && m_dialog->wasCanceled(); }

private:
    QPointer<QProgressDialog> m_dialog;     // the parent window may take it down first
    bool m_cancellable;
};

} // namespace

CQtUiServices::~CQtUiServices()
{
    // Pops every override cursor this object pushed, so the application is not left with a wait
    // cursor once the services are gone.
    while (m_waitDepth > 0) {
        EndWaitCursor();
    }
}

QString CQtUiServices::Title()
{
    const QString title = CResourceRegistry::Instance().GetString(kAppTitleStringId);
    // Falls back to a built-in name when the string is missing or empty, for example before any
    // resources are registered.
    return title.isEmpty() ? QStringLiteral("KorvexPro") : title;
}

QWidget* CQtUiServices::DialogParent()
{
    // Prefers the active modal dialog, so a message raised from inside a dialog stacks above it.
    // The result may be null when no window is active, and the dialog is then top-level.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

QMessageBox::StandardButtons CQtUiServices::ToQtButtons(EMessageButtons buttons)
{
    switch (buttons) {
    case EMessageButtons::Ok:
        return QMessageBox::Ok;
    case EMessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case EMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case EMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case EMessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case EMessageButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only with a value outside the enum, since the switch names every enumerator.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton CQtUiServices::DefaultButton(EMessageButtons buttons)
{
    switch (buttons) {
    case EMessageButtons::Ok:
    case EMessageButtons::OkCancel:
        return QMessageBox::Ok;
    case EMessageButtons::YesNo:
    case EMessageButtons::YesNoCancel:
        return QMessageBox::Yes;
    case EMessageButtons::RetryCancel:
        return QMessageBox::Retry;
    case EMessageButtons::AbortRetryIgnore:
        return QMessageBox::Abort;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon CQtUiServices::ToQtIcon(EMessageIcon icon)
{
    switch (icon) {
    case EMessageIcon::None:
        return QMessageBox::NoIcon;
    case EMessageIcon::Information:
        return QMessageBox::Information;
    case EMessageIcon::Warning:
        return QMessageBox::Warning;
    case EMessageIcon::Error:
        return QMessageBox::Critical;
    case EMessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

EMessageAnswer CQtUiServices::ToAnswer(QMessageBox::StandardButton button, EMessageButtons buttons)
{
    // A box closed by Escape or the close button reports no button or one outside the set, and
    // both count as a dismissal. For example, NoButton for an Ok-only box gives Ok through
    // DismissAnswer.
    if (!(ToQtButtons(buttons) & button)) {
        return DismissAnswer(buttons);
    }
    switch (button) {
    case QMessageBox::Ok:
        return EMessageAnswer::Ok;
    case QMessageBox::Cancel:
        return EMessageAnswer::Cancel;
    case QMessageBox::Yes:
        return EMessageAnswer::Yes;
    case QMessageBox::No:
        return EMessageAnswer::No;
    case QMessageBox::Retry:
        return EMessageAnswer::Retry;
    case QMessageBox::Abort:
        return EMessageAnswer::Abort;
    case QMessageBox::Ignore:
        return EMessageAnswer::Ignore;
    default:
        break;
    }
    return DismissAnswer(buttons);
}

EMessageAnswer CQtUiServices::MessageBox(const QString& text, EMessageButtons buttons, EMessageIcon icon)
{
    // Runs modally on the stack, so exec blocks here and the clicked button is read before the box
    // is destroyed.
    QMessageBox box(ToQtIcon(icon), Title(), text, ToQtButtons(buttons), DialogParent());
    box.setDefaultButton(DefaultButton(buttons));
    box.exec();
    // standardButton of a null clicked button is NoButton, which ToAnswer turns into the dismiss
    // answer.
    return ToAnswer(box.standardButton(box.clickedButton()), buttons);
}

QString CQtUiServices::GetOpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(DialogParent(), title, folder, FileFilter::ToQtFilter(filter));
}

QStringList CQtUiServices::GetOpenFileNames(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(DialogParent(), title, folder, FileFilter::ToQtFilter(filter));
}

QString CQtUiServices::GetSaveFileName(const QString& title, const QString& pathOrName, const QString& filter,
                                       const QString& defaultExt)
{
    QFileDialog dialog(DialogParent(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString qtFilter = FileFilter::ToQtFilter(filter);
    // Set only when the conversion yields an entry; an empty filter leaves the dialog showing
    // every file.
    if (!qtFilter.isEmpty()) {
        dialog.setNameFilter(qtFilter);
    }
    QString suffix = defaultExt;
    // Strips every leading dot, for example "..txt" becomes "txt", so the dialog and
    // AppendDefaultExtension both get the bare suffix.
    while (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    // The dialog adds the suffix itself, so its overwrite question names the real file.
    dialog.setDefaultSuffix(suffix);
    if (!pathOrName.isEmpty()) {
        // Given a path, the dialog opens its folder and proposes its name.
        dialog.selectFile(pathOrName);
    }
    // Cancel and an accepted dialog with no selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // Adds the suffix only when the chosen file name still has no extension, so a name the dialog
    // already completed comes back unchanged.
    return FileFilter::AppendDefaultExtension(dialog.selectedFiles().constFirst(), suffix);
}

QString CQtUiServices::GetExistingDirectory(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(DialogParent(), title, folder);
}

void CQtUiServices::BeginWaitCursor()
{
    // Each Begin pushes one override cursor and counts it; each matched End pops exactly one, so
    // nested calls stay balanced.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_waitDepth;
}

void CQtUiServices::EndWaitCursor()
{
    // An End without a Begin returns here, so it never pops a cursor that other code pushed.
    if (m_waitDepth == 0) {
        return;
    }
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

std::unique_ptr<IProgress> CQtUiServices::StartProgress(const QString& title, bool cancellable)
{
    return std::make_unique<CQtProgress>(DialogParent(), title, cancellable);
}
