/*
 * Holds the process-wide current UI services and the silent fallback used while none is set.
 * Current() reads an atomic pointer that SetCurrent writes and, while it is null, returns a
 * function-local static CSilentUiServices. That fallback's dialogs return empty results, its
 * progress never reports a cancel, and its message boxes give DismissAnswer for their buttons. A
 * message by string id passes from MessageBox(int) to the virtual MessageBoxById, whose default
 * looks the text up in CResourceRegistry and calls the text overload, so an implementation can
 * hook in at either level.
 */
#include "framework/ui/IUiServices.h"

#include "framework/resources/CResourceRegistry.h"

#include <atomic>

namespace {

// The services in force before the program installs its own: shows nothing, logs
// nothing, dismisses every question.
class CSilentUiServices : public IUiServices
{
public:
    EMessageAnswer MessageBox(const QString&, EMessageButtons buttons, EMessageIcon) override
    {
        // Gives the answer of a box closed without a choice: YesNoCancel gives Cancel, YesNo gives
        // No.
        return DismissAnswer(buttons);
    }
    QString GetOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QStringList GetOpenFileNames(const QString&, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString GetExistingDirectory(const QString&, const QString&) override { return {}; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    std::unique_ptr<IProgress> StartProgress(const QString&, bool) override;
};

class CSilentProgress : public IProgress
{
public:
    void SetRange(int, int) override {}
    void SetPos(int) override {}
    void SetText(const QString&) override {}
    bool IsCancelled() const override { return false; }
};

std::unique_ptr<IProgress> CSilentUiServices::StartProgress(const QString&, bool)
{
    return std::make_unique<CSilentProgress>();
}

// As a function-local static it is built on first use, so it does not depend on the order in which
// other files construct their globals.
CSilentUiServices& SilentServices()
{
    static CSilentUiServices services;
    return services;
}

// Owns nothing: the object stays with whoever called SetCurrent. Null selects the silent default.
std::atomic<IUiServices*> g_current{nullptr};

} // namespace

EMessageAnswer DismissAnswer(EMessageButtons buttons)
{
    // Only the three button sets without a Cancel are handled in the switch; every set that has a
    // Cancel falls through to Cancel after it.
    switch (buttons) {
    case EMessageButtons::Ok:
        return EMessageAnswer::Ok;
    case EMessageButtons::YesNo:
        return EMessageAnswer::No;
    case EMessageButtons::AbortRetryIgnore:
        return EMessageAnswer::Abort;
    case EMessageButtons::OkCancel:
    case EMessageButtons::YesNoCancel:
    case EMessageButtons::RetryCancel:
        break;
    }
    return EMessageAnswer::Cancel;
}

IProgress::~IProgress() = default;

IUiServices::~IUiServices() = default;

EMessageAnswer IUiServices::MessageBox(int stringId, EMessageButtons buttons, EMessageIcon icon)
{
    // Routes through the virtual MessageBoxById, so an override there sees the id even though
    // callers use this non-virtual overload.
    return MessageBoxById(stringId, buttons, icon);
}

EMessageAnswer IUiServices::MessageBoxById(int stringId, EMessageButtons buttons, EMessageIcon icon)
{
    return MessageBox(CResourceRegistry::Instance().GetString(stringId), buttons, icon);
}

IUiServices& IUiServices::Current()
{
    IUiServices* services = g_current.load();
    // Checked on each call, so SetCurrent(nullptr) takes effect at once.
    return services ? *services : SilentServices();
}

void IUiServices::SetCurrent(IUiServices* services)
{
    g_current.store(services);
}
