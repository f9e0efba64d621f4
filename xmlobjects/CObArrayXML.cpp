/*
 * Implements an XML-serialisable array of CObject items. Each item in m_elementy is paired, index
 * for index, with a CVarXML field record in m_polaElementow, so Add, RemoveAt and RemoveAll change
 * both lists together. Saving writes the item class, the array's own registered fields through
 * m_objectXML, and one cobarray_item element for each XML object or array, tagged with its runtime
 * class. Loading deletes the current items and recreates each one from that class. Kopiuj and
 * Klonuj copy through an in-memory XML document, so a copy holds new items rebuilt from their XML
 * form.
 */
#include "xmlobjects/CObArrayXML.h"

#include "framework/core/CException.h"
#include "framework/text/Format.h"
#include "framework/ui/CWaitCursor.h"
#include "xmlobjects/TessiloStrings.h"
#include "xmlobjects/XmlUtil.h"

#include <tinyxml.h>

// Registers the class for dynamic creation, which Klonuj relies on to build a copy of the same
// class.
KX_IMPLEMENT_DYNCREATE(CObArrayXML, CObject)

namespace {

// Names the in-memory document of a copy in the message of a copy between classes.
const QString kCopyDocumentName = QStringLiteral("cobarrayxmltmpcpy.xml");

const char* const kItemElement = "cobarray_item";

} // namespace

CObArrayXML::CObArrayXML() = default;

// The item class lets NowyObjektSkladowy create items and turns on the list editor flag.
CObArrayXML::CObArrayXML(const CRuntimeClass* itemClass)
    : m_klasaSkladowa(itemClass)
{
}

CObArrayXML::~CObArrayXML()
{
    // Items are deleted only when m_usuwanieElementow is set; the field records are always freed
    // by RemoveAll.
    if (m_usuwanieElementow) {
        qDeleteAll(m_elementy);
    }
    RemoveAll();
}

int CObArrayXML::Add(CObject* item)
{
    m_elementy.append(item);
    CVarXML* record = nullptr;
    QString name;
    if (auto* object = dynamic_cast<CObjectXML*>(item)) {
        // Both records bind the item under the name "item", labelled with the item's property name
        // at the time it is added.
        record = new CVarXML("item", object, eTYP_OBJECTXML);
        name = object->GetNazwaWlasciwosci();
    } else if (auto* array = dynamic_cast<CObArrayXML*>(item)) {
        record = new CVarXML("item", array, eTYP_OBARRAYXML);
        name = array->GetNazwaWlasciwosci();
    }
    if (record != nullptr) {
        record->SetWlasciwosc(name, QString());
    }
    // Any other item gets a null record, so both lists keep the same length and index.
    m_polaElementow.append(record);
    return GetSize() - 1;
}

void CObArrayXML::ZapiszXML(TiXmlElement* element) const
{
    if (element == nullptr) {
        return;
    }
    if (m_klasaSkladowa != nullptr) {
        element->SetAttribute("child_class", m_klasaSkladowa->m_className);
    }
    m_objectXML.ZapiszXML(element);
    ZapiszListeXML(element);
}

void CObArrayXML::WczytajXML(const TiXmlElement* element)
{
    if (element == nullptr) {
        return;
    }
    // A missing or empty child_class attribute leaves the current item class as it was.
    const char* childClass = element->Attribute("child_class");
    if (childClass != nullptr && *childClass != '\0') {
        m_klasaSkladowa = CRuntimeClass::FromName(QString::fromUtf8(childClass));
    }
    m_objectXML.WczytajXML(element);
    WczytajListeXML(element);
}

