/*
 * Binds a field name and a type code to an untyped pointer to one member variable, and converts
 * that member three ways. GetWartosc and SetWartosc convert it to and from QVariant for the
 * property grid. WartoscZmiennej and UstawZmienna convert it to and from QVariant for defaults,
 * and ZapamietajWartoscDomyslna and PrzywrocWartoscDomyslna use them. ZapiszXML and WczytajXML
 * convert it to and from an XML element. The type code alone decides how the pointer is
 * reinterpreted, so the member must have the type that code is read as here. Nested objects and
 * arrays are not converted as values; their calls are passed on to CObjectXML or CObArrayXML.
 */
#include "xmlobjects/CVarXML.h"

#include "framework/core/CException.h"
#include "framework/core/COleDate.h"
#include "xmlobjects/CObArrayXML.h"
#include "xmlobjects/CObjectXML.h"
#include "xmlobjects/SLogFont.h"
#include "xmlobjects/TessiloStrings.h"
#include "xmlobjects/XmlUtil.h"

#include <QDateTime>

#include <tinyxml.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

KX_IMPLEMENT_DYNCREATE(CVarXML, CObject)

namespace {

// Nothing can be checked here; the pointer is read and written as a T purely because the type code
// says so.
template <class T> T& Var(void* p) { return *static_cast<T*>(p); }

// A grid date text: year at 0-3, month at 5-6, day at 8-9 and, when 'withTime' and the text
// carries them, hours at 11-12 and minutes at 14-15 ("2024-03-07 14:30"). Components that are
// not numbers make the date invalid.
bool ParseGridDate(const QString& text, bool withTime, int& y, int& m, int& d, int& h, int& min)
{
    // A component counts only when it parses and the text reaches its end: for "2024-03-7" the day
    // slice "7" parses, but the text has 9 characters, short of 10, so the date fails.
    auto number = [&text](int pos, int len, int& out) {
        bool ok = false;
        out = text.mid(pos, len).toInt(&ok);
        return ok && text.size() >= pos + len;
    };
    // Hours and minutes default to zero, so a date-only text or field yields midnight.
    h = 0;
    min = 0;
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) {
        return false;
    }
    // Time is optional even for a date-time field: "2024-03-07" gives 00:00, while a text of 16 or
    // more characters must carry numeric hours and minutes.
    if (withTime && text.size() >= 16) {
        return number(11, 2, h) && number(14, 2, min);
    }
    return true;
}

// A logical-font record is written as fourteen attributes in name order.
void WriteFont(TiXmlElement* element, const SLogFont& font)
{
    element->SetAttribute("charset", font.lfCharSet);
    element->SetAttribute("clip_precision", font.lfClipPrecision);
    element->SetAttribute("escapement", font.lfEscapement);
    XmlUtil::SetTextAttribute(element, "face_name", font.lfFaceName);
    element->SetAttribute("height", font.lfHeight);
    element->SetAttribute("italic", font.lfItalic);
    element->SetAttribute("orientation", font.lfOrientation);
    element->SetAttribute("out_precision", font.lfOutPrecision);
    element->SetAttribute("pitch_and_family", font.lfPitchAndFamily);
    element->SetAttribute("quality", font.lfQuality);
    element->SetAttribute("strike_out", font.lfStrikeOut);
    element->SetAttribute("underline", font.lfUnderline);
    element->SetAttribute("weight", font.lfWeight);
    element->SetAttribute("width", font.lfWidth);
}

// Attributes that are absent leave their member zero, as in a freshly zeroed record.
SLogFont ReadFont(const TiXmlElement* element)
{
    SLogFont font;
    // Values keep only their low eight bits, e.g. 300 becomes 44.
    auto byte = [element](const char* name, std::uint8_t& out) {
        int v = 0;
        if (XmlUtil::IntAttribute(element, name, v)) {
            out = static_cast<std::uint8_t>(v);
        }
    };
    auto number = [element](const char* name, std::int32_t& out) { XmlUtil::IntAttribute(element, name, out); };
    byte("charset", font.lfCharSet);
    byte("clip_precision", font.lfClipPrecision);
    number("escapement", font.lfEscapement);
    QString face;
    // The face name is set only when the attribute is present.
    if (XmlUtil::TextAttribute(element, "face_name", face)) {
        font.SetFaceName(face);
    }
    number("height", font.lfHeight);
    byte("italic", font.lfItalic);
    number("orientation", font.lfOrientation);
    byte("out_precision", font.lfOutPrecision);
    byte("pitch_and_family", font.lfPitchAndFamily);
    byte("quality", font.lfQuality);
    byte("strike_out", font.lfStrikeOut);
    byte("underline", font.lfUnderline);
    number("weight", font.lfWeight);
    number("width", font.lfWidth);
    return font;
}

