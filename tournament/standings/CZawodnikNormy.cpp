// National draughts categories of a player, the category norm (by the weights of the
// field) and the title norms "K", "M" and "AM" (by the average rating of the field) on the
// 100-square and the 64-square board.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/Kategorie.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <QSet>

using namespace Wartosci;

// What differs between the four title-norm variants.
struct SWariantNormyTytulu
{
    bool bKobiecy; // women's ranges, no lower band, the women's "AM" and "M" rules
    int iWlasnyBezTypu; // own rating without a register rating type
    int iBaza; // strong opponents from this rating
    int iPoziomAM;
    int iPoziomM;
};


namespace {

// One class of the title-norm table: average-rating ranges (men, women) and the percentage
// of the possible points a title needs (0: not in this class).
struct SKlasaTurnieju
{
    const char* sKlasa;
    int iMezczyzniOd;
    int iMezczyzniDo;
    int iKobietyOd;
    int iKobietyDo;
    int iProcentK;
    int iProcentM;
    int iProcentAM;
};

constexpr SKlasaTurnieju kKlasy[] = {
    { "A", 0, 1975, 0, 1775, 0, 0, 0 },
    { "B", 1976, 2000, 1776, 1800, 70, 0, 0 },
    { "C", 2001, 2025, 1801, 1825, 67, 0, 0 },
    { "D", 2026, 2050, 1826, 1850, 64, 76, 0 },
    { "E", 2051, 2075, 1851, 1875, 60, 73, 0 },
    { "F", 2076, 2100, 1876, 1900, 57, 70, 0 },
    { "G", 2101, 2125, 1901, 1925, 53, 67, 0 },
    { "H", 2126, 2150, 1926, 1950, 50, 64, 0 },
    { "I", 2151, 2175, 1951, 1975, 47, 60, 0 },
    { "J", 2176, 2200, 1976, 2000, 43, 57, 76 },
    { "K", 2201, 2225, 2001, 2025, 40, 53, 73 },
    { "L", 2226, 2250, 2026, 2050, 36, 50, 70 },
    { "M", 2251, 2275, 2051, 2075, 33, 47, 67 },
    { "N", 2276, 2300, 2076, 2100, 30, 43, 64 },
    { "O", 2301, 2325, 2101, 2125, 27, 40, 60 },
    { "P", 2326, 2350, 2126, 2150, 24, 36, 57 },
    { "Q", 2351, 2375, 2151, 2175, 20, 33, 53 },
    { "R", 2376, 2400, 2176, 2200, 0, 30, 50 },
    { "S", 2401, 9999, 2201, 9999, 0, 27, 47 },
};

constexpr SWariantNormyTytulu k100Meski { false, 2100, 2200, 31, 25 };
constexpr SWariantNormyTytulu k100Kobiecy { true, 1950, 2050, 30, 24 };
constexpr SWariantNormyTytulu k64Meski { false, 2100, 2125, 31, 25 };
constexpr SWariantNormyTytulu k64Kobiecy { true, 1950, 1975, 30, 24 };
constexpr int kPoziomK = 19;

// Strong opponents a number of games needs for a title.
int WymaganiSilni(int partie)
{
    if (partie <= 8) {
        return 4;
    }
    if (partie >= 21) {
        return 9;
    }
    return 5 + (partie - 9) / 3;
}

const SKlasaTurnieju* KlasaDlaSredniej(int srednia, bool kobieca)
{
    for (const SKlasaTurnieju& klasa : kKlasy) {
        const int od = kobieca ? klasa.iKobietyOd : klasa.iMezczyzniOd;
        const int doo = kobieca ? klasa.iKobietyDo : klasa.iMezczyzniDo;
        if (srednia >= od && srednia <= doo) {
            return &klasa;
        }
    }
    return nullptr;
}

// The record of round i when it is a played game that counts for a norm, else null. The
// skipped round is not counted when it is a won game; the result's remark names it.
const CDaneRundowe* PartiaDoNormy(const CZawodnik* zawodnik, int i, int pominieta, SNormaNaKategorieWarc& wynik)
{
    const CDaneRundowe* dane = zawodnik->ZnajdzRunde(i);
    if (!CzyRozegrana(dane)) {
        return nullptr;
    }
    if (i == pominieta && dane->GetSymbolWyniku() == WYNIK_WYGRANA) {
        wynik.sUwaga = QStringLiteral("Pominięto rundę %1").arg(i + 1);
        return nullptr;
    }
    return dane;
}

int PoziomNorm(const CZawodnik* zawodnik)
{
    const CTurniej* turniej = zawodnik->GetTurniej();
    return turniej != nullptr ? turniej->GetPoziomNorm() : 0;
}

// The best result of norma(skipped round) with no round skipped (-1) and with each round
// 0..r skipped in turn: the highest achieved level, the first on a tie.
template <typename F> SNormaNaKategorieWarc NajlepszaNorma(int runda, F&& norma)
{
    SNormaNaKategorieWarc najlepszy = norma(-1);
    for (int i = 0; i <= runda; ++i) {
        const SNormaNaKategorieWarc kandydat = norma(i);
        if (kandydat.iOsiagnietyPoziom > najlepszy.iOsiagnietyPoziom) {
            najlepszy = kandydat;
        }
    }
    return najlepszy;
}

} // namespace

