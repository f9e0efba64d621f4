#pragma once

#include "framework/runtime/CObject.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <climits>

class TiXmlElement;

// How a registered member variable is stored, written to XML, read back and edited. The
// numbers are fixed: settings files and callers use them.
//
//  code  variable                      XML child element of the field
//   0    int                           value = decimal
//   1    short                         value = signed decimal
//   2    unsigned short                value = unsigned decimal
//   3    float                         value = "%f" (six decimals)
//   4    bool (one byte)               value = decimal of the byte
//   5    QString                       value = text (UTF-8)
//   6    CObjectXML (nested)           the object's own form inside the field's element
//   7    CDateTimeValue (date and time) year, month, day, hour, min, sec (-1 each when not valid)
//   8    QStringList                   one "cstring" child per string
//   9    CObArrayXML                   the array's own form inside the field's element
//  10    QByteArray                    one "byte" child per byte
//  11    colour, 32 bits (int/quint32) value = decimal of the int
//  12    QString edited by its owner   as 5
//  13    QString holding a file path   as 5
//  14    SLogFont                      charset ... width, fourteen attributes
//  15    int index into the options    as 0
//  16    CDateTimeValue (date only)    as 7
//  17    QStringList of recent files   as 8
//  18    char (a number)               value = signed decimal
// A code above 18 writes, reads and shows nothing.
enum eTYP_ZMIENNEJ : int
{
    eTYP_INT = 0,
    eTYP_SHORT = 1,
    eTYP_USHORT = 2,
    eTYP_FLOAT = 3,
    eTYP_BOOL = 4,
    eTYP_CSTRING = 5,
    eTYP_OBJECTXML = 6,
    eTYP_DATA_CZAS = 7,
    eTYP_CSTRINGARRAY = 8,
    eTYP_OBARRAYXML = 9,
    eTYP_BYTEARRAY = 10,
    eTYP_KOLOR = 11,
    eTYP_CSTRING_WLASNY_EDYTOR = 12,
    eTYP_SCIEZKA_PLIKU = 13,
    eTYP_CZCIONKA = 14,
    eTYP_LISTA_WYBORU = 15,
    eTYP_DATA = 16,
    eTYP_LISTA_PLIKOW = 17,
    eTYP_CHAR = 18,
};

// One registered field of a CObjectXML: the address of a member variable (not owned), its
// element name, its type code and what the property grid needs to show it. Owned by the
// object that registered it.
//
// Grid values (GetWartosc / SetWartosc) travel as QVariant; the variant's own type follows
// the type code: 0 and 15-as-index int, 1 short, 2 unsigned short, 3 float, 4 bool, 11
// quint32, 18 signed char, 7 and 16 QDateTime (invalid when the date is not valid), texts
// QString (5, 12, 13, option text of 15, chosen entry of 17; 8, 10 and 14 give an empty
// text), 6 and 9 whatever the nested object or array gives.
class CVarXML : public CObject
{
    KX_DECLARE_DYNCREATE(CVarXML)

public:
    CVarXML();
    CVarXML(const char* name, void* variable, eTYP_ZMIENNEJ type);
    ~CVarXML() override;

    CVarXML(const CVarXML&) = delete;
    CVarXML& operator=(const CVarXML&) = delete;

    QByteArray GetNazwa() const { return m_nazwa; }
    eTYP_ZMIENNEJ GetTyp() const { return m_typ; }
    void* GetPtr() const { return m_zmienna; }

    bool CzyWlasciwosc() const { return m_czyWlasciwosc; }
    QString GetNazwaWlasciwosci() const { return m_nazwaWlasciwosci; }
    QString GetOpisWlasciwosci() const { return m_opisWlasciwosci; }
    void SetWlasciwosc(const QString& name, const QString& description);

    int GetMax() const { return m_max; }
    void SetMax(int max) { m_max = max; }
    int GetMin() const { return m_min; }
    void SetMin(int min) { m_min = min; }

    // Type 17: the chosen entry as the grid shows it ("%i) %s") and its full path.
    QString GetWybranyElement() const { return m_wybranyElement; }
    void SetWybranyElement(const QString& text) { m_wybranyElement = text; }
    QString GetFilePath() const { return m_sciezkaPliku; }
    void SetFilePath(const QString& path) { m_sciezkaPliku = path; }

    // Type 15: option texts, position = stored value. Types 13 and 17: file filters
    // "description|mask".
    const QStringList& GetListaParametrow() const { return m_parametry; }
    void DodajParametr(int index, const QString& text); // grows the list; a negative index throws
    void DodajFiltrPlikow(const QString& description, const QString& mask);
    QString GetMaskaPlikow() const; // "d1|m1|d2|m2||", or "All files|*.*||" with no filter
    void UsunParametry() { m_parametry.clear(); }

    QVariant GetWartosc() const;
    void SetWartosc(const QVariant& value);

    // Type 9 only: runs the array's list editor; whether it ended with OK.
    bool UruchomEdytor(QVariant& value);

    // The value the variable held when the field was registered, in the variable's own type
    // (int, short, ushort, float, bool, QString, CDateTimeValue, QStringList, QByteArray,
    // quint32, SLogFont, signed char); invalid for nested objects, arrays and unknown codes.
    QVariant GetWartoscDomyslna() const { return m_wartoscDomyslna; }
    void ZapamietajWartoscDomyslna();
    // Puts the recorded value back into the variable; nested objects and arrays restore
    // their own fields.
    void PrzywrocWartoscDomyslna();

    // The field's child element: written into, and read from, the element named by the field.
    void ZapiszXML(TiXmlElement* element) const;
    void WczytajXML(const TiXmlElement* element);

private:
    QVariant WartoscZmiennej() const;
    void UstawZmienna(const QVariant& value);

    void* m_zmienna = nullptr;
    QByteArray m_nazwa;
    eTYP_ZMIENNEJ m_typ = eTYP_INT;
    QString m_wybranyElement;
    QString m_sciezkaPliku;
    bool m_czyWlasciwosc = false;
    QString m_nazwaWlasciwosci;
    QString m_opisWlasciwosci;
    QStringList m_parametry;
    int m_max = INT_MAX;
    int m_min = INT_MIN;
    QVariant m_wartoscDomyslna;
};
