#pragma once

#include "framework/ui/IUiServices.h"

// Shows the wait cursor for the life of the object (a scope on the stack). It keeps the
// services that were current when it started, so its end always reaches the same ones.
class CWaitCursor
{
public:
    CWaitCursor();
    explicit CWaitCursor(IUiServices& services);
    ~CWaitCursor();

    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IUiServices& m_services;
};
