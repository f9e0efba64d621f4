// The final standings order of a player array: final group first when it is in force,
// then the tie-break list slot by slot, then the starting number. Values are computed up
// to the round in iParamNrRundy; inside one sort they are remembered (CKontekstSortowania).

#include "tournament/model/CSortArray.h"
#include "tournament/model/CTurniej.h"
#include "tournament/model/CZawodnik.h"
#include "tournament/standings/CKontekstSortowania.h"
#include "tournament/standings/PorownanieKryteriow.h"
#include "tournament/standings/WartosciPomocnicze.h"

#include <QHash>
#include <QList>

// These sort parameters are static and shared by every CSortArray. SortujWgWynikowKoncowych fills
// them before sorting, and the comparators read them.
int CSortArray::paramTieBreak[7] = { 0, 0, 0, 0, 0, 0, 0 };
bool CSortArray::paramGrupaFinalowaWlaczona = false;
bool CSortArray::paramObliczajLepszyWynikZLepszym = false;
bool CSortArray::bBezKlasyfLepszyWynikWyzej = false;
QList<CSortArray*> CSortArray::paramGrupyLepszyWynikZLepszym;
int CSortArray::paramSortowanie[5] = { 0, 0, 0, 0, 0 };

namespace {

// The tie-break code that ranks tied players by their results against better-placed players; it
// needs the grouping pass.
constexpr int kTieBreakLepszyZLepszym = 31;

using Kryteria::MniejszyPierwszy;
using Kryteria::WiekszyPierwszy;

// Float comparison with the larger value first.
int PorownajF(float a, float b) { return WiekszyPierwszy(a, b); }

// Code 35: any earlier win ranks above none; between two, the earlier (lower) first.
int PorownajWczesniejszeWygrane(int a, int b)
{
    if (a > 0 && b == 0) {
        return -1;
    }
    if (a == 0 && b > 0) {
        return 1;
    }
    // Both zero, or both earlier wins, fall to the lower value; for example a = 2, b = 5 gives a
    // first.
    return MniejszyPierwszy(a, b);
}

// Code 31: puts the two players into one group of ties.
void DodajDoGrupy(CZawodnik* a, CZawodnik* b)
{
    // The group already holding a or b is reused, so neighbour pairs a–b and b–c end in one group.
    // New groups go to the static list and are freed by UsunGrupy.
    CSortArray* grupa = CSortArray::GetGrupaLepszyZLepszym(a, b);
    if (grupa == nullptr) {
        grupa = new CSortArray();
        CSortArray::paramGrupyLepszyWynikZLepszym.append(grupa);
    }
    for (CZawodnik* z : { a, b }) {
        // Adding only players not yet in the group keeps each player there once.
        if (grupa->GetIndex(z) < 0) {
            grupa->Add(z);
        }
    }
}

// Points of one player against another: better, equal (also when never met) or worse.
int WynikPrzeciw(const CZawodnik* p, const CZawodnik* r, int runda)
{
    // Compares each player's points against the other; the player who scored more comes first.
    return PorownajF(p->GetSumaPunktowZPrzeciwnikiem(runda, r->GetIdZawodnika()),
        r->GetSumaPunktowZPrzeciwnikiem(runda, p->GetIdZawodnika()));
}

// For each player of the array, the players of the array it has a round record with in
// rounds 0..r, or that have one with it (repeats possible).
QHash<const CZawodnik*, QList<CZawodnik*>> SpotkaniDoRundy(const QList<CZawodnik*>& zawodnicy, int runda)
{
    // Several array entries may share an id, so the index holds a list per id.
    QHash<int, QList<CZawodnik*>> wgId;
    for (CZawodnik* z : zawodnicy) {
        wgId[z->GetIdZawodnika()].append(z);
    }
    QHash<const CZawodnik*, QList<CZawodnik*>> spotkani;
    for (CZawodnik* a : zawodnicy) {
        for (int i = 0; i <= runda; ++i) {
            const CDaneRundowe* dane = a->ZnajdzRunde(i);
            // Missing records and records without an opponent, such as a negative id, are skipped.
            if (dane == nullptr || dane->GetIdPrzeciwnika() < 0) {
                continue;
            }
            for (CZawodnik* b : wgId.value(dane->GetIdPrzeciwnika())) {
                spotkani[a].append(b);
                // Both directions are recorded, so a player found only in someone else's records
                // still lists that opponent.
                spotkani[b].append(a);
            }
        }
    }
    return spotkani;
}

void UsunGrupy()
{
    // Frees the groups made by DodajDoGrupy and empties the list.
    qDeleteAll(CSortArray::paramGrupyLepszyWynikZLepszym);
    CSortArray::paramGrupyLepszyWynikZLepszym.clear();
}

} // namespace

