/*
 * Builds and orders an individual-tournament team classification. The players of one or several
 * tournaments are grouped into CDruzynaInd entries by club or by federation, separately for each
 * source tag. The entries are then ordered by one of several comparators through a quick sort of
 * the array. The array owns its entries, and PrzygotujWyniki rebuilds them from scratch. Queries
 * by full name combine the entries of one team across sources.
 */
#include "tournament/teams/CSortArrayDruzyna.h"

#include "framework/core/CException.h"
#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/QuickSortTablicy.h"
#include "tournament/model/SKlasyfikacjaDruzynowaInd.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/teams/CDruzynaInd.h"

#include <utility>

namespace {
// Negative when the first value ranks higher; values compared as single-precision numbers.
int Malejaco(float a, float b) { return Kryteria::WiekszyPierwszy(a, b); }
// Lower value first.
int Rosnaco(float a, float b) { return Kryteria::MniejszyPierwszy(a, b); }

// The last tie-break: the team whose best player has the lower place comes first.
int MiejsceNajlepszego(CDruzynaInd* a, CDruzynaInd* b)
{
    return Rosnaco(static_cast<float>(a->GetMiejsceNajlepszegoZawodnika()),
        static_cast<float>(b->GetMiejsceNajlepszegoZawodnika()));
}

bool CzyProcentowy(const SKlasyfikacjaDruzynowaInd* u)
{
    // Null settings count as not being in percentage mode.
    return u != nullptr && u->iUstawienia[SKlasyfikacjaDruzynowaInd::TRYB_PROCENTOWY] != 0;
}
} // namespace

CSortArrayDruzyna::~CSortArrayDruzyna() { UsunWszystkie(); }

CDruzynaInd* CSortArrayDruzyna::GetDruzyna(int index) const
{
    // Rejects an index outside the current entries instead of reading past them.
    if (index < 0 || index >= m_druzyny.size()) {
        throw CInvalidArgumentException(QStringLiteral("team entry %1 outside the classification").arg(index));
    }
    return m_druzyny.at(index);
}

void CSortArrayDruzyna::UsunWszystkie()
{
    qDeleteAll(m_druzyny);
    m_druzyny.clear();
}

void CSortArrayDruzyna::DodajNowaDruzyne(int runda, SKlasyfikacjaDruzynowaInd* ustawienia, CSortArray* wszyscy,
    eTIE_BREAK kryterium, CZawodnik* zawodnik, const QString& zrodlo)
{
    // The key is the club when WG_KLUBOW is set and the federation otherwise. A player whose key
    // is empty or a single space joins no team.
    const bool wgKlubow = ustawienia != nullptr && ustawienia->iUstawienia[SKlasyfikacjaDruzynowaInd::WG_KLUBOW] != 0;
    const QString klucz = wgKlubow ? zawodnik->GetKlub() : zawodnik->GetFederacja();
    if (klucz.isEmpty() || klucz == QStringLiteral(" ")) {
        return;
    }
    // An excluded player never creates a team and is not added to an existing one; only a
    // non-excluded player starts a new entry.
    const bool wykluczony = zawodnik->GetNieUwzgledniajWDruzynowce() != 0;
    for (CDruzynaInd* druzyna : m_druzyny) {
        // Both the name and the source must match, so one club from sources "1" and "2" gives two
        // entries.
        if (druzyna->GetNazwa() == klucz && druzyna->GetZrodlo() == zrodlo) {
            if (!wykluczony) {
                druzyna->DodajZawodnika(zawodnik);
            }
            return;
        }
    }
    if (wykluczony) {
        return;
    }
    auto* druzyna = new CDruzynaInd(runda, ustawienia, wszyscy, kryterium, zrodlo);
    druzyna->DodajZawodnika(zawodnik);
    druzyna->SetNazwaDruzyny(klucz);
    m_druzyny.append(druzyna);
}

void CSortArrayDruzyna::WczytajZawodnikowTurnieju(CTurniej* turniej, const QString& zrodlo)
{
    // In a team tournament this is the list of all players of the teams.
    CListaZawodnikow* lista = turniej->GetListaZawodnikow();
    // The players are sorted by final results after the last full round in a local array, places
    // are set from that order, and then they are added in that order, so each team receives its
    // players best first.
    CSortArray kolejnosc;
    kolejnosc.SetTurniej(turniej);
    kolejnosc.Copy(*lista);
    const int runda = turniej->GetIloscPelnychRund(false);
    kolejnosc.SortujWgWynikowKoncowych(runda, false);
    turniej->UstalMiejscaZawodnikow(kolejnosc);
    // A set without an owner (built for one dialog) scores with the source's settings.
    SKlasyfikacjaDruzynowaInd* ustawienia = &(m_wlasciciel != nullptr ? m_wlasciciel : turniej)->GetKlasyfikacjaDruzynowa();
    for (CZawodnik* zawodnik : kolejnosc) {
        DodajNowaDruzyne(runda, ustawienia, lista, turniej->GetTieBreak(0), zawodnik, zrodlo);
    }
}

