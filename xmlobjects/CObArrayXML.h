#pragma once

// Arrays of XML objects. The array's element carries "child_class" (the class of new items,
// only when one is set), its own object's "prop_exp" and field elements, then one
// "cobarray_item" per item with "runtime_class" naming the item's class, followed by the
// item's own form:
//
//     <loc_list child_class="CStrLoc" prop_exp="0">
//         <cobarray_item runtime_class="CStrLoc" prop_exp="0">
//             <str_id value="Round" />
//         </cobarray_item>
//     </loc_list>
//
// Loading recreates each item by its class name through the run-time class registry, so one
// array may hold items of several classes. Items whose class is unknown, not creatable or
// not an XML object are skipped.

#include "framework/runtime/CObject.h"
#include "xmlobjects/CObjectXML.h"

#include <QList>
#include <QString>
#include <QVariant>

class TiXmlDocument;
class TiXmlElement;

// An array of XML objects (and of nested arrays) with fields of its own. It does not own its
// items: RemoveAll and the destructor leave them alive, the owner deletes them. Loading and
// copying delete the items they replace. A working copy may be told to own its items
// (SetUsuwanieElementow) so that they go with it.
class CObArrayXML : public CObject
{
    KX_DECLARE_DYNCREATE(CObArrayXML)

public:
    CObArrayXML();
    explicit CObArrayXML(const CRuntimeClass* itemClass);
    ~CObArrayXML() override;

    CObArrayXML(const CObArrayXML&) = delete;
    CObArrayXML& operator=(const CObArrayXML&) = delete;

    // Appends an item; an XML object or array gets an item record "item" (code 6 or 9)
    // showing it under its property name, any other object a null record. Returns the index.
    virtual int Add(CObject* item);
    // Element forms of the whole array and of its items alone.
    virtual void ZapiszXML(TiXmlElement* element) const;
    virtual void WczytajXML(const TiXmlElement* element);
    virtual void WczytajListeXML(const TiXmlElement* element);
    virtual void ZapiszListeXML(TiXmlElement* element) const;
    // Runs the list editor; 1 when it ends with OK (the value then holds the count text).
    virtual int UruchomEdytor(QVariant* value);
    virtual void SetNazwaWlasciwosci(const QString& name);
    virtual QString GetNazwaWlasciwosci() const;
    // "Elements count: N".
    virtual QVariant GetWartoscWlasciwosci() const;
    // True when new items have a class to be made of.
    virtual bool CzyWlasnyEdytor() const;

    // File forms, with the messages and results of CObjectXML's.
    bool ZapiszXML(const QString& path) const;
    bool WczytajXML(const QString& path);

    // Registers a field of the array itself (on its own object).
    void RejestrujPole(const char* name, void* variable, eTYP_ZMIENNEJ type);

    // Makes this array a copy of the source (items recreated, old ones deleted). Arrays of
    // different classes do not copy: message, false, this array unchanged.
    bool Kopiuj(const CObArrayXML* source);
    // A new array of this class and item class holding copies of the items; caller owns it.
    CObArrayXML* Klonuj() const;

    // A new item of the item class, appended; null when there is no creatable XML item class.
    CObjectXML* NowyObjektSkladowy();

    const CRuntimeClass* GetKlasaSkladowa() const { return m_klasaSkladowa; }
    void SetKlasaSkladowa(const CRuntimeClass* itemClass) { m_klasaSkladowa = itemClass; }

    // The item record at the index (null for an item that is not an XML object); a bad index
    // throws CInvalidArgumentException.
    CVarXML* GetVarXML(int index) const;

    // Items.
    int GetSize() const { return static_cast<int>(m_elementy.size()); }
    bool IsEmpty() const { return m_elementy.isEmpty(); }
    CObject* GetAt(int index) const; // a bad index throws CInvalidArgumentException
    // Takes the item out (not deleted) with its record.
    void RemoveAt(int index);
    // Deletes the item records and empties the array; the items are not deleted.
    void RemoveAll();
    // Deletes every item, then RemoveAll.
    void UsunWszystkieElementy();

    // Whether the destructor deletes the items (working copies of the list editor do).
    void SetUsuwanieElementow(bool deleteItems) { m_usuwanieElementow = deleteItems; }

    void SetPropertyExpanded(bool expanded) { m_objectXML.SetPropertyExpanded(expanded); }
    bool GetPropertyExpanded() const { return m_objectXML.GetPropertyExpanded(); }

    CObjectXML* GetObjectXML() { return &m_objectXML; }
    const CObjectXML* GetObjectXML() const { return &m_objectXML; }

private:
    CObject* UtworzElement(const TiXmlElement* itemElement) const;
    void ZapiszDoDokumentu(TiXmlDocument& document) const;
    const TiXmlElement* ZnajdzWDokumencie(const TiXmlDocument& document, const QString& path) const;

    QList<CObject*> m_elementy;
    CObjectXML m_objectXML;
    const CRuntimeClass* m_klasaSkladowa = nullptr;
    QList<CVarXML*> m_polaElementow; // one per item, null for items that are not XML objects
    bool m_usuwanieElementow = false;
};
