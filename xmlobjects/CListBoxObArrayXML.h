#pragma once

#include "framework/runtime/CObject.h"

#include <QList>
#include <QString>

#include <functional>

class CObArrayXML;

// The editable list of the list editor: one entry per item of a bound array, showing the
// item's property name and carrying the item. The user adds, renames, removes and moves
// entries; additions create items in the array at once, removals and moves reach the array
// only through ZapiszZmianyDoObArrayXML. This class holds the list's state and rules; a list
// widget shows the entries and forwards the user's actions to the User... operations. The
// bound array is not owned.
class CListBoxObArrayXML : public CObject
{
    KX_DECLARE_DYNAMIC(CListBoxObArrayXML)

public:
    // Notices to the window that hosts the list.
    enum EKomunikat : int
    {
        eKOM_WYBRANO_ELEMENT = 1000, // param: the selected item (CObject*), or null to clear
        eKOM_ZMIENIONO_TEKST = 1002, // param: the position of the entry whose text was edited
    };
    using FOdbiorca = std::function<void(EKomunikat message, CObject* item, int position)>;

    CListBoxObArrayXML();
    ~CListBoxObArrayXML() override;

    void SetOdbiorca(FOdbiorca receiver) { m_odbiorca = std::move(receiver); }

    // Binds an array and fills the list with its items.
    void SetObArray(CObArrayXML* array);
    CObArrayXML* GetObArray() const { return m_tablica; }

    // Writes the list back into the array: items no entry carries are deleted, the rest are
    // put in the order of the entries.
    void ZapiszZmianyDoObArrayXML();

    // The list itself, as the list control keeps it.
    int GetCount() const { return static_cast<int>(m_wpisy.size()); }
    QString GetItemText(int index) const;
    CObject* GetItemData(int index) const;
    int GetSelItem() const { return m_zaznaczony; }
    int AddItem(const QString& text, CObject* data = nullptr, int index = -1);
    bool RemoveItem(int index);
    void SetItemText(int index, const QString& text);
    void SelectItem(int index);

    // The user's actions: each changes the list and calls the matching hook.
    int UserAddItem(const QString& text); // a new entry typed by the user
    bool UserRemoveItem(int index); // false when the hook refuses it
    void UserRenameItem(int index, const QString& text);
    bool UserMoveItemUp(int index);
    bool UserMoveItemDown(int index);
    void UserSelectItem(int index);

protected:
    virtual void OnSelectionChanged();
    virtual bool OnBeforeRemoveItem(int index);
    virtual void OnAfterAddItem(int index);
    virtual void OnAfterRenameItem(int index);
    virtual void OnAfterMoveItemUp(int index);
    virtual void OnAfterMoveItemDown(int index);

private:
    struct SWpis
    {
        QString tekst;
        CObject* dane = nullptr;
    };

    bool IsValid(int index) const { return index >= 0 && index < m_wpisy.size(); }
    void Powiadom(EKomunikat message, CObject* item, int position);

    CObArrayXML* m_tablica = nullptr;
    QList<SWpis> m_wpisy;
    int m_zaznaczony = -1;
    FOdbiorca m_odbiorca;
};
