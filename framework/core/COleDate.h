#pragma once

// OLE automation dates: a double counting days since 1899-12-30 00:00, the fraction being the
// time of day. Below zero the whole part counts days back while the fraction still counts
// forward from that day's start: -1.25 is 1899-12-29 06:00. Valid from year 100 to 9999.
// Dates carry no time zone; QDateTime values are read and made in local time.

#include <QDateTime>
#include <QString>

#include <compare>

class CArchive;

double ToOleDate(const QDateTime& dateTime); // NaN when invalid or out of range
double ToOleDate(const QDate& date); // midnight of that day; NaN when invalid
QDateTime FromOleDate(double oleDate); // invalid when out of range or not a number

// A date-time value as the files and dialogs keep it: an OLE date and a status. Value type.
// A default value is valid and holds 0.0 (1899-12-30 00:00).
class CDateTimeValue
{
public:
    enum class Status
    {
        Valid = 0,
        Invalid = 1,
        Null = 2
    };

    CDateTimeValue() = default;
    explicit CDateTimeValue(double oleDate); // Invalid when out of range
    explicit CDateTimeValue(const QDateTime& dateTime); // Invalid when invalid

    Status GetStatus() const { return m_status; }
    double GetOleDate() const { return m_dt; }
    // Parts of the value; -1 when the status is not Valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    QDateTime ToQDateTime() const; // invalid unless Valid
    // qtFormat as QDateTime::toString; empty = the system's short format. A Null value gives
    // an empty text, an Invalid one "Invalid DateTime".
    QString Format(const QString& qtFormat = QString()) const;

    void SetStatus(Status status) { m_status = status; }
    void SetOleDate(double oleDate);
    bool SetDate(int year, int month, int day); // false (and Invalid) when out of range
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    void FromQDateTime(const QDateTime& dateTime);

    static CDateTimeValue GetCurrentTime(); // local time now

    // Equal: same status and same moment (-0.25 and 0.25 are both 06:00 of day 0).
    bool operator==(const CDateTimeValue& other) const;
    // Chronological order of the values (statuses are not compared).
    std::partial_ordering operator<=>(const CDateTimeValue& other) const;

    double m_dt = 0.0;
    Status m_status = Status::Valid;

private:
    bool Split(QDate& date, int& msecsOfDay) const;
};

// In an archive: 32-bit status, then the double (12 bytes).
CArchive& operator<<(CArchive& ar, const CDateTimeValue& value);
CArchive& operator>>(CArchive& ar, CDateTimeValue& value);
