// A player's values that rest on its own results: progress, wins and losses, percentage,
// Koya, Sonneborn-Berger, the direct encounter, draws with advantage, the subgame walks and
// the score counted by the FIDE method.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/CKontekstSortowania.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <cmath>

using namespace Wartosci;
using K = CKontekstSortowania;

namespace {

// Position (from 1, counting entries with a result) of the first subgame of a played game
// whose own symbol is one of the two given; 0 when none.
int PozycjaPierwszejPodpartii(const CDaneRundowe* dane, eSYMBOL_WYNIKU s1, eSYMBOL_WYNIKU s2)
{
    const QList<quint32>& slowa = dane->GetSubgameWords();
    // Scanning stops at whichever is shorter, the stored words or the count of full subgame
    // results.
    const int k = qMin(static_cast<int>(slowa.size()), dane->GetFullSubgamesResultsCount());
    int pozycja = 0;
    for (int i = 0; i < k; ++i) {
        const eSYMBOL_WYNIKU symbol = CDaneRundowe::SymbolWlasny(slowa.at(i));
        // Entries without a result neither count nor move the position: symbols none, loss, win
        // with s1 a win give 2.
        if (symbol == WYNIK_BRAK) {
            continue;
        }
        ++pozycja;
        if (symbol == s1 || symbol == s2) {
            return pozycja;
        }
    }
    return 0;
}

int SumaPozycjiPodpartii(const CZawodnik* zawodnik, int runda, eSYMBOL_WYNIKU s1, eSYMBOL_WYNIKU s2)
{
    int suma = 0;
    // Rounds 0 to runda inclusive; only played rounds with subgame results add, and one with no
    // matching subgame adds 0.
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(i);
        if (CzyRozegrana(dane) && dane->GetSubgameResultsSize() > 0) {
            suma += PozycjaPierwszejPodpartii(dane, s1, s2);
        }
    }
    return suma;
}

// Number of tie-break slots before the first direct-encounter slot (code 8), at most 7.
int SlotyPrzedBezposrednim(const CTurniej* turniej)
{
    // With no code 8 in the seven slots, or no tournament, all seven slots count as before it.
    for (int s = 0; turniej != nullptr && s < 7; ++s) {
        if (turniej->GetTieBreak(s) == 8) {
            return s;
        }
    }
    return 7;
}

// The texts of codes 23 and 31 show working values that a standings sort changes while it
// runs, so direct-encounter counts that compare them are never remembered.
bool TekstyZmienneWSortowaniu(const CTurniej* turniej)
{
    const int sloty = SlotyPrzedBezposrednim(turniej);
    // Only slots that the direct-encounter comparison actually compares matter; a code 23 or 31
    // after the code 8 slot leaves caching on.
    for (int s = 0; s < sloty && turniej != nullptr; ++s) {
        if (turniej->GetTieBreak(s) == 23 || turniej->GetTieBreak(s) == 31) {
            return true;
        }
    }
    return false;
}

} // namespace

float CZawodnik::GetProgress(int runda) const
{
    // K::Wartosc keys the value by player, key and round, so inside a sort the lambda's result can
    // be reused instead of recomputed.
    return static_cast<float>(K::Wartosc(this, K::PROGRES, runda, 0, [&] {
        // The running sum is the score after each round, added up.
        float wynik = 0.0f;
        float progres = 0.0f;
        // Scores 2, 1, 2 give running totals 2, 3, 5 and a progress of 10; a round with no record
        // adds the previous total again.
        for (int k = 0; k <= runda; ++k) {
            const CDaneRundowe* dane = ZnajdzRunde(k);
            if (dane != nullptr) {
                wynik += dane->GetWynik();
            }
            progres += wynik;
        }
        return progres;
    }));
}

int CZawodnik::GetLiczbaZwyciestw(int runda)
{
    if (runda < 0) {
        return 0;
    }
    // Called before the loop reads m_rundy.at for every index 0 to runda.
    WypelnijPusteWskaznikiRund(runda);
    return static_cast<int>(K::Wartosc(this, K::ZWYCIESTWA, runda, 0, [&] {
        int ile = 0;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            // A win needs a pairing, a result symbol and strictly more points than the opponent in
            // that round; draws count as neither win nor loss.
            if (CzySkojarzonyZPrzeciwnikiem(dane) && dane->GetSymbolWyniku() != WYNIK_BRAK
                && dane->GetWynik() > WynikPrzeciwnikaWRundzie(Wartosci::Przeciwnik(dane, m_lista), i)) {
                ++ile;
            }
        }
        return ile;
    }));
}

