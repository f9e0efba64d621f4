/*
 * Converts between OLE day numbers and Qt dates by splitting a value into whole days from
 * 1899-12-30 and milliseconds into that day, and by joining them back with the sign rule for
 * negative days. CDateTimeValue keeps the raw double beside a status; its getters, Format and
 * ToQDateTime all go through that split, which refuses out-of-range values. Its comparisons use a
 * linear form so that negative values order by time.
 */
#include "framework/core/COleDate.h"

#include "framework/archive/CArchive.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr double kMinOleDate = -657434.0; // 0100-01-01
constexpr double kMaxOleDate = 2958466.0; // 10000-01-01, exclusive
constexpr qint64 kMsecsPerDay = 86400000;

QDate Epoch() { return QDate(1899, 12, 30); }

// The lower bound sits one day below the first valid day because a negative value's fraction lies
// past its whole part: -657434.5 is noon of that first day, and only values at or below -657435
// fall outside.
bool InRange(double oleDate) { return std::isfinite(oleDate) && oleDate > kMinOleDate - 1.0 && oleDate < kMaxOleDate; }

// Whole days and milliseconds into the day, rounded to the millisecond; false when out of range.
bool SplitOleDate(double oleDate, QDate& date, int& msecsOfDay)
{
    if (!InRange(oleDate)) {
        return false;
    }
    const double days = std::trunc(oleDate);
    // The fraction is taken by magnitude since negative values still count time forward: -1.25
    // gives day offset -1 and 21600000 ms, 06:00 of 1899-12-29.
    qint64 msecs = std::llround(std::fabs(oleDate - days) * double(kMsecsPerDay));
    qint64 dayOffset = qint64(days);
    if (msecs >= kMsecsPerDay) { // rounded up into the next day, either side of zero
        msecs -= kMsecsPerDay;
        ++dayOffset;
    }
    date = Epoch().addDays(dayOffset);
    msecsOfDay = int(msecs);
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

double MakeOleDate(const QDate& date, int msecsOfDay)
{
    if (!date.isValid() || date.year() < 100 || date.year() > 9999) {
        return std::nan("");
    }
    const double days = double(Epoch().daysTo(date));
    const double fraction = double(msecsOfDay) / double(kMsecsPerDay);
    // Before the epoch the time is subtracted so the fraction still counts forward: day -1 at
    // 06:00 gives -1 - 0.25 = -1.25; day 0 and later add it.
    return days >= 0 ? days + fraction : days - fraction;
}

// Days since the epoch as a plain number line, for ordering: -1.25 (a morning) lies before
// -1.75 (the evening of the same day).
double Linear(double oleDate)
{
    if (oleDate >= 0) {
        return oleDate;
    }
    const double days = std::trunc(oleDate);
    // Mirrors the fraction inside the whole day: -1.25 becomes -1 + 0.25 = -0.75 and -1.75 becomes
    // -0.25, so the morning sorts first; -0.25 maps to 0.25, the same instant as +0.25.
    return days + (days - oleDate);
}

} // namespace

double ToOleDate(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) {
        return std::nan("");
    }
    // The date and clock time are taken as the value holds them, with no zone conversion.
    return MakeOleDate(dateTime.date(), dateTime.time().msecsSinceStartOfDay());
}

double ToOleDate(const QDate& date) { return MakeOleDate(date, 0); }

