/*
 * Keeps the list editor's entries in step with a bound CObArrayXML. SetObArray makes one entry per
 * array item, labelled with the item's property name. After that, user actions change only the
 * entry list, except additions, which create a new item in the array at once through the array's
 * item class. ZapiszZmianyDoObArrayXML later deletes the array items no entry carries and adds the
 * rest back in entry order. m_zaznaczony follows the selected entry through inserts, removals and
 * moves, and every notice to the host goes through Powiadom.
 */
#include "xmlobjects/CListBoxObArrayXML.h"

#include "xmlobjects/CObArrayXML.h"
#include "xmlobjects/CObjectXML.h"

#include <QSet>

KX_IMPLEMENT_DYNAMIC(CListBoxObArrayXML, CObject)

namespace {

// Items of any other class get an empty label.
QString PropertyName(const CObject* item)
{
    if (const auto* object = dynamic_cast<const CObjectXML*>(item)) {
        return object->GetNazwaWlasciwosci();
    }
    if (const auto* array = dynamic_cast<const CObArrayXML*>(item)) {
        return array->GetNazwaWlasciwosci();
    }
    return {};
}

} // namespace

CListBoxObArrayXML::CListBoxObArrayXML() = default;

CListBoxObArrayXML::~CListBoxObArrayXML() = default;

void CListBoxObArrayXML::SetObArray(CObArrayXML* array)
{
    // Entries are removed from the end, so each index stays valid while the loop runs, and
    // RemoveItem clears the selection when it removes the selected entry.
    for (int i = GetCount() - 1; i >= 0; --i) {
        RemoveItem(i);
    }
    m_tablica = array;
    if (array == nullptr) {
        return;
    }
    for (int i = 0; i < array->GetSize(); ++i) {
        CObject* item = array->GetAt(i);
        AddItem(PropertyName(item), item);
    }
}

void CListBoxObArrayXML::ZapiszZmianyDoObArrayXML()
{
    if (m_tablica == nullptr) {
        return;
    }
    QSet<CObject*> listed;
    // Entries added without an item, for example when no item class could create one, carry null
    // and take no part in the write-back.
    for (const SWpis& entry : m_wpisy) {
        if (entry.dane != nullptr) {
            listed.insert(entry.dane);
        }
    }
    // The loop runs backwards, so RemoveAt never shifts an index still to be visited.
    for (int i = m_tablica->GetSize() - 1; i >= 0; --i) {
        CObject* item = m_tablica->GetAt(i);
        if (!listed.contains(item)) {
            m_tablica->RemoveAt(i);
            delete item;
        }
    }
    // RemoveAll drops only the field records, not the items, so the kept items can be added again
    // in entry order with fresh records.
    m_tablica->RemoveAll();
    for (const SWpis& entry : m_wpisy) {
        if (entry.dane != nullptr) {
            m_tablica->Add(entry.dane);
        }
    }
}

QString CListBoxObArrayXML::GetItemText(int index) const
{
    return IsValid(index) ? m_wpisy.at(index).tekst : QString();
}

CObject* CListBoxObArrayXML::GetItemData(int index) const { return IsValid(index) ? m_wpisy.at(index).dane : nullptr; }

int CListBoxObArrayXML::AddItem(const QString& text, CObject* data, int index)
{
    // A negative or too-large index appends the entry at the end.
    if (index < 0 || index > GetCount()) {
        index = GetCount();
    }
    m_wpisy.insert(index, SWpis { text, data });
    // A selection at or after the insert point moves down one place: with entry 2 selected,
    // inserting at 1 selects 3. With nothing selected (-1) the selection is unchanged.
    if (m_zaznaczony >= index) {
        ++m_zaznaczony;
    }
    return index;
}

bool CListBoxObArrayXML::RemoveItem(int index)
{
    if (!IsValid(index)) {
        return false;
    }
    m_wpisy.removeAt(index);
    // Removing the selected entry clears the selection; removing one above it moves the selection
    // up by one.
    if (m_zaznaczony == index) {
        m_zaznaczony = -1;
    } else if (m_zaznaczony > index) {
        --m_zaznaczony;
    }
    return true;
}