int Kryteria::PorownajRankingObciety(CZawodnik* a, CZawodnik* b, int runda, int glebokoscPrzyRownosci)
{
    // Depths 1..runda are tried in turn, and the first depth where the opponents' average ratings
    // differ decides. For example, if they differ at j = 2, each player's stored maximum is raised
    // to 2 when it is lower, together with the other player.
    for (int j = 1; j <= runda; ++j) {
        const int wynik = PorownajF(a->GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, j),
            b->GetWarcabyTieBreakRankingSredniPrzeciwnikow(runda, j));
        if (wynik != 0) {
            if (a->GetWarcabyRankingSrMax() < j) {
                a->SetWarcabyRankingSrMax(j, b, false, false);
            }
            if (b->GetWarcabyRankingSrMax() < j) {
                b->SetWarcabyRankingSrMax(j, a, false, false);
            }
            return wynik;
        }
    }
    // On a full tie both players get glebokoscPrzyRownosci as their maximum, whatever it was
    // before.
    a->SetWarcabyRankingSrMax(glebokoscPrzyRownosci, b, false, false);
    b->SetWarcabyRankingSrMax(glebokoscPrzyRownosci, a, false, false);
    return 0;
}

int Kryteria::PorownajSolkoffObciety(CZawodnik* a, CZawodnik* b, int runda, int najwiecejOdciec)
{
    // Solkoff with 1, 2, … najwiecejOdciec cuts; the first count of cuts that separates the two
    // players decides.
    for (int j = 1; j <= najwiecejOdciec; ++j) {
        const int wynik = PorownajF(
            a->GetWarcabyTieBreakFullSolkoffTruncated(runda, j), b->GetWarcabyTieBreakFullSolkoffTruncated(runda, j));
        if (wynik != 0) {
            return wynik;
        }
    }
    return 0;
}

