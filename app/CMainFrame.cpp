/*
 * Sets up the main window's title, central multiple-document area and starting size.
 */
#include "app/CMainFrame.h"

#include <QMdiArea>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KorvexPro"));
    setCentralWidget(new QMdiArea(this));
    resize(1024, 720);
}
