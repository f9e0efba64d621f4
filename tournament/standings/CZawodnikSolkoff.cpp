// The values that rest on the opponents: Buchholz, median Buchholz, the Solkoff family and
// the opponents' average rating with the lowest ones cut.

#include "tournament/model/CSortArray.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/CKontekstSortowania.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <QVarLengthArray>

using namespace Wartosci;
using K = CKontekstSortowania;

namespace {

// Lowest selected rating of the player's list, remembered inside a sort.
int NajnizszyRankingListy(const CSortArray* lista)
{
    if (lista == nullptr) {
        return 1000000;
    }
    return static_cast<int>(K::Wartosc(lista, K::NAJNIZSZY_RANKING_LISTY, 0, 0, [&] {
        int najnizszy = 1000000;
        for (const CZawodnik* zawodnik : *lista) {
            if (zawodnik != nullptr) {
                najnizszy = qMin(najnizszy, zawodnik->GetRankingFmjd(false));
            }
        }
        return najnizszy;
    }));
}

} // namespace

// The opponent's score as the Buchholz family reads it.
float CZawodnik::WynikDoBuchholza(const CZawodnik* przeciwnik, int runda) const
{
    if (przeciwnik == nullptr) {
        return 0.0f;
    }
    return MetodaFIDE(this) ? przeciwnik->GetSumaPktMetodaFIDETieBreak(runda) : SumaPunktow(przeciwnik, runda);
}

float CZawodnik::GetWarcabyTieBreakSolkoff(int runda) const
{
    if (runda < 0) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::BUCHHOLZ, runda, 0, [&] { return BuchholzBez(runda, -1, -1); }));
}

// Buchholz over rounds 0..r leaving out the two given rounds (-1: none). A round that is
// not a played game adds, by the FIDE method, the player's own FIDE score (a virtual
// opponent); otherwise the opponent's score when an opponent is still paired (a forfeit).
float CZawodnik::BuchholzBez(int runda, int pominieta1, int pominieta2) const
{
    const bool fide = MetodaFIDE(this);
    float suma = 0.0f;
    for (int i = 0; i <= runda; ++i) {
        if (i == pominieta1 || i == pominieta2) {
            continue;
        }
        const CDaneRundowe* dane = ZnajdzRunde(i);
        if (CzyRozegrana(dane)) {
            suma += WynikDoBuchholza(Wartosci::Przeciwnik(dane, m_lista), runda);
        } else if (fide) {
            suma += GetSumaPktMetodaFIDETieBreak(runda);
        } else if (CzySkojarzonyZPrzeciwnikiem(dane)) {
            suma += WynikDoBuchholza(Wartosci::Przeciwnik(dane, m_lista), runda);
        }
    }
    return suma;
}

float CZawodnik::GetBuchholtzSredni(int runda) const
{
    if (runda < 0) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::BUCHHOLZ_SREDNI, runda, 0, [&] {
        // Cut the real opponent with the lowest score (the first one on a tie), then the
        // one with the highest score among the others.
        int rundaMin = -1;
        float minimum = 4294967296.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            if (!CzySkojarzonyZPrzeciwnikiem(dane)) {
                continue;
            }
            const float wynik = WynikDoBuchholza(Wartosci::Przeciwnik(dane, m_lista), runda);
            if (wynik < minimum) {
                minimum = wynik;
                rundaMin = i;
            }
        }
        int rundaMax = -1;
        float maksimum = 0.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            if (i == rundaMin || !CzySkojarzonyZPrzeciwnikiem(dane)) {
                continue;
            }
            const float wynik = WynikDoBuchholza(Wartosci::Przeciwnik(dane, m_lista), runda);
            if (wynik > maksimum) {
                maksimum = wynik;
                rundaMax = i;
            }
        }
        return BuchholzBez(runda, rundaMin, rundaMax);
    }));
}

float CZawodnik::GetWarcabyTieBreakMedianSolkoff(int runda) const
{
    if (runda < 0) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::MEDIAN_SOLKOFF, runda, 0, [&] {
        // An unplayed round is the lowest value (0); it is cut before any real opponent.
        float suma = 0.0f;
        float minimum = 100000000.0f;
        int rundaMin = -1;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = ZnajdzRunde(i);
            if (!CzySkojarzonyZPrzeciwnikiem(dane)) {
                minimum = 0.0f;
                rundaMin = i;
                continue;
            }
            const float wynik = SumaPunktow(Wartosci::Przeciwnik(dane, m_lista), runda);
            suma += wynik;
            if (wynik < minimum) {
                minimum = wynik;
                rundaMin = i;
            }
        }
        if (rundaMin >= 0) {
            suma -= minimum;
        }
        bool jestMaksimum = false;
        float maksimum = 0.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            if (i == rundaMin || !CzySkojarzonyZPrzeciwnikiem(dane)) {
                continue;
            }
            const float wynik = SumaPunktow(Wartosci::Przeciwnik(dane, m_lista), runda);
            if (wynik > maksimum) {
                maksimum = wynik;
                jestMaksimum = true;
            }
        }
        if (jestMaksimum) {
            suma -= maksimum;
        }
        return suma;
    }));
}

