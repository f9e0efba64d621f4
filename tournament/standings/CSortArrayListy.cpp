// The other orders of a player array (name, birth date, score, the arbiter's list keys,
// descending starting number, place, pair number) and the federations present.

#include "tournament/model/CSortArray.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <QCollator>
#include <QLocale>

namespace {

using Kryteria::MniejszyPierwszy;
using Kryteria::PorownajTeksty;
using Kryteria::WiekszyPierwszy;

// Case-insensitive collator for one locale, built for PorownajTeksty.
QCollator KolatorBezWielkosciLiter(const QLocale& locale)
{
    QCollator kolator(locale);
    kolator.setCaseSensitivity(Qt::CaseInsensitive);
    return kolator;
}

// Key 8: rating types 1, 2, 3, 4 in that order, any other last.
int KolejnoscTypuRankingu(int typ) { return typ >= 1 && typ <= 4 ? typ : 5; }

// Key 10: "a" before "b" before "c" before anything else.
int KolejnoscListyFMJD(const QString& lista)
{
    if (lista == QLatin1String("a")) {
        return 0;
    }
    if (lista == QLatin1String("b")) {
        return 1;
    }
    return lista == QLatin1String("c") ? 2 : 3;
}

// Compares two players on one of the arbiter's list keys. A negative result puts a first, as in
// key 10, where the player with a rating returns −1.
int PorownajKlucz(int klucz, CZawodnik* a, CZawodnik* b)
{
    switch (klucz) {
    case 1: return WiekszyPierwszy(a->GetRankingFmjd(false), b->GetRankingFmjd(false));
    case 2: return WiekszyPierwszy(a->GetRankingLokalny(), b->GetRankingLokalny());
    case 3: {
        // One SKategoriaWarc serves as the row for both calls; only the returned categories are
        // compared.
        SKategoriaWarc wiersz;
        const int ka = a->GetKategoriaWarc(wiersz);
        const int kb = b->GetKategoriaWarc(wiersz);
        return WiekszyPierwszy(ka, kb);
    }
    case 4: return PorownajTeksty(a->GetNazwiskoImie(), b->GetNazwiskoImie());
    case 5: return MniejszyPierwszy(a->GetParamPolozenieWGrupiePkt(), b->GetParamPolozenieWGrupiePkt());
    case 6: return MniejszyPierwszy(a->GetNumerStartowy(), b->GetNumerStartowy());
    case 7: return PorownajTeksty(a->GetKlub(), b->GetKlub());
    case 8: return MniejszyPierwszy(KolejnoscTypuRankingu(a->GetTypRankingu()), KolejnoscTypuRankingu(b->GetTypRankingu()));
    case 9: return WiekszyPierwszy(a->GetRankingFmjdBR(), b->GetRankingFmjdBR());
    case 10: {
        // Key 10: players with an FMJD rating come before those without one, and then the list
        // letter decides.
        const bool ma = a->GetRankingFmjd(false) > 0;
        const bool mb = b->GetRankingFmjd(false) > 0;
        if (ma != mb) {
            return ma ? -1 : 1;
        }
        return MniejszyPierwszy(KolejnoscListyFMJD(a->GetListaFMJD()), KolejnoscListyFMJD(b->GetListaFMJD()));
    }
    case 11: return PorownajTeksty(a->GetFederacja(), b->GetFederacja());
    // Unknown keys, including 0 for an unused slot, tie so that the next slot decides.
    default: return 0;
    }
}

} // namespace

int Kryteria::PorownajTeksty(const QString& a, const QString& b)
{
    // Making a collator costs far more than a comparison and a sort compares thousands of
    // times: each thread keeps one, made again when the default locale changes.
    const QLocale locale = QLocale().collation();
    thread_local QCollator kolator = KolatorBezWielkosciLiter(locale);
    if (kolator.locale() != locale) {
        kolator = KolatorBezWielkosciLiter(locale);
    }
    const int wynik = kolator.compare(a, b);
    // Only the sign of the collator's result matters; it is reduced to −1, 0 or 1.
    return wynik < 0 ? -1 : (wynik > 0 ? 1 : 0);
}