void CObArrayXML::WczytajListeXML(const TiXmlElement* element)
{
    // The current items are deleted even when element is null, so loading from nothing leaves an
    // empty array.
    UsunWszystkieElementy();
    if (element == nullptr) {
        return;
    }
    for (const TiXmlElement* itemElement = element->FirstChildElement(kItemElement); itemElement != nullptr;
         itemElement = itemElement->NextSiblingElement()) {
        CObject* item = UtworzElement(itemElement);
        if (auto* object = dynamic_cast<CObjectXML*>(item)) {
            object->WczytajXML(itemElement);
            Add(object);
        } else if (auto* array = dynamic_cast<CObArrayXML*>(item)) {
            array->WczytajXML(itemElement);
            Add(array);
        } else {
            // Covers a null result from UtworzElement as well as any object that is neither kind.
            delete item;
        }
    }
}

void CObArrayXML::ZapiszListeXML(TiXmlElement* element) const
{
    if (element == nullptr) {
        return;
    }
    // Only XML objects and arrays have a form; other items are not written.
    for (const CObject* item : m_elementy) {
        const auto* object = dynamic_cast<const CObjectXML*>(item);
        const auto* array = dynamic_cast<const CObArrayXML*>(item);
        if (object == nullptr && array == nullptr) {
            continue;
        }
        auto* itemElement = new TiXmlElement(kItemElement);
        itemElement->SetAttribute("runtime_class", XmlUtil::ClassName(*item).constData());
        if (object != nullptr) {
            object->ZapiszXML(itemElement);
        } else {
            array->ZapiszXML(itemElement);
        }
        element->LinkEndChild(itemElement);
    }
}

int CObArrayXML::UruchomEdytor(QVariant* /*value*/)
{
    // The list editor (the list of items beside a property grid, working on a copy that is
    // copied back on OK) is not built yet; until it is, editing ends as if cancelled.
    return 0;
}

void CObArrayXML::SetNazwaWlasciwosci(const QString& name) { m_objectXML.SetNazwaWlasciwosci(name); }

QString CObArrayXML::GetNazwaWlasciwosci() const { return m_objectXML.GetNazwaWlasciwosci(); }

QVariant CObArrayXML::GetWartoscWlasciwosci() const
{
    // Shows text 2002 followed by the item count, for example the count 3 after a colon.
    return Text::Format(QStringLiteral("%s: %i"), Tessilo::Tekst(2002), GetSize());
}

// Without an item class the editor would have no way to create new items.
bool CObArrayXML::CzyWlasnyEdytor() const { return m_klasaSkladowa != nullptr; }

bool CObArrayXML::ZapiszXML(const QString& path) const
{
    TiXmlDocument document;
    ZapiszDoDokumentu(document);
    return XmlUtil::SaveDocument(path, document);
}

bool CObArrayXML::WczytajXML(const QString& path)
{
    TiXmlDocument document;
    // LoadDocument failing gets one report here; a wrong root element is reported by
    // ZnajdzWDokumencie.
    if (!XmlUtil::LoadDocument(path, document)) {
        XmlUtil::ReportUnreadable(path);
        return false;
    }
    const TiXmlElement* root = ZnajdzWDokumencie(document, path);
    if (root == nullptr) {
        return false;
    }
    WczytajXML(root);
    return true;
}

void CObArrayXML::RejestrujPole(const char* name, void* variable, eTYP_ZMIENNEJ type)
{
    m_objectXML.RejestrujPole(name, variable, type);
}

bool CObArrayXML::Kopiuj(const CObArrayXML* source)
{
    CWaitCursor wait;
    if (source == nullptr) {
        return false;
    }
    // Copying through XML rebuilds the source's items instead of sharing pointers with it.
    TiXmlDocument document;
    source->ZapiszDoDokumentu(document);
    // The root is looked up under this array's class name, so a source of another class finds no
    // root. The message then names kCopyDocumentName, and this array is left unchanged.
    const TiXmlElement* root = ZnajdzWDokumencie(document, kCopyDocumentName);
    if (root == nullptr) {
        return false;
    }
    UsunWszystkieElementy();
    WczytajXML(root);
    return true;
}