QDateTime FromOleDate(double oleDate)
{
    QDate date;
    int msecs = 0;
    if (!SplitOleDate(oleDate, date, msecs)) {
        return QDateTime();
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

CDateTimeValue::CDateTimeValue(double oleDate) { SetOleDate(oleDate); }

CDateTimeValue::CDateTimeValue(const QDateTime& dateTime) { FromQDateTime(dateTime); }

bool CDateTimeValue::Split(QDate& date, int& msecsOfDay) const
{
    // A Valid status over an out-of-range double still fails here, since m_dt and the status can
    // be set directly.
    return m_status == Status::Valid && SplitOleDate(m_dt, date, msecsOfDay);
}

int CDateTimeValue::GetYear() const
{
    QDate date;
    int msecs = 0;
    return Split(date, msecs) ? date.year() : -1;
}

int CDateTimeValue::GetMonth() const
{
    QDate date;
    int msecs = 0;
    return Split(date, msecs) ? date.month() : -1;
}

int CDateTimeValue::GetDay() const
{
    QDate date;
    int msecs = 0;
    return Split(date, msecs) ? date.day() : -1;
}

int CDateTimeValue::GetHour() const
{
    QDate date;
    int msecs = 0;
    // From milliseconds into the day: 45296789 gives hour 12, and the next two getters give minute
    // 754 % 60 = 34 and second 45296 % 60 = 56.
    return Split(date, msecs) ? msecs / 3600000 : -1;
}

int CDateTimeValue::GetMinute() const
{
    QDate date;
    int msecs = 0;
    return Split(date, msecs) ? msecs / 60000 % 60 : -1;
}

int CDateTimeValue::GetSecond() const
{
    QDate date;
    int msecs = 0;
    return Split(date, msecs) ? msecs / 1000 % 60 : -1;
}

QDateTime CDateTimeValue::ToQDateTime() const { return m_status == Status::Valid ? FromOleDate(m_dt) : QDateTime(); }

QString CDateTimeValue::Format(const QString& qtFormat) const
{
    if (m_status == Status::Null) {
        return QString();
    }
    QDate date;
    int msecs = 0;
    if (!Split(date, msecs)) {
        return QStringLiteral("Invalid DateTime");
    }
    // Formatted without a time zone, so that a time in a daylight-saving gap stays as stored.
    const QDateTime dateTime(date, QTime::fromMSecsSinceStartOfDay(msecs), Qt::UTC);
    if (qtFormat.isEmpty()) {
        return QLocale::system().toString(dateTime, QLocale::ShortFormat);
    }
    return dateTime.toString(qtFormat);
}

void CDateTimeValue::SetOleDate(double oleDate)
{
    m_dt = oleDate;
    // The double is kept even when out of range, so GetOleDate returns what was set.
    m_status = InRange(oleDate) ? Status::Valid : Status::Invalid;
}

bool CDateTimeValue::SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

bool CDateTimeValue::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // An invalid time such as 25:00, or an invalid or out-of-range date, ends as NaN, which resets
    // the value to 0.0 with Invalid.
    const double oleDate = time.isValid() ? MakeOleDate(date, time.msecsSinceStartOfDay()) : std::nan("");
    if (std::isnan(oleDate)) {
        m_dt = 0.0;
        m_status = Status::Invalid;
        return false;
    }
    m_dt = oleDate;
    m_status = Status::Valid;
    return true;
}

void CDateTimeValue::FromQDateTime(const QDateTime& dateTime)
{
    const double oleDate = ToOleDate(dateTime);
    if (std::isnan(oleDate)) {
        m_dt = 0.0;
        m_status = Status::Invalid;
    } else {
        m_dt = oleDate;
        m_status = Status::Valid;
    }
}

CDateTimeValue CDateTimeValue::GetCurrentTime() { return CDateTimeValue(QDateTime::currentDateTime()); }

bool CDateTimeValue::operator==(const CDateTimeValue& other) const
{
    // Two Null or two Invalid values still differ when their doubles do.
    return m_status == other.m_status && Linear(m_dt) == Linear(other.m_dt);
}

std::partial_ordering CDateTimeValue::operator<=>(const CDateTimeValue& other) const
{
    // Partial ordering because NaN doubles compare unordered.
    return Linear(m_dt) <=> Linear(other.m_dt);
}

CArchive& operator<<(CArchive& ar, const CDateTimeValue& value) { return ar << qint32(value.m_status) << value.m_dt; }

CArchive& operator>>(CArchive& ar, CDateTimeValue& value)
{
    qint32 status = 0;
    double oleDate = 0.0;
    ar >> status >> oleDate;
    value.m_dt = oleDate;
    // A status this program does not know, or a valid one with an impossible date, reads as Invalid.
    switch (status) {
    case qint32(CDateTimeValue::Status::Valid):
        // The double is kept whatever the status, as SetOleDate does.
        value.m_status = InRange(oleDate) ? CDateTimeValue::Status::Valid : CDateTimeValue::Status::Invalid;
        break;
    case qint32(CDateTimeValue::Status::Null):
        value.m_status = CDateTimeValue::Status::Null;
        break;
    default:
        value.m_status = CDateTimeValue::Status::Invalid;
        break;
    }
    return ar;
}
