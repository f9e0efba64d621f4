/*
 * Loads a dialog template from the .ui file that the resource registry names for its id. A custom
 * QUiLoader creates the framework's grid and the browser place, and the combo boxes are then
 * filled from the registry. Controls are found by the objectName that ControlName builds from
 * their id, and FillComboLists parses that name back into the id, so both depend on the same "c" +
 * number form.
 */
#include "framework/dialogs/CDialogTemplate.h"

#include "framework/dialogs/CMSFlexGrid.h"
#include "framework/resources/CResourceRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

namespace
{

// Creates the framework's own controls that templates name as custom widgets: the grid,
// and an empty place for a hosted web browser.
class CTemplateLoader : public QUiLoader
{
public:
    // QUiLoader calls this for each widget class the form names; any other class falls through to
    // the standard Qt widgets.
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        if (className == QLatin1String("CMSFlexGrid")) {
            auto* grid = new CMSFlexGrid(parent);
            grid->setObjectName(name);
            return grid;
        }
        if (className == QLatin1String("CBrowserControl")) {
            // Place of the hosted web browser: the dialog puts its browser view inside.
            auto* place = new QWidget(parent);
            place->setObjectName(name);
            return place;
        }
        return QUiLoader::createWidget(className, parent, name);
    }
};

} // namespace

namespace DialogTemplate
{

QString ControlName(int controlId)
{
    return QStringLiteral("c%1").arg(controlId);
}

QWidget* FindControl(const QWidget* root, int controlId)
{
    if (root == nullptr) {
        return nullptr;
    }
    // findChild searches all descendants, so a control nested in a group box is found too.
    return root->findChild<QWidget*>(ControlName(controlId));
}

void FillComboLists(int templateId, QWidget* root)
{
    const CResourceRegistry& registry = CResourceRegistry::Instance();
    const QList<QComboBox*> combos = root->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        const QString name = combo->objectName();
        bool ok = false;
        // Reverses ControlName: "c1071" gives 1071. A name without a leading c, or one such as
        // "comboBox" whose rest is not a number, leaves ok false and the box is skipped.
        const int controlId = name.startsWith(u'c') ? name.mid(1).toInt(&ok) : 0;
        if (!ok) {
            continue;
        }
        const QStringList items = registry.GetComboList(templateId, controlId);
        // An empty registry list keeps whatever items the template itself gave the box.
        if (!items.isEmpty()) {
            combo->clear();
            combo->addItems(items);
            // Index -1 makes the box start with no item selected.
            combo->setCurrentIndex(-1);
        }
    }
}

QWidget* Load(int templateId, QWidget* parent, QString* error)
{
    const QString path = CResourceRegistry::Instance().GetDialogTemplatePath(templateId);
    if (path.isEmpty()) {
        // The error pointer may be null, and the message is then dropped.
        if (error != nullptr) {
            *error = QStringLiteral("dialog template %1 is not in the resource library").arg(templateId);
        }
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = QStringLiteral("cannot read dialog template %1 (%2)").arg(templateId).arg(path);
        }
        return nullptr;
    }
    CTemplateLoader loader;
    // The root becomes a child of parent. The QFile closes when it goes out of scope on every
    // return path.
    QWidget* root = loader.load(&file, parent);
    if (root == nullptr) {
        if (error != nullptr) {
            *error = QStringLiteral("dialog template %1: %2").arg(templateId).arg(loader.errorString());
        }
        return nullptr;
    }
    // Combos are filled only once the whole form exists, so nested ones are reached as well.
    FillComboLists(templateId, root);
    return root;
}

} // namespace DialogTemplate
