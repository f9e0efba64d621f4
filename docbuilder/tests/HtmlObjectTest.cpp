/*
 * Tests the base element CHTMLObject and the CHTMLContent holder: verbatim output, construction
 * and destruction counters, the registry of live objects, and run-time class lookup. The registry
 * pairs each live object's address with a serial number. Holders such as table cells and link
 * contents consult the registry, so content deleted elsewhere, or a new object built at a reused
 * address, is neither written nor deleted again.
 */
#include "docbuilder/html/CHTMLLista.h"
#include "docbuilder/html/CHTMLObject.h"
#include "docbuilder/html/CHTMLOdnosnik.h"
#include "docbuilder/html/CHTMLTabela.h"
#include "docbuilder/html/CHTMLTekst.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Builds a QString from a UTF-8 literal for comparisons with element output.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(CHTMLObject, PlainObjectIsItsTextVerbatim)
{
    const CHTMLObject br(U("<br>"));
    EXPECT_EQ(br.GetHTML(), U("<br>"));
    EXPECT_EQ(br.GetTXT(), QString());
    EXPECT_EQ(br.GetHTML(), br.GetHTML());
    // IsPlainText is true for an object with text and false for an empty one.
    EXPECT_TRUE(CHTMLObject::IsPlainText(&br));

    CHTMLObject empty;
    EXPECT_EQ(empty.GetHTML(), QString());
    EXPECT_FALSE(CHTMLObject::IsPlainText(&empty));
    empty.SetKlasaStyli(U("x"));
    EXPECT_EQ(empty.GetKlasaStyli(), U("x"));
}

TEST(CHTMLObject, CountersFollowConstructionAndDestruction)
{
    // The counters are static and shared by every test, so only the change across the block is
    // checked; the CHTMLLista is counted as well, as a CHTMLObject.
    const qint64 made = CHTMLObject::iLiczbaUtworzonychObjektow;
    const qint64 freed = CHTMLObject::iLiczbaZwolnionychObjektow;
    {
        CHTMLObject a;
        CHTMLObject b(U("b"));
        CHTMLLista c;
    }
    EXPECT_EQ(CHTMLObject::iLiczbaUtworzonychObjektow - made, 3);
    EXPECT_EQ(CHTMLObject::iLiczbaZwolnionychObjektow - freed, 3);
}

TEST(CHTMLObject, RegistryKnowsLiveObjectsOnly)
{
    auto* object = new CHTMLObject;
    const quint64 serial = object->GetSerial();
    EXPECT_TRUE(CHTMLObject::IsAlive(object, serial));
    // IsAlive needs both the address and the serial the object got at construction; a wrong serial
    // fails just as a freed address does.
    EXPECT_FALSE(CHTMLObject::IsAlive(object, serial + 1));
    delete object;
    EXPECT_FALSE(CHTMLObject::IsAlive(object, serial));
    EXPECT_FALSE(CHTMLObject::IsAlive(nullptr, 0));
}

TEST(CHTMLContent, ContentDestroyedElsewhereIsNotDestroyedAgain)
{
    // Under the address sanitizer a second delete would abort the test.
    auto* table = new CHTMLTabela;
    table->NowyRozmiarTabeli(1, 2);
    auto* content = new CHTMLObject(U("x"));
    ASSERT_TRUE(table->SetElement(0, 0, content));
    delete content;
    // The cell notices that its content is gone, so it reports null and writes an empty td.
    EXPECT_EQ(table->GetElement(0, 0), nullptr);
    EXPECT_EQ(table->GetHTML(), U("\n<table>\n<tr>\n<td></td><td></td></tr>\n</table>\n"));
    table->SetElement(0, 0, new CHTMLObject(U("y")));  // replacing skips the dead one
    EXPECT_EQ(table->GetElement(0, 0)->GetHTML(), U("y"));

    auto* inLink = new CHTMLObject(U("img"));
    auto* link = new CHTMLOdnosnik(inLink, QString(), U("a.html"), false);
    delete inLink;
    // A link whose content object was deleted writes an empty anchor.
    EXPECT_EQ(link->GetHTML(), U("<a href=\"a.html\"></a>"));
    delete link;
    delete table;
}

TEST(CHTMLContent, NewObjectAtAReusedAddressIsNotTaken)
{
    // Two objects built one after the other in the same storage: the holder of the first must
    // leave the second alone, although its address is registered again.
    alignas(CHTMLObject) unsigned char storage[sizeof(CHTMLObject)];
    auto* first = new (storage) CHTMLObject(U("first"));
    {
        CHTMLContent holder;
        holder.Reset(first);
        first->~CHTMLObject();
        auto* second = new (storage) CHTMLObject(U("second"));
        EXPECT_TRUE(CHTMLObject::IsRegistered(second));
        EXPECT_EQ(holder.Get(), nullptr);
        // holder goes out of scope here; deleting storage it does not own would crash.
    }
    // The second object is still registered after the holder's end, so the holder did not destroy
    // it; its destructor is called by hand because placement new has no matching delete.
    EXPECT_TRUE(CHTMLObject::IsRegistered(reinterpret_cast<CHTMLObject*>(storage)));
    reinterpret_cast<CHTMLObject*>(storage)->~CHTMLObject();
}

TEST(CHTMLContent, HandingTheSameObjectAgainKeepsIt)
{
    CHTMLTabela table;
    table.NowyRozmiarTabeli(1, 1);
    auto* content = new CHTMLObject(U("x"));
    table.SetElement(0, 0, content);
    // Setting the same pointer again neither deletes it nor drops it.
    table.SetElement(0, 0, content);
    EXPECT_EQ(table.GetElement(0, 0), content);
    EXPECT_EQ(table.GetHTML(), U("\n<table>\n<tr>\n<td>x</td></tr>\n</table>\n"));
}

TEST(CHTMLObject, RunTimeClasses)
{
    const CRuntimeClass* objectClass = CRuntimeClass::FromName(U("CHTMLObject"));
    const CRuntimeClass* textClass = CRuntimeClass::FromName(U("CHTMLTekst"));
    ASSERT_NE(objectClass, nullptr);
    ASSERT_NE(textClass, nullptr);
    EXPECT_EQ(objectClass, CHTMLObject::GetThisClass());
    EXPECT_TRUE(textClass->IsDerivedFrom(objectClass));
    EXPECT_EQ(objectClass->m_base, KX_RUNTIME_CLASS(CObject));

    // Classes without a run-time class of their own report the base's.
    CHTMLTabela table;
    // CHTMLTabela reports the base's run-time class and cannot be found by name.
    EXPECT_EQ(table.GetRuntimeClass(), objectClass);
    EXPECT_EQ(CRuntimeClass::FromName(U("CHTMLTabela")), nullptr);

    // CreateObject builds a default object that is registered like any other, and the unique_ptr
    // deletes it through CObject.
    std::unique_ptr<CObject> created(textClass->CreateObject());
    auto* text = dynamic_cast<CHTMLTekst*>(created.get());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(CHTMLObject::IsAlive(text, text->GetSerial()));
    EXPECT_EQ(text->GetHTML(), U("<p></p>"));
    std::unique_ptr<CObject> plain(objectClass->CreateObject());
    EXPECT_TRUE(plain->IsKindOf(objectClass));
}