float ToFloat(double value)
{
    // Converting a finite double beyond float's range with static_cast is undefined in C++, so
    // such values become the infinity of their sign, e.g. 1e40 reads as +inf; NaN and infinities
    // convert directly.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

void WriteDate(TiXmlElement* element, const CDateTimeValue& value)
{
    // A date that is not valid writes -1 in all six attributes instead of its components.
    const bool valid = value.GetStatus() == CDateTimeValue::Status::Valid;
    element->SetAttribute("year", valid ? value.GetYear() : -1);
    element->SetAttribute("month", valid ? value.GetMonth() : -1);
    element->SetAttribute("day", valid ? value.GetDay() : -1);
    element->SetAttribute("hour", valid ? value.GetHour() : -1);
    element->SetAttribute("min", valid ? value.GetMinute() : -1);
    element->SetAttribute("sec", valid ? value.GetSecond() : -1);
}

// The six attributes make a new date and time, valid or not. A date-only field keeps the
// date part. An element lacking one of the attributes it needs leaves the value unchanged.
void ReadDate(const TiXmlElement* element, CDateTimeValue& value, bool dateOnly)
{
    int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    if (!XmlUtil::IntAttribute(element, "year", y) || !XmlUtil::IntAttribute(element, "month", m)
        || !XmlUtil::IntAttribute(element, "day", d)) {
        return;
    }
    // A date-only field needs only the three date attributes; hour, min and sec are never read for
    // it.
    if (dateOnly) {
        value.SetDate(y, m, d);
        return;
    }
    if (!XmlUtil::IntAttribute(element, "hour", h) || !XmlUtil::IntAttribute(element, "min", min)
        || !XmlUtil::IntAttribute(element, "sec", s)) {
        return;
    }
    value.SetDateTime(y, m, d, h, min, s);
}

// Items of a string or byte array: the first child named 'first' and every element after it.
template <class F> void ForEachItem(const TiXmlElement* element, const char* first, F f)
{
    for (const TiXmlElement* item = element->FirstChildElement(first); item != nullptr;
         item = item->NextSiblingElement()) {
        f(item);
    }
}

} // namespace

CVarXML::CVarXML() = default;

// The name is copied into a byte array; a null name gives an empty one.
CVarXML::CVarXML(const char* name, void* variable, eTYP_ZMIENNEJ type)
    : m_zmienna(variable)
    , m_nazwa(name != nullptr ? QByteArray(name) : QByteArray())
    , m_typ(type)
{
}

CVarXML::~CVarXML() = default;

void CVarXML::SetWlasciwosc(const QString& name, const QString& description)
{
    m_czyWlasciwosc = true;
    m_nazwaWlasciwosci = name;
    m_opisWlasciwosci = description;
}

void CVarXML::DodajParametr(int index, const QString& text)
{
    if (index < 0) {
        throw CInvalidArgumentException(QStringLiteral("negative option index %1").arg(index));
    }
    // Missing slots are padded with empty strings: index 2 on an empty list gives two empty
    // options before the text.
    while (m_parametry.size() <= index) {
        m_parametry.append(QString());
    }
    m_parametry[index] = text;
}

void CVarXML::DodajFiltrPlikow(const QString& description, const QString& mask)
{
    // Each filter is stored as one "description|mask" entry in the same list that DodajParametr
    // fills with options.
    m_parametry.append(description + QLatin1Char('|') + mask);
}

