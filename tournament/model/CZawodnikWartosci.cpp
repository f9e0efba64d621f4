// Match points of a player (a team replaces them with its own) and the points scored
// against one opponent. The other values a team replaces (tie-break texts, truncated
// Solkoff, direct encounter) are in tournament/standings/.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

// Sums match points over rounds 0 through runda inclusive. A negative runda gives 0.
float CZawodnik::GetDuzePunkty(int runda)
{
    if (runda < 0) {
        return 0.0f;
    }
    // This runs first because the loop reads m_rundy.at(i) for every i up to runda.
    WypelnijPusteWskaznikiRund(runda);
    const CTurniej* turniej = GetTurniej();
    // Without a tournament, a default-constructed scoring is used.
    const SPunktacja punktacja = turniej != nullptr ? turniej->GetPunktacja() : SPunktacja();
    float suma = 0.0f;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        // An unpaired round or a round without a result scores only when it is a bye.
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
        // A regular game compares this player's score with the opponent's score in the same round.
        // A missing opponent or record counts as 0. For example, 2 against 0 adds fWygrana, 1
        // against 1 adds fRemis, and a loss adds nothing.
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

float CZawodnik::GetSumaPunktowZPrzeciwnikiem(int runda, int idPrzeciwnika) const
{
    // -1 means no counted game against this opponent. The first match resets the sum to 0 before
    // adding, so scores 1 and 2 give 3. A negative idPrzeciwnika always returns -1.
    float suma = -1.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (idPrzeciwnika >= 0 && dane->GetIdPrzeciwnika() == idPrzeciwnika && dane->GetSymbolWyniku() != WYNIK_BRAK) {
            suma = (suma < 0.0f ? 0.0f : suma) + dane->GetWynik();
        }
    }
    return suma;
}
