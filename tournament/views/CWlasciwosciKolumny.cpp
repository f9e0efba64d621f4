/*
 * Builds one report-table column and moves it to and from an archive. Serialize handles the fields
 * in a fixed order that both reading and writing use.
 */
#include "tournament/views/CWlasciwosciKolumny.h"

#include "tournament/model/Strumien.h"

KX_IMPLEMENT_SERIAL(CWlasciwosciKolumny, CObject, 0)

CWlasciwosciKolumny::CWlasciwosciKolumny(
    eTYP_KOLUMNY typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna)
    : m_typ(typ)
    , m_szerokosc(szerokosc)
    , m_naglowek(naglowek)
    , m_wyrownanie(wyrownanie)
    , m_rundowa(rundowa)
    , m_widoczna(widoczna)
{
}

void CWlasciwosciKolumny::Serialize(CArchive& ar)
{
    using namespace Strumien;
    // This sequence is the archive layout, so reordering it would misread columns already saved.
    Pole(ar, m_typ);
    Pole(ar, m_wyrownanie);
    Pole(ar, m_szerokosc);
    Pole(ar, m_naglowek);
    Pole(ar, m_rundowa);
    Pole(ar, m_widoczna);
    if (ar.IsLoading()) {
        m_indexRundy = 0;
    }
}