QString CVarXML::GetMaskaPlikow() const
{
    if (m_parametry.isEmpty()) {
        // With no filters, a single default filter on "*.*" is returned, its description taken
        // from the Tessilo texts.
        return Tessilo::Tekst(2003) + QStringLiteral("|*.*||");
    }
    QString mask;
    for (const QString& filter : m_parametry) {
        // Entries are joined with '|' and one more '|' closes the mask: a single filter
        // "Images|*.png" gives "Images|*.png||".
        mask += filter + QLatin1Char('|');
    }
    return mask + QLatin1Char('|');
}

// Gives the value the grid shows, which differs from WartoscZmiennej: a choice list shows its
// option text, a file list the selected entry, string and byte arrays and fonts empty text, and
// nested objects and arrays their own property value.
QVariant CVarXML::GetWartosc() const
{
    void* p = m_zmienna;
    if (p == nullptr) {
        return {};
    }
    switch (m_typ) {
    case eTYP_INT:
        return Var<int>(p);
    case eTYP_SHORT:
        return QVariant::fromValue(Var<short>(p));
    case eTYP_USHORT:
        return QVariant::fromValue(Var<unsigned short>(p));
    case eTYP_FLOAT:
        return Var<float>(p);
    case eTYP_BOOL:
        return Var<unsigned char>(p) != 0;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU:
        return Var<QString>(p);
    case eTYP_OBJECTXML:
        return static_cast<const CObjectXML*>(p)->GetWartoscWlasciwosci();
    case eTYP_DATA_CZAS:
    case eTYP_DATA:
        return Var<CDateTimeValue>(p).ToQDateTime(); // invalid unless the date is valid
    case eTYP_CSTRINGARRAY:
    case eTYP_BYTEARRAY:
    case eTYP_CZCIONKA:
        return QString();
    case eTYP_OBARRAYXML:
        return static_cast<const CObArrayXML*>(p)->GetWartoscWlasciwosci();
    case eTYP_KOLOR:
        return QVariant::fromValue(Var<quint32>(p));
    case eTYP_LISTA_WYBORU: {
        const int index = Var<int>(p);
        // An index outside the options, e.g. 5 with three options, shows empty text.
        return index >= 0 && index < m_parametry.size() ? m_parametry.at(index) : QString();
    }
    case eTYP_LISTA_PLIKOW:
        // The field's variable is a string list, but the grid shows only the entry selected
        // through SetWartosc.
        return m_wybranyElement;
    case eTYP_CHAR:
        return QVariant::fromValue(Var<signed char>(p));
    }
    return {};
}

void CVarXML::SetWartosc(const QVariant& value)
{
    void* p = m_zmienna;
    if (p == nullptr) {
        return;
    }
    switch (m_typ) {
    case eTYP_INT:
        Var<int>(p) = value.toInt();
        break;
    case eTYP_SHORT:
        Var<short>(p) = static_cast<short>(value.toInt());
        break;
    case eTYP_USHORT:
        Var<unsigned short>(p) = static_cast<unsigned short>(value.toInt());
        break;
    case eTYP_FLOAT:
        Var<float>(p) = value.toFloat();
        break;
    case eTYP_BOOL:
        // A boolean set from the grid is true only when it is exactly 1.
        Var<unsigned char>(p) = value.toInt() == 1 ? 1 : 0;
        break;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU:
        Var<QString>(p) = value.toString();
        break;
    case eTYP_OBJECTXML:
        static_cast<CObjectXML*>(p)->SetWartoscWlasciwosci(value);
        break;
    case eTYP_DATA_CZAS:
    case eTYP_DATA: {
        const bool withTime = m_typ == eTYP_DATA_CZAS;
        int y = 0, m = 0, d = 0, h = 0, min = 0;
        // A QDateTime or QDate is taken apart directly; any other value is parsed as grid text by
        // ParseGridDate.
        if (value.metaType() == QMetaType::fromType<QDateTime>() || value.metaType() == QMetaType::fromType<QDate>()) {
            const QDateTime dt = value.toDateTime();
            if (!dt.isValid()) {
                break;
            }
            y = dt.date().year();
            m = dt.date().month();
            d = dt.date().day();
            // A date-only field drops the time of day, so the stored value falls at midnight.
            h = withTime ? dt.time().hour() : 0;
            min = withTime ? dt.time().minute() : 0;
        } else if (!ParseGridDate(value.toString(), withTime, y, m, d, h, min)) {
            break;
        }
        // Seconds are always set to 0, and the member changes only when CDateTimeValue accepts the
        // combination; otherwise it keeps its old date.
        CDateTimeValue parsed;
        parsed.SetDateTime(y, m, d, h, min, 0);
        if (parsed.GetStatus() == CDateTimeValue::Status::Valid) {
            Var<CDateTimeValue>(p) = parsed;
        }
        break;
    }
    case eTYP_KOLOR:
        // Going through a 64-bit integer keeps colours above the int range, e.g. 4294967295
        // becomes 0xFFFFFFFF, where toInt would fail.
        Var<quint32>(p) = static_cast<quint32>(value.toLongLong());
        break;
    case eTYP_LISTA_WYBORU: {
        // The option is chosen by its text: the first matching option wins, and unknown text
        // leaves the index unchanged.
        const qsizetype index = m_parametry.indexOf(value.toString());
        if (index >= 0) {
            Var<int>(p) = static_cast<int>(index);
        }
        break;
    }
    case eTYP_LISTA_PLIKOW:
        // Only the selection changes; the list of files itself is not touched.
        m_wybranyElement = value.toString();
        break;
    case eTYP_CHAR:
        Var<signed char>(p) = static_cast<signed char>(value.toInt());
        break;
    // These kinds have no single grid value, so setting one does nothing.
    case eTYP_CSTRINGARRAY:
    case eTYP_OBARRAYXML:
    case eTYP_BYTEARRAY:
    case eTYP_CZCIONKA:
        break;
    }
}