void CSortArrayDruzyna::PrzygotujWyniki()
{
    // The entries are always cleared first; without an owner they stay empty.
    UsunWszystkie();
    if (m_wlasciciel == nullptr) {
        return;
    }
    SKlasyfikacjaDruzynowaInd& ustawienia = m_wlasciciel->GetKlasyfikacjaDruzynowa();
    // Unless the setting is exactly 1, only the owner's tournament is read, as source "1".
    // Otherwise every tournament in m_turnieje is read as source "1", "2" and so on by position,
    // and the count is recorded.
    if (ustawienia.iUstawienia[SKlasyfikacjaDruzynowaInd::WSZYSTKIE_TURNIEJE] != 1) {
        WczytajZawodnikowTurnieju(m_wlasciciel, QStringLiteral("1"));
        return;
    }
    for (int i = 0; i < m_turnieje.size(); ++i) {
        WczytajZawodnikowTurnieju(m_turnieje.at(i), QString::number(i + 1));
    }
    ustawienia.iLiczbaTurniejow = static_cast<int>(m_turnieje.size());
}

CDruzynaInd* CSortArrayDruzyna::GetDruzynaNazwa(const QString& nazwa) const
{
    for (CDruzynaInd* druzyna : m_druzyny) {
        if (druzyna->GetNazwa() == nazwa) {
            return druzyna;
        }
    }
    return nullptr;
}

void CSortArrayDruzyna::GetListaZawodnikowDruzyny(const QString& nazwa, CSortArray& wyjscie) const
{
    // The output is emptied first. Matching on the full name gathers the players of every source's
    // entry of that team.
    wyjscie.RemoveAll();
    for (CDruzynaInd* druzyna : m_druzyny) {
        if (druzyna->GetPelnaNazwaDruzyny() == nazwa) {
            for (CZawodnik* z : *druzyna->GetListaZawodnikow()) {
                wyjscie.Add(z);
            }
        }
    }
}

float CSortArrayDruzyna::GetSumpaPunktowDruzynowych(const QString& nazwa) const
{
    float suma = 0.0f;
    for (CDruzynaInd* druzyna : m_druzyny) {
        if (druzyna->GetPelnaNazwaDruzyny() == nazwa) {
            // A team with entries from two sources scoring 5 and 7 gets 12.
            suma += druzyna->GetSumaPunktowDruzynowych();
        }
    }
    return suma;
}

void CSortArrayDruzyna::GetListaNazwDruzynWyniki(const SKlasyfikacjaDruzynowaInd& ustawienia, QStringList& wyjscie)
{
    for (CDruzynaInd* druzyna : m_druzyny) {
        // Each entry first receives its team's total across all sources. The entries are then
        // sorted descending in percentage mode and ascending otherwise.
        druzyna->SetParamSumaCalosciowa(GetSumpaPunktowDruzynowych(druzyna->GetPelnaNazwaDruzyny()));
    }
    SortujParamSumaCalosciowa(CzyProcentowy(&ustawienia));
    for (CDruzynaInd* druzyna : m_druzyny) {
        const QString nazwa = druzyna->GetPelnaNazwaDruzyny();
        // Names are added once each, in sorted order. The output is not cleared, so names already
        // in it stay and are not repeated.
        if (!wyjscie.contains(nazwa)) {
            wyjscie.append(nazwa);
        }
    }
}

void CSortArrayDruzyna::GetListaNazwDruzynListaStartowa(QStringList& wyjscie)
{
    SortujListaStartowa();
    for (CDruzynaInd* druzyna : m_druzyny) {
        const QString nazwa = druzyna->GetPelnaNazwaDruzyny();
        if (!wyjscie.contains(nazwa)) {
            wyjscie.append(nazwa);
        }
    }
}

// --- orders ---

void CSortArrayDruzyna::Sortuj(Komparator komparator)
{
    // Fewer than two entries are left as they are; otherwise the whole range from 0 to size - 1 is
    // sorted.
    if (m_druzyny.size() >= 2) {
        QuickSortTablicy(m_druzyny.data(), 0, static_cast<int>(m_druzyny.size()) - 1, komparator);
    }
}