int CZawodnik::GetLiczbaPrzegranychPartii(int runda)
{
    if (runda < 0) {
        return 0;
    }
    WypelnijPusteWskaznikiRund(runda);
    return static_cast<int>(K::Wartosc(this, K::PRZEGRANE, runda, 0, [&] {
        int ile = 0;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            // Mirror of the win count: strictly fewer points than the opponent in the same round.
            if (CzySkojarzonyZPrzeciwnikiem(dane) && dane->GetSymbolWyniku() != WYNIK_BRAK
                && dane->GetWynik() < WynikPrzeciwnikaWRundzie(Wartosci::Przeciwnik(dane, m_lista), i)) {
                ++ile;
            }
        }
        return ile;
    }));
}

int CZawodnik::GetWynikProcentowy(int runda) const
{
    return static_cast<int>(K::Wartosc(this, K::PROCENT, runda, 0, [&] {
        float suma = 0.0f;
        int rundy = 0;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            // Only paired rounds enter the average, so byes or unpaired rounds neither raise nor
            // lower it.
            if (CzySkojarzonyZPrzeciwnikiem(dane)) {
                suma += dane->GetWynik();
                ++rundy;
            }
        }
        if (rundy == 0) {
            return 0;
        }
        // Multiplied before dividing, so 7 of 10 gives 70 and not 69.99.. cut to 69.
        return static_cast<int>(suma * 100.0f / (2.0f * static_cast<float>(rundy)));
    }));
}

float CZawodnik::GetKoyi(int runda) const
{
    return static_cast<float>(K::Wartosc(this, K::KOYA, runda, 0, [&] {
        float suma = 0.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            if (!CzySkojarzonyZPrzeciwnikiem(dane)) {
                continue;
            }
            const CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, m_lista);
            const float wlasny = dane->GetWynik();
            const float obcy = WynikPrzeciwnikaWRundzie(przeciwnik, i);
            // The opponent scored at least half of what the game was worth in every round.
            if (SumaPunktow(przeciwnik, runda) >= static_cast<float>(runda + 1) * 0.5f * (wlasny + obcy)) {
                suma += wlasny;
            }
        }
        return suma;
    }));
}

float CZawodnik::GetBerger(int runda) const
{
    if (runda < 0) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::BERGER, runda, 0, [&] {
        // FIDE mode counts only played games and scores each unplayed round as a virtual draw;
        // otherwise every paired round with a result counts.
        const bool fide = MetodaFIDE(this);
        float suma = 0.0f;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = ZnajdzRunde(i);
            const bool liczona = fide ? CzyRozegrana(dane)
                                      : CzySkojarzonyZPrzeciwnikiem(dane) && dane->GetSymbolWyniku() != WYNIK_BRAK;
            if (!liczona) {
                if (fide) {
                    // A virtual draw against a player who scored as much as this one.
                    suma += GetSumaPktMetodaFIDETieBreak(runda) * 0.5f;
                }
                continue;
            }
            const CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, m_lista);
            const float wlasny = dane->GetWynik();
            const float obcy = WynikPrzeciwnikaWRundzie(przeciwnik, i);
            // The player's share of the game's points: 1 for a 2:0 win, 0.5 for 1:1, and 0 when
            // both scored nothing, which avoids dividing by zero.
            const float czynnik = wlasny + obcy == 0.0f ? 0.0f : wlasny / (wlasny + obcy);
            if (przeciwnik == nullptr) {
                continue;
            }
            if (fide) {
                suma += przeciwnik->GetSumaPktMetodaFIDETieBreak(runda) * czynnik;
            } else {
                // Outside FIDE mode the opponent's score is doubled, so a draw against a 6-point
                // opponent adds 6 × 2 × 0.5 = 6.
                suma += SumaPunktow(przeciwnik, runda) * 2.0f * czynnik;
            }
        }
        return suma;
    }));
}

float CZawodnik::GetSumaPktMetodaFIDETieBreak(int runda) const
{
    return static_cast<float>(K::Wartosc(this, K::SUMA_FIDE, runda, 0, [&] {
        float suma = 0.0f;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = ZnajdzRunde(i);
            // Each round without a played game, including one with no record, counts 1 point:
            // results 2, 0 and a bye give 3.
            suma += CzyRozegrana(dane) ? dane->GetWynik() : 1.0f;
        }
        return suma;
    }));
}

float CZawodnik::GetSumaBuchholtza(int runda) const
{
    if (runda < 0) {
        return 0.0f;
    }
    // The FIDE sum replaces the plain score only when the tournament uses the FIDE method.
    return MetodaFIDE(this) ? GetSumaPktMetodaFIDETieBreak(runda) : SumaPunktow(this, runda);
}

eSYMBOL_WYNIKU CZawodnik::GetBezposredniPojedynek(int runda, const CZawodnik* inny) const
{
    if (inny == nullptr) {
        return WYNIK_BRAK;
    }
    // Each side's points against the other up to the round; equal sums, whatever their source,
    // give a draw.
    const float wlasne = GetSumaPunktowZPrzeciwnikiem(runda, inny->GetIdZawodnika());
    const float obce = inny->GetSumaPunktowZPrzeciwnikiem(runda, m_idZawodnika);
    if (wlasne > obce) {
        return WYNIK_WYGRANA;
    }
    return wlasne == obce ? WYNIK_REMIS : WYNIK_PRZEGRANA;
}

