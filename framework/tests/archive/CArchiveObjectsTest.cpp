// The archive's object protocol: tags, the shared index sequence, back-references, the big-index
// escape, and what a reader refuses.
#include "ArchiveTestSupport.h"

#include "framework/core/CException.h"
#include "framework/core/COleDate.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>
#include <vector>

namespace {

// Each constant is the new-class tag FFFF, the schema word, the name length (9 or 10) and the
// class name bytes, as they appear before an object's first record.
const char* const kItemClass = "FFFF 0000 0900 43546573744974656D"; // new class CTestItem, schema 0
const char* const kGroupClass = "FFFF 0200 0A00 435465737447726F7570"; // new class CTestGroup, schema 2

std::unique_ptr<CTestItem> Item(qint32 value)
{
    auto item = std::make_unique<CTestItem>();
    item->m_value = value;
    return item;
}

// Objects a test has loaded; each one deleted once, however often it was referenced.
struct SLoaded
{
    ~SLoaded() { qDeleteAll(owned); }
    // ReadObject reports through isNew whether this call created the object. Only such objects go
    // into owned, so a back-reference, which returns a pointer already held, is not deleted a
    // second time.
    CObject* Read(CArchive& ar, const CRuntimeClass* expected = nullptr)
    {
        bool isNew = false;
        CObject* obj = ar.ReadObject(expected, isNew);
        if (isNew) {
            owned.insert(obj);
        }
        return obj;
    }
    QSet<CObject*> owned;
};

} // namespace

// Class and objects draw indexes from one counter: class CTestItem 1, a 2, b 3. b's class is known
// already, so its tag is 0x8000 | 1, stored 0180. The second a is the back-reference 0200, and
// null is 0000.
TEST(CArchiveObjects, ArrayWithNewClassClassReferenceBackReferenceAndNull)
{
    auto a = Item(7);
    auto b = Item(8);
    QList<CTestItem*> items = { a.get(), b.get(), a.get(), nullptr };
    const QByteArray bytes = Store([&](CArchive& ar) { SerializeObjectArray(ar, items); });
    // Indexes: class CTestItem 1, a 2, b 3.
    EXPECT_EQ(bytes.toHex(' '),
        Hex("0400").append(Hex(kItemClass)).append(Hex("07000000 0180 08000000 0200 0000")).toHex(' '));

    QList<CTestItem*> loaded;
    Load(bytes, [&](CArchive& ar) { SerializeObjectArray(ar, loaded); });
    ASSERT_EQ(loaded.size(), 4);
    EXPECT_EQ(loaded[0]->m_value, 7);
    EXPECT_EQ(loaded[1]->m_value, 8);
    EXPECT_EQ(loaded[2], loaded[0]);
    EXPECT_EQ(loaded[3], nullptr);
    // loaded[2] is the same object as loaded[0], so only the first two are deleted.
    delete loaded[0];
    delete loaded[1];
}

// Writing first emits class 1 and object 2, and while the group serializes, its item takes class 3
// and object 4 inside it. The item written again at top level is therefore back-reference 0400.
// second is the class reference 0180 with an empty label and a zero count, and first again is
// 0200.
TEST(CArchiveObjects, NestedObjectsShareOneIndexSequence)
{
    auto item = Item(5);
    CTestGroup first;
    first.m_label = QStringLiteral("g");
    first.m_items = { item.release() };
    CTestGroup second;
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(first.m_items[0]);
        ar.WriteObject(&second);
        ar.WriteObject(&first);
    });
    // CTestGroup 1, first 2, CTestItem 3, the item 4, second 5.
    const QByteArray expected = Hex(kGroupClass) + Hex("FF FEFF 01 6700 0100") + Hex(kItemClass)
        + Hex("05000000 0400 0180 FF FEFF 00 0000 0200");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    Load(bytes, [&](CArchive& ar) {
        std::unique_ptr<CObject> group(ar.ReadObject(KX_RUNTIME_CLASS(CTestGroup)));
        // Not wrapped in a unique_ptr because the group owns this item and its destructor deletes
        // it.
        CObject* item = ar.ReadObject();
        std::unique_ptr<CObject> other(ar.ReadObject());
        EXPECT_EQ(ar.ReadObject(), group.get());
        auto* g = dynamic_cast<CTestGroup*>(group.get());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->m_label, QStringLiteral("g"));
        ASSERT_EQ(g->m_items.size(), 1);
        EXPECT_EQ(g->m_items[0], item);
        EXPECT_EQ(g->m_items[0]->m_value, 5);
        EXPECT_TRUE(other->IsKindOf(KX_RUNTIME_CLASS(CTestGroup)));
        EXPECT_EQ(ar.BytesLeft(), 0);
    });
}

