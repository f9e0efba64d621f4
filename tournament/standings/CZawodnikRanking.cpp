// A player's rating values over rounds 0..r: the opponents' averages, the world
// federation's rating performance and change, the national register's values and the
// rating texts of the pages and of the federation report.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/TabeleRankingowe.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <cmath>
#include <cstdlib>

using namespace Wartosci;

namespace {

// Rounds a non-negative average the usual way (plus one half, cut).
int Zaokraglij(double wartosc) { return static_cast<int>(wartosc + 0.5); }

// Selected rating, or the local one when that is 0 (or less, as the flag says).
int RankingLubLokalny(const CZawodnik* zawodnik, bool tezUjemny)
{
    // Reads the FMJD rating and falls back to the local rating when it is missing. With tezUjemny
    // false, only exactly 0 counts as missing, so -5 is returned as it is; with tezUjemny true, -5
    // also gives the local rating.
    const int ranking = zawodnik->GetRankingFmjd(false);
    const bool brak = tezUjemny ? ranking <= 0 : ranking == 0;
    return brak ? zawodnik->GetRankingLokalny() : ranking;
}

// One register-type test shared by ZaPartieRejestru and
// GetWarcabyRankingWlasnyObliczeniaRankingowe, so the games counted and the own rating that goes
// with them agree.
bool CzyTypRejestru(int typ) { return CZawodnik::CzyObliczacRankingPZwarc(typ); }

// Expected points of g games at rating R against the average A (2 points a game).
double OczekiwanePunkty(int ranking, int srednia, int partie)
{
    // The table is read by the distance |d| with a flag for the side, and the result is scaled to
    // 2 points a game. For example, own 2000 against average 2030 gives OczekiwanyProcent(30,
    // false), and with 5 games the result is 10 times that percent over 100. A distance outside
    // the table gives all the points (d > 0) or none.
    const int d = ranking - srednia;
    if (std::abs(d) < TabeleRankingowe::kRozmiarTabeliOczekiwanej) {
        return 2.0 * partie * TabeleRankingowe::OczekiwanyProcent(std::abs(d), d >= 0) / 100.0;
    }
    return d > 0 ? 2.0 * partie : 0.0;
}

// The FMJD-rated games of rounds 0..r: rated, against an opponent rated 1 or more on list
// "a" or "b". Calls back with the round record and the opponent.
template <typename F>
void ZaPartieFMJD(const CZawodnik* zawodnik, int runda, F&& dalej)
{
    // Three filters apply in turn: the round is a rated game, the opponent has an FMJD rating of 1
    // or more, and the opponent's list is "a" or "b". The FMJD count, sum and average all go
    // through here, so they always cover the same games.
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(i);
        if (dane == nullptr || !dane->CzyPartiaRankingowa()) {
            continue;
        }
        CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, zawodnik->GetPtrLista());
        if (przeciwnik == nullptr || przeciwnik->GetRankingFmjd(false) < 1) {
            continue;
        }
        const QString lista = przeciwnik->GetListaFMJD();
        if (lista == QLatin1String("a") || lista == QLatin1String("b")) {
            dalej(dane, przeciwnik);
        }
    }
}

// The register games of rounds 0..r: played games against an opponent with a register
// rating type (1, 2 or 3).
template <typename F>
void ZaPartieRejestru(const CZawodnik* zawodnik, int runda, F&& dalej)
{
    // Only played games whose opponent has a register rating type reach the callback, so callers
    // may use the opponent without a null check.
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(i);
        if (!CzyRozegrana(dane)) {
            continue;
        }
        const CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, zawodnik->GetPtrLista());
        if (przeciwnik != nullptr && CzyTypRejestru(przeciwnik->GetTypRankingu())) {
            dalej(dane, przeciwnik);
        }
    }
}

// The rated games of rounds 0..r (played, not taken from subgames) with their opponent.
template <typename F>
void ZaPartieRankingowe(const CZawodnik* zawodnik, int runda, F&& dalej)
{
    // Unlike the two walkers above, this one passes the opponent even when it is null; each caller
    // must check it.
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = zawodnik->ZnajdzRunde(i);
        if (dane != nullptr && dane->CzyPartiaRankingowa()) {
            dalej(dane, Wartosci::Przeciwnik(dane, zawodnik->GetPtrLista()));
        }
    }
}

// Pads one digit to two, for example 7 gives "07". The birth-date caller passes only day and month
// values already checked to be in range.
QString DwieCyfry(int wartosc) { return wartosc < 10 ? QString::asprintf("0%i", wartosc) : QString::asprintf("%i", wartosc); }

} // namespace

