#pragma once

// How the library's helpers tell the user that a file or a program failed: a message box
// through the UI services, shown only when called on the application's main thread. Helpers
// called from worker threads report by their result alone.

#include <QString>

namespace Pindrel::Detail {

void ReportError(const QString& text);

} // namespace Pindrel::Detail