// Dispatches on the tie-break code. Codes not listed, including 0, tie so that the next slot is
// consulted.
int Kryteria::Porownaj(int kod, CZawodnik* a, CZawodnik* b, int r)
{
    switch (kod) {
    case 1: return PorownajF(a->GetWarcabyTieBreakSolkoff(r), b->GetWarcabyTieBreakSolkoff(r));
    case 2: return PorownajF(a->GetBuchholtzSredni(r), b->GetBuchholtzSredni(r));
    case 3: return PorownajF(a->GetProgress(r), b->GetProgress(r));
    case 4: return WiekszyPierwszy(a->GetLiczbaZwyciestw(r), b->GetLiczbaZwyciestw(r));
    case 5:
        return PorownajF(
            a->GetWarcabyTieBreakRankingSredniPrzeciwnikow(r, 0), b->GetWarcabyTieBreakRankingSredniPrzeciwnikow(r, 0));
    case 6: return PorownajF(a->GetBerger(r), b->GetBerger(r));
    case 7: return PorownajF(a->GetKoyi(r), b->GetKoyi(r));
    case 8: {
        // Code 8: the head-to-head sum decides first, then the points the two players took from
        // each other.
        const int wynik = WiekszyPierwszy(a->GetSumaBezposredniPojedynek(r), b->GetSumaBezposredniPojedynek(r));
        if (wynik != 0) {
            return wynik;
        }
        return PorownajF(a->GetSumaPunktowZPrzeciwnikiem(r, b->GetIdZawodnika()),
            b->GetSumaPunktowZPrzeciwnikiem(r, a->GetIdZawodnika()));
    }
    case 9: return PorownajF(a->GetDuzePunkty(r), b->GetDuzePunkty(r));
    case 10: return WiekszyPierwszy(a->GetWynikProcentowy(r), b->GetWynikProcentowy(r));
    case 11: return PorownajF(Wartosci::SumaPunktow(a, r), Wartosci::SumaPunktow(b, r));
    case 18: return MniejszyPierwszy(a->GetParamMiejsceDruzyny(), b->GetParamMiejsceDruzyny());
    case 21: return PorownajF(a->GetRecznyTieBreak(), b->GetRecznyTieBreak());
    case 22: return WiekszyPierwszy(a->GetWarcabyRoznicaRemisowZPrzewaga(r), b->GetWarcabyRoznicaRemisowZPrzewaga(r));
    case 23: return PorownajRankingObciety(a, b, r, 0);
    case 26: return PorownajF(a->GetWarcabyTieBreakMedianSolkoff(r), b->GetWarcabyTieBreakMedianSolkoff(r));
    case 27: return PorownajSolkoffObciety(a, b, r, r);
    case 30: return WiekszyPierwszy(a->GetWarcabyIloscRemisowZPrzewaga(r), b->GetWarcabyIloscRemisowZPrzewaga(r));
    // Code 31 compares the weights UstalLepszyWynikZLepszym stored before the main sort.
    case 31:
        return PorownajF(
            static_cast<float>(a->GetWagaPozycjiWTabeliWynik()), static_cast<float>(b->GetWagaPozycjiWTabeliWynik()));
    case 32: {
        // Code 32 counts the local rating only for rating type 1; any other type counts as 0.
        const int ra = a->GetTypRankingu() == 1 ? a->GetRankingLokalny() : 0;
        const int rb = b->GetTypRankingu() == 1 ? b->GetRankingLokalny() : 0;
        return WiekszyPierwszy(ra, rb);
    }
    case 33: return MniejszyPierwszy(a->GetRankingFmjd(false), b->GetRankingFmjd(false));
    case 34: {
        // Code 34: more wins first, and with equal wins, fewer losses first.
        const int wynik = WiekszyPierwszy(a->GetLiczbaZwyciestw(r), b->GetLiczbaZwyciestw(r));
        return wynik != 0 ? wynik : MniejszyPierwszy(a->GetLiczbaPrzegranychPartii(r), b->GetLiczbaPrzegranychPartii(r));
    }
    case 35:
        return PorownajWczesniejszeWygrane(
            a->GetWarcabyTieBreakWczesniejszeWygrane(r), b->GetWarcabyTieBreakWczesniejszeWygrane(r));
    case 36:
        return WiekszyPierwszy(a->GetWarcabyTieBreakPozniejszePrzegrane(r), b->GetWarcabyTieBreakPozniejszePrzegrane(r));
    case 37:
        return PorownajF(
            a->GetWarcabyTieBreakFullSolkoffTruncated(r, 1), b->GetWarcabyTieBreakFullSolkoffTruncated(r, 1));
    case 38: return PorownajF(a->GetWarcabyTieBreakSolkoffBaliakin(r), b->GetWarcabyTieBreakSolkoffBaliakin(r));
    case 39: return PorownajF(a->GetWarcabyTieBreakSolkoffPlus(r), b->GetWarcabyTieBreakSolkoffPlus(r));
    default: return 0;
    }
}

