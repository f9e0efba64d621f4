// The score and tie-break values of a player that the standings code computes: the
// virtual values a team replaces with its own, the big points and the points scored
// against one opponent.
//
// The standings code defines these in its own files. Until it is linked in, the
// definitions here stand in: the tie-break texts, the truncated Solkoff and the
// direct-encounter values answer "no value". They are weak symbols, so a definition in
// another file of the library takes their place without touching this one.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#define KX_ZASTEPCZA [[gnu::weak]]

KX_ZASTEPCZA float CZawodnik::GetWarcabyTieBreakFullSolkoffTruncated(int /*runda*/, int /*odciecia*/) { return 0.0f; }

KX_ZASTEPCZA QString CZawodnik::GetTieBreakStr(
    int /*runda*/, int /*slot*/, bool /*czystyTekst*/, bool /*kryteriaKojarzenia*/)
{
    return QString();
}

KX_ZASTEPCZA int CZawodnik::GetSumaBezposredniPojedynek(int /*runda*/) { return 0; }

KX_ZASTEPCZA int CZawodnik::GetWspBezposredniPojedynek(int /*runda*/) { return 0; }

KX_ZASTEPCZA float CZawodnik::GetDuzePunkty(int runda)
{
    if (runda < 0) {
        return 0.0f;
    }
    WypelnijPusteWskaznikiRund(runda);
    const CTurniej* turniej = GetTurniej();
    const SPunktacja punktacja = turniej != nullptr ? turniej->GetPunktacja() : SPunktacja();
    float suma = 0.0f;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzySkojarzony() || dane->GetSymbolWyniku() == WYNIK_BRAK) {
            suma += dane->CzyPauza() ? punktacja.fDuzePktPauza : 0.0f;
            continue;
        }
        if (dane->GetSymbolWyniku() == WYNIK_PLUS) {
            suma += punktacja.fDuzePktWalkowerPlus;
            continue;
        }
        if (dane->GetSymbolWyniku() == WYNIK_MINUS) {
            suma += punktacja.fDuzePktWalkowerMinus;
            continue;
        }
        const CZawodnik* przeciwnik = dane->GetPrzeciwnik(m_lista);
        const CDaneRundowe* danePrzeciwnika = przeciwnik != nullptr ? przeciwnik->ZnajdzRunde(i) : nullptr;
        const float wlasny = dane->GetWynik();
        const float obcy = danePrzeciwnika != nullptr ? danePrzeciwnika->GetWynik() : 0.0f;
        if (wlasny > obcy) {
            suma += punktacja.fDuzePktWygrana;
        } else if (wlasny == obcy) {
            suma += punktacja.fDuzePktRemis;
        }
    }
    return suma;
}

KX_ZASTEPCZA float CZawodnik::GetSumaPunktowZPrzeciwnikiem(int runda, int idPrzeciwnika) const
{
    float suma = -1.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (idPrzeciwnika >= 0 && dane->GetIdPrzeciwnika() == idPrzeciwnika && dane->GetSymbolWyniku() != WYNIK_BRAK) {
            suma = (suma < 0.0f ? 0.0f : suma) + dane->GetWynik();
        }
    }
    return suma;
}
