#include "app/CMainFrame.h"
#include "app/ResourceLoader.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KorvexPro"));

    // Every text, menu and dialog comes from the resource library: without it there is
    // nothing to show, so say so plainly and end.
    QString error;
    if (!CResourceLoader::Load(QCoreApplication::applicationDirPath(), error)) {
        QMessageBox::critical(nullptr, QStringLiteral("KorvexPro"), CResourceLoader::FailureMessage(error));
        return 1;
    }

    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
