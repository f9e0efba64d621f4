/*
 * Tests the archive's byte format for primitives, strings and counts, and reading the older 8-bit
 * string form. It checks which bad or short input is refused with which exception, how a device
 * that stops writing is reported, and that the archive works over a real file. Golden bytes come
 * from Hex. Utf16Le builds string bodies by hand, and CFailingDevice makes writes fail after a
 * chosen number of bytes.
 */
#include "ArchiveTestSupport.h"

#include "framework/core/CException.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>

#include <cmath>
#include <limits>

namespace {

// Writes each UTF-16 unit low byte first, so a character outside the BMP becomes its two surrogate
// units in order.
QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    return bytes;
}

// A device that takes `limit` bytes and then refuses every write.
class CFailingDevice : public QIODevice
{
public:
    explicit CFailingDevice(qint64 limit)
        : m_limit(limit)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray m_written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that would pass the limit is refused as a whole, not cut to fit, and gets an
        // error string the archive can report.
        if (m_written.size() + size > m_limit) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        m_written.append(data, size);
        return size;
    }

private:
    qint64 m_limit;
};

} // namespace

TEST(CArchive, PrimitivesAreLittleEndianWithoutPadding)
{
    const QByteArray bytes = Store([](CArchive& ar) {
        ar << true << false << qint8(-2) << quint8(0xAB) << qint16(-2) << quint16(0x1234) << qint32(-2)
           << quint32(0x12345678) << qint64(-2) << quint64(0x0102030405060708) << 1.5f << 1.0;
    });
    // bool takes one byte. 1.5f is 0x3FC00000 and 1.0 is 0x3FF0000000000000, both written least
    // significant byte first, as is every integer.
    EXPECT_EQ(bytes.toHex(' '),
        Hex("01 00 FE AB FEFF 3412 FEFFFFFF 78563412 FEFFFFFFFFFFFFFF 0807060504030201"
            "0000C03F 000000000000F03F")
            .toHex(' '));
}

TEST(CArchive, PrimitivesRoundTrip)
{
    // A NaN with a payload checks that floats are copied bit for bit rather than through a
    // conversion that could normalise the NaN.
    const float nanFloat = std::bit_cast<float>(quint32(0x7FC01234)); // bit pattern must survive
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar << true << qint8(-128) << quint8(255) << qint16(-32768) << quint16(65535)
           << std::numeric_limits<qint32>::min() << std::numeric_limits<quint32>::max()
           << std::numeric_limits<qint64>::min() << std::numeric_limits<quint64>::max() << nanFloat << -0.0
           << std::numeric_limits<double>::infinity() << QStringLiteral("Żółć \U0001F600");
    });
    // The extra byte 02 is read as the last bool, to show that any non-zero value loads as true.
    Load(bytes + Hex("02"), [&](CArchive& ar) {
        bool b = false;
        qint8 i8 = 0;
        quint8 u8 = 0;
        qint16 i16 = 0;
        quint16 u16 = 0;
        qint32 i32 = 0;
        quint32 u32 = 0;
        qint64 i64 = 0;
        quint64 u64 = 0;
        float f = 0;
        double negativeZero = 0;
        double infinity = 0;
        QString text;
        bool two = false;
        ar >> b >> i8 >> u8 >> i16 >> u16 >> i32 >> u32 >> i64 >> u64 >> f >> negativeZero >> infinity >> text >> two;
        EXPECT_TRUE(b);
        EXPECT_EQ(i8, -128);
        EXPECT_EQ(u8, 255);
        EXPECT_EQ(i16, -32768);
        EXPECT_EQ(u16, 65535);
        EXPECT_EQ(i32, std::numeric_limits<qint32>::min());
        EXPECT_EQ(u32, std::numeric_limits<quint32>::max());
        EXPECT_EQ(i64, std::numeric_limits<qint64>::min());
        EXPECT_EQ(u64, std::numeric_limits<quint64>::max());
        EXPECT_EQ(std::bit_cast<quint32>(f), 0x7FC01234u);
        EXPECT_TRUE(std::signbit(negativeZero));
        EXPECT_EQ(infinity, std::numeric_limits<double>::infinity());
        EXPECT_EQ(text, QStringLiteral("Żółć \U0001F600"));
        EXPECT_TRUE(two); // any non-zero byte is true
        EXPECT_EQ(ar.BytesLeft(), 0);
    });
}

