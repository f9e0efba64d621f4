/*
 * Implements the base of XML-persisted settings objects. Registered CVarXML records point at
 * members of the derived object and do the per-field conversion, while this class walks them in
 * registration order to write or read one element per field. Saving and loading files, copying and
 * cloning all pass through an in-memory TinyXML document whose single top-level element is named
 * by the run-time class, so a document made by one class is found only by that same class. Field
 * records are created by RejestrujPole, owned here and deleted with the object.
 */
#include "xmlobjects/CObjectXML.h"

#include "framework/core/CException.h"
#include "xmlobjects/CObArrayXML.h"
#include "xmlobjects/XmlUtil.h"

#include <tinyxml.h>

KX_IMPLEMENT_DYNCREATE(CObjectXML, CObject)

namespace {

// Names the in-memory document of a copy in the message of a copy between classes.
const QString kCopyDocumentName = QStringLiteral("cobjectxmltmpcpy.xml");

} // namespace

CObjectXML::CObjectXML() = default;

// Only the field records are deleted; the member variables they point to belong to the derived
// object and go with it.
CObjectXML::~CObjectXML()
{
    qDeleteAll(m_pola);
    m_pola.clear();
}

bool CObjectXML::ZapiszXML(const QString& path)
{
    TiXmlDocument document;
    ZapiszDoDokumentu(document);
    return XmlUtil::SaveDocument(path, document);
}

bool CObjectXML::WczytajXML(const QString& path)
{
    TiXmlDocument document;
    // Nothing is read unless the whole file parses, so an unreadable file leaves every member as
    // it was.
    if (!XmlUtil::LoadDocument(path, document)) {
        XmlUtil::ReportUnreadable(path);
        return false;
    }
    return WczytajZDokumentu(document, path);
}

int CObjectXML::UruchomEdytor()
{
    // The object editor (a property grid over a clone, copied back on OK) is not built yet;
    // until it is, editing ends as if cancelled and the object stays as it is.
    return 0;
}

bool CObjectXML::Weryfikuj(CVarXML* /*field*/, const QVariant& /*value*/) { return true; }

bool CObjectXML::CzyProstaWlasciwosc() const { return false; }

bool CObjectXML::CzyListaWlasciwosci() const { return false; }

QString CObjectXML::GetNazwaWlasciwosci() const { return m_nazwaWlasciwosci; }

void CObjectXML::SetNazwaWlasciwosci(const QString& name) { m_nazwaWlasciwosci = name; }

QVariant CObjectXML::GetWartoscWlasciwosci() const { return QString(); }

void CObjectXML::SetWartoscWlasciwosci(const QVariant& /*value*/) { }

bool CObjectXML::CzyWlasnyEdytor() const { return m_wlasnyEdytor; }

CVarXML* CObjectXML::RejestrujPole(const char* name, void* variable, eTYP_ZMIENNEJ type)
{
    auto* field = new CVarXML(name, variable, type);
    if (type == eTYP_SHORT) {
        field->SetMin(-32768);
        field->SetMax(32767);
    } else if (type == eTYP_USHORT) {
        field->SetMin(0);
        field->SetMax(65535);
    }
    // The default is taken now, so the member must already hold its initial value: a member set to
    // 12 before this call is put back to 12 by PrzywrocWartosciDomyslne, one set only after it is
    // not.
    field->ZapamietajWartoscDomyslna();
    m_pola.append(field);
    return field;
}

void CObjectXML::RejestrujWlasciwosc(int index, const QString& name, const QString& description)
{
    // An index of -1 resolves to the last field; with no fields registered it stays -1 and GetPole
    // throws.
    CVarXML* field = GetPole(index == -1 ? GetLiczbaPol() - 1 : index);
    field->SetWlasciwosc(name, description);
    if (field->GetPtr() == nullptr) {
        return;
    }
    if (field->GetTyp() == eTYP_OBJECTXML) {
        static_cast<CObjectXML*>(field->GetPtr())->SetNazwaWlasciwosci(name);
    } else if (field->GetTyp() == eTYP_OBARRAYXML) {
        static_cast<CObArrayXML*>(field->GetPtr())->SetNazwaWlasciwosci(name);
    }
}

