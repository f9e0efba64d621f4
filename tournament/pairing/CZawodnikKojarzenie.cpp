// The player's values for the Swiss pairing: expected colour, pairing score, floats and
// the bye rule. Working values, recomputed before every pairing and never saved.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/pairing/KryteriaKojarzenia.h"

namespace {
// Without a tournament the main criterion is code 11. Code 11 is not one of the codes that replace
// the score in WartoscGlowna, so the plain pairing score is used.
eTIE_BREAK KryteriumGlowne(const CTurniej* turniej)
{
    return turniej != nullptr ? turniej->GetOpcjeKojarzenia().GetPole(SOpcjeKojarzenia::KRYTERIUM_GLOWNE) : 11;
}
} // namespace

void CZawodnik::UstalParametryDoKojarzenia(int runda)
{
    // A round not yet stored is only filled in. A stored round is reset to unpaired: bye cleared,
    // opponent, pair number and opponent position set to -1, no colour, results cleared.
    if (runda >= m_rundy.size()) {
        WypelnijPusteWskaznikiRund(runda);
    } else {
        CDaneRundowe* dane = GetRunda(runda);
        if (dane->CzyPauza()) {
            dane->SetPauza(false, 0.0f);
        }
        dane->SetIdPrzeciwnika(-1); // a paired status becomes none
        dane->SetNumerPary(-1);
        dane->SetPozycjaPrzeciwnika(-1);
        dane->SetKolorBierek(KOLOR_BRAK);
        dane->WyczyscWyniki();
    }
    ObliczParametryKojarzenia(runda);
}

void CZawodnik::ObliczParametryKojarzenia(int runda)
{
    // The values come from the rounds before runda. For runda 0, r is -1, so the expected colour
    // and both float coefficients are 0.
    const int r = runda - 1;
    m_paramKolorOczekiwany = GetKolorOczekiwany(r);
    m_paramSumaPunktow = KryteriaKojarzenia::WartoscGlowna(this, KryteriumGlowne(GetTurniej()), r);
    SetParamWspPrzeniesienia(GetWspPrzeniesienia(r), GetWspPrzeniesienia(r - 1));
}

// Returns a colour balance from -3 to 3, where positive means more or recent white, over played
// games only. Byes and unplayed rounds are skipped. Three equal latest colours give ±3. Two equal
// latest colours give ±2 and set m_warunkowyKolorAbsolutny, for example B, W, W gives 2. Otherwise
// it returns the white minus black count clipped to ±3, for example W, B, W gives 1. With an equal
// count it returns the sign of the latest colour. An index outside the stored rounds gives 0.
eKOLOR_OCZEKIWANY CZawodnik::GetKolorOczekiwany(int runda)
{
    m_warunkowyKolorAbsolutny = false;
    if (runda < 0 || runda >= m_rundy.size()) {
        return 0;
    }
    int biale = 0;
    int czarne = 0;
    int c1 = KOLOR_BRAK; // latest
    int c2 = KOLOR_BRAK;
    int c3 = KOLOR_BRAK;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzyRozegranaPartia()) {
            continue;
        }
        const int kolor = dane->GetKolorBierek();
        if (kolor == KOLOR_BIALE) {
            ++biale;
        } else if (kolor == KOLOR_CZARNE) {
            ++czarne;
        }
        c3 = c2;
        c2 = c1;
        c1 = kolor;
    }
    if (c3 == KOLOR_BIALE && c2 == KOLOR_BIALE && c1 == KOLOR_BIALE) {
        return 3;
    }
    if (c3 == KOLOR_CZARNE && c2 == KOLOR_CZARNE && c1 == KOLOR_CZARNE) {
        return -3;
    }
    const bool przerwanaSeria = (c3 == KOLOR_BIALE || c3 == KOLOR_CZARNE) && c3 == c2 && c1 != c2;
    if (!przerwanaSeria) {
        if (c2 == KOLOR_CZARNE && c1 == KOLOR_CZARNE) {
            m_warunkowyKolorAbsolutny = true;
            return -2;
        }
        if (c2 == KOLOR_BIALE && c1 == KOLOR_BIALE) {
            m_warunkowyKolorAbsolutny = true;
            return 2;
        }
    }
    const int d = biale - czarne;
    if (d <= -3) {
        return -3;
    }
    if (d >= 3) {
        return 3;
    }
    if (d != 0) {
        return d;
    }
    if (c1 == KOLOR_BIALE) {
        return 1;
    }
    if (c1 == KOLOR_CZARNE) {
        return -1;
    }
    return 0;
}

// Colour of the k-th most recent played game, with k = 0 the latest. If fewer than k + 1 games
// were played, the result is KOLOR_BRAK.
eKOLOR_BIEREK CZawodnik::GetKolejnyKolorRev(int k) const
{
    if (k < 0 || k >= m_rundy.size()) {
        return KOLOR_BRAK;
    }
    int znalezione = 0;
    for (int i = static_cast<int>(m_rundy.size()) - 1; i >= 0; --i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzyRozegranaPartia()) {
            continue;
        }
        if (znalezione == k) {
            return dane->GetKolorBierek();
        }
        ++znalezione;
    }
    return KOLOR_BRAK;
}

