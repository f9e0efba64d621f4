// Writing and reading whole tournament files: a 1,000-player individual tournament with 11
// paired rounds, and a 100-team tournament (four boards each) with 9 paired rounds.

#include "app/files/CPlikTurnieju.h"
#include "app/files/tests/PlikTestowy.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/teams/CDruzyna.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <type_traits>

namespace {
// Maps a result code to one side's symbol: code 0 is a white win, 1 a draw, 2 a black win, so kod
// 2 with biale false gives WYNIK_WYGRANA.
eSYMBOL_WYNIKU Wynik(int kod, bool biale)
{
    if (kod == 1) {
        return WYNIK_REMIS;
    }
    return (kod == 0) == biale ? WYNIK_WYGRANA : WYNIK_PRZEGRANA;
}

// Round r pairs entry k with entry k + n/2 of an order turned by r places.
template <class T> void Kojarz(CTurniej& t, const QList<T*>& uczestnicy, int rundy)
{
    const int n = static_cast<int>(uczestnicy.size());
    for (int r = 0; r < rundy; ++r) {
        for (int k = 0; k < n / 2; ++k) {
            // With n = 1000 and r = 3, pair k = 0 takes entries 3 and 503; the modulo wraps the
            // turned order past the end of the list.
            T* a = uczestnicy[(k + r) % n];
            T* b = uczestnicy[(k + n / 2 + r) % n];
            // Pair numbers are 1-based; the last argument is -1 for these games, while the board
            // games below pass the team's id.
            a->Skojarz(r, b, KOLOR_BIALE, k + 1, false, -1);
            b->Skojarz(r, a, KOLOR_CZARNE, k + 1, false, -1);
            // Results rotate with k + r: kod 0 gives white 2.0 and black 0.0, kod 1 gives 1.0
            // each, kod 2 gives black 2.0, so each game shares two points.
            const int kod = (k + r) % 3;
            a->SetWynik(r, Wynik(kod, true), kod == 1 ? 1.0f : (kod == 0 ? 2.0f : 0.0f));
            b->SetWynik(r, Wynik(kod, false), kod == 1 ? 1.0f : (kod == 0 ? 0.0f : 2.0f));
            // The branch is discarded when T is CZawodnik, so GetZawodnik is only needed on teams.
            if constexpr (std::is_same_v<T, CDruzyna>) {
                for (int p = 0; p < 4; ++p) {
                    CZawodnik* pa = a->GetZawodnik(p);
                    CZawodnik* pb = b->GetZawodnik(p);
                    // Match k uses boards 4k+1 to 4k+4, e.g. k = 2 gets boards 9 to 12.
                    const int plansza = 4 * k + p + 1;
                    // Colours alternate by board: team a is white on the first and third boards
                    // and black on the second and fourth.
                    pa->Skojarz(r, pb, p % 2 == 0 ? KOLOR_BIALE : KOLOR_CZARNE, plansza, false, a->GetIdZawodnika());
                    pb->Skojarz(r, pa, p % 2 == 0 ? KOLOR_CZARNE : KOLOR_BIALE, plansza, false, b->GetIdZawodnika());
                    pa->SetWynik(r, WYNIK_REMIS, 1.0f);
                    pb->SetWynik(r, WYNIK_REMIS, 1.0f);
                }
            }
        }
        // Called once per round after its games are set; the last call marks round rundy - 1 as
        // the last paired one.
        t.KopiujOpcjeKojarzeniaNaRunde(r);
        t.SetOstatniaSkojarzonaRunda(r);
    }
}

std::unique_ptr<CTurniej> NowyIndywidualny()
{
    // false makes an individual tournament, true in NowyDruzynowy a team one; Odczyt passes
    // CzyDruzynowy to the reader to match.
    auto t = std::make_unique<CTurniej>(false);
    t->SetIloscRund(11);
    QList<CZawodnik*> gracze;
    for (int i = 0; i < 1000; ++i) {
        CZawodnik* z = t->NowyZawodnik();
        z->SetNazwiskoImie(QStringLiteral("Zawodnik %1").arg(i));
        z->SetKlub(QStringLiteral("Klub %1").arg(i % 37));
        z->SetRankingLokalny(1200 + (i * 7) % 900);
        gracze << z;
    }
    Kojarz(*t, gracze, 11);
    return t;
}

std::unique_ptr<CTurniej> NowyDruzynowy()
{
    auto t = std::make_unique<CTurniej>(true);
    t->SetIloscRund(9);
    QList<CDruzyna*> druzyny;
    for (int i = 0; i < 100; ++i) {
        CDruzyna* d = t->NowaDruzyna();
        d->SetNazwaDruzyny(QStringLiteral("Druzyna %1").arg(i));
        for (int p = 0; p < 4; ++p) {
            CZawodnik* z = t->NowyZawodnik();
            z->SetNazwiskoImie(QStringLiteral("Zawodnik %1.%2").arg(i).arg(p));
            d->DodajZawodnika(z);
        }
        druzyny << d;
    }
    Kojarz(*t, druzyny, 9);
    return t;
}

// Each tournament is built once, for its writing and its reading benchmark.
CTurniej& Indywidualny()
{
    // The function-local static is built on the first call and shared by both benchmarks; the
    // pointer is const but the tournament is not, so a plain reference is returned.
    static const auto t = NowyIndywidualny();
    return *t;
}

CTurniej& Druzynowy()
{
    static const auto t = NowyDruzynowy();
    return *t;
}

void Zapis(benchmark::State& state, CTurniej& t, const QString& nazwa)
{
    qint64 bajty = 0;
    for (auto _ : state) {
        // Only the last iteration's size survives, so the counter reports the file's size, not a
        // rate.
        bajty = PlikTestowy::Zapisz(t, nazwa).size();
        benchmark::DoNotOptimize(bajty);
    }
    state.counters["bytes"] = static_cast<double>(bajty);
}

void Odczyt(benchmark::State& state, CTurniej& t, const QString& nazwa)
{
    // The file is written once, before timing; a new buffer in each iteration reads the same bytes
    // from their start.
    QByteArray plik = PlikTestowy::Zapisz(t, nazwa);
    for (auto _ : state) {
        QBuffer bufor(&plik);
        bufor.open(QIODevice::ReadOnly);
        QString wersja;
        QString blad;
        auto w = CPlikTurnieju::Wczytaj(bufor, nazwa, t.CzyDruzynowy(), wersja, blad);
        if (w == nullptr) {
            state.SkipWithError(blad.toUtf8().constData());
            break;
        }
        // The loaded tournament is destroyed at the end of each iteration, so its freeing is timed
        // too.
        benchmark::DoNotOptimize(w.get());
    }
    state.counters["bytes"] = static_cast<double>(plik.size());
}

void BM_ZapisIndywidualny(benchmark::State& state) { Zapis(state, Indywidualny(), QStringLiteral("t.vaz")); }

void BM_OdczytIndywidualny(benchmark::State& state) { Odczyt(state, Indywidualny(), QStringLiteral("t.vaz")); }

void BM_ZapisDruzynowy(benchmark::State& state) { Zapis(state, Druzynowy(), QStringLiteral("t.sdw")); }

void BM_OdczytDruzynowy(benchmark::State& state) { Odczyt(state, Druzynowy(), QStringLiteral("t.sdw")); }
} // namespace

BENCHMARK(BM_ZapisIndywidualny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytIndywidualny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisDruzynowy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytDruzynowy)->Unit(benchmark::kMillisecond);