TEST(CArchive, StringsHaveTheirExactBytes)
{
    const QString s300(300, QChar('x'));
    const QString s65534(0xFFFE, QChar(0x0105));
    struct Case
    {
        QString text;
        QByteArray expected;
    };
    // After the FF FEFF marker, lengths up to 254 take one byte. 255 writes FF and then a 16-bit
    // length, so 300 becomes FF 2C01. 0xFFFE is written as FF FFFF and then a 32-bit length,
    // FEFF0000.
    const Case cases[] = {
        { QString(), Hex("FF FEFF 00") },
        { QStringLiteral("Aą"), Hex("FF FEFF 02 4100 0501") },
        { QString(254, QChar('a')), Hex("FF FEFF FE") + Utf16Le(QString(254, QChar('a'))) },
        { QString(255, QChar('a')), Hex("FF FEFF FF FF00") + Utf16Le(QString(255, QChar('a'))) },
        { s300, Hex("FF FEFF FF 2C01") + Utf16Le(s300) },
        { s65534, Hex("FF FEFF FF FFFF FEFF0000") + Utf16Le(s65534) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const QByteArray bytes = Store([&](CArchive& ar) { ar << c.text; });
        // Comparing the first 12 bytes first keeps a header mismatch readable before the full
        // comparison prints the long strings.
        EXPECT_EQ(bytes.left(12).toHex(' '), c.expected.left(12).toHex(' '));
        EXPECT_EQ(bytes, c.expected);
        Load(bytes, [&](CArchive& ar) {
            EXPECT_EQ(ar.ReadString(), c.text);
            EXPECT_EQ(ar.BytesLeft(), 0);
        });
    }
}

TEST(CArchive, CountsHaveTheirExactBytes)
{
    struct Case
    {
        quint64 count;
        QByteArray expected;
    };
    // Counts below 0xFFFF are 16 bits. 0xFFFF and above write FFFF and then 32 bits, so 70000
    // becomes FFFF 70110100.
    const Case cases[] = {
        { 0, Hex("0000") },
        { 0xFFFE, Hex("FEFF") },
        { 0xFFFF, Hex("FFFF FFFF0000") },
        { 70000, Hex("FFFF 70110100") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const QByteArray bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.expected);
        // Room behind the count for one byte per element, or the count would be refused.
        Load(bytes + QByteArray(qsizetype(c.count), '\0'), [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
    // 0xFFFFFFFF is refused when written.
    EXPECT_THROW(Store([](CArchive& ar) { ar.WriteCount(0xFFFFFFFF); }), CInvalidArgumentException);
}

TEST(CArchive, ReadsTheEightBitStringForm)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString expected;
    };
    // The old form has no marker: a length byte, or FF and a 16-bit length, or FF FFFF and a
    // 32-bit length, then one byte per character decoded as code page 1250.
    const Case cases[] = {
        { "empty", Hex("00"), QString() },
        { "code page 1250", Hex("04 41 B9 9C FF"), QStringLiteral("Aąś\u02D9") },
        { "16-bit length", Hex("FF 0001") + QByteArray(256, 'z'), QString(256, QChar('z')) },
        { "32-bit length", Hex("FF FFFF 03000000 616263"), QStringLiteral("abc") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.bytes, [&](CArchive& ar) {
            EXPECT_EQ(ar.ReadString(), c.expected);
            EXPECT_EQ(ar.BytesLeft(), 0);
        });
    }
}

TEST(CArchive, RefusesImpossibleOrTruncatedData)
{
    enum class Error
    {
        Format,
        EndOfFile
    };
    const auto readString = [](CArchive& ar) { (void)ar.ReadString(); };
    const auto readCount = [](CArchive& ar) { (void)ar.ReadCount(); };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
        Error expected;
    };
    // A length or count larger than the bytes left is a format error raised before anything is
    // read: 0xFFFFFFF0 units with two bytes present, or 70000 with only 100 bytes. It is an
    // end-of-file error only when a fixed-size field itself is cut, as with the 16-bit length FF
    // 2C, where only one of its two bytes is present.
    const Case cases[] = {
        { "string claiming 4 GB", Hex("FF FEFF FF FFFF F0FFFFFF 4100"), readString, Error::Format },
        { "8-bit string claiming 4 GB", Hex("FF FFFF F0FFFFFF 41"), readString, Error::Format },
        { "string one unit short", Hex("FF FEFF 02 4100"), readString, Error::Format },
        { "marker twice", Hex("FF FEFF FF FEFF 00"), readString, Error::Format },
        { "string cut in its length", Hex("FF FEFF FF 2C"), readString, Error::EndOfFile },
        { "count claiming 70000", Hex("FFFF 70110100") + QByteArray(100, '\0'), readCount, Error::Format },
        { "count claiming 4 GB", Hex("FFFF FFFFFFFF"), readCount, Error::Format },
        { "words beyond the data", Hex("0300 0100 0200"), [](CArchive& ar) { (void)ar.ReadCount(2); }, Error::Format },
        { "int cut short", Hex("0102"),
            [](CArchive& ar) {
                qint32 v;
                ar >> v;
            },
            Error::EndOfFile },
        { "nothing at all", QByteArray(),
            [](CArchive& ar) {
                bool v;
                ar >> v;
            },
            Error::EndOfFile },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected == Error::Format) {
            EXPECT_THROW(Load(c.bytes, c.read), CFormatException);
        } else {
            EXPECT_THROW(Load(c.bytes, c.read), CEndOfFileException);
        }
    }
}