// --- averages ---

int CZawodnik::GetRankingSredniPrzeciwnikow(int runda) const
{
    // Walks the stored rounds up to KoniecZakresu(runda) and counts only rounds paired with an
    // opponent. For example, ratings 2200 and 2101 give 4301 / 2 = 2150.5, which rounds to 2151.
    // With no opponent the result is 0, which avoids dividing by zero.
    qint64 suma = 0;
    int ile = 0;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        const CZawodnik* przeciwnik = CzySkojarzonyZPrzeciwnikiem(dane) ? Wartosci::Przeciwnik(dane, m_lista) : nullptr;
        if (przeciwnik != nullptr) {
            suma += RankingLubLokalny(przeciwnik, false);
            ++ile;
        }
    }
    return ile == 0 ? 0 : Zaokraglij(static_cast<double>(suma) / ile);
}

int CZawodnik::GetSumaRankingowPrzeciwnikow(int runda) const
{
    // A rated game with no opponent adds 0. Because of tezUjemny, a negative FMJD rating is
    // replaced by the local one.
    int suma = 0;
    ZaPartieRankingowe(this, runda, [&](const CDaneRundowe*, const CZawodnik* przeciwnik) {
        suma += przeciwnik != nullptr ? RankingLubLokalny(przeciwnik, true) : 0;
    });
    return suma;
}

int CZawodnik::GetRankingSredni(int runda) const
{
    // The player's own rating is one of the partie + 1 values averaged, and adding 0.99 rounds
    // almost any fraction up. For example, own 2000, opponents' sum 4100 and 2 games give 6100 / 3
    // = 2033.3, which becomes 2034.
    const int wlasny = RankingLubLokalny(this, true);
    const int partie = GetLiczbaRozegranychPartiiRankingowych(runda);
    return static_cast<int>(static_cast<double>(wlasny + GetSumaRankingowPrzeciwnikow(runda)) / (partie + 1) + 0.99);
}

int CZawodnik::GetRankingUzyskany(int runda) const
{
    // 2s - n equals wins minus losses. For example, 4 games with 6 round points give s = 3 and 2 *
    // 3 - 4 = 2, so the rating is the average plus 2 * 400 / 5 = 160.
    const int n = GetLiczbaRozegranychPartiiRankingowych(runda);
    // Round scores are 2 for a win: half of them is the score one point per win.
    const double s = GetSumaPunktowRankingowych(runda) / 2.0;
    return static_cast<int>(GetRankingSredni(runda) + (2.0 * s - n) * 400.0 / (n + 1) + 0.5);
}

float CZawodnik::GetSumaPunktowZElowcami(int runda) const
{
    // Counts every rated game against an opponent with a positive FMJD rating, without the list
    // "a" or "b" test used by the FMJD functions below.
    float suma = 0.0f;
    ZaPartieRankingowe(this, runda, [&](const CDaneRundowe* dane, const CZawodnik* przeciwnik) {
        if (przeciwnik != nullptr && przeciwnik->GetRankingFmjd(false) > 0) {
            suma += dane->GetWynik();
        }
    });
    return suma;
}

float CZawodnik::GetSumaPunktowRankingowych(int runda) const
{
    float suma = 0.0f;
    ZaPartieRankingowe(this, runda, [&](const CDaneRundowe* dane, const CZawodnik*) { suma += dane->GetWynik(); });
    return suma;
}

// --- FMJD ---

int CZawodnik::GetWarcabyLiczbaRozegranychPartiiFMJD(int runda) const
{
    int ile = 0;
    ZaPartieFMJD(this, runda, [&](const CDaneRundowe*, const CZawodnik*) { ++ile; });
    return ile;
}

double CZawodnik::GetWarcabySumaPunktowFMJD(int runda) const
{
    double suma = 0.0;
    ZaPartieFMJD(this, runda, [&](const CDaneRundowe* dane, const CZawodnik*) { suma += dane->GetWynik(); });
    return suma;
}

int CZawodnik::GetWarcabyRankingSredniFMJD(int runda) const
{
    // The opponent is never null here, because ZaPartieFMJD filters out null opponents first. The
    // result is 0 when no game qualifies.
    qint64 suma = 0;
    int ile = 0;
    ZaPartieFMJD(this, runda, [&](const CDaneRundowe*, const CZawodnik* przeciwnik) {
        suma += przeciwnik->GetRankingFmjd(false);
        ++ile;
    });
    return ile == 0 ? 0 : Zaokraglij(static_cast<double>(suma) / ile);
}

