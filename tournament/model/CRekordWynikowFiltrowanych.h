#pragma once

#include "framework/runtime/CObject.h"

#include <QString>

// One filtered standings list the arbiter defined (women only, a rating or age range, a
// remark, a minimum number of games, ...). 0 or an empty text means "no filter" for that
// criterion. Kept by the tournament in its list of filtered results and stored in the
// tournament file.
class CRekordWynikowFiltrowanych : public CObject
{
    KX_DECLARE_SERIAL(CRekordWynikowFiltrowanych)

public:
    CRekordWynikowFiltrowanych() = default;

    // The twelve fields in declaration order: 32-bit integers and wide strings.
    void Serialize(CArchive& ar) override;

    bool operator==(const CRekordWynikowFiltrowanych& inny) const;

    int iMinimalnaLiczbaPartii = 0;
    int iPlec = 0; // 0 none, 1 only women, 2 only men
    QString sUwagi; // the player's first remark
    QString sNaglowek; // heading of the filtered list
    int iKategoriaDo = 0; // index in the title list, upper bound
    int iKategoriaOd = 0; // index in the title list, lower bound
    QString sNazwaLinku; // name of the link on the main page
    int iRankingDo = 0;
    int iRankingOd = 0;
    int bDodajDoStronyGlownej = 0; // add the list to the site's main page as a link
    int iWiekDo = 0; // years
    int iWiekOd = 0; // years
};
