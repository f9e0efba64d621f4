// The texts of a player's values in the slots of the tournament's tie-break list. Numbers
// are formatted in the C locale.

#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <cmath>

// Converting to double first keeps the whole-number test exact, so 4.0 prints as "4" and 3.5 as
// "3.5"; any other fraction is rounded to one decimal.
QString Kryteria::Liczba(float wartosc)
{
    const double w = wartosc;
    return w == std::trunc(w) ? QString::asprintf("%1.0f", w) : QString::asprintf("%1.1f", w);
}

namespace {

using Kryteria::Liczba;

QString Calkowita(int wartosc) { return QString::asprintf("%i", wartosc); }

} // namespace

QString CZawodnik::GetTieBreakStr(int runda, int slot, bool czystyTekst, bool kryteriaKojarzenia)
{
    const CTurniej* turniej = GetTurniej();
    // Only slots 0 to 6 exist in the tie-break list; any other slot, or a player with no
    // tournament, gives an empty text.
    if (turniej == nullptr || slot < 0 || slot > 6) {
        return QString();
    }
    eTIE_BREAK kod = turniej->GetTieBreak(slot);
    // With the pairing flag on, slots 1 and 2 show the pairing options' two criteria instead of
    // the tournament's tie-break codes, and all other slots keep the list's code.
    if (kryteriaKojarzenia && (slot == 1 || slot == 2)) {
        const int pole = slot == 1 ? SOpcjeKojarzenia::KRYTERIUM_1 : SOpcjeKojarzenia::KRYTERIUM_2;
        kod = turniej->GetOpcjeKojarzenia().GetPole(pole);
        // A pairing criterion of code 26 is shown with the code 1 value, not the median variant
        // that code 26 gives in the tie-break list.
        kod = kod == 26 ? 1 : kod;
    }
    switch (kod) {
    case 1: return Liczba(GetWarcabyTieBreakSolkoff(runda));
    case 2: return Liczba(GetBuchholtzSredni(runda));
    case 3: return Liczba(GetProgress(runda));
    case 4: return Calkowita(GetLiczbaZwyciestw(runda));
    // Code 5 always prints two decimals and asks for the average with no rating cut (0).
    case 5: return QString::asprintf("%1.2f", static_cast<double>(GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, 0)));
    case 6: return Liczba(GetBerger(runda));
    case 7: return Liczba(GetKoyi(runda));
    case 8: return TekstPokonanych(runda);
    case 9: return Liczba(GetDuzePunkty(runda));
    case 10: return Calkowita(GetWynikProcentowy(runda));
    case 11: return Liczba(Wartosci::SumaPunktow(this, runda));
    case 18: return Calkowita(GetParamMiejsceDruzyny());
    case 21: {
        const double wartosc = GetRecznyTieBreak();
        // The manual value prints with no decimals when whole and with two otherwise, unlike
        // Liczba's one.
        return QString::asprintf(wartosc == std::trunc(wartosc) ? "%1.0f" : "%1.2f", wartosc);
    }
    case 22: return Calkowita(GetWarcabyRoznicaRemisowZPrzewaga(runda));
    case 23: {
        QString tekst;
        // One entry per cut level, each with a trailing space; with a maximum of 2 the text is
        // "a(-1) b(-2) ".
        for (int i = 1; i <= GetWarcabyRankingSrMax(); ++i) {
            tekst += QString::asprintf(
                "%1.2f(-%i) ", static_cast<double>(GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, i)), i);
        }
        return tekst;
    }
    case 26: return Liczba(GetWarcabyTieBreakMedianSolkoff(runda));
    case 27: return TekstSolkoffaObcietego(runda, czystyTekst);
    case 30: return Calkowita(GetWarcabyIloscRemisowZPrzewaga(runda));
    case 31: {
        const double wartosc = GetWagaPozycjiWTabeliWynik();
        // A zero weight gives an empty text rather than "0.00".
        return wartosc == 0.0 ? QString() : QString::asprintf("%1.2f", wartosc);
    }
    // The local rating appears only for ranking type 1; other types show nothing.
    case 32: return GetTypRankingu() == 1 ? Calkowita(GetRankingLokalny()) : QString();
    case 34: return QString::asprintf("%i/%i", GetLiczbaZwyciestw(runda), GetLiczbaPrzegranychPartii(runda));
    case 35: return Calkowita(GetWarcabyTieBreakWczesniejszeWygrane(runda));
    case 36: return Calkowita(GetWarcabyTieBreakPozniejszePrzegrane(runda));
    case 37: return Liczba(GetWarcabyTieBreakFullSolkoffTruncated(runda, 1));
    case 38: return Liczba(GetWarcabyTieBreakSolkoffBaliakin(runda));
    case 39: return Liczba(GetWarcabyTieBreakSolkoffPlus(runda));
    // Codes with no case here, including 8's neighbours left out of the switch, give an empty
    // text.
    default: return QString();
    }
}

// Starting numbers of every opponent beaten in rounds 0..r, each followed by ";".
QString CZawodnik::TekstPokonanych(int runda) const
{
    QString tekst;
    for (int i = 0; i < KoniecZakresu(runda); ++i) {
        const CDaneRundowe* dane = m_rundy.at(i);
        // Rounds without a paired opponent are skipped; a found opponent can still be null when
        // the id is negative.
        const CZawodnik* przeciwnik = Wartosci::CzySkojarzonyZPrzeciwnikiem(dane) ? Wartosci::Przeciwnik(dane, m_lista) : nullptr;
        // Beaten means strictly more points than the opponent in that same round, so a draw adds
        // no number.
        if (przeciwnik != nullptr && dane->GetWynik() > Wartosci::WynikPrzeciwnikaWRundzie(przeciwnik, i)) {
            tekst += QString::asprintf("%i;", przeciwnik->GetNumerStartowy());
        }
    }
    return tekst;
}

// The truncated Solkoff with one cut, with the values for 1..r cuts as its tooltip (or the
// whole list as plain text); empty at round 0.
QString CZawodnik::TekstSolkoffaObcietego(int runda, bool czystyTekst)
{
    QString lista;
    QString pierwsza;
    // For round 3 the list holds the values for 1, 2 and 3 cuts, "a b c ", and the cell shows a,
    // the one-cut value.
    for (int i = 1; i <= runda; ++i) {
        const QString wartosc = Liczba(GetWarcabyTieBreakFullSolkoffTruncated(runda, i));
        lista += wartosc + QLatin1Char(' ');
        if (i == 1) {
            pierwsza = wartosc;
        }
    }
    // At round 0 or below the loop adds nothing, and the result is empty rather than an empty
    // tooltip.
    if (runda < 1) {
        return QString();
    }
    if (czystyTekst) {
        return lista;
    }
    return QStringLiteral("<span title='") + lista + QStringLiteral("' style='border-bottom: 1px dotted;'>") + pierwsza
        + QStringLiteral("</span>");
}
