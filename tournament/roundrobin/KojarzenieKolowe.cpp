// The plain round-robin schedule of a player (or team) list and the circle steps of the
// arrays it rotates.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CSortArray.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/roundrobin/CRoundRobinAnalyzer.h"

#include <utility>

namespace {
// Who plays in the plain schedule: not withdrawn, and a member of a final group when the
// final group keeps the others out.
bool CzyBierzeUdzialWPlanie(const CZawodnik* zawodnik)
{
    if (zawodnik->GetWycofanyZTurnieju()) {
        return false;
    }
    const CTurniej* turniej = zawodnik->GetTurniej();
    const bool grupaFinalowaWyklucza = turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0
        && turniej->GetGrupaFinalowaWykluczaInnych() != 0;
    return !grupaFinalowaWyklucza || zawodnik->GetGrupaFinalowa() != 0;
}
} // namespace

void CSortArray::KaruzelaKolowka()
{
    const int n = GetSize();
    if (n < 3) {
        return;
    }
    CZawodnik* ostatni = m_elementy.takeLast();
    m_elementy.insert(n % 2 == 1 ? 0 : 1, ostatni);
}

void CSortArray::Rotacja()
{
    if (GetSize() < 3) {
        return;
    }
    m_elementy.prepend(m_elementy.takeLast());
}

int CListaZawodnikow::KojarzSystememKolowym(int iloscCykli)
{
    iloscCykli = CRoundRobinAnalyzer::OgraniczIloscCykli(iloscCykli);
    CSortArray gracze;
    for (CZawodnik* zawodnik : GetElementy()) {
        for (int runda = 0; runda <= zawodnik->GetIloscRund(); ++runda) {
            zawodnik->Rozkojarz(runda);
        }
        if (CzyBierzeUdzialWPlanie(zawodnik)) {
            gracze.Add(zawodnik);
        }
    }
    const int n = gracze.GetSize();
    if (n < 2) {
        return -1;
    }
    const bool parzysta = n % 2 == 0;
    const int rundNaCykl = parzysta ? n - 1 : n;
    const int polowa = rundNaCykl / 2;
    int kolorA = KOLOR_BIALE;
    int kolorB = KOLOR_CZARNE;
    // Rounds of a cycle are written 0, 2, 4, ... then 1, 3, 5, ...; the two counters take
    // turns to lead from one cycle to the next.
    int licznikE = -1;
    int licznikC = -2;
    int zapisanych = 0;
    for (int cykl = 0; cykl < iloscCykli; ++cykl) {
        gracze.SortujWgNumerowStartowychMalejaco();
        std::swap(kolorA, kolorB);
        std::swap(licznikE, licznikC);
        if (!parzysta) {
            gracze.KaruzelaKolowka();
        }
        for (int j = 0; j < rundNaCykl; ++j) {
            const int runda = j <= polowa ? (licznikE += 2) : (licznikC += 2);
            for (int l = 1; l <= n / 2; ++l) {
                CZawodnik* pierwszy = gracze.GetAt(parzysta ? l - 1 : l);
                CZawodnik* drugi = gracze.GetAt(n - l);
                if (!parzysta && l == 1) {
                    gracze.GetAt(0)->SetPauza(runda, true);
                }
                const bool odwrotnie = parzysta && l == 1 && j > polowa;
                const auto kolorPierwszego = static_cast<eKOLOR_BIEREK>(odwrotnie ? kolorB : kolorA);
                const auto kolorDrugiego = static_cast<eKOLOR_BIEREK>(odwrotnie ? kolorA : kolorB);
                pierwszy->Skojarz(runda, drugi, kolorPierwszego, l - 1, false, -1);
                drugi->Skojarz(runda, pierwszy, kolorDrugiego, l - 1, false, -1);
            }
            gracze.KaruzelaKolowka();
            ++zapisanych;
        }
    }
    gracze.RemoveAll();
    return zapisanych - 1;
}