// The caller owns the clone. Null comes back when the runtime class does not create a CObArrayXML.
CObArrayXML* CObArrayXML::Klonuj() const
{
    CObject* created = GetRuntimeClass()->CreateObject();
    auto* clone = dynamic_cast<CObArrayXML*>(created);
    if (clone == nullptr) {
        delete created;
        return nullptr;
    }
    if (m_klasaSkladowa != nullptr) {
        clone->SetKlasaSkladowa(m_klasaSkladowa);
    }
    clone->Kopiuj(this);
    return clone;
}

CObjectXML* CObArrayXML::NowyObjektSkladowy()
{
    if (m_klasaSkladowa == nullptr) {
        return nullptr;
    }
    CObject* created = m_klasaSkladowa->CreateObject();
    auto* object = dynamic_cast<CObjectXML*>(created);
    if (object == nullptr) {
        delete created;
        return nullptr;
    }
    // The new item is added to this array before it is returned.
    Add(object);
    return object;
}

CVarXML* CObArrayXML::GetVarXML(int index) const
{
    if (index < 0 || index >= m_polaElementow.size()) {
        // With 3 items an index of 5 gives "outside 0..2"; an empty array gives "0..-1".
        throw CInvalidArgumentException(QStringLiteral("item index %1 outside 0..%2").arg(index).arg(GetSize() - 1));
    }
    return m_polaElementow.at(index);
}

CObject* CObArrayXML::GetAt(int index) const
{
    if (index < 0 || index >= m_elementy.size()) {
        throw CInvalidArgumentException(QStringLiteral("item index %1 outside 0..%2").arg(index).arg(GetSize() - 1));
    }
    return m_elementy.at(index);
}

void CObArrayXML::RemoveAt(int index)
{
    // Called only for its bounds check, which throws before either list is changed. The item
    // itself is not deleted.
    GetAt(index);
    delete m_polaElementow.takeAt(index);
    m_elementy.removeAt(index);
}

void CObArrayXML::RemoveAll()
{
    // Only the field records are freed; the items are dropped from the list without being deleted.
    qDeleteAll(m_polaElementow);
    m_polaElementow.clear();
    m_elementy.clear();
}

void CObArrayXML::UsunWszystkieElementy()
{
    // The list is copied first because RemoveAll empties m_elementy; the items are then deleted
    // from that copy.
    const QList<CObject*> items = m_elementy;
    RemoveAll();
    qDeleteAll(items);
}

CObject* CObArrayXML::UtworzElement(const TiXmlElement* itemElement) const
{
    const char* className = itemElement->Attribute("runtime_class");
    // Returns null for a missing, empty, unregistered or unsuitable class; the caller deletes
    // whatever comes back.
    if (className == nullptr || *className == '\0') {
        return nullptr;
    }
    const CRuntimeClass* itemClass = CRuntimeClass::FromName(QString::fromUtf8(className));
    // A registered class that is not an XML object or array cannot be read from fields.
    if (itemClass == nullptr
        || (!itemClass->IsDerivedFrom(KX_RUNTIME_CLASS(CObjectXML))
            && !itemClass->IsDerivedFrom(KX_RUNTIME_CLASS(CObArrayXML)))) {
        return nullptr;
    }
    return itemClass->CreateObject();
}

void CObArrayXML::ZapiszDoDokumentu(TiXmlDocument& document) const
{
    // The root element is named after the dynamic class, which ZnajdzWDokumencie expects when
    // reading back.
    auto* root = new TiXmlElement(XmlUtil::ClassName(*this).constData());
    ZapiszXML(root);
    document.LinkEndChild(root);
}

const TiXmlElement* CObArrayXML::ZnajdzWDokumencie(const TiXmlDocument& document, const QString& path) const
{
    const TiXmlElement* root = document.FirstChildElement(XmlUtil::ClassName(*this).constData());
    if (root == nullptr) {
        XmlUtil::ReportWrongFormat(path);
    }
    return root;
}
