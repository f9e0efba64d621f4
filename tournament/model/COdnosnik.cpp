/*
 * Stores a link's name, address and external flag; the constructor and Ustaw both set all three
 * together.
 */
#include "tournament/model/COdnosnik.h"

KX_IMPLEMENT_DYNCREATE(COdnosnik, CObject)

COdnosnik::COdnosnik(const QString& nazwa, const QString& adres, bool zewnetrzny)
    : m_nazwa(nazwa)
    , m_adres(adres)
    , m_zewnetrzny(zewnetrzny)
{
}

void COdnosnik::Ustaw(const QString& nazwa, const QString& adres, bool zewnetrzny)
{
    m_nazwa = nazwa;
    m_adres = adres;
    m_zewnetrzny = zewnetrzny;
}
