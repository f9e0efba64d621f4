// A two-cycle round robin of 200 players laid out in full, plain and with a club
// restriction; the team standings of a 100-team, 9-round team tournament.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/roundrobin/CRoundRobinAnalyzer.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kGraczeKolowki = 200;

std::unique_ptr<CTurniej> TurniejKolowy()
{
    auto turniej = std::make_unique<CTurniej>(false);
    for (int i = 0; i < kGraczeKolowki; ++i) {
        CZawodnik* z = turniej->NowyZawodnik();
        z->SetNumerStartowy(i + 1);
        z->SetKlub(QStringLiteral("Klub %1").arg(i % 23));
    }
    return turniej;
}

void BM_RoundRobin200PlayersTwoCycles(benchmark::State& state)
{
    auto turniej = TurniejKolowy();
    SOpcjeKojarzenia opcje;
    if (state.range(0) != 0) {
        opcje.SetPole(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, 1);
        opcje.SetPole(SOpcjeKojarzenia::ZAKRES_KLUBU, CRoundRobinAnalyzer::ZAKRES_PIERWSZA_POLOWA);
    }
    for (auto _ : state) {
        CRoundRobinAnalyzer analizator(*turniej->GetListaZawodnikow(), opcje);
        benchmark::DoNotOptimize(analizator.KojarzZawodnikow(2));
    }
}
BENCHMARK(BM_RoundRobin200PlayersTwoCycles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr int kDruzyny = 100;
constexpr int kRundyDruzynowe = 9;
constexpr int kSzachownice = 4;

eSYMBOL_WYNIKU Symbol(int punkty) { return punkty == 2 ? WYNIK_WYGRANA : (punkty == 1 ? WYNIK_REMIS : WYNIK_PRZEGRANA); }

// A team tournament of 100 teams of four after nine rounds paired by the circle method;
// board results follow a fixed pattern and each match result is derived from its boards.
std::unique_ptr<CTurniej> TurniejDruzynowy()
{
    auto turniej = std::make_unique<CTurniej>(true);
    QList<CDruzyna*> druzyny;
    for (int i = 0; i < kDruzyny; ++i) {
        CDruzyna* d = turniej->NowaDruzyna();
        d->SetNumerStartowy(i + 1);
        d->SetRankingFmjd(1800 + (i * 37) % 400);
        for (int k = 0; k < kSzachownice; ++k) {
            d->DodajZawodnika(turniej->NowyZawodnik()); // owned by the list of all players
        }
        druzyny.append(d);
    }
    const int obrot = kDruzyny - 1;
    for (int runda = 0; runda < kRundyDruzynowe; ++runda) {
        for (int m = 0; m < kDruzyny / 2; ++m) {
            CDruzyna* a = druzyny[m == 0 ? obrot : (runda + m) % obrot];
            CDruzyna* b = druzyny[m == 0 ? runda % obrot : (runda - m + obrot) % obrot];
            a->Skojarz(runda, b, KOLOR_BIALE, m, false, -1);
            b->Skojarz(runda, a, KOLOR_CZARNE, m, false, -1);
            for (int k = 0; k < kSzachownice; ++k) {
                CZawodnik* x = a->GetZawodnik(k);
                CZawodnik* y = b->GetZawodnik(k);
                x->Skojarz(runda, y, KOLOR_BIALE, k + 1, false, a->GetIdZawodnika());
                y->Skojarz(runda, x, KOLOR_CZARNE, k + 1, false, b->GetIdZawodnika());
                const int punkty = (x->GetIdZawodnika() * 7 + y->GetIdZawodnika() + runda) % 3;
                x->SetWynik(runda, Symbol(punkty), static_cast<float>(punkty));
                y->SetWynik(runda, Symbol(2 - punkty), static_cast<float>(2 - punkty));
            }
            a->ObliczWynikRundy(runda);
            b->ObliczWynikRundy(runda);
        }
    }
    turniej->SetOstatniaSkojarzonaRunda(kRundyDruzynowe - 1);
    return turniej;
}

// One full team ranking after the last round, from the starting order: the default
// criteria (match points, board points), a heavier list (truncated Solkoff, direct
// encounter, weighted Solkoff) and one with the cut rating averages.
void BM_TeamStandings100Teams9Rounds(benchmark::State& state)
{
    auto turniej = TurniejDruzynowy();
    const int kryteria[3][5] = { { 9, 11, 0, 0, 0 }, { 9, 11, 27, 8, 40 }, { 9, 23, 8, 12, 41 } };
    for (int slot = 0; slot < 5; ++slot) {
        turniej->GetUstawieniaDruzynowe().iTieBreak[slot] = kryteria[state.range(0)][slot];
    }
    CListaDruzyn* lista = turniej->GetListaDruzyn();
    for (auto _ : state) {
        state.PauseTiming();
        lista->SortujWgNumerowStartowych();
        state.ResumeTiming();
        lista->SortujWgWynikowKoncowychDruzynowka(kRundyDruzynowe - 1);
    }
}
BENCHMARK(BM_TeamStandings100Teams9Rounds)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
} // namespace
