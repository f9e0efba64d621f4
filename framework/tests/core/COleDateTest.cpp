/*
 * Tests the conversion between calendar dates and OLE date numbers, whose whole part counts days
 * from 30 December 1899 and whose fraction is the time of day. It covers the valid range and the
 * Invalid and Null states of CDateTimeValue, its chronological ordering, and its archive form of
 * status then date.
 */
#include "framework/core/COleDate.h"

#include "framework/archive/CArchive.h"
#include "framework/core/CException.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SDateCase
{
    int year, month, day, hour, minute, second;
    double ole;
};

// 1900-01-01 is 2.0 because day 0 is 1899-12-30. The range runs from day -657434 (year 100) to
// 2958465 (9999-12-31). -1.75 means one whole day back to the 29th and then 0.75 forward to 18:00.
const SDateCase kDates[] = {
    { 1899, 12, 30, 0, 0, 0, 0.0 },
    { 1899, 12, 30, 6, 0, 0, 0.25 },
    { 1900, 1, 1, 0, 0, 0, 2.0 },
    { 2026, 12, 12, 12, 0, 0, 46368.5 },
    { 1899, 12, 29, 6, 0, 0, -1.25 }, // whole days back, the fraction still forward
    { 1899, 12, 29, 18, 0, 0, -1.75 },
    { 1800, 1, 1, 0, 0, 0, -36522.0 },
    { 100, 1, 1, 0, 0, 0, -657434.0 },
    { 9999, 12, 31, 0, 0, 0, 2958465.0 },
};

} // namespace