void CObjectXML::ZapiszXML(TiXmlElement* element) const
{
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("prop_exp", m_rozwiniety ? 1 : 0);
    for (const CVarXML* field : m_pola) {
        // Every field gets its element, even one whose variable is null, which CVarXML::ZapiszXML
        // then leaves empty; LinkEndChild hands the child to the parent element, which deletes it.
        auto* child = new TiXmlElement(field->GetNazwa().constData());
        field->ZapiszXML(child);
        element->LinkEndChild(child);
    }
}

void CObjectXML::WczytajXML(const TiXmlElement* element)
{
    if (element == nullptr) {
        return;
    }
    int expanded = 0;
    // The flag changes only when the attribute is present.
    if (XmlUtil::IntAttribute(element, "prop_exp", expanded)) {
        m_rozwiniety = expanded != 0;
    }
    for (CVarXML* field : m_pola) {
        // Only the first child with the field's name is read; a missing one leaves the member
        // untouched, and elements that match no field are never looked at.
        const TiXmlElement* child = element->FirstChildElement(field->GetNazwa().constData());
        if (child != nullptr) {
            field->WczytajXML(child);
        }
    }
}

CVarXML* CObjectXML::GetPole(int index) const
{
    // With three fields, index 3 throws with the text "field index 3 outside 0..2".
    if (index < 0 || index >= m_pola.size()) {
        throw CInvalidArgumentException(
            QStringLiteral("field index %1 outside 0..%2").arg(index).arg(m_pola.size() - 1));
    }
    return m_pola.at(index);
}

bool CObjectXML::Kopiuj(const CObjectXML* source)
{
    if (source == nullptr) {
        return false;
    }
    TiXmlDocument document;
    // The source writes a root named by its own class and WczytajZDokumentu looks for one named by
    // this class, so between different classes it reports a wrong format naming kCopyDocumentName
    // and returns false.
    source->ZapiszDoDokumentu(document);
    // Reading appends the items of list fields to what they hold; a copy must hold the
    // source's items only, so the lists are emptied first. A source of another class is not
    // read at all, so the object then stays as it was.
    if (XmlUtil::ClassName(*source) == XmlUtil::ClassName(*this)) {
        for (CVarXML* field : m_pola) {
            void* p = field->GetPtr();
            if (p == nullptr) {
                continue;
            }
            const eTYP_ZMIENNEJ typ = field->GetTyp();
            if (typ == eTYP_CSTRINGARRAY || typ == eTYP_LISTA_PLIKOW) {
                static_cast<QStringList*>(p)->clear();
            } else if (typ == eTYP_BYTEARRAY) {
                static_cast<QByteArray*>(p)->clear();
            }
        }
    }
    return WczytajZDokumentu(document, kCopyDocumentName);
}

CObjectXML* CObjectXML::Klonuj() const
{
    CObject* created = GetRuntimeClass()->CreateObject();
    // A created object that is not a CObjectXML is deleted and null is returned.
    auto* clone = dynamic_cast<CObjectXML*>(created);
    if (clone == nullptr) {
        delete created;
        return nullptr;
    }
    // Both sides are of the same class, so the copy's class check passes.
    clone->Kopiuj(this);
    return clone;
}

void CObjectXML::PrzywrocWartosciDomyslne()
{
    for (CVarXML* field : m_pola) {
        field->PrzywrocWartoscDomyslna();
    }
}

bool CObjectXML::WczytajZDokumentu(const TiXmlDocument& document, const QString& path)
{
    // Only the first top-level element with that name counts; other top-level elements are
    // ignored.
    const TiXmlElement* root = document.FirstChildElement(XmlUtil::ClassName(*this).constData());
    if (root == nullptr) {
        XmlUtil::ReportWrongFormat(path);
        return false;
    }
    WczytajXML(root);
    return true;
}

void CObjectXML::ZapiszDoDokumentu(TiXmlDocument& document) const
{
    // The document takes ownership of the root and deletes it with itself.
    auto* root = new TiXmlElement(XmlUtil::ClassName(*this).constData());
    ZapiszXML(root);
    document.LinkEndChild(root);
}
