/*
 * Builds a round-robin schedule for a player list, either handing it to the list's plain circle
 * schedule or, when a federation, club or group restriction is on, first arranging the
 * participants so that members of one group start in places that keep them apart. The constructor
 * clears old pairings, picks the restriction and runs the arrangement. KojarzZawodnikow then
 * rotates the arranged array with KaruzelaKolowka and writes each round. When the arrangement
 * fails, m_ulozenie holds the plain participant order, so the schedule is still written.
 */
#include "tournament/roundrobin/CRoundRobinAnalyzer.h"

#include "tournament/model/CListaZawodnikow.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/model/SOpcjeKojarzenia.h"
#include "tournament/roundrobin/CGrupaPom.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {
// Who the analyser schedules: not withdrawn; when the final group keeps the others out
// from the very first round, only its members.
bool CzyBierzeUdzial(const CZawodnik* zawodnik)
{
    if (zawodnik->GetWycofanyZTurnieju()) {
        return false;
    }
    const CTurniej* turniej = zawodnik->GetTurniej();
    // The final group excludes the others here only when it begins at round 0; with no tournament
    // nobody is excluded.
    const bool grupaFinalowaWyklucza = turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0
        && turniej->GetGrupaFinalowaWykluczaInnych() != 0 && turniej->GetPierwszaRundaFinalowa() == 0;
    return !grupaFinalowaWyklucza || zawodnik->GetGrupaFinalowa() != 0;
}

QString TekstOgraniczenia(const CZawodnik* zawodnik, int ograniczenie)
{
    // OGRANICZENIE_GRUPA and any unlisted code both take the group text.
    switch (ograniczenie) {
    case CRoundRobinAnalyzer::OGRANICZENIE_FEDERACJA:
        return zawodnik->GetFederacja();
    case CRoundRobinAnalyzer::OGRANICZENIE_KLUB:
        return zawodnik->GetKlub();
    default:
        return zawodnik->GetGrupa();
    }
}
} // namespace

// Clamps to 0..kMaksIloscCykli: -3 becomes 0, and 250 becomes 100.
int CRoundRobinAnalyzer::OgraniczIloscCykli(int iloscCykli) { return qBound(0, iloscCykli, kMaksIloscCykli); }

CRoundRobinAnalyzer::CRoundRobinAnalyzer(CListaZawodnikow& lista, const SOpcjeKojarzenia& opcje)
    : m_lista(lista)
{
    // Every round from 0 through GetIloscRund inclusive is unpaired for every list player,
    // withdrawn ones too, before participants are chosen.
    for (CZawodnik* zawodnik : lista.GetElementy()) {
        for (int runda = 0; runda <= zawodnik->GetIloscRund(); ++runda) {
            zawodnik->Rozkojarz(runda);
        }
        if (CzyBierzeUdzial(zawodnik)) {
            m_zawodnicy.Add(zawodnik);
        }
    }
    // Several switches on: group wins over club, club over federation.
    const struct
    {
        int pole;
        int zakres;
        int ograniczenie;
    } kOgraniczenia[] = {
        { SOpcjeKojarzenia::NIE_KOJARZ_FEDERACJI, SOpcjeKojarzenia::ZAKRES_FEDERACJI, OGRANICZENIE_FEDERACJA },
        { SOpcjeKojarzenia::NIE_KOJARZ_KLUBU, SOpcjeKojarzenia::ZAKRES_KLUBU, OGRANICZENIE_KLUB },
        { SOpcjeKojarzenia::NIE_KOJARZ_GRUPY, SOpcjeKojarzenia::ZAKRES_GRUPY, OGRANICZENIE_GRUPA },
    };
    // All three entries are visited and each enabled one overwrites the one before, so the last
    // enabled entry in table order decides, together with its own range field.
    for (const auto& o : kOgraniczenia) {
        if (opcje.GetPole(o.pole) != 0) {
            m_ograniczenie = o.ograniczenie;
            m_zakres = opcje.GetPole(o.zakres);
        }
    }
    // Without a restriction m_ulozenie stays empty and m_ulozenieUdane stays false;
    // KojarzZawodnikow then never reads them.
    if (m_ograniczenie != OGRANICZENIE_BRAK) {
        m_ulozenieUdane = PrzygotujGrupy();
    }
}

CRoundRobinAnalyzer::~CRoundRobinAnalyzer()
{
    // Groups are owned and deleted; the arrays only hold player pointers, so RemoveAll drops them
    // without deleting players.
    UsunGrupy();
    m_zawodnicy.RemoveAll();
    m_ulozenie.RemoveAll();
}

