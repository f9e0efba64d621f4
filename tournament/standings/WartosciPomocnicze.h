#pragma once

#include "tournament/model/CDaneRundowe.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/CKontekstSortowania.h"

// Small shared questions of the score, tie-break and rating code about one round record.
namespace Wartosci {

// Paired with an opponent: status paired and an opponent id of 0 or more.
inline bool CzySkojarzonyZPrzeciwnikiem(const CDaneRundowe* dane) { return dane != nullptr && dane->CzySkojarzony(); }

inline bool CzyRozegrana(const CDaneRundowe* dane) { return dane != nullptr && dane->CzyRozegranaPartia(); }

// The opponent of a round record in the player's list; null when there is none.
inline CZawodnik* Przeciwnik(const CDaneRundowe* dane, const CSortArray* lista)
{
    if (dane == nullptr || dane->GetIdPrzeciwnika() < 0) {
        return nullptr;
    }
    if (CKontekstSortowania::Aktywny() != nullptr) {
        return CKontekstSortowania::Zawodnik(lista, dane->GetIdPrzeciwnika());
    }
    return dane->GetPrzeciwnik(lista);
}

// The opponent's own points in the same round; 0 when the opponent or its record is missing.
inline float WynikPrzeciwnikaWRundzie(const CZawodnik* przeciwnik, int runda)
{
    const CDaneRundowe* dane = przeciwnik != nullptr ? przeciwnik->ZnajdzRunde(runda) : nullptr;
    return dane != nullptr ? dane->GetWynik() : 0.0f;
}

// Whether the player's tournament counts the tie-breaks by the FIDE method.
inline bool MetodaFIDE(const CZawodnik* zawodnik)
{
    const CTurniej* turniej = zawodnik->GetTurniej();
    return turniej != nullptr && turniej->GetMetodaFIDE() != 0;
}

// The player's score up to the round, remembered inside a sort.
inline float SumaPunktow(const CZawodnik* zawodnik, int runda)
{
    if (zawodnik == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(CKontekstSortowania::Wartosc(
        zawodnik, CKontekstSortowania::SUMA_PUNKTOW, runda, 0, [&] { return zawodnik->GetSumaPunktow(runda); }));
}

} // namespace Wartosci
