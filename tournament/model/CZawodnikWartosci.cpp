// The virtual values of a player that a team replaces with its own. The tie-break texts,
// the truncated Solkoff and the direct-encounter values belong to the standings code; until
// it is linked in they answer "no value".

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

float CZawodnik::GetWarcabyTieBreakFullSolkoffTruncated(int /*runda*/, int /*odciecia*/) { return 0.0f; }

QString CZawodnik::GetTieBreakStr(int /*runda*/, int /*slot*/, bool /*czystyTekst*/, bool /*kryteriaKojarzenia*/)
{
    return QString();
}

int CZawodnik::GetSumaBezposredniPojedynek(int /*runda*/) { return 0; }

int CZawodnik::GetWspBezposredniPojedynek(int /*runda*/) { return 0; }

float CZawodnik::GetDuzePunkty(int runda)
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