TEST(CArchive, WriteFailureOfTheDeviceIsReported)
{
    // Small writes fail at Flush; a large stream fails while it is written.
    for (const qint64 total : { qint64(100), qint64(300000) }) {
        SCOPED_TRACE(total);
        // 50 bytes is below both totals, so each run must fail.
        CFailingDevice device(50);
        EXPECT_THROW(
            {
                CArchive ar(&device, CArchive::Mode::Store);
                for (qint64 i = 0; i < total / 4; ++i) {
                    ar << qint32(i);
                }
                ar.Flush();
            },
            CArchiveException);
    }
    CFailingDevice roomy(1000);
    CArchive ar(&roomy, CArchive::Mode::Store);
    ar << qint32(7) << QStringLiteral("ok");
    EXPECT_TRUE(roomy.m_written.isEmpty()); // buffered until Flush
    ar.Flush();
    // 7 as a 32-bit value, then "ok" as marker, length 2 and two UTF-16 units.
    EXPECT_EQ(roomy.m_written, Hex("07000000 FF FEFF 02 6F00 6B00"));
}

// Each archive refuses the other direction's operations with CArchiveException. The feature word
// starts at 0 and keeps all 64 bits given. Without a name argument, the archive takes a QFile's
// file name even when the file was never opened.
TEST(CArchive, DirectionNameAndFeatureWord)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive storing(&buffer, CArchive::Mode::Store, QStringLiteral("/tmp/a.sdw"));
    EXPECT_TRUE(storing.IsStoring());
    EXPECT_FALSE(storing.IsLoading());
    EXPECT_EQ(storing.GetFileName(), QStringLiteral("/tmp/a.sdw"));
    storing.SetFeatureWord(0x0001FFFFFFFFFFF0);
    EXPECT_EQ(storing.GetFeatureWord(), 0x0001FFFFFFFFFFF0u);
    EXPECT_THROW(storing.ReadString(), CArchiveException);

    CArchive loading(&buffer, CArchive::Mode::Load);
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_EQ(loading.GetFeatureWord(), 0u);
    EXPECT_THROW(loading << qint32(1), CArchiveException);
    EXPECT_THROW(loading.WriteObject(nullptr), CArchiveException);

    QFile file(QStringLiteral("/tmp/never-opened.vaz"));
    EXPECT_EQ(CArchive(&file, CArchive::Mode::Load).GetFileName(), QStringLiteral("/tmp/never-opened.vaz"));
}

TEST(CArchive, WorksOverAFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    {
        CArchive ar(&file, CArchive::Mode::Store);
        EXPECT_EQ(ar.GetFileName(), file.fileName());
        ar << QString(70000, QChar('q')) << qint32(42);
        ar.Flush();
    }
    // Closing and reopening puts the position back at the start for the loading archive.
    file.close();
    ASSERT_TRUE(file.open());
    CArchive ar(&file, CArchive::Mode::Load);
    // 3 bytes of marker, FF FFFF plus a 32-bit length (7 bytes, since 70000 does not fit 16 bits),
    // 70000 units of two bytes, then the 4-byte int.
    EXPECT_EQ(ar.BytesLeft(), 3 + 7 + 140000 + 4);
    EXPECT_EQ(ar.ReadString(), QString(70000, QChar('q')));
    qint32 value = 0;
    ar >> value;
    EXPECT_EQ(value, 42);
    EXPECT_EQ(ar.BytesLeft(), 0);
}
