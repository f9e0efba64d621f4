#pragma once

#include <QString>

class QWidget;

// Dialog templates of the resource library. A template is a Qt Designer form (.ui) that the
// resource registry knows by its id; each control that the code addresses carries the
// objectName "c" + its control id (e.g. "c1071"). Loading a template also fills the combo
// boxes that have a fixed item list in the registry, as the dialog's initialisation data.
namespace DialogTemplate
{

// The objectName of control id.
QString ControlName(int controlId);

// Loads template templateId as a new child of parent (or a top-level widget when parent is
// null). Returns null and sets error when the template is unknown or unreadable.
QWidget* Load(int templateId, QWidget* parent, QString* error = nullptr);

// The control with the given id inside root, or null.
QWidget* FindControl(const QWidget* root, int controlId);

// Fills every combo box of root whose id has an item list for templateId in the registry.
void FillComboLists(int templateId, QWidget* root);

} // namespace DialogTemplate