double CZawodnik::GetWarcabyWeFMJD(int runda) const
{
    // Returns 0 instead of an expectation when there is no own rating, no rounds or no opponents'
    // average. Otherwise it gives the expected round points over the same FMJD games that the sum
    // uses.
    const int ranking = GetRankingFmjd(false);
    const int srednia = GetWarcabyRankingSredniFMJD(runda);
    if (ranking == 0 || runda < 0 || srednia == 0) {
        return 0.0;
    }
    return OczekiwanePunkty(ranking, srednia, GetWarcabyLiczbaRozegranychPartiiFMJD(runda));
}

double CZawodnik::GetWarcabyDPPerformanceFMJD(int runda) const
{
    // The score percentage is rounded to a whole number before the table lookup. For example, 14
    // round points from 10 games gives 14 / 20 = 70 percent, so the result is
    // RoznicaDlaProcentu(70). A percentage outside 0..100 gives 0.
    const int n = GetWarcabyLiczbaRozegranychPartiiFMJD(runda);
    if (n <= 0) {
        return 0.0;
    }
    const int procent = static_cast<int>(GetWarcabySumaPunktowFMJD(runda) / (2.0 * n) * 100.0 + 0.5);
    return procent >= 0 && procent <= 100 ? TabeleRankingowe::RoznicaDlaProcentu(procent) : 0.0;
}

int CZawodnik::GetWarcabyRatingPerformanceFMJD(int runda) const
{
    // The difference is cut toward zero after adding one half, as the federation does.
    return GetWarcabyRankingSredniFMJD(runda) + static_cast<int>(GetWarcabyDPPerformanceFMJD(runda) + 0.5);
}

double CZawodnik::GetWarcabyChgFMJD(int runda) const
{
    // A zero or negative own rating gives no change. Otherwise the result is actual minus expected
    // FMJD points, both in round points.
    if (GetRankingFmjd(false) <= 0) {
        return 0.0;
    }
    return GetWarcabySumaPunktowFMJD(runda) - GetWarcabyWeFMJD(runda);
}

// --- national register ---

int CZawodnik::GetWarcabyLiczbaRozegranychPartiiRankingowych(int runda) const
{
    int ile = 0;
    ZaPartieRejestru(this, runda, [&](const CDaneRundowe*, const CZawodnik*) { ++ile; });
    return ile;
}

double CZawodnik::GetWarcabySumaPunktowRankingowych(int runda) const
{
    double suma = 0.0;
    ZaPartieRejestru(this, runda, [&](const CDaneRundowe* dane, const CZawodnik*) { suma += dane->GetWynik(); });
    return suma;
}

int CZawodnik::GetWarcabySumaRankingowPrzeciwnikowRankingowych(int runda) const
{
    // The opponent is non-null here because ZaPartieRejestru has already checked it.
    int suma = 0;
    ZaPartieRejestru(
        this, runda, [&](const CDaneRundowe*, const CZawodnik* przeciwnik) { suma += przeciwnik->GetRankingLokalny(); });
    return suma;
}

int CZawodnik::GetWarcabyRankingSredniPrzeciwnikowRankingowych(int runda) const
{
    // Returns 0 when there are no register games, which keeps the division below from dividing by
    // zero.
    const int n = GetWarcabyLiczbaRozegranychPartiiRankingowych(runda);
    if (n == 0 || runda < 0) {
        return 0;
    }
    return Zaokraglij(static_cast<double>(GetWarcabySumaRankingowPrzeciwnikowRankingowych(runda)) / n);
}

int CZawodnik::GetWarcabyRankingWlasnyObliczeniaRankingowe() const
{
    // A player without a register type is computed from 2100, the same value as iWlasnyBezTypu in
    // the 100-square and 64-square men's title variants.
    return CzyTypRejestru(GetTypRankingu()) ? GetRankingLokalny() : 2100;
}

double CZawodnik::GetWarcabyWo(int runda) const
{
    const int srednia = GetWarcabyRankingSredniPrzeciwnikowRankingowych(runda);
    const int wlasny = GetWarcabyRankingWlasnyObliczeniaRankingowe();
    if (runda < 0 || srednia == 0 || wlasny == 0) {
        return 0.0;
    }
    return OczekiwanePunkty(wlasny, srednia, GetWarcabyLiczbaRozegranychPartiiRankingowych(runda));
}

