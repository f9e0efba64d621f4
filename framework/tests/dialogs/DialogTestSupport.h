#pragma once

#include "framework/resources/CResourceRegistry.h"
#include "framework/ui/IUiServices.h"

#include <QStringList>

// Test templates registered under ids of their own, and UI services that note each message.
inline constexpr int kTestDialogId = 9000;
inline constexpr int kTestPageId = 9001;
inline constexpr int kComboDialogControl = 1004;

inline void RegisterTestTemplates()
{
    CResourceRegistry& registry = CResourceRegistry::Instance();
    registry.AddDialogTemplate(kTestDialogId, QStringLiteral(TEST_DATA_DIR "/test_dialog.ui"));
    registry.AddDialogTemplate(kTestPageId, QStringLiteral(TEST_DATA_DIR "/test_page.ui"));
    registry.AddComboList(kTestDialogId, kComboDialogControl, {QStringLiteral(" "), QStringLiteral("First"),
                                                               QStringLiteral("Second")});
}

class CNotingUiServices : public IUiServices
{
public:
    CNotingUiServices() { IUiServices::SetCurrent(this); }
    ~CNotingUiServices() override { IUiServices::SetCurrent(nullptr); }
    EMessageAnswer MessageBox(const QString& text, EMessageButtons, EMessageIcon) override
    {
        m_shown.append(text);
        return EMessageAnswer::Ok;
    }
    QStringList m_shown;
};
