// A 1,000-player tournament with 11 paired rounds: saving and loading its player list
// through the archive, the board order of one round and the game-map placeholders.

#include "framework/archive/CArchive.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

namespace {
constexpr int kGracze = 1000;
constexpr int kRundy = 11;
// The same feature word is set on the storing and the loading archive.
constexpr quint64 kCechyNowegoPliku = 0x0001FFFFFFFFFFF0ull;

// Rounds by the circle method: the last player stays, the others turn one place a round.
std::unique_ptr<CTurniej> ZbudujTurniej()
{
    auto turniej = std::make_unique<CTurniej>(false);
    QList<CZawodnik*> gracze;
    for (int i = 0; i < kGracze; ++i) {
        CZawodnik* z = turniej->NowyZawodnik();
        z->SetNazwiskoImie(QStringLiteral("Zawodnik %1").arg(i));
        z->SetKlub(QStringLiteral("Klub %1").arg(i % 37));
        z->SetRankingLokalny(1200 + (i * 7) % 900);
        z->SetNumerStartowy(i + 1);
        gracze << z;
    }
    // Player 999 stays at pair 0 and meets player runda % 999; pair k joins (runda + k) % 999 and
    // (runda - k + 999) % 999, e.g. round 2, k = 1 gives players 3 and 1.
    const int obrot = kGracze - 1;
    for (int runda = 0; runda < kRundy; ++runda) {
        for (int k = 0; k < kGracze / 2; ++k) {
            CZawodnik* a = gracze[k == 0 ? obrot : (runda + k) % obrot];
            CZawodnik* b = gracze[k == 0 ? runda % obrot : (runda - k + obrot) % obrot];
            // Pair numbers start at 0 here.
            a->Skojarz(runda, b, KOLOR_BIALE, k, false, -1);
            b->Skojarz(runda, a, KOLOR_CZARNE, k, false, -1);
            // Code 0 gives a the win, 1 a draw, 2 b the win: a gets 2 - wynik points and b gets
            // wynik, e.g. wynik 2 gives a 0 and b 2.
            const int wynik = (a->GetIdZawodnika() + b->GetIdZawodnika() + runda) % 3;
            a->SetWynik(runda,
                wynik == 0       ? WYNIK_WYGRANA
                    : wynik == 1 ? WYNIK_REMIS
                                 : WYNIK_PRZEGRANA,
                static_cast<float>(2 - wynik));
            b->SetWynik(runda,
                wynik == 0       ? WYNIK_PRZEGRANA
                    : wynik == 1 ? WYNIK_REMIS
                                 : WYNIK_WYGRANA,
                static_cast<float>(wynik));
        }
        turniej->SetOstatniaSkojarzonaRunda(runda);
    }
    return turniej;
}

QByteArray Zapisz(CListaZawodnikow& lista)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    // This storing archive and the loading one in BM_WczytajListeZawodnikow get the same file
    // name.
    CArchive ar(&bufor, CArchive::Mode::Store, QStringLiteral("turniej.vaz"));
    ar.SetFeatureWord(kCechyNowegoPliku);
    lista.Serialize(ar);
    ar.Flush();
    return bufor.data();
}

void BM_ZapiszListeZawodnikow(benchmark::State& state)
{
    auto turniej = ZbudujTurniej();
    qint64 bajty = 0;
    for (auto _ : state) {
        // Each iteration serialises the whole list into a new buffer; only the last size is kept
        // for the counter.
        bajty = Zapisz(*turniej->GetListaZawodnikow()).size();
    }
    state.counters["bytes"] = static_cast<double>(bajty);
}

void BM_WczytajListeZawodnikow(benchmark::State& state)
{
    auto turniej = ZbudujTurniej();
    // Serialised once, untimed; every iteration loads these bytes into a fresh list.
    const QByteArray dane = Zapisz(*turniej->GetListaZawodnikow());
    for (auto _ : state) {
        CListaZawodnikow lista;
        QBuffer bufor;
        bufor.setData(dane);
        bufor.open(QIODevice::ReadOnly);
        CArchive ar(&bufor, CArchive::Mode::Load, QStringLiteral("turniej.vaz"));
        ar.SetFeatureWord(kCechyNowegoPliku);
        lista.Serialize(ar);
        benchmark::DoNotOptimize(lista.GetSize());
        // The loaded list is emptied inside the loop, so that work is timed along with the load.
        lista.UsunWszystkich();
        lista.RemoveAll();
    }
    state.counters["bytes"] = static_cast<double>(dane.size());
}

void BM_UstalKolejnoscPar(benchmark::State& state)
{
    auto turniej = ZbudujTurniej();
    for (auto _ : state) {
        // The same last round (index 10) is ordered again in each iteration.
        turniej->GetListaZawodnikow()->UstalKolejnoscPar(kRundy - 1);
    }
}
void BM_InitZeroGames(benchmark::State& state)
{
    auto turniej = ZbudujTurniej();
    for (auto _ : state) {
        // Both calls are timed together, for the last round.
        turniej->InitZeroGames(kRundy - 1);
        turniej->RemoveZeroGames(kRundy - 1);
    }
}
} // namespace

BENCHMARK(BM_ZapiszListeZawodnikow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WczytajListeZawodnikow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UstalKolejnoscPar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitZeroGames)->Unit(benchmark::kMillisecond);