bool CVarXML::UruchomEdytor(QVariant& value)
{
    // Only array fields have an editor here; for them the array's list editor runs and fills the
    // value.
    if (m_typ != eTYP_OBARRAYXML || m_zmienna == nullptr) {
        return false;
    }
    return static_cast<CObArrayXML*>(m_zmienna)->UruchomEdytor(&value) == 1;
}

// For nested objects and arrays, WartoscZmiennej gives an invalid QVariant, so they keep no
// default; PrzywrocWartoscDomyslna handles them by recursion instead.
void CVarXML::ZapamietajWartoscDomyslna() { m_wartoscDomyslna = WartoscZmiennej(); }

void CVarXML::PrzywrocWartoscDomyslna()
{
    if (m_zmienna == nullptr) {
        return;
    }
    if (m_typ == eTYP_OBJECTXML) {
        static_cast<CObjectXML*>(m_zmienna)->PrzywrocWartosciDomyslne();
    } else if (m_typ == eTYP_OBARRAYXML) {
        // Only the array's own fields are restored; its items stay as they are.
        static_cast<CObArrayXML*>(m_zmienna)->GetObjectXML()->PrzywrocWartosciDomyslne();
    } else if (m_wartoscDomyslna.isValid()) {
        UstawZmienna(m_wartoscDomyslna);
    }
}

// Gives the raw member value to keep as a default, in the form UstawZmienna reads back: a choice
// list as its index, string and file lists as the whole list, and dates and fonts wrapped as their
// own types.
QVariant CVarXML::WartoscZmiennej() const
{
    void* p = m_zmienna;
    if (p == nullptr) {
        return {};
    }
    switch (m_typ) {
    case eTYP_INT:
    case eTYP_LISTA_WYBORU:
        return Var<int>(p);
    case eTYP_SHORT:
        return QVariant::fromValue(Var<short>(p));
    case eTYP_USHORT:
        return QVariant::fromValue(Var<unsigned short>(p));
    case eTYP_FLOAT:
        return Var<float>(p);
    case eTYP_BOOL:
        return Var<unsigned char>(p) != 0;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU:
        return Var<QString>(p);
    case eTYP_DATA_CZAS:
    case eTYP_DATA:
        return QVariant::fromValue(Var<CDateTimeValue>(p));
    case eTYP_CSTRINGARRAY:
    case eTYP_LISTA_PLIKOW:
        return Var<QStringList>(p);
    case eTYP_BYTEARRAY:
        return Var<QByteArray>(p);
    case eTYP_KOLOR:
        return QVariant::fromValue(Var<quint32>(p));
    case eTYP_CZCIONKA:
        return QVariant::fromValue(Var<SLogFont>(p));
    case eTYP_CHAR:
        return QVariant::fromValue(Var<signed char>(p));
    case eTYP_OBJECTXML:
    case eTYP_OBARRAYXML:
        break;
    }
    return {};
}

