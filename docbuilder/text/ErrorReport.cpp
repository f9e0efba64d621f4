#include "docbuilder/text/ErrorReport.h"

#include <QCoreApplication>
#include <QThread>

namespace Pindrel::Detail {

void ReportError(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return;
    }
    qWarning("%s", qPrintable(text));
}

} // namespace Pindrel::Detail
