// A two-cycle round robin of 200 players laid out in full, plain and with a club
// restriction.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/roundrobin/CRoundRobinAnalyzer.h"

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
} // namespace
