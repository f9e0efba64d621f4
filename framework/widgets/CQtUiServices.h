#pragma once

// The program's UI services on Qt widgets: message boxes, file dialogs, the wait cursor
// and a progress dialog. Created by the program at start-up and installed with
// IUiServices::SetCurrent; it must outlive every caller.

#include "framework/ui/IUiServices.h"

#include <QMessageBox>

class QWidget;

class CQtUiServices : public IUiServices
{
public:
    using IUiServices::MessageBox;

    CQtUiServices() = default;
    ~CQtUiServices() override;          // restores any wait cursor still shown

    // Caption of the message boxes: the application title of the string table, or the
    // program's name while no resources are loaded.
    static QString Title();

    EMessageAnswer MessageBox(const QString& text, EMessageButtons buttons = EMessageButtons::Ok,
                              EMessageIcon icon = EMessageIcon::Warning) override;
    QString GetOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QStringList GetOpenFileNames(const QString& title, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(const QString& title, const QString& pathOrName, const QString& filter,
                            const QString& defaultExt) override;
    QString GetExistingDirectory(const QString& title, const QString& folder) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;      // an End without its Begin does nothing
    std::unique_ptr<IProgress> StartProgress(const QString& title, bool cancellable) override;

    int WaitCursorDepth() const { return m_waitDepth; }

    // The mapping between the program's message boxes and Qt's.
    static QMessageBox::StandardButtons ToQtButtons(EMessageButtons buttons);
    static QMessageBox::StandardButton DefaultButton(EMessageButtons buttons);  // the first button
    static QMessageBox::Icon ToQtIcon(EMessageIcon icon);
    // Answer for the button pressed; a box closed without a button gives the dismiss answer.
    static EMessageAnswer ToAnswer(QMessageBox::StandardButton button, EMessageButtons buttons);

private:
    static QWidget* DialogParent();

    int m_waitDepth = 0;
};
