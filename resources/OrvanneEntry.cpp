/*
 * Registers the library's embedded resources with the process-wide registry. Both text tables are
 * parsed first, and both must succeed with at least one string before anything is added. Then
 * strings, combo lists, dialog templates, bitmaps and icons are added, each under the numeric id
 * taken from its file or folder name, and the registry is marked loaded.
 */
#include "resources/OrvanneEntry.h"

#include "framework/resources/CResourceRegistry.h"
#include "resources/CResourceTables.h"
#include "resources/CountryCodes.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{

QString ReadResourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file reads as empty text. For the string table this gives no strings,
        // which the isEmpty check below reports as broken.
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Calls add(id, path) for every "<id>.<suffix>" file in the resource folder.
template <class Add>
void RegisterFilesById(const QString& folder, const QString& suffix, Add add)
{
    QDirIterator it(folder, {QStringLiteral("*.") + suffix}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        bool ok = false;
        // completeBaseName drops only the last suffix, so "113.png" gives 113; names that are not
        // a whole number are skipped.
        const int id = QFileInfo(path).completeBaseName().toInt(&ok);
        if (ok) {
            add(id, path);
        }
    }
}

} // namespace

extern "C" int OrvanneRegisterResources()
{
    QHash<int, QString> strings;
    QList<SComboList> comboLists;
    QString error;
    if (!CResourceTables::ParseStrings(ReadResourceText(QStringLiteral(":/orvanne/strings.tsv")), strings, error)
        || !CResourceTables::ParseComboLists(ReadResourceText(QStringLiteral(":/orvanne/combos.txt")),
                                             Orvanne::CountryCodes(), comboLists, error)
        || strings.isEmpty()) {
        qWarning("Orvanne: broken resource table: %s", qPrintable(error));
        return -1;
    }

    CResourceRegistry& registry = CResourceRegistry::Instance();
    registry.AddStrings(strings);
    for (const SComboList& list : comboLists) {
        for (int controlId : list.m_controlIds) {
            // Each control of a list gets its own registry entry holding the same items.
            registry.AddComboList(list.m_dialogId, controlId, list.m_items);
        }
    }
    RegisterFilesById(QStringLiteral(":/orvanne/dialogs"), QStringLiteral("ui"),
                      [&registry](int id, const QString& path) { registry.AddDialogTemplate(id, path); });
    RegisterFilesById(QStringLiteral(":/orvanne/bitmaps"), QStringLiteral("png"),
                      [&registry](int id, const QString& path) { registry.AddImage(id, path); });
    // Icons: one folder per icon group with an image per size; the registry keeps the largest.
    QDirIterator icons(QStringLiteral(":/orvanne/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (icons.hasNext()) {
        const QString folder = icons.next();
        bool ok = false;
        // Each icon folder is named by its id, and only its 32x32 image is registered.
        const int id = QFileInfo(folder).fileName().toInt(&ok);
        if (ok) {
            registry.AddIcon(id, folder + QStringLiteral("/32x32.png"));
        }
    }
    registry.SetLoaded(true);
    // Counts strings only, not every item registered.
    return int(strings.size());
}