void CRoundRobinAnalyzer::UsunGrupy()
{
    qDeleteAll(m_grupy);
    m_grupy.clear();
}

int CRoundRobinAnalyzer::KojarzZawodnikow(int iloscCykli)
{
    iloscCykli = OgraniczIloscCykli(iloscCykli);
    // The unrestricted path uses the list's own schedule, which applies its own participant filter
    // rather than m_zawodnicy.
    if (m_ograniczenie == OGRANICZENIE_BRAK) {
        return m_lista.KojarzSystememKolowym(iloscCykli);
    }
    // m_ulozenie holds either the arranged order or, after a failed arrangement, a copy of
    // m_zawodnicy, so its size is the participant count.
    const int n = m_ulozenie.GetSize();
    if (n < 2) {
        return -1;
    }
    KojarzListe(m_ulozenie, iloscCykli);
    // Rounds per cycle are n-1 for even n and n for odd n (one bye each round): 2 cycles of 6
    // players give 2*5-1 = 9, and 0 cycles give -1.
    return iloscCykli * (n % 2 == 0 ? n - 1 : n) - 1;
}

// Index of the first empty slot of the arrangement, or -1 when all are filled, which postaw in
// UlozGrupy treats as a failure.
int CRoundRobinAnalyzer::findFirstFreeIdx() const
{
    for (int i = 0; i < m_ulozenie.GetSize(); ++i) {
        if (m_ulozenie.GetAt(i) == nullptr) {
            return i;
        }
    }
    return -1;
}

bool CRoundRobinAnalyzer::PrzygotujGrupy()
{
    // Groups are rebuilt from scratch, keyed by exact text and formed in the order their first
    // member appears in the list.
    UsunGrupy();
    for (CZawodnik* zawodnik : m_zawodnicy.GetElementy()) {
        const QString tekst = TekstOgraniczenia(zawodnik, m_ograniczenie);
        auto it = std::find_if(
            m_grupy.begin(), m_grupy.end(), [&tekst](const CGrupaPom* g) { return g->GetTekst() == tekst; });
        CGrupaPom* grupa = it != m_grupy.end() ? *it : nullptr;
        if (grupa == nullptr) {
            grupa = new CGrupaPom(tekst);
            m_grupy.append(grupa);
        }
        grupa->GetZawodnicy().Add(zawodnik);
    }
    // Groups without a text or with one member make no restriction: their players are the
    // rest, taken from the last such group to the first.
    QList<CZawodnik*> reszta;
    QList<CGrupaPom*> grupy;
    // Walking backwards and prepending keeps the restricting groups in the order they were formed,
    // while the rest is collected from the last group to the first.
    for (int i = m_grupy.size() - 1; i >= 0; --i) {
        CGrupaPom* grupa = m_grupy.at(i);
        if (grupa->GetTekst().isEmpty() || grupa->GetSize() == 1) {
            reszta.append(grupa->GetZawodnicy().GetElementy());
        } else {
            grupy.prepend(grupa);
        }
    }
    // Largest first; of equal sizes the group formed later first.
    std::stable_sort(
        grupy.begin(), grupy.end(), [](const CGrupaPom* a, const CGrupaPom* b) { return a->GetSize() > b->GetSize(); });
    QList<CGrupaPom*> wgRozmiaru;
    // Reverses each run of equal sizes after the stable sort: groups A(3), B(2), C(3), formed in
    // that order, sort to A C B and come out as C A B.
    for (int i = 0; i < grupy.size();) {
        int j = i;
        while (j < grupy.size() && grupy.at(j)->GetSize() == grupy.at(i)->GetSize()) {
            ++j;
        }
        for (int k = j - 1; k >= i; --k) {
            wgRozmiaru.append(grupy.at(k));
        }
        i = j;
    }
    if (UlozGrupy(wgRozmiaru, reszta)) {
        return true;
    }
    // On failure the partial arrangement is replaced by the plain participant order.
    m_ulozenie.RemoveAll();
    m_ulozenie.Copy(m_zawodnicy);
    return false;
}

