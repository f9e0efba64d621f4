/*
 * Checks the collection helpers of the archive. Each collection is stored as a count and then its
 * elements, loading replaces what the target held, and large counts take an escaped form. A load
 * that fails part way must leave the target as it was. SCollections runs the five helpers in one
 * fixed order, so the same member stores and loads one stream, and its defaulted equality compares
 * a loaded copy with the original.
 */
#include "ArchiveTestSupport.h"

#include "framework/core/CException.h"

#include <gtest/gtest.h>

namespace {

// The collections of one stream, in both directions.
struct SCollections
{
    QByteArray bytes;
    QStringList strings;
    QMap<QString, QString> map;
    QList<quint16> words;
    QList<quint32> dwords;

    void Serialize(CArchive& ar)
    {
        SerializeByteArray(ar, bytes);
        SerializeStringArray(ar, strings);
        SerializeStringMap(ar, map);
        SerializeWordArray(ar, words);
        SerializeDWordArray(ar, dwords);
    }

    bool operator==(const SCollections&) const = default;
};

} // namespace

TEST(ArchiveCollections, CountThenElements)
{
    SCollections c;
    c.bytes = QByteArray("\x01\x02\xFF", 3);
    c.strings = { QStringLiteral("a"), QString() };
    c.map = { { QStringLiteral("k"), QStringLiteral("v") }, { QStringLiteral("a"), QString() } };
    c.words = { 1, 0xFFFF };
    c.dwords = { 0xDEADBEEF };
    const QByteArray bytes = Store([&](CArchive& ar) { c.Serialize(ar); });
    // Each collection opens with a 16-bit little-endian count: 0300 for three bytes, 0200 for two
    // strings. Each string is FFFEFF, a one-byte length in UTF-16 units, then the units. The map
    // writes key then value per entry in key order, so "a" comes before "k". 0xDEADBEEF appears as
    // EFBEADDE.
    const QByteArray expected = Hex("0300 0102FF"
                                    "0200 FFFEFF01 6100 FFFEFF00"
                                    "0200 FFFEFF01 6100 FFFEFF00 FFFEFF01 6B00 FFFEFF01 7600"
                                    "0200 0100 FFFF"
                                    "0100 EFBEADDE");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    SCollections loaded;
    loaded.strings = { QStringLiteral("old") }; // replaced, not appended to
    loaded.words = { 9, 9, 9 };
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded, c);
}

TEST(ArchiveCollections, EmptyAndLargeCollectionsRoundTrip)
{
    SCollections empty;
    EXPECT_EQ(Store([&](CArchive& ar) { empty.Serialize(ar); }), Hex("0000 0000 0000 0000 0000"));

    SCollections large;
    for (int i = 0; i < 70000; ++i) {
        large.words.append(quint16(i));
        large.dwords.append(quint32(i) * 65599u);
    }
    large.bytes = QByteArray(70000, 'b');
    large.strings = QStringList(70000, QStringLiteral("s"));
    const QByteArray bytes = Store([&](CArchive& ar) { large.Serialize(ar); });
    // 70000 does not fit the 16-bit count, so the count is FFFF followed by 70000 = 0x00011170 as
    // 32 bits, stored 70110100.
    EXPECT_EQ(bytes.left(6), Hex("FFFF 70110100"));
    SCollections loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded, large);
}

TEST(ArchiveCollections, FailedLoadKeepsWhatWasThere)
{
    QStringList strings = { QStringLiteral("kept") };
    const QByteArray bytes = Store([](CArchive& ar) {
        QStringList two = { QStringLiteral("x"), QStringLiteral("y") };
        SerializeStringArray(ar, two);
    });
    // Dropping the last byte cuts the second string, so the load throws after the first string was
    // already read; that string must not reach the list.
    EXPECT_THROW(
        Load(bytes.left(bytes.size() - 1), [&](CArchive& ar) { SerializeStringArray(ar, strings); }), CException);
    EXPECT_EQ(strings, QStringList { QStringLiteral("kept") });
}
