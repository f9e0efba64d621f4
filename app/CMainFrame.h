#pragma once

#include <QMainWindow>

// The program's main window: holds the tournament documents in its multiple-document area.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
};