// Tags up to 0x7FFE carry the index directly. 0x7FFF is the escape, followed by a 32-bit index
// whose top bit marks a class. For example, the third group write is FF7F 01800080, which is class
// 0x8001. Index 0x7FFF itself must use the escape, because as a tag it would read as the escape.
TEST(CArchiveObjects, IndexesAbove7FFEUseTheBigEscape)
{
    // CTestItem takes index 1, the items 2..0x8000.
    std::vector<std::unique_ptr<CTestItem>> items;
    for (int i = 0; i < 0x7FFF; ++i) {
        items.push_back(Item(i));
    }
    CTestGroup g1;
    CTestGroup g2;
    const QByteArray bytes = Store([&](CArchive& ar) {
        for (const auto& item : items) {
            ar.WriteObject(item.get());
        }
        ar.WriteObject(items[0].get()); // index 2
        ar.WriteObject(items[0x7FFC].get()); // index 0x7FFE, the last one in a tag
        ar.WriteObject(items[0x7FFD].get()); // index 0x7FFF
        ar.WriteObject(items[0x7FFE].get()); // index 0x8000
        ar.WriteObject(&g1); // class 0x8001, object 0x8002
        ar.WriteObject(&g2); // class reference 0x8001, object 0x8003
        ar.WriteObject(&g1);
    });
    // Back-references 2 and 0x7FFE fit in a tag; 0x7FFF and 0x8000 are escaped. g1 brings its
    // class record and takes 0x8002, g2 is an escaped class reference to 0x8001, and the last g1
    // is the escaped back-reference 0x8002.
    const QByteArray tail = Hex("0200 FE7F FF7F FF7F0000 FF7F 00800000") + Hex(kGroupClass)
        + Hex("FF FEFF 00 0000 FF7F 01800080 FF FEFF 00 0000 FF7F 02800000");
    EXPECT_EQ(bytes.right(tail.size()).toHex(' '), tail.toHex(' '));

    Load(bytes, [&](CArchive& ar) {
        SLoaded loaded;
        std::vector<CObject*> read;
        // 0x7FFF items, four back-references, g1, g2 and g1 again make 0x7FFF + 7 reads. Of these,
        // only the items and the two groups are new.
        for (int i = 0; i < 0x7FFF + 7; ++i) {
            read.push_back(loaded.Read(ar));
        }
        EXPECT_EQ(loaded.owned.size(), 0x7FFF + 2);
        EXPECT_EQ(read[0x7FFF], read[0]);
        EXPECT_EQ(read[0x7FFF + 1], read[0x7FFC]);
        EXPECT_EQ(read[0x7FFF + 2], read[0x7FFD]);
        EXPECT_EQ(read[0x7FFF + 3], read[0x7FFE]);
        EXPECT_EQ(static_cast<CTestItem*>(read[0x7FFE])->m_value, 0x7FFE);
        EXPECT_TRUE(read[0x7FFF + 5]->IsKindOf(KX_RUNTIME_CLASS(CTestGroup)));
        EXPECT_NE(read[0x7FFF + 5], read[0x7FFF + 4]);
        EXPECT_EQ(read[0x7FFF + 6], read[0x7FFF + 4]);
    });
}

TEST(CArchiveObjects, ReaderRefusesWhatCannotBeInTheStream)
{
    const QByteArray itemSeven = Hex(kItemClass) + Hex("07000000"); // class 1, object 2
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int objects; // read this many
        const CRuntimeClass* expected; // asked of the last one
    };
    // Two cases reuse a valid item record, class 1 and object 2. The reference 0280 then points at
    // an object where a class is required, and 0100 at a class where an object is required.
    const Case cases[] = {
        { "unknown class", Hex("FFFF 0000 0500 434E6F7065"), 1, nullptr },
        { "other schema", Hex("FFFF 0100 0900 43546573744974656D 07000000"), 1, nullptr },
        { "class not serialisable", Hex("FFFF FFFF 0A00 4354657374506C61696E"), 1, nullptr },
        { "class name beyond the data", Hex("FFFF 0000 FF00 4354"), 1, nullptr },
        { "back-reference never met", Hex("0500"), 1, nullptr },
        { "class reference never met", Hex("0580"), 1, nullptr },
        { "class index 0", Hex("0080"), 1, nullptr },
        { "big class reference never met", Hex("FF7F 05000080"), 1, nullptr },
        { "big back-reference never met", Hex("FF7F 05000000"), 1, nullptr },
        { "class reference to an object", itemSeven + Hex("0280 07000000"), 2, nullptr },
        { "back-reference to a class", itemSeven + Hex("0100"), 2, nullptr },
        { "object of an unexpected class", itemSeven, 1, KX_RUNTIME_CLASS(CTestGroup) },
        { "back-reference of an unexpected class", itemSeven + Hex("0200"), 2, KX_RUNTIME_CLASS(CTestGroup) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Load(c.bytes,
                         [&](CArchive& ar) {
                             SLoaded loaded;
                             for (int i = 0; i < c.objects; ++i) {
                                 // The expected class is checked only on the last read; earlier
                                 // reads just build the indexes that the last record refers to.
                                 loaded.Read(ar, i + 1 == c.objects ? c.expected : nullptr);
                             }
                         }),
            CFormatException);
    }
}

