// One full standings sort of a 1,000-player, 11-round Swiss tournament after the last
// round, with the score and five tie-breaks (Buchholz, median Solkoff, Sonneborn-Berger,
// Solkoff plus and the truncated Solkoff cut by cut). "Memo" is the standings operation as
// the program runs it (values computed once per sort); "Recompute" drives the comparator
// directly, so every comparison computes its values from the round records again.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

constexpr int kGracze = 1000;
constexpr int kRundy = 11;
const int kTieBreaki[] = { 11, 1, 26, 6, 39, 27, 0 };

// A fixed pseudo-random sequence, so every run ranks the same tournament.
struct Losowanie
{
    uint32_t stan = 12345u;
    uint32_t Nastepna()
    {
        stan = stan * 1664525u + 1013904223u;
        return stan >> 8;
    }
};

// Pairs each round by score (neighbours not met before), results drawn at random, an odd
// player out gets the bye.
std::unique_ptr<CTurniej> ZbudujTurniej()
{
    auto turniej = std::make_unique<CTurniej>(false);
    Losowanie los;
    for (int i = 0; i < kGracze; ++i) {
        CZawodnik* z = turniej->NowyZawodnik();
        z->SetNumerStartowy(i + 1);
        z->SetRankingFmjd(1800 + static_cast<int>(los.Nastepna() % 700));
    }
    for (int slot = 0; slot < 7; ++slot) {
        turniej->SetTieBreak(slot, kTieBreaki[slot]);
    }
    CListaZawodnikow* lista = turniej->GetListaZawodnikow();
    for (int runda = 0; runda < kRundy; ++runda) {
        QList<CZawodnik*> kolejka = lista->GetElementy();
        const int poprzednia = runda - 1;
        std::stable_sort(kolejka.begin(), kolejka.end(), [poprzednia](CZawodnik* a, CZawodnik* b) {
            return a->GetSumaPunktow(poprzednia) > b->GetSumaPunktow(poprzednia);
        });
        int numerPary = 0;
        while (kolejka.size() > 1) {
            CZawodnik* a = kolejka.takeFirst();
            int j = 0;
            while (j < kolejka.size() - 1 && a->CzyGraliRazem(poprzednia, kolejka.at(j))) {
                ++j;
            }
            CZawodnik* b = kolejka.takeAt(j);
            a->Skojarz(runda, b, KOLOR_BIALE, numerPary, false, -1);
            b->Skojarz(runda, a, KOLOR_CZARNE, numerPary, false, -1);
            ++numerPary;
            switch (los.Nastepna() % 3) {
            case 0:
                a->SetWynik(runda, WYNIK_WYGRANA, 2.0f);
                b->SetWynik(runda, WYNIK_PRZEGRANA, 0.0f);
                break;
            case 1:
                a->SetWynik(runda, WYNIK_REMIS, 1.0f);
                b->SetWynik(runda, WYNIK_REMIS, 1.0f);
                break;
            default:
                a->SetWynik(runda, WYNIK_PRZEGRANA, 0.0f);
                b->SetWynik(runda, WYNIK_WYGRANA, 2.0f);
                break;
            }
        }
        if (!kolejka.isEmpty()) {
            kolejka.first()->SetPauza(runda, true);
        }
    }
    turniej->SetOstatniaSkojarzonaRunda(kRundy - 1);
    return turniej;
}

// Puts the list back into starting-number order, so each iteration sorts the same input.
void PrzywrocKolejnosc(CListaZawodnikow* lista, const QList<CZawodnik*>& poczatkowa)
{
    lista->RemoveAll();
    for (CZawodnik* z : poczatkowa) {
        lista->Add(z);
    }
}

// Times sortuj(list) on the same tournament in each iteration, from starting-number order.
template <typename F> void MierzSortowanie(benchmark::State& state, F&& sortuj)
{
    const std::unique_ptr<CTurniej> turniej = ZbudujTurniej();
    CListaZawodnikow* lista = turniej->GetListaZawodnikow();
    const QList<CZawodnik*> poczatkowa = lista->GetElementy();
    for (auto _ : state) {
        state.PauseTiming();
        PrzywrocKolejnosc(lista, poczatkowa);
        state.ResumeTiming();
        sortuj(lista);
        benchmark::DoNotOptimize(lista->GetAt(0));
    }
    PrzywrocKolejnosc(lista, poczatkowa);
}

void BM_StandingsSortMemo(benchmark::State& state)
{
    MierzSortowanie(state, [](CListaZawodnikow* lista) { lista->SortujWgWynikowKoncowych(kRundy - 1, false); });
}
BENCHMARK(BM_StandingsSortMemo)->Unit(benchmark::kMillisecond);

void BM_StandingsSortRecompute(benchmark::State& state)
{
    // The parameters the standings operation would set; no sort in between changes them.
    CSortArray::iParamNrRundy = kRundy - 1;
    std::copy(std::begin(kTieBreaki), std::end(kTieBreaki), CSortArray::paramTieBreak);
    CSortArray::paramGrupaFinalowaWlaczona = false;
    CSortArray::bBezKlasyfLepszyWynikWyzej = false;
    MierzSortowanie(state, [](CListaZawodnikow* lista) { lista->Sort(&CSortArray::SortowanieWynikiKoncowe); });
}
BENCHMARK(BM_StandingsSortRecompute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