void CSortArray::SortujWgNazwisk() { Sort(&CSortArray::SortujNazwiska); }

int CSortArray::SortujNazwiska(CZawodnik* a, CZawodnik* b)
{
    return PorownajTeksty(a->GetNazwiskoImie(), b->GetNazwiskoImie());
}

void CSortArray::SortujWgDatyUrodzenia() { Sort(&CSortArray::SortujDataUrodzenia); }

int CSortArray::SortujDataUrodzenia(CZawodnik* a, CZawodnik* b)
{
    return PorownajTeksty(a->GetDataUrodzenia(), b->GetDataUrodzenia());
}

void CSortArray::SortujWgSumyPkt(int runda)
{
    // The comparator reads iParamNrRundy during the sort, so it must be set before Sort.
    iParamNrRundy = runda;
    Sort(&CSortArray::SortujSumaPkt);
}

int CSortArray::SortujSumaPkt(CZawodnik* a, CZawodnik* b)
{
    const int wynik = WiekszyPierwszy(
        Wartosci::SumaPunktow(a, iParamNrRundy), Wartosci::SumaPunktow(b, iParamNrRundy));
    // Equal scores fall back to ascending starting number, so equal players still get a fixed
    // order.
    return wynik != 0 ? wynik : MniejszyPierwszy(a->GetNumerStartowy(), b->GetNumerStartowy());
}

void CSortArray::SortujWgParametrowSortowania()
{
    // The five keys are copied from the tournament into the static paramSortowanie. Without a
    // tournament all are 0 and every comparison ties.
    for (int slot = 0; slot < 5; ++slot) {
        paramSortowanie[slot] = m_turniej != nullptr ? m_turniej->GetSortowanie(slot) : 0;
    }
    Sort(&CSortArray::SortujWgParametrow);
}

int CSortArray::SortujWgParametrow(CZawodnik* a, CZawodnik* b)
{
    // The first key that separates the two players decides.
    for (int klucz : paramSortowanie) {
        const int wynik = PorownajKlucz(klucz, a, b);
        if (wynik != 0) {
            return wynik;
        }
    }
    return 0;
}

void CSortArray::SortujWgNumerowStartowychMalejaco() { Sort(&CSortArray::SortujNumeryStartoweMalejaco); }

int CSortArray::SortujNumeryStartoweMalejaco(CZawodnik* a, CZawodnik* b)
{
    return WiekszyPierwszy(a->GetNumerStartowy(), b->GetNumerStartowy());
}

void CSortArray::SortujWgParametruMiejsceWTabeli() { Sort(&CSortArray::SortujWgParemtruMiejsce); }

int CSortArray::SortujWgParemtruMiejsce(CZawodnik* a, CZawodnik* b)
{
    return MniejszyPierwszy(a->GetParamMiejsceWTabeli(), b->GetParamMiejsceWTabeli());
}

void CSortArray::SortujWgNumerPary(int runda)
{
    iParamNrRundy = runda;
    Sort(&CSortArray::SortujNumerPary);
}

int CSortArray::SortujNumerPary(CZawodnik* a, CZawodnik* b)
{
    // Players paired in the round come before unpaired ones. Two unpaired players tie, and paired
    // ones go by ascending pair number.
    const bool maA = a->CzySkojarzony(iParamNrRundy);
    const bool maB = b->CzySkojarzony(iParamNrRundy);
    if (maA != maB) {
        return maA ? -1 : 1;
    }
    if (!maA) {
        return 0;
    }
    return MniejszyPierwszy(a->GetNumerPary(iParamNrRundy), b->GetNumerPary(iParamNrRundy));
}

void CSortArray::GetListaFederacji(QStringList& federacje) const
{
    federacje.clear();
    // Federations are listed in order of first appearance, with null entries skipped and each name
    // listed once.
    for (const CZawodnik* zawodnik : m_elementy) {
        if (zawodnik != nullptr && !federacje.contains(zawodnik->GetFederacja())) {
            federacje.append(zawodnik->GetFederacja());
        }
    }
}
