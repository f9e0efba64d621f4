// The team standings: the tournament's five team criteria, then the lower starting number.
// Values are computed up to the round in CSortArray::iParamNrRundy; inside one sort the
// values of the player operations are remembered (CKontekstSortowania).

#include "tournament/model/CTurniej.h"
#include "tournament/standings/CKontekstSortowania.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

int CListaDruzyn::paramTieBreakDruzynowy[5] = { 9, 11, 0, 0, 0 };

namespace {
using Kryteria::WiekszyPierwszy;

// One team criterion. Codes without a rule for teams compare equal.
int PorownajKryterium(int kod, CDruzyna* a, CDruzyna* b, int r)
{
    switch (kod) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: // the team's own direct-encounter sums, then the points against each other
    case 9: // the team's own match points
    case 10:
    case 11:
    case 21:
    case 26:
    case 34: return Kryteria::Porownaj(kod, a, b, r);
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: return WiekszyPierwszy(a->GetSumaNaSzachownicy(r, kod - 11), b->GetSumaNaSzachownicy(r, kod - 11));
    // A full tie leaves every cut level to the texts.
    case 23: return Kryteria::PorownajRankingObciety(a, b, r, r);
    case 27: return Kryteria::PorownajSolkoffObciety(a, b, r, r - 1);
    case 40:
    case 41: {
        const int odciecia = kod == 40 ? 1 : 0;
        return WiekszyPierwszy(static_cast<int>(a->GetWarcabyTieBreakTeamSolkoffTruncated(r, odciecia)),
            static_cast<int>(b->GetWarcabyTieBreakTeamSolkoffTruncated(r, odciecia)));
    }
    default: return 0;
    }
}
} // namespace

void CListaDruzyn::SortujWgWynikowKoncowychDruzynowka(int runda)
{
    if (GetSize() < 2) {
        return;
    }
    for (CZawodnik* druzyna : GetElementy()) {
        druzyna->SetWarcabyRankingSrMax(0, nullptr, true, false);
    }
    CSortArray::iParamNrRundy = runda;
    const CTurniej* turniej = GetTurniej();
    for (int slot = 0; slot < 5; ++slot) {
        paramTieBreakDruzynowy[slot] = turniej != nullptr ? turniej->GetUstawieniaDruzynowe().iTieBreak[slot] : 0;
    }
    CKontekstSortowania kontekst;
    Sort([](CZawodnik* a, CZawodnik* b) {
        return SortowanieWynikiKoncoweDruzynowka(static_cast<CDruzyna*>(a), static_cast<CDruzyna*>(b));
    });
    for (CZawodnik* druzyna : GetElementy()) {
        druzyna->SetWarcabyRankingSrMax(0, nullptr, false, true);
    }
}

int CListaDruzyn::SortowanieWynikiKoncoweDruzynowka(CDruzyna* a, CDruzyna* b)
{
    for (int kod : paramTieBreakDruzynowy) {
        const int wynik = PorownajKryterium(kod, a, b, CSortArray::iParamNrRundy);
        if (wynik != 0) {
            return wynik;
        }
    }
    return WiekszyPierwszy(b->GetNumerStartowy(), a->GetNumerStartowy());
}