void CSortArrayDruzyna::SortujWynikiKoncowe(const SKlasyfikacjaDruzynowaInd* ustawienia, int)
{
    // Percentage mode orders by percentage result; otherwise by the sum of individual places.
    Sortuj(CzyProcentowy(ustawienia) ? &SortujWynikiProcentoweZawodnikow
                                     : static_cast<Komparator>(&CSortArrayDruzyna::SortujWynikiSumaMiejscZawodnikow));
}

void CSortArrayDruzyna::SortujParamSumaCalosciowa(bool malejaco)
{
    // The cast picks the comparator overload, because SortujParamSumaCalosciowa also names the
    // bool-taking sort method.
    Sortuj(malejaco ? &SortujParamSumaCalosciowaDesc : static_cast<Komparator>(&SortujParamSumaCalosciowa));
}

void CSortArrayDruzyna::SortujListaStartowa() { Sortuj(&SortujAlfabetycznie); }

void CSortArrayDruzyna::SortujWynikiProcentowyZawodnikow() { Sortuj(&SortujWynikiProcentoweZawodnikow); }

void CSortArrayDruzyna::SortujWynikiSumaMiejscZawodnikow()
{
    Sortuj(static_cast<Komparator>(&CSortArrayDruzyna::SortujWynikiSumaMiejscZawodnikow));
}

void CSortArrayDruzyna::SortujWynikiSumaPunktowZawodnikow()
{
    Sortuj(static_cast<Komparator>(&CSortArrayDruzyna::SortujWynikiSumaPunktowZawodnikow));
}

void CSortArrayDruzyna::SortujWgSumyPierwszegoKryteriumPunktacjiPom()
{
    Sortuj(static_cast<Komparator>(&CSortArrayDruzyna::SortujWgSumyPierwszegoKryteriumPunktacjiPom));
}

int CSortArrayDruzyna::SortujAlfabetycznie(CDruzynaInd* a, CDruzynaInd* b)
{
    return Kryteria::PorownajTeksty(a->GetNazwa(), b->GetNazwa());
}

int CSortArrayDruzyna::SortujParamSumaCalosciowa(CDruzynaInd* a, CDruzynaInd* b)
{
    // Lower totals first; on a tie, the best player's place decides.
    const int wynik = Rosnaco(a->GetParamSumaCalosciowa(), b->GetParamSumaCalosciowa());
    return wynik != 0 ? wynik : MiejsceNajlepszego(a, b);
}

int CSortArrayDruzyna::SortujParamSumaCalosciowaDesc(CDruzynaInd* a, CDruzynaInd* b)
{
    const int wynik = Malejaco(a->GetParamSumaCalosciowa(), b->GetParamSumaCalosciowa());
    return wynik != 0 ? wynik : MiejsceNajlepszego(a, b);
}

int CSortArrayDruzyna::SortujWynikiSumaPunktowZawodnikow(CDruzynaInd* a, CDruzynaInd* b)
{
    return Malejaco(a->GetSumaPunktow(), b->GetSumaPunktow());
}

int CSortArrayDruzyna::SortujWynikiProcentoweZawodnikow(CDruzynaInd* a, CDruzynaInd* b)
{
    // Higher percentage first, then the higher team points sum, then the best player's place.
    int wynik = Malejaco(a->GetWynikProcentowy(), b->GetWynikProcentowy());
    if (wynik == 0) {
        wynik = Malejaco(a->GetSumaPktDruzyny(), b->GetSumaPktDruzyny());
    }
    return wynik != 0 ? wynik : MiejsceNajlepszego(a, b);
}

int CSortArrayDruzyna::SortujWynikiSumaMiejscZawodnikow(CDruzynaInd* a, CDruzynaInd* b)
{
    // A smaller sum of individual places ranks higher; on a tie, the team points sum decides, then
    // the best player's place.
    int wynik = Rosnaco(a->GetSumaMiejscIndywidualnych(), b->GetSumaMiejscIndywidualnych());
    if (wynik == 0) {
        wynik = Malejaco(a->GetSumaPktDruzyny(), b->GetSumaPktDruzyny());
    }
    return wynik != 0 ? wynik : MiejsceNajlepszego(a, b);
}

int CSortArrayDruzyna::SortujWgSumyPierwszegoKryteriumPunktacjiPom(CDruzynaInd* a, CDruzynaInd* b)
{
    // Higher points first, then the higher sum of the first auxiliary criterion; teams equal on
    // both compare as 0.
    const int wynik = Malejaco(a->GetSumaPunktow(), b->GetSumaPunktow());
    return wynik != 0
        ? wynik
        : Malejaco(a->GetSumaPierwszegoKryteriumPunktacjiPom(), b->GetSumaPierwszegoKryteriumPunktacjiPom());
}
