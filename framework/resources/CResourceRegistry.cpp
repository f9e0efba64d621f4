/*
 * Keeps one QHash per resource kind behind a single read-write lock: every getter takes the shared
 * read lock and copies its answer out, and every Add, SetLoaded and Clear takes the exclusive
 * write lock. Missing keys fall back to QHash::value's default-constructed result, which gives the
 * empty values and the id-0 toolbar. Combo lists are the one kind with a compound key, packed by
 * ComboKey and unpacked again by GetComboControls.
 */
#include "framework/resources/CResourceRegistry.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

// QHash keys come out in no set order, so id lists are sorted before they are returned.
template<class Map>
QList<int> SortedKeys(const Map& map)
{
    QList<int> keys = map.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

CResourceRegistry& CResourceRegistry::Instance()
{
    // A function-local static is built once, on first use, even when several threads call at once.
    static CResourceRegistry registry;
    return registry;
}

quint64 CResourceRegistry::ComboKey(int dialogId, int controlId)
{
    // Dialog id goes in the high 32 bits and control id in the low; going through quint32 keeps a
    // negative control id from sign-extending over the dialog half. Dialog 100, control 1001 gives
    // 100 << 32 | 1001.
    return (static_cast<quint64>(static_cast<quint32>(dialogId)) << 32) | static_cast<quint32>(controlId);
}

QString CResourceRegistry::GetString(int id) const
{
    QReadLocker lock(&m_lock);
    return m_strings.value(id);
}

bool CResourceRegistry::HasString(int id) const
{
    QReadLocker lock(&m_lock);
    return m_strings.contains(id);
}

int CResourceRegistry::StringCount() const
{
    QReadLocker lock(&m_lock);
    return static_cast<int>(m_strings.size());
}

QList<int> CResourceRegistry::GetStringIds() const
{
    QReadLocker lock(&m_lock);
    return SortedKeys(m_strings);
}

QStringList CResourceRegistry::GetComboList(int dialogId, int controlId) const
{
    QReadLocker lock(&m_lock);
    return m_comboLists.value(ComboKey(dialogId, controlId));
}

QList<int> CResourceRegistry::GetComboControls(int dialogId) const
{
    QReadLocker lock(&m_lock);
    QList<int> controls;
    for (auto it = m_comboLists.cbegin(); it != m_comboLists.cend(); ++it) {
        // A full scan of every combo list: the packed key cannot be looked up by dialog alone, so
        // the high half is unpacked and compared for each entry.
        if (static_cast<int>(static_cast<quint32>(it.key() >> 32)) == dialogId) {
            controls.append(static_cast<int>(static_cast<quint32>(it.key())));
        }
    }
    std::sort(controls.begin(), controls.end());
    return controls;
}

QString CResourceRegistry::GetImagePath(int id) const
{
    QReadLocker lock(&m_lock);
    return m_images.value(id);
}

QString CResourceRegistry::GetIconPath(int id) const
{
    QReadLocker lock(&m_lock);
    return m_icons.value(id);
}

QString CResourceRegistry::GetDialogTemplatePath(int id) const
{
    QReadLocker lock(&m_lock);
    return m_dialogTemplates.value(id);
}

bool CResourceRegistry::HasDialogTemplate(int id) const
{
    QReadLocker lock(&m_lock);
    return m_dialogTemplates.contains(id);
}

QList<int> CResourceRegistry::GetDialogTemplateIds() const
{
    QReadLocker lock(&m_lock);
    return SortedKeys(m_dialogTemplates);
}

QList<SMenuItem> CResourceRegistry::GetMenu(int id) const
{
    QReadLocker lock(&m_lock);
    return m_menus.value(id);
}

bool CResourceRegistry::HasMenu(int id) const
{
    QReadLocker lock(&m_lock);
    return m_menus.contains(id);
}

SToolbar CResourceRegistry::GetToolbar(int id) const
{
    QReadLocker lock(&m_lock);
    // A missing toolbar comes back as a default SToolbar with id 0, so IsValid() is false.
    return m_toolbars.value(id);
}

QList<SAccelerator> CResourceRegistry::GetAccelerators(int tableId) const
{
    QReadLocker lock(&m_lock);
    return m_accelerators.value(tableId);
}

bool CResourceRegistry::IsLoaded() const
{
    QReadLocker lock(&m_lock);
    return m_loaded;
}

void CResourceRegistry::AddString(int id, const QString& text)
{
    QWriteLocker lock(&m_lock);
    m_strings.insert(id, text);
}

void CResourceRegistry::AddStrings(const QHash<int, QString>& strings)
{
    // One write lock covers the whole batch, so a reader sees none of it or all of it; ids already
    // present are overwritten.
    QWriteLocker lock(&m_lock);
    for (auto it = strings.cbegin(); it != strings.cend(); ++it) {
        m_strings.insert(it.key(), it.value());
    }
}

void CResourceRegistry::AddComboList(int dialogId, int controlId, const QStringList& items)
{
    QWriteLocker lock(&m_lock);
    m_comboLists.insert(ComboKey(dialogId, controlId), items);
}

void CResourceRegistry::AddImage(int id, const QString& qrcPath)
{
    QWriteLocker lock(&m_lock);
    m_images.insert(id, qrcPath);
}

void CResourceRegistry::AddIcon(int id, const QString& qrcPath)
{
    QWriteLocker lock(&m_lock);
    m_icons.insert(id, qrcPath);
}

void CResourceRegistry::AddDialogTemplate(int id, const QString& qrcPath)
{
    QWriteLocker lock(&m_lock);
    m_dialogTemplates.insert(id, qrcPath);
}

void CResourceRegistry::AddMenu(int id, const QList<SMenuItem>& items)
{
    QWriteLocker lock(&m_lock);
    m_menus.insert(id, items);
}

void CResourceRegistry::AddToolbar(const SToolbar& toolbar)
{
    // Id 0 is the "not registered" mark, so it is refused before the lock is taken.
    if (toolbar.id == 0) {
        return;
    }
    QWriteLocker lock(&m_lock);
    m_toolbars.insert(toolbar.id, toolbar);
}

void CResourceRegistry::AddAccelerators(int tableId, const QList<SAccelerator>& entries)
{
    QWriteLocker lock(&m_lock);
    m_accelerators.insert(tableId, entries);
}

void CResourceRegistry::SetLoaded(bool loaded)
{
    QWriteLocker lock(&m_lock);
    m_loaded = loaded;
}

void CResourceRegistry::Clear()
{
    QWriteLocker lock(&m_lock);
    m_strings.clear();
    m_comboLists.clear();
    m_images.clear();
    m_icons.clear();
    m_dialogTemplates.clear();
    m_menus.clear();
    m_toolbars.clear();
    m_accelerators.clear();
    // The flag goes too, so IsLoaded() is false until a library registers again.
    m_loaded = false;
}