TEST(COleDate, ConvertsBothWays)
{
    for (const SDateCase& c : kDates) {
        SCOPED_TRACE(c.ole);
        const QDateTime dt(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
        EXPECT_EQ(ToOleDate(dt), c.ole);
        EXPECT_EQ(FromOleDate(c.ole), dt);

        CDateTimeValue value;
        EXPECT_TRUE(value.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(value.GetOleDate(), c.ole);
        CDateTimeValue fromDouble(c.ole);
        EXPECT_EQ(fromDouble.GetStatus(), CDateTimeValue::Status::Valid);
        EXPECT_EQ(fromDouble.GetYear(), c.year);
        EXPECT_EQ(fromDouble.GetMonth(), c.month);
        EXPECT_EQ(fromDouble.GetDay(), c.day);
        EXPECT_EQ(fromDouble.GetHour(), c.hour);
        EXPECT_EQ(fromDouble.GetMinute(), c.minute);
        EXPECT_EQ(fromDouble.GetSecond(), c.second);
    }
    // A date alone converts to a whole number of days.
    EXPECT_EQ(ToOleDate(QDate(2026, 12, 12)), 46368.0);
}

TEST(COleDate, SecondsSurviveTheDouble)
{
    // A time whose fraction has no exact double must come back to the same second.
    for (int s = 0; s < 86400; s += 7) {
        // A 7-second step reaches times all over the day, most of whose fractions have no exact
        // double.
        const QDateTime dt(QDate(2026, 3, 29), QTime::fromMSecsSinceStartOfDay(s * 1000), Qt::UTC);
        CDateTimeValue value(dt);
        ASSERT_EQ(value.GetHour() * 3600 + value.GetMinute() * 60 + value.GetSecond(), s);
        ASSERT_EQ(
            value.Format(QStringLiteral("yyyy-MM-dd HH:mm:ss")), dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    // Just under midnight rounds into the next day, on either side of day 0.
    EXPECT_EQ(CDateTimeValue(1.0 - 1e-12).GetDay(), 31);
    // -2 + 1e-12 is day -1, the 29th, plus a fraction just under one day, so it rounds to midnight
    // starting the 30th.
    EXPECT_EQ(CDateTimeValue(-1.0 - (1.0 - 1e-12)).GetDay(), 30);
}

TEST(COleDate, OutOfRangeIsInvalid)
{
    CDateTimeValue value;
    EXPECT_EQ(value.GetStatus(), CDateTimeValue::Status::Valid);
    // 2023 is no leap year. A failed set turns the value Invalid, and its getters then return -1.
    EXPECT_FALSE(value.SetDate(2023, 2, 29));
    EXPECT_EQ(value.GetStatus(), CDateTimeValue::Status::Invalid);
    EXPECT_EQ(value.GetYear(), -1);
    EXPECT_EQ(value.GetSecond(), -1);
    EXPECT_FALSE(value.ToQDateTime().isValid());
    EXPECT_EQ(value.Format(QStringLiteral("yyyy")), QStringLiteral("Invalid DateTime"));
    // Year 99 lies below the range and hour 24 is refused; a later successful set makes the value
    // Valid again.
    EXPECT_FALSE(value.SetDate(99, 12, 31));
    EXPECT_FALSE(value.SetDateTime(2020, 1, 1, 24, 0, 0));
    EXPECT_TRUE(value.SetDate(2020, 1, 1));
    EXPECT_EQ(value.GetStatus(), CDateTimeValue::Status::Valid);

    // NaN, one day below the first valid day, one day above the last, and a huge number all give
    // Invalid.
    for (const double bad : { std::nan(""), -657435.0, 2958466.0, 1e300 }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FromOleDate(bad).isValid());
        EXPECT_EQ(CDateTimeValue(bad).GetStatus(), CDateTimeValue::Status::Invalid);
    }
    EXPECT_TRUE(std::isnan(ToOleDate(QDateTime())));
    EXPECT_TRUE(std::isnan(ToOleDate(QDate(99, 1, 1))));

    // A Null value formats as an empty string rather than the Invalid text.
    value.SetStatus(CDateTimeValue::Status::Null);
    EXPECT_EQ(value.Format(QStringLiteral("yyyy")), QString());
    EXPECT_EQ(value.GetYear(), -1);
}

TEST(COleDate, OrderIsChronologicalAcrossDayZero)
{
    const CDateTimeValue morning(-1.25);
    const CDateTimeValue evening(-1.75);
    const CDateTimeValue dayZero(0.0);
    // -1.25 (29th, 06:00) comes before -1.75 (29th, 18:00) even though it is the larger number,
    // because ordering follows the calendar.
    EXPECT_LT(morning, evening);
    EXPECT_LT(evening, dayZero);
    EXPECT_GT(CDateTimeValue(46368.5), dayZero);
    // Both numbers mean 30 December at 06:00.
    EXPECT_EQ(CDateTimeValue(-0.25), CDateTimeValue(0.25)); // the same time, written two ways
    EXPECT_NE(CDateTimeValue(1.0), CDateTimeValue(2.0));
    CDateTimeValue null(1.0);
    null.SetStatus(CDateTimeValue::Status::Null);
    // Status takes part in equality, so a Null value differs from a Valid one built from the same
    // number.
    EXPECT_NE(null, CDateTimeValue(1.0));
}

TEST(COleDate, ArchiveHoldsStatusThenDate)
{
    CDateTimeValue valid(46368.5);
    CDateTimeValue null;
    null.SetStatus(CDateTimeValue::Status::Null);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::Mode::Store);
        ar << valid << null;
        ar.Flush();
    }
    // Each value is a 32-bit status (0 for the valid one, 2 for Null) followed by the date as a
    // little-endian double, here 46368.5.
    EXPECT_EQ(buffer.data().toHex(' '),
        QByteArray::fromHex("00000000 0000000010A4E640 02000000 0000000000000000").toHex(' '));

    // A status this program does not know, and a "valid" date out of range, read as Invalid.
    buffer.buffer().append(QByteArray::fromHex("07000000 0000000000000000 00000000 000000000000F07F"));
    // Reopening read-only starts reading from the first byte, including the appended records.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Mode::Load);
    CDateTimeValue a, b, c, d;
    ar >> a >> b >> c >> d;
    EXPECT_EQ(a, valid);
    EXPECT_EQ(b.GetStatus(), CDateTimeValue::Status::Null);
    EXPECT_EQ(c.GetStatus(), CDateTimeValue::Status::Invalid);
    EXPECT_EQ(d.GetStatus(), CDateTimeValue::Status::Invalid);
    // The four records use up the stream, so a fifth read finds nothing.
    EXPECT_THROW(ar >> a, CEndOfFileException);
}
