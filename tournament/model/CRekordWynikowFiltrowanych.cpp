/*
 * Stores and compares one filtered standings list definition: Serialize writes or reads the twelve
 * fields in one fixed order, and operator== compares the same twelve.
 */
#include "tournament/model/CRekordWynikowFiltrowanych.h"

#include "tournament/model/Strumien.h"

KX_IMPLEMENT_SERIAL(CRekordWynikowFiltrowanych, CObject, 0)

void CRekordWynikowFiltrowanych::Serialize(CArchive& ar)
{
    using Strumien::Pole;
    Pole(ar, iMinimalnaLiczbaPartii);
    Pole(ar, iPlec);
    Pole(ar, sUwagi);
    Pole(ar, sNaglowek);
    Pole(ar, iKategoriaDo);
    Pole(ar, iKategoriaOd);
    Pole(ar, sNazwaLinku);
    Pole(ar, iRankingDo);
    Pole(ar, iRankingOd);
    Pole(ar, bDodajDoStronyGlownej);
    Pole(ar, iWiekDo);
    Pole(ar, iWiekOd);
}

bool CRekordWynikowFiltrowanych::operator==(const CRekordWynikowFiltrowanych& inny) const
{
    return iMinimalnaLiczbaPartii == inny.iMinimalnaLiczbaPartii && iPlec == inny.iPlec && sUwagi == inny.sUwagi
        && sNaglowek == inny.sNaglowek && iKategoriaDo == inny.iKategoriaDo && iKategoriaOd == inny.iKategoriaOd
        && sNazwaLinku == inny.sNazwaLinku && iRankingDo == inny.iRankingDo && iRankingOd == inny.iRankingOd
        && bDodajDoStronyGlownej == inny.bDodajDoStronyGlownej && iWiekDo == inny.iWiekDo && iWiekOd == inny.iWiekOd;
}