void CListBoxObArrayXML::SetItemText(int index, const QString& text)
{
    if (IsValid(index)) {
        m_wpisy[index].tekst = text;
    }
}

void CListBoxObArrayXML::SelectItem(int index) { m_zaznaczony = IsValid(index) ? index : -1; }

int CListBoxObArrayXML::UserAddItem(const QString& text)
{
    const int index = AddItem(text);
    OnAfterAddItem(index);
    return index;
}

bool CListBoxObArrayXML::UserRemoveItem(int index)
{
    // The hook runs only for a valid index and can refuse the removal.
    if (!IsValid(index) || !OnBeforeRemoveItem(index)) {
        return false;
    }
    return RemoveItem(index);
}

void CListBoxObArrayXML::UserRenameItem(int index, const QString& text)
{
    if (!IsValid(index)) {
        return;
    }
    SetItemText(index, text);
    OnAfterRenameItem(index);
}

bool CListBoxObArrayXML::UserMoveItemUp(int index)
{
    if (!IsValid(index) || index == 0) {
        return false;
    }
    // The moved entry becomes the selection, but no selection notice is sent.
    m_wpisy.swapItemsAt(index, index - 1);
    m_zaznaczony = index - 1;
    OnAfterMoveItemUp(index - 1);
    return true;
}

bool CListBoxObArrayXML::UserMoveItemDown(int index)
{
    if (!IsValid(index) || index == GetCount() - 1) {
        return false;
    }
    m_wpisy.swapItemsAt(index, index + 1);
    m_zaznaczony = index + 1;
    OnAfterMoveItemDown(index + 1);
    return true;
}

void CListBoxObArrayXML::UserSelectItem(int index)
{
    SelectItem(index);
    OnSelectionChanged();
}

void CListBoxObArrayXML::OnSelectionChanged()
{
    // Nothing is sent while no entry is selected.
    if (m_zaznaczony >= 0) {
        Powiadom(eKOM_WYBRANO_ELEMENT, m_wpisy.at(m_zaznaczony).dane, m_zaznaczony);
    }
}

// In this class every removal is allowed; an override can refuse by returning false.
bool CListBoxObArrayXML::OnBeforeRemoveItem(int /*index*/)
{
    // The grid lets go of the item; the item itself stays in the array until the write-back.
    Powiadom(eKOM_WYBRANO_ELEMENT, nullptr, -1);
    return true;
}

void CListBoxObArrayXML::OnAfterAddItem(int index)
{
    // Without an item class, NowyObjektSkladowy gives null and the entry stays without an item.
    if (m_tablica == nullptr || !IsValid(index)) {
        return;
    }
    CObjectXML* item = m_tablica->NowyObjektSkladowy();
    if (item == nullptr) {
        return;
    }
    // The new item takes the typed text as its property name, so the entry and the item agree from
    // the start.
    item->SetNazwaWlasciwosci(m_wpisy.at(index).tekst);
    m_wpisy[index].dane = item;
    SelectItem(index);
    Powiadom(eKOM_WYBRANO_ELEMENT, item, index);
}

// A rename reaches the item at once, unlike removals and moves.
void CListBoxObArrayXML::OnAfterRenameItem(int index)
{
    CObject* item = GetItemData(index);
    const QString text = GetItemText(index);
    if (auto* object = dynamic_cast<CObjectXML*>(item)) {
        object->SetNazwaWlasciwosci(text);
    } else if (auto* array = dynamic_cast<CObArrayXML*>(item)) {
        array->SetNazwaWlasciwosci(text);
    }
    Powiadom(eKOM_ZMIENIONO_TEKST, nullptr, index);
}

void CListBoxObArrayXML::OnAfterMoveItemUp(int /*index*/) { }

void CListBoxObArrayXML::OnAfterMoveItemDown(int /*index*/) { }

void CListBoxObArrayXML::Powiadom(EKomunikat message, CObject* item, int position)
{
    // Without a receiver, notices are dropped.
    if (m_odbiorca) {
        m_odbiorca(message, item, position);
    }
}