bool CRoundRobinAnalyzer::UlozGrupy(const QList<CGrupaPom*>& grupy, const QList<CZawodnik*>& reszta)
{
    // Slots start as n nulls; postaw refuses an index outside 0..n-1 or a filled slot, and any
    // refusal aborts the whole arrangement.
    const int n = m_zawodnicy.GetSize();
    m_ulozenie.RemoveAll();
    for (int i = 0; i < n; ++i) {
        m_ulozenie.Add(nullptr);
    }
    const bool parzysta = n % 2 == 0;
    auto postaw = [this, n](int miejsce, CZawodnik* zawodnik) {
        if (miejsce < 0 || miejsce >= n || m_ulozenie.GetAt(miejsce) != nullptr) {
            return false;
        }
        m_ulozenie.SetAt(miejsce, zawodnik);
        return true;
    };
    bool kolejno = false;
    for (int g = 0; g < grupy.size(); ++g) {
        const QList<CZawodnik*>& czlonkowie = grupy.at(g)->GetZawodnicy().GetElementy();
        int miejsce = -1;
        for (int m = 0; m < czlonkowie.size(); ++m) {
            // A largest group of fewer than four members is placed like the later groups below.
            // Example: n = 8 with four members gives places 0, 1, 3 and 5.
            if (g == 0 && czlonkowie.size() >= 4) {
                // The largest group spreads from the fixed place 0 over every second place.
                miejsce = m == 0 ? 0 : (m == 1 ? (parzysta ? 1 : 2) : miejsce + 2);
            } else if (kolejno) {
                miejsce = findFirstFreeIdx();
            } else if (m == 0) {
                // A later group starts at the first free slot and steps by two. Once that start
                // lies in the second half (t >= n/2 for even n, t > n/2 for odd n), this group's
                // other members and every later group take first free slots one by one.
                const int t = findFirstFreeIdx();
                if (t >= 0 && (parzysta ? t >= n / 2 : t > n / 2)) {
                    kolejno = true;
                }
                miejsce = t;
            } else {
                miejsce += 2;
            }
            if (!postaw(miejsce, czlonkowie.at(m))) {
                return false;
            }
        }
    }
    // The players without a restricting group fill the remaining gaps in the order they were
    // collected.
    for (CZawodnik* zawodnik : reszta) {
        if (!postaw(findFirstFreeIdx(), zawodnik)) {
            return false;
        }
    }
    return true;
}

void CRoundRobinAnalyzer::KojarzListe(CSortArray& lista, int iloscCykli)
{
    const int n = lista.GetSize();
    const bool parzysta = n % 2 == 0;
    const int rundNaCykl = parzysta ? n - 1 : n;
    // With ZAKRES_OSTATNIE_TRZY_RUNDY the rounds are numbered from the last down to 0, so the
    // arrangement's opening rounds become the tournament's final ones.
    const bool wstecz = m_zakres == ZAKRES_OSTATNIE_TRZY_RUNDY;
    // Backwards the schedule starts at its very last round, so no index goes below 0.
    int runda = wstecz ? iloscCykli * rundNaCykl - 1 : 0;
    int numerPary = 0;
    int kolorA = KOLOR_BIALE;
    int kolorB = KOLOR_CZARNE;
    for (int cykl = 0; cykl < iloscCykli; ++cykl) {
        // The swap at each cycle start flips the first board's colours between cycles. The swap
        // after every pair alternates colours from board to board, and that state carries into the
        // next round.
        std::swap(kolorA, kolorB);
        for (int r = 0; r < rundNaCykl; ++r) {
            // For odd n the player at index 0 sits out and index l+1 meets n-l-1; for even n,
            // index l meets n-l-1.
            if (!parzysta) {
                lista.GetAt(0)->SetPauza(runda, true);
            }
            for (int l = 0; l < n / 2; ++l) {
                CZawodnik* pierwszy = lista.GetAt(parzysta ? l : l + 1);
                CZawodnik* drugi = lista.GetAt(n - l - 1);
                pierwszy->Skojarz(runda, drugi, static_cast<eKOLOR_BIEREK>(kolorB), numerPary, false, -1);
                drugi->Skojarz(runda, pierwszy, static_cast<eKOLOR_BIEREK>(kolorA), numerPary, false, -1);
                ++numerPary;
                std::swap(kolorA, kolorB);
            }
            // KaruzelaKolowka moves the last element to index 0 for odd n, or to index 1 for even
            // n, which keeps index 0 fixed. After a full cycle of rounds the array is back in its
            // starting order, so each cycle repeats the same opponents. The rotation works in
            // place on the array passed in.
            lista.KaruzelaKolowka();
            runda += wstecz ? -1 : 1;
        }
    }
}