void CVarXML::UstawZmienna(const QVariant& value)
{
    // There is no null check here; PrzywrocWartoscDomyslna, the caller in this file, returns
    // before calling it when the variable is null.
    void* p = m_zmienna;
    switch (m_typ) {
    case eTYP_INT:
    case eTYP_LISTA_WYBORU:
        Var<int>(p) = value.toInt();
        break;
    case eTYP_SHORT:
        // value<T>() reads back the exact type that WartoscZmiennej stored.
        Var<short>(p) = value.value<short>();
        break;
    case eTYP_USHORT:
        Var<unsigned short>(p) = value.value<unsigned short>();
        break;
    case eTYP_FLOAT:
        Var<float>(p) = value.toFloat();
        break;
    case eTYP_BOOL:
        Var<unsigned char>(p) = value.toBool() ? 1 : 0;
        break;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU:
        Var<QString>(p) = value.toString();
        break;
    case eTYP_DATA_CZAS:
    case eTYP_DATA:
        Var<CDateTimeValue>(p) = value.value<CDateTimeValue>();
        break;
    case eTYP_CSTRINGARRAY:
    case eTYP_LISTA_PLIKOW:
        Var<QStringList>(p) = value.toStringList();
        break;
    case eTYP_BYTEARRAY:
        Var<QByteArray>(p) = value.toByteArray();
        break;
    case eTYP_KOLOR:
        Var<quint32>(p) = value.value<quint32>();
        break;
    case eTYP_CZCIONKA:
        Var<SLogFont>(p) = value.value<SLogFont>();
        break;
    case eTYP_CHAR:
        Var<signed char>(p) = value.value<signed char>();
        break;
    case eTYP_OBJECTXML:
    case eTYP_OBARRAYXML:
        break;
    }
}

void CVarXML::ZapiszXML(TiXmlElement* element) const
{
    void* p = m_zmienna;
    if (p == nullptr || element == nullptr) {
        return;
    }
    switch (m_typ) {
    case eTYP_INT:
    case eTYP_LISTA_WYBORU:
    case eTYP_KOLOR:
        // A colour is written as a signed 32-bit number, so 0xFFFFFFFF appears as -1; reading it
        // back into the same 32 bits restores the colour.
        element->SetAttribute("value", Var<std::int32_t>(p));
        break;
    case eTYP_SHORT:
        element->SetAttribute("value", Var<short>(p));
        break;
    case eTYP_USHORT:
        element->SetAttribute("value", Var<unsigned short>(p));
        break;
    case eTYP_FLOAT:
        // Six fixed decimals are written: 0.1f becomes "0.100000", and a value as small as 1e-7 is
        // written as "0.000000".
        element->SetAttribute("value", QByteArray::number(static_cast<double>(Var<float>(p)), 'f', 6).constData());
        break;
    case eTYP_BOOL:
        // Booleans are written as the stored byte, which SetWartosc and WczytajXML keep at 0 or 1.
        element->SetAttribute("value", Var<unsigned char>(p));
        break;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU:
        XmlUtil::SetTextAttribute(element, "value", Var<QString>(p));
        break;
    case eTYP_OBJECTXML:
        // A nested object writes its prop_exp and its field children into this field's own
        // element, one level deeper in the file.
        static_cast<const CObjectXML*>(p)->ZapiszXML(element);
        break;
    case eTYP_DATA_CZAS:
    case eTYP_DATA:
        WriteDate(element, Var<CDateTimeValue>(p));
        break;
    case eTYP_CSTRINGARRAY:
    case eTYP_LISTA_PLIKOW:
        for (const QString& text : Var<QStringList>(p)) {
            auto* item = new TiXmlElement("cstring");
            XmlUtil::SetTextAttribute(item, "value", text);
            element->LinkEndChild(item);
        }
        break;
    case eTYP_OBARRAYXML:
        static_cast<const CObArrayXML*>(p)->ZapiszXML(element);
        break;
    case eTYP_BYTEARRAY:
        // Each byte becomes one "byte" child holding its unsigned value, e.g. 0xFF as 255 rather
        // than -1.
        for (const char byte : Var<QByteArray>(p)) {
            auto* item = new TiXmlElement("byte");
            item->SetAttribute("value", static_cast<unsigned char>(byte));
            element->LinkEndChild(item);
        }
        break;
    case eTYP_CZCIONKA:
        WriteFont(element, Var<SLogFont>(p));
        break;
    case eTYP_CHAR:
        element->SetAttribute("value", Var<signed char>(p));
        break;
    }
}

