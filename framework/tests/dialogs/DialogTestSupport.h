#pragma once

#include "framework/resources/CResourceRegistry.h"
#include "framework/ui/CRecordingUiServices.h"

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

// Recording UI services made current for the life of the object.
class CNotingUiServices : public CRecordingUiServices
{
public:
    CNotingUiServices() { IUiServices::SetCurrent(this); }
    ~CNotingUiServices() override { IUiServices::SetCurrent(nullptr); }

    QStringList Shown() const
    {
        QStringList texts;
        for (const SShownMessage& message : Messages()) {
            texts.append(message.text);
        }
        return texts;
    }
};
