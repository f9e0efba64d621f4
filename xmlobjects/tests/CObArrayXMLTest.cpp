/*
 * Tests CObArrayXML, the array of XML objects. It checks the array's XML and file forms, byte for
 * byte against the golden Lokalizacja.xml, and loading that keeps only items of known XML-object
 * classes. It also covers ownership, since the array deletes items only when told to, the per-item
 * field records, item creation and cloning, and copying between arrays. Each test resets the live
 * counters of the two test classes and deletes its items itself, so the counters show leaks and
 * double deletes. Messages and the wait cursor are observed through the fixture's Messages() and
 * m_ui.
 */
#include "xmlobjects/CObArrayXML.h"

#include "framework/core/CException.h"
#include "framework/resources/CResourceRegistry.h"
#include "xmlobjects/XmlUtil.h"
#include "xmlobjects/tests/TestClasses.h"
#include "xmlobjects/tests/TestSupport.h"

#include <tinyxml.h>

#include <memory>

namespace {

class CObArrayXMLTest : public XmlTest
{
protected:
    // The counters are static and would carry over from earlier tests without this reset.
    void SetUp() override
    {
        XmlTest::SetUp();
        CStrLoc::s_zywe = 0;
        CTestZwykly::s_zywe = 0;
    }
};

// dynamic_cast gives null when the item at that index is not a CStrLoc.
CStrLoc* Item(const CObArrayXML& array, int index) { return dynamic_cast<CStrLoc*>(array.GetAt(index)); }

// These are exactly the values the golden file holds: two translations, with the second one and
// the language itself expanded in the grid.
void FillExample(CTestLokalizacja& language)
{
    language.SetPropertyExpanded(true);
    language.loc_no = 24;
    language.loc_flag = QStringLiteral("GBR.png");
    language.listVersion = 2;
    language.loc_list.Add(new CStrLoc(QStringLiteral("Round"), QStringLiteral("Runda")));
    auto* table = new CStrLoc(QStringLiteral("Table"), QStringLiteral("Stół"));
    table->SetPropertyExpanded(true);
    language.loc_list.Add(table);
}

// The root element is named "a" and printed as a file would be, so expected texts end with a
// newline.
QByteArray Printed(const CObArrayXML& array)
{
    TiXmlDocument document;
    auto* root = new TiXmlElement("a");
    array.ZapiszXML(root);
    document.LinkEndChild(root);
    return XmlUtil::PrintDocument(document);
}

// On a parse failure ASSERT_TRUE returns from this helper only; the calling test goes on and then
// fails its own checks.
void ReadFrom(CObArrayXML& array, const char* xml)
{
    TiXmlDocument document;
    ASSERT_TRUE(XmlUtil::ParseDocument(QByteArray(xml), document));
    array.WczytajXML(document.FirstChildElement());
}

} // namespace

TEST_F(CObArrayXMLTest, TheLanguageExampleIsWrittenAndRoundTripsByteForByte)
{
    const QByteArray golden = ReadBytes(DataPath("Lokalizacja.xml"));
    {
        CTestLokalizacja language;
        FillExample(language);
        // Saving a freshly built example must give the golden bytes, and loading that file and
        // saving it again must give them once more. Together these show that reading keeps every
        // written field, the expanded flags included.
        ASSERT_TRUE(language.ZapiszXML(Scratch("built.xml")));
        EXPECT_EQ(ReadBytes(Scratch("built.xml")).toStdString(), golden.toStdString());
    }
    CTestLokalizacja loaded;
    ASSERT_TRUE(loaded.WczytajXML(DataPath("Lokalizacja.xml")));
    EXPECT_EQ(loaded.loc_no, 24);
    EXPECT_EQ(loaded.listVersion, 2);
    ASSERT_EQ(loaded.loc_list.GetSize(), 2);
    EXPECT_EQ(Item(loaded.loc_list, 1)->str_tr, QStringLiteral("Stół"));
    EXPECT_TRUE(Item(loaded.loc_list, 1)->GetPropertyExpanded());
    ASSERT_TRUE(loaded.ZapiszXML(Scratch("again.xml")));
    EXPECT_EQ(ReadBytes(Scratch("again.xml")).toStdString(), golden.toStdString());
}

