/*
 * Tests CListBoxObArrayXML bound to an array of CStrLoc items. Each simulated user action is
 * recorded as a notice, through the receiver set in SetUp. Selecting, adding and renaming reach
 * the items at once. Removals and moves change only the list until ZapiszZmianyDoObArrayXML writes
 * them back into the array and rebuilds its item records. TearDown deletes every item and checks
 * that the live-instance counter returns to zero, so any item lost or deleted twice shows up
 * there.
 */
#include "xmlobjects/CListBoxObArrayXML.h"

#include "xmlobjects/tests/TestClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SNotice
{
    CListBoxObArrayXML::EKomunikat message;
    CObject* item;
    int position;
};

// A list bound to an array of three named translations, recording its notices.
class CListBoxObArrayXMLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counter is static, so it is reset here for TearDown's check to count only this
        // test's items.
        CStrLoc::s_zywe = 0;
        for (const char* name : { "a", "b", "c" }) {
            auto* item = new CStrLoc;
            item->SetNazwaWlasciwosci(QString::fromLatin1(name));
            m_array.Add(item);
        }
        // Binding raises no notices, so each test finds the vector empty until its first simulated
        // user action.
        m_list.SetOdbiorca([this](CListBoxObArrayXML::EKomunikat m, CObject* item, int position) {
            m_notices.push_back({ m, item, position });
        });
        m_list.SetObArray(&m_array);
    }

    void TearDown() override
    {
        // The array deletes its items only when told to, so they are removed explicitly; a count
        // other than zero means an item leaked or was deleted twice.
        m_array.UsunWszystkieElementy();
        EXPECT_EQ(CStrLoc::s_zywe, 0);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < m_array.GetSize(); ++i) {
            names << static_cast<CObjectXML*>(m_array.GetAt(i))->GetNazwaWlasciwosci();
        }
        return names;
    }

    CObArrayXML m_array { KX_RUNTIME_CLASS(CStrLoc) };
    CListBoxObArrayXML m_list;
    std::vector<SNotice> m_notices;
};

} // namespace

TEST_F(CListBoxObArrayXMLTest, ShowsTheItemsByName)
{
    ASSERT_EQ(m_list.GetCount(), 3);
    EXPECT_EQ(m_list.GetItemText(1), QStringLiteral("b"));
    EXPECT_EQ(m_list.GetItemData(2), m_array.GetAt(2));

    // A simulated user choice gives exactly one eKOM_WYBRANO_ELEMENT notice, carrying the chosen
    // item's pointer.
    m_list.UserSelectItem(1);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].message, CListBoxObArrayXML::eKOM_WYBRANO_ELEMENT);
    EXPECT_EQ(m_notices[0].item, m_array.GetAt(1));

    // Binding again replaces the entries.
    CObArrayXML empty;
    m_list.SetObArray(&empty);
    EXPECT_EQ(m_list.GetCount(), 0);
}

TEST_F(CListBoxObArrayXMLTest, AddingAnEntryCreatesANamedItemAtOnce)
{
    // Adding goes further than the list: an item of the array's item class is created and appended
    // at once, named after the entry text, selected, and announced with its pointer.
    const int index = m_list.UserAddItem(QStringLiteral("d"));
    ASSERT_EQ(m_array.GetSize(), 4);
    auto* created = dynamic_cast<CStrLoc*>(m_array.GetAt(3));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetNazwaWlasciwosci(), QStringLiteral("d"));
    EXPECT_EQ(m_list.GetItemData(index), created);
    EXPECT_EQ(m_list.GetSelItem(), index);
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].item, created);
}

TEST_F(CListBoxObArrayXMLTest, RenamingRenamesTheItem)
{
    m_list.UserRenameItem(0, QStringLiteral("first"));
    EXPECT_EQ(Names(), (QStringList { QStringLiteral("first"), QStringLiteral("b"), QStringLiteral("c") }));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].message, CListBoxObArrayXML::eKOM_ZMIENIONO_TEKST);
    EXPECT_EQ(m_notices[0].position, 0);
}

TEST_F(CListBoxObArrayXMLTest, RemovalsAndMovesReachTheArrayOnWriteBack)
{
    ASSERT_TRUE(m_list.UserRemoveItem(0));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].item, nullptr); // the grid lets go of the item
    EXPECT_EQ(m_array.GetSize(), 3); // still there until the write-back
    EXPECT_EQ(CStrLoc::s_zywe, 3);

    // After "a" is removed the list reads b, c, so moving position 1 up gives c, b. Position 0
    // cannot move up and the last position cannot move down, and both refusals return false.
    ASSERT_TRUE(m_list.UserMoveItemUp(1)); // c before b
    EXPECT_FALSE(m_list.UserMoveItemUp(0));
    EXPECT_FALSE(m_list.UserMoveItemDown(1));
    m_list.UserAddItem(QStringLiteral("d"));

    // Write-back makes the array follow the list: c, b, then the new d. The live count was 4 after
    // "d" was added and is 3 now, so the removed "a" was deleted here rather than at removal.
    m_list.ZapiszZmianyDoObArrayXML();
    EXPECT_EQ(Names(), (QStringList { QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("d") }));
    EXPECT_EQ(CStrLoc::s_zywe, 3);
    // The item records were rebuilt in the new order.
    for (int i = 0; i < m_array.GetSize(); ++i) {
        EXPECT_EQ(m_array.GetVarXML(i)->GetPtr(), m_array.GetAt(i));
        EXPECT_EQ(m_array.GetVarXML(i)->GetNazwaWlasciwosci(), Names().at(i));
    }
}
