#pragma once

// XML-serialisable objects.
//
// A settings class derives from CObjectXML and, in its constructor, registers each member
// that is to persist: RejestrujPole(name, &member, type code) (codes in CVarXML.h). It may
// then make the field a property of the grid with RejestrujWlasciwosc. From then on the
// object saves itself to an XML file and loads itself back, copies and clones itself.
//
// XML form of an object: one element with the attribute "prop_exp" (the grid group's
// expanded flag, 0 or 1) and one child element per registered field, in registration order,
// named by the field. The file holds a single top-level element named by the object's
// run-time class name, printed without an XML declaration:
//
//     <CMyStyle prop_exp="0">
//         <size value="12" />
//     </CMyStyle>
//
// Loading is tolerant: a missing element leaves its member unchanged, unknown elements are
// ignored, so files of older and newer field sets load. Copies go through an in-memory
// document of the same form, so the derived classes' own file forms take no part in them.
//
// A class that is cloned, or created by name when an array loads, must be dynamically
// creatable (KX_DECLARE_DYNCREATE / KX_IMPLEMENT_DYNCREATE with its own class name).
// A class that overrides the file forms (path) hides the element forms of the same name;
// it adds `using CObjectXML::ZapiszXML; using CObjectXML::WczytajXML;` to keep them.

#include "framework/runtime/CObject.h"
#include "xmlobjects/CVarXML.h"

#include <QList>
#include <QString>
#include <QVariant>

class TiXmlDocument;
class TiXmlElement;

// Base of every XML-serialisable settings object. Owns its field records; the member
// variables they point to belong to the derived object.
class CObjectXML : public CObject
{
    KX_DECLARE_DYNCREATE(CObjectXML)

public:
    CObjectXML();
    ~CObjectXML() override;

    CObjectXML(const CObjectXML&) = delete;
    CObjectXML& operator=(const CObjectXML&) = delete;

    // File form: the object as the only element of an XML file. Write failures give false
    // without a message; an unreadable file or one whose top-level element is not named by
    // this class shows a message and gives false, leaving the object unchanged.
    virtual bool ZapiszXML(const QString& path);
    virtual bool WczytajXML(const QString& path);

    // Edits the object in the modal object editor: 1 on OK, else 0.
    virtual int UruchomEdytor();

    // Validation hook for a value edited in the grid; nothing calls it yet.
    virtual bool Weryfikuj(CVarXML* field, const QVariant& value);

    // Shown as one value row of its owner's group rather than a group of its own.
    virtual bool CzyProstaWlasciwosc() const;
    // Its group row carries a value of its own.
    virtual bool CzyListaWlasciwosci() const;
    virtual QString GetNazwaWlasciwosci() const;
    virtual void SetNazwaWlasciwosci(const QString& name);
    // The value shown when the object is one property or has its own editor (empty text).
    virtual QVariant GetWartoscWlasciwosci() const;
    virtual void SetWartoscWlasciwosci(const QVariant& value);
    virtual bool CzyWlasnyEdytor() const;

    // Registers a member variable; the name is copied. Codes 1 and 2 get the spin range of
    // their type. The variable's current value becomes the field's default. Returns the
    // record, owned by this object.
    CVarXML* RejestrujPole(const char* name, void* variable, eTYP_ZMIENNEJ type);
    // Makes a field a grid property: index -1 is the field registered last. A nested object
    // or array takes the name as its own property name too. A bad index throws.
    void RejestrujWlasciwosc(int index, const QString& name, const QString& description);

    // Element form: "prop_exp" and the fields' child elements.
    void ZapiszXML(TiXmlElement* element) const;
    void WczytajXML(const TiXmlElement* element);

    CVarXML* GetPole(int index) const; // a bad index throws CInvalidArgumentException
    int GetLiczbaPol() const { return static_cast<int>(m_pola.size()); }

    void SetPropertyExpanded(bool expanded) { m_rozwiniety = expanded; }
    bool GetPropertyExpanded() const { return m_rozwiniety; }

    // The field whose bool value the object's group shows as a check box.
    void SetListaWlasciwosciBoolValue(CVarXML* field) { m_poleGlowne = field; }
    CVarXML* GetWlasciwoscGlowna() const { return m_poleGlowne; }
    bool CzyListaWlasciwosciBoolValue() const { return m_poleGlowne != nullptr; }

    // Makes this object a copy of the source through the XML form. Objects of different
    // classes do not copy: message "unexpected file format in file: ", false, unchanged.
    bool Kopiuj(const CObjectXML* source);
    // A new object of this object's class holding a copy of it; the caller owns it. Null when
    // the class is not dynamically creatable.
    CObjectXML* Klonuj() const;

    // Puts every field back to the value it had when it was registered.
    void PrzywrocWartosciDomyslne();

protected:
    // Reads the object from the first top-level element of the document named by this
    // object's class; 'path' names the source in the message when there is none.
    bool WczytajZDokumentu(const TiXmlDocument& document, const QString& path);
    // A document holding this object's element, named by its class.
    void ZapiszDoDokumentu(TiXmlDocument& document) const;

    bool m_wlasnyEdytor = false; // a derived class edited through its own editor sets it

private:
    QList<CVarXML*> m_pola;
    QString m_nazwaWlasciwosci;
    bool m_rozwiniety = false;
    CVarXML* m_poleGlowne = nullptr;
};