TEST_F(CObArrayXMLTest, ChildClassIsWrittenOnlyWhenSet)
{
    CObArrayXML plain;
    // Without an item class there is no child_class attribute and no editor of its own. Giving the
    // array a class turns on both.
    EXPECT_EQ(Printed(plain), QByteArray("<a prop_exp=\"0\" />\n"));
    EXPECT_FALSE(plain.CzyWlasnyEdytor());
    CObArrayXML typed(KX_RUNTIME_CLASS(CStrLoc));
    EXPECT_EQ(Printed(typed), QByteArray("<a child_class=\"CStrLoc\" prop_exp=\"0\" />\n"));
    EXPECT_TRUE(typed.CzyWlasnyEdytor());
}

TEST_F(CObArrayXMLTest, LoadingSkipsItemsThatAreNotXmlObjects)
{
    CObArrayXML array;
    // Of the eight children only three become items: "one", "two" and the nested array. The
    // element name is not checked, so "other" counts; runtime_class is what decides. The junk
    // element, the unknown class, the non-XML CTestZwykly and the empty or missing class are
    // skipped.
    ReadFrom(array,
        "<a child_class='CStrLoc'>"
        "<junk/>"
        "<cobarray_item runtime_class='CStrLoc'><str_id value='one'/></cobarray_item>"
        "<cobarray_item runtime_class='CNoSuchClass'><str_id value='x'/></cobarray_item>"
        "<cobarray_item runtime_class='CTestZwykly'><str_id value='x'/></cobarray_item>"
        "<cobarray_item runtime_class=''/>"
        "<cobarray_item/>"
        "<other runtime_class='CStrLoc'><str_id value='two'/></other>"
        "<cobarray_item runtime_class='CObArrayXML' child_class='CStrLoc'>"
        "<cobarray_item runtime_class='CStrLoc'><str_id value='inner'/></cobarray_item>"
        "</cobarray_item>"
        "</a>");
    EXPECT_EQ(array.GetKlasaSkladowa(), KX_RUNTIME_CLASS(CStrLoc));
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(Item(array, 0)->str_id, QStringLiteral("one"));
    EXPECT_EQ(Item(array, 1)->str_id, QStringLiteral("two"));
    auto* inner = dynamic_cast<CObArrayXML*>(array.GetAt(2));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->GetSize(), 1);
    EXPECT_EQ(Item(*inner, 0)->str_id, QStringLiteral("inner"));
    EXPECT_EQ(CTestZwykly::s_zywe, 0);
    EXPECT_EQ(array.GetVarXML(2)->GetTyp(), eTYP_OBARRAYXML);

    // A nested array is written in its own form and comes back.
    CObArrayXML again;
    // The nested array and its item survive a write and read back.
    ReadFrom(again, Printed(array).constData());
    ASSERT_EQ(again.GetSize(), 3);
    EXPECT_EQ(Item(*dynamic_cast<CObArrayXML*>(again.GetAt(2)), 0)->str_id, QStringLiteral("inner"));

    // Both inner arrays are emptied while they can still be reached, before the outer arrays
    // delete their items, which include those inner arrays.
    inner->UsunWszystkieElementy();
    dynamic_cast<CObArrayXML*>(again.GetAt(2))->UsunWszystkieElementy();
    array.UsunWszystkieElementy();
    again.UsunWszystkieElementy();
    EXPECT_EQ(CStrLoc::s_zywe, 0);
}

TEST_F(CObArrayXMLTest, UnknownChildClassLeavesNoItemClass)
{
    CObArrayXML array(KX_RUNTIME_CLASS(CStrLoc));
    // An unknown or empty child_class clears the item class rather than keeping CStrLoc, and with
    // no class no item can be created.
    ReadFrom(array, "<a child_class='CNoSuchClass'/>");
    EXPECT_EQ(array.GetKlasaSkladowa(), nullptr);
    EXPECT_EQ(array.NowyObjektSkladowy(), nullptr);
    ReadFrom(array, "<a child_class=''/>");
    EXPECT_EQ(array.GetKlasaSkladowa(), nullptr);
}