int CZawodnik::GetKategoriaWarc(SKategoriaWarc& wiersz) const
{
    // An empty name stands for "no category" only when the player has neither name;
    // otherwise the missing one of the two would match the no-category rows first.
    const QString meska = GetKategoriaMeska();
    const QString kobieca = GetKategoriaKobieca();
    const bool bezKategorii = meska.isEmpty() && kobieca.isEmpty();
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        const SKategoriaWarc& w = Kategorie::Wiersz(i);
        const QString nazwa = QString::fromLatin1(w.sKod);
        const bool pasuje = nazwa.isEmpty() ? bezKategorii : (nazwa == meska || nazwa == kobieca);
        if (pasuje && w.iPlec == GetPlec()) {
            wiersz = w;
            return i;
        }
    }
    wiersz = Kategorie::Wiersz(GetPlec() == PLEC_MEZCZYZNA ? 1 : 0);
    return -1;
}

int CZawodnik::GetWarcWagaKategoriowa() const
{
    const QString wlasna = GetKategoria();
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        const SKategoriaWarc& w = Kategorie::Wiersz(i);
        if (QString::fromLatin1(w.sKod) == wlasna && w.iPlec == GetPlec()) {
            return w.iWaga;
        }
    }
    return 9;
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaKategorieWew(int runda, int pominietaRunda) const
{
    SNormaNaKategorieWarc wynik;
    if (runda < 6) {
        return wynik;
    }
    int sumaWag = GetWarcWagaKategoriowa();
    int partie = 0;
    int wygrane = 0;
    int przegrane = 0;
    float punkty = 0.0f;
    QSet<int> przeciwnicy;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = PartiaDoNormy(this, i, pominietaRunda, wynik);
        if (dane == nullptr) {
            continue;
        }
        const CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, m_lista);
        ++partie;
        sumaWag += przeciwnik != nullptr ? przeciwnik->GetWarcWagaKategoriowa() : 0;
        wygrane += dane->GetSymbolWyniku() == WYNIK_WYGRANA ? 1 : 0;
        przegrane += dane->GetSymbolWyniku() == WYNIK_PRZEGRANA ? 1 : 0;
        punkty += dane->GetWynik();
        if (przeciwnik != nullptr) {
            przeciwnicy.insert(przeciwnik->GetIdZawodnika());
        }
    }
    const double srednia = static_cast<double>(sumaWag) / (partie + 1);
    const double wartosc = static_cast<double>(wygrane - przegrane) * 4.0 / (partie + 1) + srednia;
    wynik.iLiczbaPartii = partie;
    wynik.iSrednia = static_cast<int>(srednia);
    wynik.iWartoscWyniku = static_cast<int>(wartosc);
    wynik.iPunkty = static_cast<int>(punkty);
    wynik.iOsiagnietyPoziom = 0;
    if (przeciwnicy.size() <= 4 || partie < 7 || punkty < 2.0 * partie * 0.25) {
        return wynik;
    }
    // From the player's own row on, every later row of the same sex that grants a norm
    // within the performance and the tournament's level; the last one counts.
    const QString wlasna = GetKategoria();
    const int poziom = PoziomNorm(this);
    bool start = false;
    for (int i = 0; i < Kategorie::kIloscWierszy; ++i) {
        const SKategoriaWarc& w = Kategorie::Wiersz(i);
        if (w.iPlec != GetPlec()) {
            continue;
        }
        if (!start) {
            start = QString::fromLatin1(w.sKod) == wlasna;
            continue;
        }
        if (*w.sKod2 != '\0' && w.iWaga <= wartosc && w.iPoziom <= poziom) {
            wynik.iOsiagnietyPoziom = w.iNumer;
            wynik.sNorma = QString::fromLatin1(w.sKod2);
            wynik.sKlasa = QString::fromLatin1(w.sKod);
        }
    }
    return wynik;
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaKategorie(int runda) const
{
    return NajlepszaNorma(runda, [&](int pominieta) { return GetWarcabyNormaNaKategorieWew(runda, pominieta); });
}