int CZawodnik::GetWspBezposredniPojedynek(int runda)
{
    if (runda < 0) {
        return 0;
    }
    WypelnijPusteWskaznikiRund(runda);
    // The coefficient is the number of equal-ranked opponents this player beat head-to-head.
    auto licz = [&] { return static_cast<int>(PokonaniRowni(runda).size()); };
    // Values built from texts that change during a sort are recomputed on every call instead of
    // going through K::Wartosc.
    if (TekstyZmienneWSortowaniu(GetTurniej())) {
        return licz();
    }
    return static_cast<int>(K::Wartosc(this, K::BEZPOSREDNI_WSP, runda, 0, licz));
}

int CZawodnik::GetSumaBezposredniPojedynek(int runda)
{
    if (runda < 0) {
        return 0;
    }
    WypelnijPusteWskaznikiRund(runda);
    auto licz = [&] {
        // The player's own coefficient is the number of these opponents.
        const QList<CZawodnik*> pokonani = PokonaniRowni(runda);
        int suma = static_cast<int>(pokonani.size());
        for (CZawodnik* przeciwnik : pokonani) {
            // Adds each beaten opponent's own coefficient: beating two equals whose coefficients
            // are 1 and 0 gives 2 + 1 + 0 = 3.
            suma += przeciwnik->GetWspBezposredniPojedynek(runda);
        }
        return suma;
    };
    if (TekstyZmienneWSortowaniu(GetTurniej())) {
        return licz();
    }
    return static_cast<int>(K::Wartosc(this, K::BEZPOSREDNI_SUMA, runda, 0, licz));
}

QList<CZawodnik*> CZawodnik::PokonaniRowni(int runda)
{
    QList<CZawodnik*> pokonani;
    const int sloty = SlotyPrzedBezposrednim(GetTurniej());
    QStringList wlasneTeksty;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!CzySkojarzonyZPrzeciwnikiem(dane) || dane->GetSymbolWyniku() == WYNIK_BRAK) {
            continue;
        }
        CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, m_lista);
        if (przeciwnik == nullptr) {
            continue;
        }
        // The player's own slot texts are built once, and only when a counted opponent exists.
        if (wlasneTeksty.isEmpty()) {
            for (int s = 0; s < sloty; ++s) {
                // Plain texts of the tournament's own codes (pairing flag off), so comparisons
                // never see tooltip markup or pairing criteria.
                wlasneTeksty.append(GetTieBreakStr(runda, s, true, false));
            }
        }
        bool rowny = true;
        // Equal means every slot text before the first code 8 slot matches; with code 8 in slot 0
        // every opponent is equal.
        for (int s = 0; s < sloty && rowny; ++s) {
            rowny = przeciwnik->GetTieBreakStr(runda, s, true, false) == wlasneTeksty.at(s);
        }
        // An opponent met in several rounds is checked and appended once per round.
        if (rowny && GetBezposredniPojedynek(runda, przeciwnik) == WYNIK_WYGRANA) {
            pokonani.append(przeciwnik);
        }
    }
    return pokonani;
}

int CZawodnik::GetWarcabyIloscRemisowZPrzewaga(int runda) const
{
    int ile = 0;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = ZnajdzRunde(i);
        // Only played rounds marked as a draw with advantage count.
        ile += CzyRozegrana(dane) && dane->GetSymbolWyniku() == WYNIK_REMIS_PLUS ? 1 : 0;
    }
    return ile;
}

int CZawodnik::GetWarcabyRoznicaRemisowZPrzewaga(int runda) const
{
    int roznica = 0;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = ZnajdzRunde(i);
        if (CzyRozegrana(dane)) {
            // Plus draws add and minus draws subtract: two plus and one minus give 1.
            roznica += dane->GetSymbolWyniku() == WYNIK_REMIS_PLUS ? 1 : 0;
            roznica -= dane->GetSymbolWyniku() == WYNIK_REMIS_MINUS ? 1 : 0;
        }
    }
    return roznica;
}

int CZawodnik::GetWarcabyTieBreakWczesniejszeWygrane(int runda) const
{
    // Sums, over played rounds, the position of the first won subgame (win or plus symbol).
    return SumaPozycjiPodpartii(this, runda, WYNIK_WYGRANA, WYNIK_PLUS);
}

int CZawodnik::GetWarcabyTieBreakPozniejszePrzegrane(int runda) const
{
    // Same sum for the first lost subgame (loss or minus symbol).
    return SumaPozycjiPodpartii(this, runda, WYNIK_PRZEGRANA, WYNIK_MINUS);
}