void CVarXML::WczytajXML(const TiXmlElement* element)
{
    void* p = m_zmienna;
    if (p == nullptr || element == nullptr) {
        return;
    }
    int number = 0;
    switch (m_typ) {
    case eTYP_INT:
    case eTYP_LISTA_WYBORU:
    case eTYP_KOLOR:
        // When IntAttribute finds no value, the member keeps what it holds; the same applies to
        // the other numeric cases below.
        if (XmlUtil::IntAttribute(element, "value", number)) {
            Var<std::int32_t>(p) = number;
        }
        break;
    case eTYP_SHORT:
        if (XmlUtil::IntAttribute(element, "value", number)) {
            // The int read is narrowed to short as it stands.
            Var<short>(p) = static_cast<short>(number);
        }
        break;
    case eTYP_USHORT:
        if (XmlUtil::IntAttribute(element, "value", number)) {
            Var<unsigned short>(p) = static_cast<unsigned short>(number);
        }
        break;
    case eTYP_FLOAT:
        if (const char* text = element->Attribute("value")) {
            Var<float>(p) = ToFloat(XmlUtil::ToDouble(text));
        }
        break;
    case eTYP_BOOL:
        if (XmlUtil::IntAttribute(element, "value", number)) {
            // Any nonzero number reads as true, e.g. 2 is stored as 1.
            Var<unsigned char>(p) = number != 0 ? 1 : 0;
        }
        break;
    case eTYP_CSTRING:
    case eTYP_CSTRING_WLASNY_EDYTOR:
    case eTYP_SCIEZKA_PLIKU: {
        // A string whose element has no value becomes empty.
        QString text;
        XmlUtil::TextAttribute(element, "value", text);
        Var<QString>(p) = text;
        break;
    }
    case eTYP_OBJECTXML:
        static_cast<CObjectXML*>(p)->WczytajXML(element);
        break;
    case eTYP_DATA_CZAS:
    case eTYP_DATA:
        // The flag makes a date field need only year, month and day.
        ReadDate(element, Var<CDateTimeValue>(p), m_typ == eTYP_DATA);
        break;
    case eTYP_CSTRINGARRAY:
    case eTYP_LISTA_PLIKOW: {
        // Items are appended to what the array holds.
        QStringList& list = Var<QStringList>(p);
        // A copy that must match its source empties the list first, as CObjectXML::Kopiuj does.
        ForEachItem(element, "cstring", [&list](const TiXmlElement* item) {
            QString text;
            XmlUtil::TextAttribute(item, "value", text);
            list.append(text);
        });
        break;
    }
    case eTYP_OBARRAYXML:
        static_cast<CObArrayXML*>(p)->WczytajXML(element);
        break;
    case eTYP_BYTEARRAY: {
        QByteArray& bytes = Var<QByteArray>(p);
        ForEachItem(element, "byte", [&bytes](const TiXmlElement* item) {
            int v = 0;
            // Items without a value are skipped, and values keep their low eight bits, e.g. 256 is
            // appended as 0 and -1 as 255.
            if (XmlUtil::IntAttribute(item, "value", v)) {
                bytes.append(static_cast<char>(static_cast<unsigned char>(v)));
            }
        });
        break;
    }
    case eTYP_CZCIONKA:
        // The record is replaced whole, so attributes missing from the element become zero instead
        // of keeping the old value.
        Var<SLogFont>(p) = ReadFont(element);
        break;
    case eTYP_CHAR:
        // The int read is narrowed to a signed char.
        if (XmlUtil::IntAttribute(element, "value", number)) {
            Var<signed char>(p) = static_cast<signed char>(number);
        }
        break;
    }
}
