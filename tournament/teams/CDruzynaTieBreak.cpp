// The team's own tie-break values (truncated and weighted Solkoff over the opponents' match
// points, the direct encounter) and the texts of its values in the team criteria. Every
// value is computed from the round records at each call. Numbers are in the C locale.

#include "tournament/model/CTurniej.h"
#include "tournament/standings/CKontekstSortowania.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/teams/CDruzyna.h"
#include "tournament/teams/CListaDruzyn.h"

#include <QStringList>

using K = CKontekstSortowania;

namespace {
constexpr int kBezposredniPojedynek = 8;
constexpr int kIloscKryteriow = 5;

// Index of the smallest value, scanning from the last to the first and taking a new minimum
// only when strictly smaller, so the latest of equal minima is taken; -1 for an empty list.
int IndeksNajmniejszej(const QList<float>& wartosci)
{
    float najmniejsza = 1000000.0f;
    int indeks = -1;
    for (int i = static_cast<int>(wartosci.size()) - 1; i >= 0; --i) {
        if (wartosci.at(i) < najmniejsza) {
            najmniejsza = wartosci.at(i);
            indeks = i;
        }
    }
    return indeks;
}

// The last round index a walk up to the round reaches: the smaller of the round and the
// team's last record; negative when there is none.
int OstatniaRunda(const CZawodnik* druzyna, int runda) { return qMin(runda, druzyna->GetIloscRund()); }

// The first opponent scored more points against the second than the second against it.
bool CzyPokonal(const CZawodnik* a, const CZawodnik* b, int runda)
{
    return a->GetSumaPunktowZPrzeciwnikiem(runda, b->GetIdZawodnika())
        > b->GetSumaPunktowZPrzeciwnikiem(runda, a->GetIdZawodnika());
}
} // namespace

eTIE_BREAK CDruzyna::GetKodTieBreaku(int slot) const
{
    if (slot < 0 || slot >= kIloscKryteriow) {
        return 0;
    }
    const CTurniej* turniej = GetTurniej();
    return turniej != nullptr ? turniej->GetUstawieniaDruzynowe().iTieBreak[slot]
                              : CListaDruzyn::paramTieBreakDruzynowy[slot];
}

float CDruzyna::SolkoffObciety(int runda, int odciecia, bool wazonyWlasnymWynikiem)
{
    if (runda < 0 || odciecia >= runda + 1) {
        return 0.0f;
    }
    int nierozegrane = 0;
    QList<float> wartosci;
    for (int i = 0; i <= runda; ++i) {
        const CDaneRundowe* dane = ZnajdzRunde(i);
        CZawodnik* przeciwnik = dane != nullptr && dane->CzySkojarzony() ? GetPrzeciwnik(i) : nullptr;
        if (przeciwnik == nullptr) {
            ++nierozegrane;
            continue;
        }
        const float wartosc = przeciwnik->GetDuzePunkty(runda);
        wartosci.append(wazonyWlasnymWynikiem ? wartosc * dane->GetWynik() : wartosc);
    }
    for (int k = nierozegrane; k < odciecia && !wartosci.isEmpty(); ++k) {
        wartosci.removeAt(IndeksNajmniejszej(wartosci));
    }
    // The sum of what is kept: taking the cut values off a total would leave rounding
    // errors that the whole-number comparison turns into a point.
    float suma = 0.0f;
    for (float wartosc : wartosci) {
        suma += wartosc;
    }
    return suma;
}

float CDruzyna::GetWarcabyTieBreakFullSolkoffTruncated(int runda, int odciecia)
{
    return static_cast<float>(K::Wartosc(
        this, K::SOLKOFF_OBCIETY, runda, odciecia, [&] { return SolkoffObciety(runda, odciecia, false); }));
}

float CDruzyna::GetWarcabyTieBreakTeamSolkoffTruncated(int runda, int odciecia)
{
    return static_cast<float>(K::Wartosc(
        this, K::SOLKOFF_DRUZYNOWY, runda, odciecia, [&] { return SolkoffObciety(runda, odciecia, true); }));
}

bool CDruzyna::TekstyZmienneWSortowaniu() const
{
    // Code 23's text shows the cut depth the running sort is still raising.
    for (int s = 0; s < kIloscKryteriow && GetKodTieBreaku(s) != kBezposredniPojedynek; ++s) {
        if (GetKodTieBreaku(s) == 23) {
            return true;
        }
    }
    return false;
}