int CZawodnik::GetWarcabyZmianaRankinguPZWarc(int runda) const
{
    // The factor 0.5 turns round points (2 a win) into one point a win. For example, with K = 20,
    // actual 8 and expected 6, the change is 20 * 2 * 0.5 = 20, so the new rating is 2120.
    const double zmiana = GetWspK() * (GetWarcabySumaPunktowRankingowych(runda) - GetWarcabyWo(runda)) * 0.5;
    return static_cast<int>(GetWarcabyRankingWlasnyObliczeniaRankingowe() + zmiana + 0.5);
}

void CZawodnik::WarcabyObliczParametryDoCentralnegoRejestru(int runda, bool nadpisz)
{
    // The title norm, when any, takes precedence over the category norm, and each is the best
    // result over skipped rounds. A value is stored only when nadpisz is set or its bUstawiono
    // flag is 0. Overwriting also clears all three flags, so later calls without nadpisz recompute
    // them too.
    const CTurniej* turniej = GetTurniej();
    QString norma;
    if (turniej != nullptr && turniej->GetNormyDoRejestru() != 0) {
        const SNormaNaKategorieWarc kategoria = GetWarcabyNormaNaKategorie(runda);
        const SNormaNaKategorieWarc tytul = GetWarcabyNormaNaTytul(runda);
        norma = !tytul.sNorma.isEmpty() ? tytul.sNorma : kategoria.sNorma;
    }
    int partie = 0;
    double wwo = 0.0;
    if (turniej != nullptr && turniej->GetRankingiDoRejestru() != 0) {
        partie = GetWarcabyLiczbaRozegranychPartiiRankingowych(runda);
        wwo = GetWarcabySumaPunktowRankingowych(runda) - GetWarcabyWo(runda);
    }
    SParametryCentralnyRejestr& p = m_parametryCR;
    if (nadpisz || p.bUstawionoWwo == 0) {
        p.dWwo = wwo;
    }
    if (nadpisz || p.bUstawionoLiczbePartii == 0) {
        p.iLiczbaPartii = partie;
    }
    if (nadpisz || p.bUstawionoNorme == 0) {
        p.sNorma = norma;
    }
    if (nadpisz) {
        p.bUstawionoWwo = 0;
        p.bUstawionoLiczbePartii = 0;
        p.bUstawionoNorme = 0;
    }
}

// --- texts ---

QString CZawodnik::GetRankingFmjdStr() const { return QString::asprintf("%i", GetRankingFmjd(false)); }

QString CZawodnik::GetRankingFMJDHtml()
{
    // A missing or negative rating prints a single non-breaking space. A tournament's BR ranking
    // setting takes precedence over the women's tournament setting when choosing which list letter
    // goes before the number.
    const int ranking = GetRankingFmjd(false);
    if (ranking <= 0) {
        return QStringLiteral("&nbsp;");
    }
    const CTurniej* turniej = GetTurniej();
    QString lista;
    if (turniej != nullptr && turniej->GetRankingBR() != 0) {
        lista = GetListaFMJD_BR();
    } else if (turniej != nullptr && turniej->GetTurniejKobiet() != 0) {
        lista = GetListaFMJD_W();
    } else {
        lista = GetListaFMJD();
    }
    return lista.toUpper() + QStringLiteral("&nbsp;") + QString::asprintf("%i", ranking);
}

QString CZawodnik::GetWarcabyRankingHtml() const
{
    // The type prefix appears only for a positive local rating, but the number is printed even
    // when it is 0 or negative.
    const QString prefiks = GetRankingLokalny() > 0 ? GetTypRankinguStr().toUpper() + QStringLiteral("&nbsp;") : QString();
    return prefiks + QString::asprintf("%i", GetRankingLokalny());
}

QString CZawodnik::GetDataUrodzeniaFMJDRep() const
{
    // Out-of-range parts become empty, and the result is kept only if it is at least 8 characters
    // long. A missing year always empties it ("05/03/" is 6), while a missing day or month alone
    // still passes ("/03/1990" is 8).
    const int rok = GetRokUrodzenia();
    const int miesiac = GetMiesiacUrodzenia();
    const int dzien = GetDzienUrodzenia();
    const QString d = dzien >= 1 && dzien <= 31 ? DwieCyfry(dzien) : QString();
    const QString m = miesiac >= 1 && miesiac <= 12 ? DwieCyfry(miesiac) : QString();
    const QString r = rok >= 1901 && rok <= 2199 ? QString::asprintf("%i", rok) : QString();
    const QString tekst = d + QLatin1Char('/') + m + QLatin1Char('/') + r;
    return tekst.size() < 8 ? QString() : tekst;
}
