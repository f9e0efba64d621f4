// Orders of the Swiss pairing over a player array.

#include "tournament/model/CSortArray.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/KryteriaKojarzenia.h"

// Sorts the player array into the orders the Swiss pairing uses: by pairing score with two
// configurable tie criteria and then starting number, by starting number alone, by counts of
// possible opponents or of matching colours in the score group, and by position in the group.
// SortujDoKojarzenia stores the round and copies the two criteria from the tournament's pairing
// options into these class-wide static fields, which SortujKojarzenie reads. When m_turniej is
// null the fields keep whatever values were set last, or 0 at start. A code of 0 does not decide.
int CSortArray::param1KryteriumSortowaniaKojarzenie = 0;
int CSortArray::param2KryteriumSortowaniaKojarzenie = 0;

namespace {
// Returns 0 when the criterion has no direction, so the next criterion decides. Otherwise the
// result follows the direction: with direction -1 (higher first), wa = 3 and wb = 2 give -1, the
// same value a higher score gives in SortujKojarzenie.
int PorownajKryterium(CZawodnik* a, CZawodnik* b, eTIE_BREAK kod, int runda)
{
    const int kierunek = KryteriaKojarzenia::KierunekKryterium(kod);
    if (kierunek == 0) {
        return 0;
    }
    const float wa = KryteriaKojarzenia::WartoscKryterium(a, kod, runda);
    const float wb = KryteriaKojarzenia::WartoscKryterium(b, kod, runda);
    if (wa > wb) {
        return kierunek;
    }
    if (wa < wb) {
        return -kierunek;
    }
    return 0;
}
} // namespace

void CSortArray::SortujDoKojarzenia(int runda)
{
    // Stored before sorting because the comparator passes it to the criteria during Sort.
    iParamNrRundy = runda;
    if (m_turniej != nullptr) {
        const SOpcjeKojarzenia& opcje = m_turniej->GetOpcjeKojarzenia();
        param1KryteriumSortowaniaKojarzenie = opcje.GetPole(SOpcjeKojarzenia::KRYTERIUM_1);
        param2KryteriumSortowaniaKojarzenie = opcje.GetPole(SOpcjeKojarzenia::KRYTERIUM_2);
    }
    Sort(&CSortArray::SortujKojarzenie);
}

int CSortArray::SortujKojarzenie(CZawodnik* a, CZawodnik* b)
{
    if (a->GetParamSumaPunktow() > b->GetParamSumaPunktow()) {
        return -1;
    }
    if (a->GetParamSumaPunktow() < b->GetParamSumaPunktow()) {
        return 1;
    }
    // The criteria are tried in order. The first one that separates the two players decides.
    for (int kod : { param1KryteriumSortowaniaKojarzenie, param2KryteriumSortowaniaKojarzenie }) {
        if (const int wynik = PorownajKryterium(a, b, kod, iParamNrRundy)) {
            return wynik;
        }
    }
    // Players equal on score and on both criteria are ordered by starting number.
    return SortujNumeryStartowe(a, b);
}

void CSortArray::SortujWgNumerowStartowych() { Sort(&CSortArray::SortujNumeryStartowe); }

int CSortArray::SortujNumeryStartowe(CZawodnik* a, CZawodnik* b)
{
    if (a->GetNumerStartowy() < b->GetNumerStartowy()) {
        return -1;
    }
    if (a->GetNumerStartowy() > b->GetNumerStartowy()) {
        return 1;
    }
    return 0;
}

void CSortArray::SortujWgParametrowIlosciowych(bool kolor)
{
    Sort(kolor ? &CSortArray::SortujParametryIloscioweZKolorem : &CSortArray::SortujParametryIlosciowe);
}

// Ascending by the count of possible opponents, except that a count of 0 compares above every
// other count. For example, a = 0 and b = 2 give 1, while a = 2 and b = 5 give -1. Equal counts
// fall back to the per-player randomizer.
int CSortArray::SortujParametryIlosciowe(CZawodnik* a, CZawodnik* b)
{
    const int ia = a->GetIloscMozliwychPrzeciwnikowWGrupiePkt();
    const int ib = b->GetIloscMozliwychPrzeciwnikowWGrupiePkt();
    if (ia != ib) {
        if (ia == 0) {
            return 1;
        }
        if (ib == 0) {
            return -1;
        }
        return ia < ib ? -1 : 1;
    }
    if (a->GetParamSortRandomizer() != b->GetParamSortRandomizer()) {
        return a->GetParamSortRandomizer() < b->GetParamSortRandomizer() ? -1 : 1;
    }
    return 0;
}

// Same rule as SortujParametryIlosciowe, with 0 compared as largest, but applied to the count of
// matching colours. Equal counts return 0 and there is no randomizer tie-break.
int CSortArray::SortujParametryIloscioweZKolorem(CZawodnik* a, CZawodnik* b)
{
    const int ia = a->GetParamIloscZgodnychKolorowWGrupiePkt();
    const int ib = b->GetParamIloscZgodnychKolorowWGrupiePkt();
    if (ia == ib) {
        return 0;
    }
    if (ia == 0) {
        return 1;
    }
    if (ib == 0) {
        return -1;
    }
    return ia < ib ? -1 : 1;
}

void CSortArray::SortujWgParamPolozenieWGrupiePkt(bool rosnaco)
{
    Sort([rosnaco](CZawodnik* a, CZawodnik* b) {
        const int pa = a->GetParamPolozenieWGrupiePkt();
        const int pb = b->GetParamPolozenieWGrupiePkt();
        if (pa == pb) {
            return 0;
        }
        // With rosnaco true, a lower position gives -1. With rosnaco false the result is reversed.
        return (pa < pb) == rosnaco ? -1 : 1;
    });
}