QList<CDruzyna*> CDruzyna::PokonaniRowni(int runda)
{
    QList<CDruzyna*> pokonani;
    const int ostatnia = OstatniaRunda(this, runda);
    // Equal means equal texts in every slot before the direct encounter (all five without it).
    int sloty = 0;
    while (sloty < kIloscKryteriow && GetKodTieBreaku(sloty) != kBezposredniPojedynek) {
        ++sloty;
    }
    QStringList wlasneTeksty;
    for (int c = 0; c <= ostatnia; ++c) {
        const CDaneRundowe* dane = ZnajdzRunde(c);
        if (!dane->CzySkojarzony() || dane->GetSymbolWyniku() == WYNIK_BRAK) {
            continue;
        }
        auto* przeciwnik = dynamic_cast<CDruzyna*>(GetPrzeciwnik(c));
        if (przeciwnik == nullptr) {
            continue;
        }
        if (wlasneTeksty.isEmpty()) {
            for (int s = 0; s < sloty; ++s) {
                wlasneTeksty.append(GetTieBreakStr(ostatnia, s, false));
            }
        }
        bool rowni = true;
        for (int s = 0; s < sloty && rowni; ++s) {
            rowni = przeciwnik->GetTieBreakStr(ostatnia, s, false) == wlasneTeksty.at(s);
        }
        if (rowni && CzyPokonal(this, przeciwnik, ostatnia)) {
            pokonani.append(przeciwnik);
        }
    }
    return pokonani;
}

int CDruzyna::GetWspBezposredniPojedynek(int runda)
{
    const int ostatnia = OstatniaRunda(this, runda);
    if (ostatnia < 0) {
        return 0;
    }
    auto licz = [&] { return static_cast<int>(PokonaniRowni(ostatnia).size()); };
    if (TekstyZmienneWSortowaniu()) {
        return licz();
    }
    return static_cast<int>(K::Wartosc(this, K::BEZPOSREDNI_WSP, ostatnia, 0, licz));
}

int CDruzyna::GetSumaBezposredniPojedynek(int runda)
{
    const int ostatnia = OstatniaRunda(this, runda);
    if (ostatnia < 0) {
        return 0;
    }
    auto licz = [&] {
        const QList<CDruzyna*> pokonani = PokonaniRowni(ostatnia);
        int suma = static_cast<int>(pokonani.size());
        for (CDruzyna* przeciwnik : pokonani) {
            suma += przeciwnik->GetWspBezposredniPojedynek(ostatnia);
        }
        return suma;
    };
    if (TekstyZmienneWSortowaniu()) {
        return licz();
    }
    return static_cast<int>(K::Wartosc(this, K::BEZPOSREDNI_SUMA, ostatnia, 0, licz));
}

QString CDruzyna::GetTieBreakStr(int runda, int slot, bool)
{
    using Kryteria::Liczba;
    const eTIE_BREAK kod = GetKodTieBreaku(slot);
    switch (kod) {
    case 1: return QString::asprintf("%1.2f", static_cast<double>(GetWarcabyTieBreakSolkoff(runda)));
    case 2: return QString::asprintf("%1.2f", static_cast<double>(GetBuchholtzSredni(runda)));
    case 3: return QString::asprintf("%1.1f", static_cast<double>(GetProgress(runda)));
    case 4: return QString::asprintf("%i", GetLiczbaZwyciestw(runda));
    // The value the order compares (a constant "0" would hide what decided the places).
    case 5:
        return QString::asprintf("%1.2f", static_cast<double>(GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, 0)));
    case 6: return QString::asprintf("%1.2f", static_cast<double>(GetBerger(runda)));
    case 7: return QString::asprintf("%1.1f", static_cast<double>(GetKoyi(runda)));
    case 8: {
        // Starting numbers of the opponents beaten on points against each other, per round.
        QString tekst;
        for (int i = 0; i <= runda; ++i) {
            const CZawodnik* przeciwnik = CzySkojarzony(i) ? GetPrzeciwnik(i) : nullptr;
            if (przeciwnik != nullptr && CzyPokonal(this, przeciwnik, runda)) {
                tekst += QString::asprintf("%i;", przeciwnik->GetNumerStartowy());
            }
        }
        return tekst;
    }
    case 9: return Liczba(GetDuzePunkty(runda));
    case 10: return QString::asprintf("%i", GetWynikProcentowy(runda));
    case 11: return Liczba(GetSumaPunktow(runda));
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: return Liczba(GetSumaNaSzachownicy(runda, kod - 11));
    case 21: return Liczba(GetRecznyTieBreak());
    case 23: {
        QString tekst;
        for (int j = 1; j <= GetWarcabyRankingSrMax(); ++j) {
            tekst += QString::asprintf(
                "%i(-%i) ", static_cast<int>(GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, j)), j);
        }
        return tekst;
    }
    case 26: return Liczba(GetWarcabyTieBreakMedianSolkoff(runda));
    case 34: return QString::asprintf("%i/%i", GetLiczbaZwyciestw(runda), GetLiczbaPrzegranychPartii(runda));
    case 40: return Liczba(GetWarcabyTieBreakTeamSolkoffTruncated(runda, 1));
    case 41: return Liczba(GetWarcabyTieBreakTeamSolkoffTruncated(runda, 0));
    default: return QString();
    }
}