// Compares the main-criterion values both players had before round runda. The player higher than
// the opponent gives 2, lower gives 1, equal gives 0. A bye gives 2. No pairing, a missing
// opponent or an index out of range gives 0.
int CZawodnik::GetWspPrzeniesienia(int runda) const
{
    if (runda < 0 || runda >= m_rundy.size()) {
        return 0;
    }
    const CDaneRundowe* dane = m_rundy.at(runda);
    if (dane->CzySkojarzony()) {
        CZawodnik* przeciwnik = dane->GetPrzeciwnik(m_lista);
        if (przeciwnik == nullptr) {
            return 0;
        }
        const eTIE_BREAK kod = KryteriumGlowne(GetTurniej());
        auto* ja = const_cast<CZawodnik*>(this);
        const float moja = KryteriaKojarzenia::WartoscPrzeniesienia(ja, kod, runda - 1);
        const float jego = KryteriaKojarzenia::WartoscPrzeniesienia(przeciwnik, kod, runda - 1);
        if (moja > jego) {
            return 2;
        }
        if (moja < jego) {
            return 1;
        }
        return 0;
    }
    return dane->CzyPauza() ? 2 : 0;
}

bool CZawodnik::CzyMozePauzowac(int runda) const
{
    if (runda < 0) {
        return true;
    }
    // Only indices below min(runda, size - 1) are checked. With 5 records and runda 9, that is
    // indices 0 to 3.
    const int koniec = qMin(runda, static_cast<int>(m_rundy.size()) - 1);
    for (int i = 0; i < koniec; ++i) {
        if (m_rundy.at(i)->GetSymbolWyniku() == WYNIK_PLUS) {
            return false;
        }
    }
    return true;
}

float CZawodnik::GetSumaPunktowParametryDoKojarzenia(int runda) const
{
    float suma = 0.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        // Pairing round 2, a round 1 won without play does not count yet.
        if (runda == 0 && !dane->CzyRozegranaPartia()) {
            continue;
        }
        suma += dane->GetWynik();
    }
    return suma;
}

// Sums the total scores up to runda of every opponent found in the paired rounds.
float CZawodnik::GetSolkoffPairing(int runda) const
{
    float suma = 0.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzySkojarzony()) {
            continue;
        }
        if (const CZawodnik* przeciwnik = dane->GetPrzeciwnik(m_lista)) {
            suma += przeciwnik->GetSumaPunktow(runda);
        }
    }
    return suma;
}

// Each opponent's score is weighted by 2·own/(own + his). A 2–0 game gives factor 2, a 1–1 game
// gives 1, a loss gives 0. Rounds with no result symbol are skipped, as are rounds where both
// results are 0. A missing opponent record counts as 0.
float CZawodnik::GetBergerPairing(int runda) const
{
    float suma = 0.0f;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        if (!dane->CzySkojarzony() || dane->GetSymbolWyniku() == WYNIK_BRAK) {
            continue;
        }
        const CZawodnik* przeciwnik = dane->GetPrzeciwnik(m_lista);
        if (przeciwnik == nullptr) {
            continue;
        }
        const CDaneRundowe* jego = przeciwnik->ZnajdzRunde(i);
        const float wlasny = dane->GetWynik();
        const float obcy = jego != nullptr ? jego->GetWynik() : 0.0f;
        if (wlasny + obcy > 0.0f) {
            suma += przeciwnik->GetSumaPunktow(runda) * 2.0f * wlasny / (wlasny + obcy);
        }
    }
    return suma;
}

QString CZawodnik::GetKojarzenieKryteriumSortowania(int runda, eTIE_BREAK kryterium)
{
    float wartosc = 0.0f;
    // Codes outside this list show as 0.
    switch (kryterium) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
    case 19:
    case 20:
    case 26:
    case 33:
        wartosc = KryteriaKojarzenia::WartoscKryterium(this, kryterium, runda);
        break;
    default:
        break;
    }
    // Whole values print without decimals and others with one decimal, for example 12.0 prints as
    // "12" and 12.5 as "12.5".
    const bool calkowita = wartosc == static_cast<float>(static_cast<qint64>(wartosc));
    return QString::asprintf(calkowita ? "%1.0f" : "%1.1f", static_cast<double>(wartosc));
}

// The replaced record is returned and not deleted here.
CDaneRundowe* CZawodnik::PodmienRunde(int runda, CDaneRundowe* nowa)
{
    GetRunda(runda);
    CDaneRundowe* stara = m_rundy.at(runda);
    m_rundy[runda] = nowa;
    return stara;
}

void CZawodnik::ObetnijRundy(int ilosc)
{
    // A negative ilosc counts as 0, so every record is deleted.
    while (m_rundy.size() > qMax(ilosc, 0)) {
        delete m_rundy.takeLast();
    }
}