TEST_F(CObArrayXMLTest, LoadAndCopyReplaceTheItemsAndDeleteTheOldOnes)
{
    {
        CTestLokalizacja language;
        for (int i = 0; i < 3; ++i) {
            language.loc_list.Add(new CStrLoc(QStringLiteral("old"), QString()));
        }
        ASSERT_EQ(CStrLoc::s_zywe, 3);
        // Loading replaces the three old items and deletes them: 3 live before, 2 after reading
        // the file's two translations.
        ASSERT_TRUE(language.WczytajXML(DataPath("Lokalizacja.xml")));
        EXPECT_EQ(language.loc_list.GetSize(), 2);
        EXPECT_EQ(CStrLoc::s_zywe, 2);

        CObArrayXML copy;
        copy.Add(new CStrLoc);
        EXPECT_EQ(CStrLoc::s_zywe, 3);
        // The target's one item is deleted and two copies are made, so the count goes from 3 (2
        // originals plus 1) to 4 (2 originals plus 2 copies). The whole copy runs under a single
        // wait cursor, which is released afterwards.
        ASSERT_TRUE(copy.Kopiuj(&language.loc_list));
        EXPECT_EQ(m_ui.WaitCursorCalls(), 1);
        EXPECT_EQ(m_ui.WaitCursorDepth(), 0);
        EXPECT_EQ(CStrLoc::s_zywe, 4);
        ASSERT_EQ(copy.GetSize(), 2);
        EXPECT_NE(copy.GetAt(0), language.loc_list.GetAt(0));
        EXPECT_EQ(Item(copy, 0)->str_id, QStringLiteral("Round"));
        EXPECT_EQ(copy.GetKlasaSkladowa(), KX_RUNTIME_CLASS(CStrLoc));

        // Copying into itself keeps the content.
        ASSERT_TRUE(copy.Kopiuj(&copy));
        EXPECT_EQ(copy.GetSize(), 2);
        EXPECT_EQ(CStrLoc::s_zywe, 4);
        // The copy does not own its items, so they are deleted by hand. The language's items are
        // gone by the end of the scope without this, as the final count shows.
        copy.UsunWszystkieElementy();
    }
    EXPECT_EQ(CStrLoc::s_zywe, 0);
}

TEST_F(CObArrayXMLTest, TheArrayDoesNotOwnItsItemsUnlessTold)
{
    auto* item = new CStrLoc;
    {
        CObArrayXML array;
        array.Add(item);
        // RemoveAll only detaches the item, which is then added again and outlives the array.
        array.RemoveAll();
        EXPECT_EQ(array.GetSize(), 0);
        array.Add(item);
    }
    EXPECT_EQ(CStrLoc::s_zywe, 1);
    {
        CObArrayXML workingCopy;
        // With deletion switched on, destroying the array deletes the item: 1 live becomes 0.
        workingCopy.SetUsuwanieElementow(true);
        workingCopy.Add(item);
    }
    EXPECT_EQ(CStrLoc::s_zywe, 0);
}

TEST_F(CObArrayXMLTest, ItemRecordsFollowTheItems)
{
    CObArrayXML array;
    auto* named = new CStrLoc;
    named->SetNazwaWlasciwosci(QStringLiteral("Named"));
    auto* nested = new CObArrayXML;
    auto* plain = new CTestZwykly;
    array.Add(named);
    array.Add(plain);
    array.Add(nested);

    ASSERT_NE(array.GetVarXML(0), nullptr);
    EXPECT_EQ(array.GetVarXML(0)->GetTyp(), eTYP_OBJECTXML);
    EXPECT_EQ(array.GetVarXML(0)->GetPtr(), named);
    EXPECT_EQ(array.GetVarXML(0)->GetNazwa(), QByteArray("item"));
    EXPECT_EQ(array.GetVarXML(0)->GetNazwaWlasciwosci(), QStringLiteral("Named"));
    EXPECT_TRUE(array.GetVarXML(0)->CzyWlasciwosc());
    EXPECT_EQ(array.GetVarXML(1), nullptr); // not an XML object: no record, no hole
    EXPECT_EQ(array.GetVarXML(2)->GetTyp(), eTYP_OBARRAYXML);
    EXPECT_THROW(array.GetVarXML(3), CInvalidArgumentException);
    EXPECT_THROW(array.GetVarXML(-1), CInvalidArgumentException);
    // Items that are not XML objects have no form of their own.
    EXPECT_FALSE(Printed(array).contains("CTestZwykly"));

    // The records shift with the items, so index 1 is now the nested array. The value text is text
    // 2002 followed by the new size, 2.
    array.RemoveAt(1);
    EXPECT_EQ(array.GetVarXML(1)->GetPtr(), nested);
    EXPECT_EQ(array.GetWartoscWlasciwosci(), QVariant(QStringLiteral("Elements count: 2")));
    // The program's own string of that id takes precedence over the library's.
    CResourceRegistry::Instance().AddString(2002, QStringLiteral("Liczba elementów"));
    EXPECT_EQ(array.GetWartoscWlasciwosci(), QVariant(QStringLiteral("Liczba elementów: 2")));
    // Cleared so that later tests see the library's own texts again.
    CResourceRegistry::Instance().Clear();

    array.UsunWszystkieElementy();
    // The plain item left the array before the items were deleted, so it is deleted by hand.
    delete plain;
    EXPECT_EQ(CTestZwykly::s_zywe, 0);
}