float CZawodnik::GetWarcabyTieBreakFullSolkoffTruncated(int runda, int odciecia)
{
    // Cutting as many rounds as were played, or more, leaves nothing to add.
    if (odciecia >= runda + 1) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::SOLKOFF_OBCIETY, runda, odciecia, [&] {
        int brakujace = 0;
        float suma = 0.0f;
        QVarLengthArray<float, 16> wyniki;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = ZnajdzRunde(i);
            if (!CzySkojarzonyZPrzeciwnikiem(dane)) {
                ++brakujace;
                continue;
            }
            const float wynik = SumaPunktow(Wartosci::Przeciwnik(dane, m_lista), runda);
            suma += wynik;
            wyniki.append(wynik);
        }
        // Missing rounds are the first cuts; then the lowest opponents, while any is left.
        for (int c = odciecia - brakujace; c > 0 && !wyniki.isEmpty(); --c) {
            int najnizszy = 0;
            for (int j = 1; j < wyniki.size(); ++j) {
                if (wyniki[j] < wyniki[najnizszy]) {
                    najnizszy = j;
                }
            }
            suma -= wyniki[najnizszy];
            wyniki.remove(najnizszy);
        }
        return suma;
    }));
}

float CZawodnik::GetWarcabyTieBreakShortSolkoffTruncated(int runda)
{
    return GetWarcabyTieBreakFullSolkoffTruncated(runda, 1);
}

float CZawodnik::GetWarcabyTieBreakSolkoffPlus(int runda) const
{
    return static_cast<float>(K::Wartosc(this, K::SOLKOFF_PLUS, runda, 0, [&] {
        float suma = 0.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            const CZawodnik* przeciwnik = CzySkojarzonyZPrzeciwnikiem(dane) ? Wartosci::Przeciwnik(dane, m_lista) : nullptr;
            if (przeciwnik != nullptr) {
                suma += przeciwnik->GetWarcabyTieBreakSolkoff(runda);
            }
        }
        return suma;
    }));
}

float CZawodnik::GetWarcabyTieBreakSolkoffBaliakin(int runda) const
{
    return static_cast<float>(K::Wartosc(this, K::SOLKOFF_BALIAKIN, runda, 0, [&] {
        float suma = 0.0f;
        for (int i = 0; i < KoniecZakresu(runda); ++i) {
            const CDaneRundowe* dane = m_rundy.at(i);
            const CZawodnik* przeciwnik = CzySkojarzonyZPrzeciwnikiem(dane) ? Wartosci::Przeciwnik(dane, m_lista) : nullptr;
            if (przeciwnik != nullptr) {
                suma += SumaPunktow(przeciwnik, runda) * przeciwnik->GetWarcabyTieBreakSolkoff(runda);
            }
        }
        return suma;
    }));
}

float CZawodnik::GetWarcabyTieBreakRankingSredniPrzeciwnikow(int runda, int odciecia) const
{
    // Cutting as many rounds as were played, or more, leaves nothing to average.
    if (runda < 0 || odciecia >= runda + 1) {
        return 0.0f;
    }
    return static_cast<float>(K::Wartosc(this, K::RANKING_SREDNI_OBCIETY, runda, odciecia, [&] {
        const int podloga = NajnizszyRankingListy(m_lista) - 1;
        qint64 suma = 0;
        QVarLengthArray<int, 16> rankingi;
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = ZnajdzRunde(i);
            const CZawodnik* przeciwnik = CzySkojarzonyZPrzeciwnikiem(dane) ? Wartosci::Przeciwnik(dane, m_lista) : nullptr;
            if (przeciwnik == nullptr) {
                suma += podloga;
                continue;
            }
            const int ranking = przeciwnik->GetRankingFmjd(false);
            suma += ranking;
            rankingi.append(ranking);
        }
        int n = runda + 1;
        // Only real opponents are cut, the lowest first (the last of equal ones).
        for (int c = 0; c < odciecia && !rankingi.isEmpty(); ++c) {
            int najnizszy = static_cast<int>(rankingi.size()) - 1;
            for (int j = najnizszy - 1; j >= 0; --j) {
                if (rankingi[j] < rankingi[najnizszy]) {
                    najnizszy = j;
                }
            }
            suma -= rankingi[najnizszy];
            rankingi.remove(najnizszy);
            --n;
        }
        return n > 0 ? static_cast<float>(suma) / static_cast<float>(n) : 0.0f;
    }));
}
