#pragma once

// How logic code talks to the user: message boxes and questions, file and folder
// choosers, the wait cursor and progress with cancel. Logic never calls Qt's dialogs
// itself; it asks IUiServices::Current(). The program installs the Qt implementation at
// start-up, tests install a recording one, and until either is set a silent default
// answers every question with its "dismiss" answer (Cancel, No, or an empty name).
// Only the UI thread calls these services; worker threads never do.
//
// File filters use the program's own syntax "name|pattern|name|pattern||", patterns of
// one entry separated by ";" (see FileFilter.h for the conversion to Qt's form).

#include <QString>
#include <QStringList>

#include <memory>

enum class EMessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class EMessageIcon { None, Information, Warning, Error, Question };
enum class EMessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The answer a message box gives when the user closes it without choosing (Escape or the
// window's close button): Cancel where there is one, else No, Abort for abort/retry/ignore
// and Ok for a box with Ok alone.
EMessageAnswer DismissAnswer(EMessageButtons buttons);

// A progress indicator started by IUiServices::StartProgress; it disappears when the
// object is destroyed.
class IProgress
{
public:
    virtual ~IProgress();

    virtual void SetRange(int min, int max) = 0;
    virtual void SetPos(int pos) = 0;
    virtual void SetText(const QString& text) = 0;
    virtual bool IsCancelled() const = 0;   // always false when started not cancellable
};

// The user-interface services: one process-wide current implementation, not owned by
// the current-services pointer (whoever calls SetCurrent keeps the object alive).
// An implementation adds `using IUiServices::MessageBox;` so that the by-id overload
// stays visible beside its own override.
class IUiServices
{
public:
    virtual ~IUiServices();

    virtual EMessageAnswer MessageBox(const QString& text, EMessageButtons buttons = EMessageButtons::Ok,
                                      EMessageIcon icon = EMessageIcon::Warning) = 0;
    // The text is string stringId of the resource registry (empty when it is missing).
    EMessageAnswer MessageBox(int stringId, EMessageButtons buttons = EMessageButtons::Ok,
                              EMessageIcon icon = EMessageIcon::Warning);

    // Each returns "" (or an empty list) when the user cancels. The filter is in the
    // program's syntax; an empty filter means all files.
    virtual QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QStringList GetOpenFileNames(const QString& title, const QString& folder, const QString& filter) = 0;
    // pathOrName: the proposed file (a bare name, or a path whose folder opens). defaultExt
    // (without the dot, may be empty) is appended when the user typed a name without one.
    virtual QString GetSaveFileName(const QString& title, const QString& pathOrName, const QString& filter,
                                    const QString& defaultExt) = 0;
    virtual QString GetExistingDirectory(const QString& title, const QString& folder) = 0;

    // Calls nest: the cursor returns to normal when every Begin has had its End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    virtual std::unique_ptr<IProgress> StartProgress(const QString& title, bool cancellable) = 0;

    static IUiServices& Current();          // never null: a silent default until the program sets one
    static void SetCurrent(IUiServices* services);  // nullptr restores the silent default

protected:
    // The message by string id; the default resolves the text and shows it as text.
    // Implementations that want to know the id (the recording one) override this.
    virtual EMessageAnswer MessageBoxById(int stringId, EMessageButtons buttons, EMessageIcon icon);
};