TEST_F(CObArrayXMLTest, NewItemsAndClones)
{
    CObArrayXML array(KX_RUNTIME_CLASS(CStrLoc));
    // The created item is also appended to the array.
    CObjectXML* created = array.NowyObjektSkladowy();
    ASSERT_NE(dynamic_cast<CStrLoc*>(created), nullptr);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetAt(0), created);
    static_cast<CStrLoc*>(created)->str_id = QStringLiteral("x");

    // The clone keeps the item class and holds items of its own, which are deleted here apart from
    // the originals; unique_ptr deletes only the clone itself.
    std::unique_ptr<CObArrayXML> clone(array.Klonuj());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKlasaSkladowa(), KX_RUNTIME_CLASS(CStrLoc));
    ASSERT_EQ(clone->GetSize(), 1);
    EXPECT_EQ(Item(*clone, 0)->str_id, QStringLiteral("x"));
    clone->UsunWszystkieElementy();

    CObArrayXML wrongClass(KX_RUNTIME_CLASS(CTestZwykly));
    // A class that is not an XML object gives null and leaves no instance alive.
    EXPECT_EQ(wrongClass.NowyObjektSkladowy(), nullptr);
    EXPECT_EQ(CTestZwykly::s_zywe, 0);
    array.UsunWszystkieElementy();
}

TEST_F(CObArrayXMLTest, FileForms)
{
    CObArrayXML array(KX_RUNTIME_CLASS(CStrLoc));
    array.Add(new CStrLoc(QStringLiteral("a"), QStringLiteral("b")));
    ASSERT_TRUE(array.ZapiszXML(Scratch("list.xml")));
    // The root element of the file form is the array's class name.
    EXPECT_TRUE(ReadBytes(Scratch("list.xml")).startsWith("<CObArrayXML child_class=\"CStrLoc\" prop_exp=\"0\">\n"));

    CObArrayXML loaded;
    ASSERT_TRUE(loaded.WczytajXML(Scratch("list.xml")));
    ASSERT_EQ(loaded.GetSize(), 1);
    EXPECT_EQ(Item(loaded, 0)->str_tr, QStringLiteral("b"));

    // A file of another root keeps the items where they are.
    ASSERT_TRUE(WriteBytes(Scratch("other.xml"), "<CObjectXML/>"));
    // A root of another class is refused with the wrong-format message and leaves the loaded item
    // in place; a missing file gives the unreadable message instead.
    EXPECT_FALSE(loaded.WczytajXML(Scratch("other.xml")));
    EXPECT_EQ(loaded.GetSize(), 1);
    EXPECT_FALSE(loaded.WczytajXML(Scratch("missing.xml")));
    EXPECT_EQ(Messages(),
        (QStringList { QStringLiteral("unexpected file format in file: ") + Scratch("other.xml"),
            QStringLiteral("Unable to open file: ") + Scratch("missing.xml") }));
    // One item is in each array.
    EXPECT_EQ(CStrLoc::s_zywe, 2);
    array.UsunWszystkieElementy();
    loaded.UsunWszystkieElementy();
}

namespace {

// An array class of its own: copies from a plain array must fail.
class CTestTablica : public CObArrayXML
{
    KX_DECLARE_DYNCREATE(CTestTablica)
};
// Registering the class gives it a run-time class name of its own, and that name differs from a
// plain CObArrayXML's.
KX_IMPLEMENT_DYNCREATE(CTestTablica, CObArrayXML)

} // namespace

TEST_F(CObArrayXMLTest, CopyBetweenArrayClassesFailsAndKeepsTheItems)
{
    CObArrayXML source;
    source.Add(new CStrLoc);
    CTestTablica target;
    target.Add(new CStrLoc);
    // The copy goes through the file cobarrayxmltmpcpy.xml, which holds the source's form with its
    // class as the root. The target's class differs from that root, so the copy fails with the
    // wrong-format message and the target keeps its item.
    EXPECT_FALSE(target.Kopiuj(&source));
    EXPECT_EQ(target.GetSize(), 1);
    EXPECT_EQ(CStrLoc::s_zywe, 2);
    EXPECT_EQ(Messages(), QStringList { QStringLiteral("unexpected file format in file: cobarrayxmltmpcpy.xml") });
    source.UsunWszystkieElementy();
    target.UsunWszystkieElementy();
}
