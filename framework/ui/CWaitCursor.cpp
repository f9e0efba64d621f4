/*
 * Pairs one BeginWaitCursor at construction with one EndWaitCursor at destruction.
 */
#include "framework/ui/CWaitCursor.h"

CWaitCursor::CWaitCursor()
    : CWaitCursor(IUiServices::Current())
{
}

CWaitCursor::CWaitCursor(IUiServices& services)
    : m_services(services)
{
    m_services.BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    m_services.EndWaitCursor();
}
