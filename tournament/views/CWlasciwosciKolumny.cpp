#include "tournament/views/CWlasciwosciKolumny.h"

CWlasciwosciKolumny::CWlasciwosciKolumny(
    int typ, const QString& naglowek, quint16 szerokosc, int wyrownanie, bool rundowa, bool widoczna)
    : m_typ(typ)
    , m_szerokosc(szerokosc)
    , m_naglowek(naglowek)
    , m_wyrownanie(wyrownanie)
    , m_rundowa(rundowa)
    , m_widoczna(widoczna)
{
}