int CSortArray::SortowanieWynikiKoncowe(CZawodnik* a, CZawodnik* b)
{
    // Equal pointers tie at once, so a player is never compared with itself on the criteria below.
    if (a == b) {
        return 0;
    }
    // When the final group is in force, its members rank above all other players.
    if (paramGrupaFinalowaWlaczona) {
        const bool aWGrupie = a->GetGrupaFinalowa() != 0;
        const bool bWGrupie = b->GetGrupaFinalowa() != 0;
        if (aWGrupie != bWGrupie) {
            return aWGrupie ? -1 : 1;
        }
    }
    const int runda = iParamNrRundy;
    for (int slot = 0; slot < 7; ++slot) {
        const int kod = paramTieBreak[slot];
        // During the grouping pass, reaching code 31 stops the comparison with a tie. Players
        // equal on the earlier slots therefore end up adjacent, and the later slots are not
        // consulted.
        if (kod == kTieBreakLepszyZLepszym && bBezKlasyfLepszyWynikWyzej && paramObliczajLepszyWynikZLepszym) {
            // Grouping pass: equal so far; the tie is resolved later by the group values.
            return 0;
        }
        const int wynik = Kryteria::Porownaj(kod, a, b, runda);
        if (wynik != 0) {
            return wynik;
        }
    }
    // Ascending starting number is the last resort, so no two distinct players tie.
    return MniejszyPierwszy(a->GetNumerStartowy(), b->GetNumerStartowy());
}

CSortArray* CSortArray::GetGrupaLepszyZLepszym(CZawodnik* a, CZawodnik* b)
{
    // Returns the first group holding either player; calling it with (p, p) finds p's own group.
    for (CSortArray* grupa : paramGrupyLepszyWynikZLepszym) {
        if (grupa->GetIndex(a) >= 0 || grupa->GetIndex(b) >= 0) {
            return grupa;
        }
    }
    return nullptr;
}

void CSortArray::SortujWgWynikowKoncowych(int runda, bool listaDruzynowa)
{
    UsunGrupy();
    for (CZawodnik* zawodnik : m_elementy) {
        // Sets the depth record to 0 and empties the unresolved list and both weights before this
        // sort fills them again. This happens even for arrays too small to sort.
        zawodnik->SetWarcabyRankingSrMax(0, nullptr, true, false);
        zawodnik->GetListaNierozstrzygnietychPrzeciwnikow()->RemoveAll();
        zawodnik->SetWagaPozycjiWTabeli(0.0);
        zawodnik->SetWagaPozycjiWTabeliWynik(0.0);
    }
    const CTurniej* turniej = GetTurniej();
    // The final group counts only from the first final round on.
    paramGrupaFinalowaWlaczona = turniej != nullptr && turniej->GetGrupaFinalowaWlaczona() != 0
        && runda >= turniej->GetPierwszaRundaFinalowa();
    paramObliczajLepszyWynikZLepszym = false;
    if (GetSize() < 2) {
        return;
    }
    iParamNrRundy = runda;
    for (int slot = 0; slot < 7; ++slot) {
        int kod = 0;
        if (turniej != nullptr) {
            // A team list takes five slots from the team settings; slots 5 and 6 stay 0.
            kod = listaDruzynowa ? (slot < 5 ? turniej->GetUstawieniaDruzynowe().iTieBreak[slot] : 0)
                                 : turniej->GetTieBreak(slot);
        }
        paramTieBreak[slot] = kod;
        // Records whether any slot uses code 31, which decides whether the grouping pass runs.
        paramObliczajLepszyWynikZLepszym = paramObliczajLepszyWynikZLepszym || kod == kTieBreakLepszyZLepszym;
    }

    // The context spans both the grouping pass and the main sort, so values computed in the first
    // sort are reused in the second. It ends when the function returns.
    CKontekstSortowania kontekst;
    if (paramObliczajLepszyWynikZLepszym) {
        UstalLepszyWynikZLepszym();
    }
    // Must be false before the main sort; otherwise comparisons would stop at code 31 instead of
    // using the weights.
    bBezKlasyfLepszyWynikWyzej = false;
    Sort(&CSortArray::SortowanieWynikiKoncowe);
    for (CZawodnik* zawodnik : m_elementy) {
        zawodnik->SetWarcabyRankingSrMax(0, nullptr, false, true);
    }
}

