#pragma once

#include "framework/runtime/CObject.h"

#include <QString>

// Column kind (what a report table column shows): 1-138 for player tables, 5000-5049 for
// team tables. Stored in the tournament file by number.
using eTYP_KOLUMNY = int;

// Alignment of a column: 0 none, 1 left, 2 right, 3 centre.
enum eWYROWNANIE : int
{
    WYROWNANIE_BRAK = 0,
    WYROWNANIE_LEWO = 1,
    WYROWNANIE_PRAWO = 2,
    WYROWNANIE_SRODEK = 3
};

// One table column of a report view: its kind, width, header, alignment, whether it is
// repeated per round (or per entrant for the opponent kinds), which copy it is, and whether
// it is shown. Owned by its view settings record.
class CWlasciwosciKolumny : public CObject
{
    KX_DECLARE_SERIAL(CWlasciwosciKolumny)

public:
    CWlasciwosciKolumny() = default;
    CWlasciwosciKolumny(
        eTYP_KOLUMNY typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna);
    CWlasciwosciKolumny(const CWlasciwosciKolumny& inna) = default;
    CWlasciwosciKolumny& operator=(const CWlasciwosciKolumny& inna) = default;
    ~CWlasciwosciKolumny() override = default;

    // Kind, alignment, width, header, per-round flag and visible flag; the round index is not
    // stored, so a column read back is a template (round index 0).
    void Serialize(CArchive& ar) override;

    eTYP_KOLUMNY GetTyp() const { return m_typ; }
    quint16 GetSzerokosc() const { return m_szerokosc; }
    void SetSzerokosc(quint16 szerokosc) { m_szerokosc = szerokosc; }
    QString GetNaglowek() const { return m_naglowek; }
    void SetNaglowek(const QString& naglowek) { m_naglowek = naglowek; }
    int GetWyrownanie() const { return m_wyrownanie; }
    void SetWyrownanie(int wyrownanie) { m_wyrownanie = wyrownanie; }
    bool CzyRundowa() const { return m_rundowa; }
    // 0 for the column as defined (the template); 1, 2, ... for the copies made from it.
    int GetIndexRundy() const { return m_indexRundy; }
    void SetIndexRundy(int index) { m_indexRundy = index; }
    bool CzyWidoczna() const { return m_widoczna; }
    void SetWidoczna(bool widoczna) { m_widoczna = widoczna; }

private:
    eTYP_KOLUMNY m_typ = 0;
    quint16 m_szerokosc = 0;
    QString m_naglowek; // as edited; may hold "%i" for the round number
    int m_wyrownanie = WYROWNANIE_BRAK;
    bool m_rundowa = false;
    int m_indexRundy = 0;
    bool m_widoczna = true;
};
