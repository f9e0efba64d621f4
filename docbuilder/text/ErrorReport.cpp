/*
 * Passes an error text to the UI's message box only when an application object exists and the
 * caller runs on that object's thread. Otherwise the text is dropped without a trace.
 */
#include "docbuilder/text/ErrorReport.h"

#include "framework/ui/IUiServices.h"

#include <QCoreApplication>
#include <QThread>

namespace Pindrel::Detail {

void ReportError(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return;
    }
    IUiServices::Current().MessageBox(text);
}

} // namespace Pindrel::Detail