TEST(CArchiveObjects, ArrayRefusesAnElementOfAnotherClass)
{
    // A two-element array whose first record is a CTestGroup and whose second is a CTestItem,
    // which cannot go into a list of CTestGroup pointers.
    const QByteArray bytes
        = Hex("0200") + Hex(kGroupClass) + Hex("FF FEFF 00 0000") + Hex(kItemClass) + Hex("01000000");
    QList<CTestGroup*> groups;
    EXPECT_THROW(Load(bytes, [&](CArchive& ar) { SerializeObjectArray(ar, groups); }), CFormatException);
    EXPECT_TRUE(groups.isEmpty()); // the group read before the error is gone again (ASan checks the leak)
}

TEST(CArchiveObjects, WritingAClassThatCannotBeReadIsRefused)
{
    CTestPlain plain;
    // CTestPlain is declared dynamic, not serial, so it has no schema to read it back with; the
    // store is refused before anything is read.
    EXPECT_THROW(Store([&](CArchive& ar) { ar.WriteObject(&plain); }), CInvalidArgumentException);
}

namespace {

// Everything the archive writes, once: the stream that the truncation test cuts.
struct SSample
{
    // A set is used because items holds items[0] twice and groups holds items[1] again. Deleting
    // straight from the lists would free those objects twice, while each group frees its own items
    // itself.
    ~SSample()
    {
        QSet<CObject*> unique(items.cbegin(), items.cend());
        unique.unite(QSet<CObject*>(groups.cbegin(), groups.cend()));
        unique.remove(nullptr);
        qDeleteAll(unique);
    }

    // Store and load go through the same member in the same order, so one definition fixes the
    // stream layout in both directions.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << number << flag << name << dt;
        } else {
            ar >> number >> flag >> name >> dt;
        }
        SerializeStringArray(ar, strings);
        SerializeStringMap(ar, map);
        SerializeByteArray(ar, bytes);
        SerializeWordArray(ar, words);
        SerializeDWordArray(ar, dwords);
        SerializeObjectArray(ar, items);
        SerializeObjectArray(ar, groups);
        if (ar.IsStoring()) {
            ar << ratio;
        } else {
            ar >> ratio;
        }
    }

    qint32 number = 0;
    bool flag = false;
    QString name;
    CDateTimeValue dt;
    QStringList strings;
    QMap<QString, QString> map;
    QByteArray bytes;
    QList<quint16> words;
    QList<quint32> dwords;
    QList<CTestItem*> items; // a repeated item and a null among them
    QList<CObject*> groups; // groups owning items, and one item of the list above again
    double ratio = 0;
};

} // namespace

// The full stream must load back completely first. Then every shorter prefix, from empty up to one
// byte short, must end in a CException rather than a crash or a quiet partial result.
TEST(CArchiveObjects, StreamCutAtEveryByteRaisesACleanError)
{
    SSample sample;
    sample.number = -5;
    sample.flag = true;
    // 300 characters are past the one-byte length, so the name takes the FF plus 16-bit length
    // form.
    sample.name = QString(300, QChar(0x017C));
    sample.dt.SetDateTime(2026, 12, 12, 12, 0, 0);
    sample.strings = { QString(), QStringLiteral("Łódź") };
    sample.map = { { QStringLiteral("k"), QStringLiteral("v") } };
    sample.bytes = QByteArray("\x01\x02\x03", 3);
    sample.words = { 1, 0xFFFF };
    sample.dwords = { 0xDEADBEEF };
    sample.items = { Item(1).release(), Item(2).release(), nullptr };
    // The repeated element makes the stream hold a back-reference inside the array, after the null
    // written as 0000.
    sample.items.append(sample.items[0]);
    auto* group = new CTestGroup;
    group->m_label = QStringLiteral("team");
    group->m_items = { Item(3).release(), Item(4).release() };
    // items[1] is met again in a second array, as a back-reference across arrays; the empty group
    // after the full one is written with a class reference.
    sample.groups = { group, sample.items[1], new CTestGroup };
    sample.ratio = 0.5;
    const QByteArray bytes = Store([&](CArchive& ar) { sample.Serialize(ar); });

    Load(bytes, [&](CArchive& ar) {
        SSample copy;
        copy.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0);
        EXPECT_EQ(copy.name, sample.name);
        EXPECT_EQ(copy.dt, sample.dt);
        EXPECT_EQ(copy.map, sample.map);
        ASSERT_EQ(copy.items.size(), 4);
        EXPECT_EQ(copy.items[3], copy.items[0]);
        EXPECT_EQ(copy.items[2], nullptr);
        ASSERT_EQ(copy.groups.size(), 3);
        EXPECT_EQ(copy.groups[1], copy.items[1]);
        EXPECT_EQ(static_cast<CTestGroup*>(copy.groups[0])->m_items[1]->m_value, 4);
        EXPECT_EQ(copy.ratio, 0.5);
    });
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A fresh SSample for each cut; its destructor frees whatever the partial load put into
        // it.
        EXPECT_THROW(Load(bytes.left(cut), [](CArchive& ar) { SSample().Serialize(ar); }), CException);
    }
}