SNormaNaKategorieWarc CZawodnik::NormaNaTytul(int runda, int pominietaRunda, const SWariantNormyTytulu& wariant) const
{
    SNormaNaKategorieWarc wynik;
    if (runda < 6) {
        return wynik;
    }
    const int baza = wariant.iBaza;
    const int wlasny = CzyObliczacRankingPZwarc(GetTypRankingu()) ? GetRankingLokalny() : wariant.iWlasnyBezTypu;
    const float wynikWlasny = SumaPunktow(this, runda);
    int partie = 0;
    qint64 sumaRankingow = 0;
    float punkty = 0.0f;
    int silni = 0;
    int silniNieWyzej = 0;
    int najwyzsi = 0;
    int wyzsi = 0;
    int nizsi = 0;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = PartiaDoNormy(this, i, pominietaRunda, wynik);
        if (dane == nullptr) {
            continue;
        }
        const CZawodnik* przeciwnik = Wartosci::Przeciwnik(dane, m_lista);
        if (przeciwnik == nullptr || !CzyObliczacRankingPZwarc(przeciwnik->GetTypRankingu())) {
            continue;
        }
        const int ranking = przeciwnik->GetRankingLokalny();
        ++partie;
        sumaRankingow += ranking;
        punkty += dane->GetWynik();
        if (ranking < baza) {
            continue;
        }
        ++silni;
        // Only opponents that did not finish above the player count in the bands.
        if (SumaPunktow(przeciwnik, runda) > wynikWlasny) {
            continue;
        }
        ++silniNieWyzej;
        if (ranking >= baza + 100) {
            ++najwyzsi;
        } else if (ranking >= baza + 50) {
            ++wyzsi;
        } else {
            ++nizsi;
        }
    }
    const int srednia = static_cast<int>(static_cast<double>(sumaRankingow + wlasny) / (partie + 1) + 0.5);
    const SKlasaTurnieju* klasa = KlasaDlaSredniej(srednia, wariant.bKobiecy);
    wynik.iLiczbaPartii = partie;
    wynik.iSrednia = srednia;
    wynik.iSredniRanking = srednia;
    wynik.iSumaRankingow = static_cast<int>(sumaRankingow);
    wynik.iPunkty = static_cast<int>(punkty);
    wynik.iOsiagnietyPoziom = 0;
    wynik.sKlasa = klasa != nullptr ? QString::fromLatin1(klasa->sKlasa) : QString();
    if (klasa == nullptr || partie <= 6 || silni < WymaganiSilni(partie)) {
        return wynik;
    }
    // Percentage of all the tournament's possible points, not only the counted games'.
    // The thresholds are whole percents, so reaching one with the percentage or with the
    // percentage cut to an integer is the same test.
    const double procent = punkty / ((runda + 1) * 2.0) * 100.0;
    const int procentCaly = static_cast<int>(procent);
    wynik.iWartoscWyniku = procentCaly;
    SKategoriaWarc wiersz;
    GetKategoriaWarc(wiersz);
    const int kategoria = wiersz.iNumer;
    const int poziom = PoziomNorm(this);
    const bool warunekAM = wariant.bKobiecy ? najwyzsi + wyzsi / 3 >= 3 : najwyzsi >= 3;
    const bool warunekM = wariant.bKobiecy ? najwyzsi + wyzsi >= 3 : najwyzsi + wyzsi + nizsi / 3 > 2;
    if (klasa->iProcentAM >= 1 && procentCaly >= klasa->iProcentAM && kategoria <= 14 && warunekAM && poziom >= 7) {
        wynik.iOsiagnietyPoziom = wariant.iPoziomAM;
        wynik.sNorma = QStringLiteral("AM");
    } else if (klasa->iProcentM >= 1 && procentCaly >= klasa->iProcentM && kategoria <= 11 && warunekM && poziom >= 6) {
        wynik.iOsiagnietyPoziom = wariant.iPoziomM;
        wynik.sNorma = QStringLiteral("M");
    } else if (klasa->iProcentK > 0 && procentCaly >= klasa->iProcentK && kategoria < 9 && silniNieWyzej > 2
        && poziom >= 5) {
        wynik.iOsiagnietyPoziom = kPoziomK;
        wynik.sNorma = QStringLiteral("K");
    }
    return wynik;
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaTytul100Meski(int runda, int pominietaRunda) const
{
    return NormaNaTytul(runda, pominietaRunda, k100Meski);
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaTytul100Kobiecy(int runda, int pominietaRunda) const
{
    return NormaNaTytul(runda, pominietaRunda, k100Kobiecy);
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaTytul64Meski(int runda, int pominietaRunda) const
{
    return NormaNaTytul(runda, pominietaRunda, k64Meski);
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaTytul64Kobiecy(int runda, int pominietaRunda) const
{
    return NormaNaTytul(runda, pominietaRunda, k64Kobiecy);
}

SNormaNaKategorieWarc CZawodnik::GetWarcabyNormaNaTytul(int runda) const
{
    const CTurniej* turniej = GetTurniej();
    const bool plansza100 = turniej == nullptr || turniej->GetRodzajWarcabow() == 1;
    const bool meski = GetPlec() == PLEC_MEZCZYZNA;
    const SWariantNormyTytulu* wariant = plansza100 ? (meski ? &k100Meski : &k100Kobiecy) : (meski ? &k64Meski : &k64Kobiecy);
    return NajlepszaNorma(runda, [&](int pominieta) { return NormaNaTytul(runda, pominieta, *wariant); });
}
