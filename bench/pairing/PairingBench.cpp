// Pairs every round of a seeded 11-round Swiss tournament with random results (35 % wins
// of white, 30 % draws, 35 % wins of black) and prints the time of each round's pairing and
// the peak memory of the process. Run the sizes in ascending order: the peak only grows.

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {
constexpr int kRundy = 11;

// CPU time of the thread: the shared machine's load does not inflate it.
double CzasProcesoraMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// FNV-1a over every player's record of the round (opponent, colour, pair number, status), in
// list order: equal hashes before and after a change of the engine mean equal pairings.
uint64_t SkrotRundy(CListaZawodnikow& lista, int runda, uint64_t skrot)
{
    const auto dodaj = [&skrot](int64_t wartosc) {
        for (int i = 0; i < 8; ++i) {
            skrot ^= static_cast<uint64_t>(wartosc >> (8 * i)) & 0xFF;
            skrot *= 1099511628211ULL;
        }
    };
    for (CZawodnik* z : lista) {
        const CDaneRundowe* dane = z->ZnajdzRunde(runda);
        dodaj(z->GetIdZawodnika());
        if (dane == nullptr) {
            dodaj(-1);
            continue;
        }
        dodaj(dane->GetIdPrzeciwnika());
        dodaj(dane->GetKolorBierek());
        dodaj(dane->GetNumerPary());
        dodaj(dane->GetStatusZawodnika());
    }
    return skrot;
}

long SzczytPamieciKB()
{
    rusage uzycie {};
    getrusage(RUSAGE_SELF, &uzycie);
    return uzycie.ru_maxrss;
}

void Symulacja(benchmark::State& state)
{
    // KORVEX_BENCH_GRACZE replaces the size, to check the pairings of small fields too.
    const int gracze = qEnvironmentVariableIsSet("KORVEX_BENCH_GRACZE")
        ? qEnvironmentVariableIntValue("KORVEX_BENCH_GRACZE")
        : static_cast<int>(state.range(0));
    for (auto _ : state) {
        CTurniej turniej(false);
        turniej.SetIloscRund(kRundy);
        SOpcjeKojarzenia& opcje = turniej.GetOpcjeKojarzenia();
        opcje.SetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 1);
        // KORVEX_BENCH_WARIANT, to compare pairings under other options: 1 colours off,
        // 2 players of one of 20 clubs do not meet, 3 accelerated first round up to number
        // a fifth of the field.
        const int wariant = qEnvironmentVariableIntValue("KORVEX_BENCH_WARIANT");
        if (wariant == 1) {
            opcje.SetPole(SOpcjeKojarzenia::UWZGLEDNIAJ_KOLORY, 0);
        } else if (wariant == 2) {
            opcje.SetPole(SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, 1);
        } else if (wariant == 3) {
            opcje.SetPole(SOpcjeKojarzenia::PRZYSPIESZENIE, 2);
            opcje.SetPole(SOpcjeKojarzenia::PRZYSPIESZENIE_NUMER, gracze / 5);
        }
        // KORVEX_BENCH_ZIARNO shifts the seed, to compare pairings over more tournaments.
        const unsigned przesuniecie = static_cast<unsigned>(qEnvironmentVariableIntValue("KORVEX_BENCH_ZIARNO"));
        std::mt19937 los(20261212u + static_cast<unsigned>(gracze) + 1000003u * przesuniecie);
        for (int i = 0; i < gracze; ++i) {
            CZawodnik* z = turniej.NowyZawodnik();
            z->SetNumerStartowy(i + 1);
            z->SetRankingLokalny(2400 - i);
            z->SetKlub(QStringLiteral("K%1").arg(i % 20));
        }
        CListaZawodnikow& lista = *turniej.GetListaZawodnikow();
        double najdluzej = 0.0;
        uint64_t skrot = 14695981039346656037ULL;
        for (int r = 0; r < kRundy; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CzasProcesoraMs();
            const bool ok = lista.KojarzNastepnaRunde(nullptr);
            const double cpu = CzasProcesoraMs() - cpuStart;
            const double ms
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            najdluzej = std::max(najdluzej, cpu);
            skrot = SkrotRundy(lista, r, skrot);
            std::printf("players %6d  round %2d  %s  cpu %10.2f ms  wall %10.2f ms  peak %ld KB  pairings %016llx\n",
                gracze, r + 1, ok ? "ok  " : "FAIL", cpu, ms, SzczytPamieciKB(), static_cast<unsigned long long>(skrot));
            std::fflush(stdout);
            for (CZawodnik* z : lista) {
                CZawodnik* p = z->GetPrzeciwnik(r);
                if (p == nullptr || z->GetKolorBierek(r) != KOLOR_BIALE) {
                    continue;
                }
                const unsigned wynik = los() % 100;
                const int punkty = wynik < 35 ? 2 : wynik < 65 ? 1 : 0;
                const auto symbol = [](int pkt) {
                    return pkt == 2 ? WYNIK_WYGRANA : pkt == 1 ? WYNIK_REMIS : WYNIK_PRZEGRANA;
                };
                z->SetWynik(r, symbol(punkty), static_cast<float>(punkty));
                p->SetWynik(r, symbol(2 - punkty), static_cast<float>(2 - punkty));
            }
            turniej.SetOstatniaSkojarzonaRunda(r);
        }
        state.counters["slowest_round_cpu_ms"] = najdluzej;
        state.counters["peak_rss_kb"] = static_cast<double>(SzczytPamieciKB());
    }
}
} // namespace

BENCHMARK(Symulacja)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
