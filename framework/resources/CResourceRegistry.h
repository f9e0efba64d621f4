#pragma once

// The process-wide store of the user-interface resources. The resource library registers
// its string table, menus, toolbars, accelerator tables, combo-box lists, dialog templates
// and images here when it is loaded; everything else looks them up by numeric id.
//
// Rules every lookup keeps:
// - an id that is not registered gives an empty value (empty text, empty list, invalid
//   toolbar), never a message;
// - registering an id that is already there replaces the earlier entry, so the library
//   registered last wins;
// - lookups are const and safe from any thread; registration takes the write lock, so it
//   may run at any time, though normally it all happens once at start-up.

#include "framework/resources/ResourceRecords.h"

#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

// Owned by nobody: one instance for the process, reached through Instance().
class CResourceRegistry
{
public:
    CResourceRegistry() = default;
    CResourceRegistry(const CResourceRegistry&) = delete;
    CResourceRegistry& operator=(const CResourceRegistry&) = delete;

    static CResourceRegistry& Instance();

    // Strings (the string table).
    QString GetString(int id) const;
    bool HasString(int id) const;
    int StringCount() const;
    QList<int> GetStringIds() const;            // ascending

    // Fixed item lists of combo boxes, keyed by dialog template and control id.
    QStringList GetComboList(int dialogId, int controlId) const;
    QList<int> GetComboControls(int dialogId) const;    // control ids with a list, ascending

    // Images (bitmaps) and icons as Qt resource paths (":/..."). Bitmaps and icons have
    // separate id spaces, as one id may name both.
    QString GetImagePath(int id) const;
    QString GetIconPath(int id) const;

    // Dialog templates as Qt resource paths of Designer .ui files.
    QString GetDialogTemplatePath(int id) const;
    bool HasDialogTemplate(int id) const;
    QList<int> GetDialogTemplateIds() const;    // ascending

    // Menus (top-level items of the menu resource), toolbars, accelerator tables.
    QList<SMenuItem> GetMenu(int id) const;
    bool HasMenu(int id) const;
    SToolbar GetToolbar(int id) const;          // IsValid() false when missing
    QList<SAccelerator> GetAccelerators(int tableId) const;

    // Whether the resource library registered itself; the program checks it after loading.
    bool IsLoaded() const;

    void AddString(int id, const QString& text);
    void AddStrings(const QHash<int, QString>& strings);
    void AddComboList(int dialogId, int controlId, const QStringList& items);
    void AddImage(int id, const QString& qrcPath);
    void AddIcon(int id, const QString& qrcPath);
    void AddDialogTemplate(int id, const QString& qrcPath);
    void AddMenu(int id, const QList<SMenuItem>& items);
    void AddToolbar(const SToolbar& toolbar);   // keyed by toolbar.id; id 0 is ignored
    void AddAccelerators(int tableId, const QList<SAccelerator>& entries);
    void SetLoaded(bool loaded);

    // Forgets everything, the loaded flag included.
    void Clear();

private:
    static quint64 ComboKey(int dialogId, int controlId);

    mutable QReadWriteLock m_lock;
    QHash<int, QString> m_strings;
    QHash<quint64, QStringList> m_comboLists;
    QHash<int, QString> m_images;
    QHash<int, QString> m_icons;
    QHash<int, QString> m_dialogTemplates;
    QHash<int, QList<SMenuItem>> m_menus;
    QHash<int, SToolbar> m_toolbars;
    QHash<int, QList<SAccelerator>> m_accelerators;
    bool m_loaded = false;
};