// Code 31: players tied up to that slot are ranked by their results against the players
// of the whole field. A first sort brings ties together; every run of players equal up to
// the slot is one group (an explicit scan, so no tie depends on which pairs the quicksort
// happens to compare).
void CSortArray::UstalLepszyWynikZLepszym()
{
    // Switches SortowanieWynikiKoncowe into the grouping pass for the first sort and the neighbour
    // scan.
    bBezKlasyfLepszyWynikWyzej = true;
    Sort(&CSortArray::SortowanieWynikiKoncowe);
    const int n = GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        // Neighbours equal up to the slot (the grouping pass reached code 31) share a group.
        CZawodnik* a = m_elementy.at(i);
        CZawodnik* b = m_elementy.at(i + 1);
        // The a != b check covers an array holding the same player twice.
        if (a != b && SortowanieWynikiKoncowe(a, b) == 0) {
            DodajDoGrupy(a, b);
        }
    }
    bBezKlasyfLepszyWynikWyzej = false;

    // Each grouped player's unresolved list receives the other members of its group.
    for (CZawodnik* p : m_elementy) {
        const CSortArray* grupa = GetGrupaLepszyZLepszym(p, p);
        if (grupa == nullptr) {
            continue;
        }
        for (CZawodnik* q : *grupa) {
            if (q != p) {
                p->GetListaNierozstrzygnietychPrzeciwnikow()->Add(q);
            }
        }
    }
    // Walks the sorted order. The first member reached at index j gives its whole group the weight
    // n + 1 − j; for example, n = 8 and j = 2 give 7. Since j ≤ n − 1, every weight is at least 2,
    // so 0 can mean "not yet set".
    for (int j = 0; j < n; ++j) {
        CZawodnik* p = m_elementy.at(j);
        if (p->GetWagaPozycjiWTabeli() != 0.0) {
            continue;
        }
        const double waga = n + 1 - j;
        p->SetWagaPozycjiWTabeli(waga);
        for (CZawodnik* q : *p->GetListaNierozstrzygnietychPrzeciwnikow()) {
            q->SetWagaPozycjiWTabeli(waga);
        }
    }
    // The opponent's weight is scaled down and added to p's own. For example, with n = 8, a group
    // weight of 7 and an opponent weight of 9, the result is 7.09.
    const double dzielnik = n <= 100 ? 100.0 : 1000.0;
    const int runda = iParamNrRundy;
    // Against a player that neither of two has a round record with, both stand level, so
    // only the players met (by either record) can tell p and q apart.
    const QHash<const CZawodnik*, QList<CZawodnik*>> spotkani = SpotkaniDoRundy(m_elementy, runda);
    for (CZawodnik* p : m_elementy) {
        double najlepsza = 0.0;
        for (CZawodnik* q : *p->GetListaNierozstrzygnietychPrzeciwnikow()) {
            for (const CZawodnik* kto : { p, q }) {
                for (CZawodnik* r : spotkani.value(kto)) {
                    if (r == p || r == q) {
                        continue;
                    }
                    const int wynikP = WynikPrzeciw(p, r, runda);
                    const int wynikQ = WynikPrzeciw(q, r, runda);
                    // r counts for p when p beat r on points and q did not, or when p drew and q
                    // lost. The best-placed such r gives p's value.
                    if ((wynikP < 0 && wynikQ >= 0) || (wynikP == 0 && wynikQ > 0)) {
                        najlepsza = qMax(najlepsza, p->GetWagaPozycjiWTabeli() + r->GetWagaPozycjiWTabeli() / dzielnik);
                    }
                }
            }
        }
        // Players with no such opponent, or with no group, keep 0, and code 31 ranks them below
        // positive values.
        p->SetWagaPozycjiWTabeliWynik(najlepsza);
    }
    // Groups and unresolved lists are discarded, and only the two weights remain for the main
    // sort.
    UsunGrupy();
    for (CZawodnik* p : m_elementy) {
        p->GetListaNierozstrzygnietychPrzeciwnikow()->RemoveAll();
    }
}
